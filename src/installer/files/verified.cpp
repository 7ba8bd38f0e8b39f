/*
 * Decides whether a file on the disk is the one that a digest, and a size if given, describe. A
 * path is opened once, its size is compared, and that same open file is hashed with the algorithm
 * that the digest's length selects. local_artifact puts the link check in front and takes the
 * expected values from a JSON entry.
 */
#include "installer/files/verified.hpp"

#include <fmt/format.h>

#include "installer/files/metadata.hpp"
#include "installer/files/safe_join.hpp"
#include "support/file_system.hpp"
#include "support/regular_file.hpp"
#include "support/text.hpp"

namespace corvela::installer {

std::optional<DigestKind> digest_kind(std::string_view expected) {
    if (is_hex(expected, SHA1_DIGITS)) return DigestKind::Sha1;
    if (is_hex(expected, SHA256_DIGITS)) return DigestKind::Sha256;
    return std::nullopt;
}

Result<FileDigest> digest_reader(File file, std::string_view expected) {
    // A text of 39 digits selects no algorithm and fails here, before the file is read.
    const DigestKind kind = TRY(or_fail(digest_kind(expected), "Neplatný kontrolní součet"));
    FileDigest digest = TRY(digest_file(file, kind, FILE_LIMIT));
    // A file of exactly FILE_LIMIT bytes still passes.
    if (digest.size > FILE_LIMIT) return fail("Soubor překročil limit");
    return digest;
}

bool digest_matches(const FileDigest& actual, std::string_view expected, std::optional<std::uint64_t> size) {
    // Without an expected size the actual one is compared with itself, which holds.
    return equals_ignoring_case(actual.hex, expected) && size.value_or(actual.size) == actual.size;
}

// Judged on the open descriptor, so that nothing put in the file's place after a look can be read instead.
std::optional<File> open_plain_file(const Path& path, std::optional<std::uint64_t> size) {
    auto opened = open_regular_file(path);
    // A wrong size ends the matter before the cost of hashing.
    if (!opened || size.value_or(opened->size) != opened->size) return std::nullopt;
    return std::move(opened->file);
}

bool verified(const Path& path, std::string_view expected, std::optional<std::uint64_t> size) {
    auto file = open_plain_file(path, size);
    if (!file) return false;
    const auto digest = digest_reader(*std::move(file), expected);
    // The size is compared again, now with the count of bytes hashed, because the file may have
    // grown or shrunk since it was opened.
    return digest && digest_matches(*digest, expected, size);
}

Result<Path> local_artifact(const Path& root, std::string_view rel, const Json& entry) {
    Path path = TRY(safe_join(root, rel));
    const std::string sha1 = TRY(text(entry, "sha1"));
    const std::uint64_t size = TRY(size_of(entry, "Chybí velikost souboru"));
    if (!verified(path, sha1, size))
        return fail(fmt::format("Chybí nebo je poškozený soubor: {}. Spusť opravu instalace.", rel));
    return path;
}

}  // namespace corvela::installer
