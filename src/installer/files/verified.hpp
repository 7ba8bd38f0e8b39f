#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "support/digest.hpp"
#include "support/json.hpp"
#include "support/units.hpp"

namespace corvela::installer {

/// The largest file that is downloaded or hashed.
inline constexpr std::uint64_t FILE_LIMIT = GIB;

/// The length of a hexadecimal digest selects its algorithm: 40 digits are SHA-1, 64 are SHA-256.
std::optional<DigestKind> digest_kind(std::string_view expected);

/// Hashes the file with the algorithm of `expected`.
Result<FileDigest> digest_reader(File file, std::string_view expected);

/// Whether a digest, in either letter case, and a size, if one is given, are the expected ones.
bool digest_matches(const FileDigest& actual, std::string_view expected, std::optional<std::uint64_t> size);

/// Opens `path` if it is a regular file, not a link to one, and has the size where one is given.
std::optional<File> open_plain_file(const Path& path, std::optional<std::uint64_t> size);

/// Whether `path` is a regular file, not a link to one, with that content.
bool verified(const Path& path, std::string_view expected, std::optional<std::uint64_t> size = std::nullopt);

/// The path of an installed file that matches a vendor's download entry.
Result<Path> local_artifact(const Path& root, std::string_view rel, const Json& entry);

}  // namespace corvela::installer
