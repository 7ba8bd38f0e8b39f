#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "support/file.hpp"
#include "support/json.hpp"
#include "support/pending_file.hpp"
#include "support/units.hpp"

namespace corvela::installer {

/// The largest document that is read, from the disk or the network.
inline constexpr std::uint64_t METADATA_LIMIT = 32 * MIB;

/// The elements of a required array member. They live as long as `value`.
Result<std::span<const Json>> list(const Json& value, std::string_view key);

/// A required member of any type, which lives as long as `value`. `missing` is the message where there is none.
Result<const Json*> required(const Json& value, std::initializer_list<std::string_view> keys, std::string_view missing);

/// A required string member.
Result<std::string> text(const Json& value, std::string_view key);

/// The required "size" of a download entry. `missing` is the message for one that is no non-negative integer.
Result<std::uint64_t> size_of(const Json& entry, std::string_view missing);

/// Replaces a file below `root` whole, after a flush.
Result<> write_metadata(const Path& root, std::string_view rel, std::string_view bytes,
                        Flush flush = Flush::BeforeRename);

Result<Json> local_json(const Path& root, std::string_view rel);

}  // namespace corvela::installer
