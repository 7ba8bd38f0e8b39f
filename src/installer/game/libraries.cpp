/*
 * Turns the library entries of a Fabric profile into files below the game folder. The entry's
 * Maven name becomes a repository path, which serves both as the end of the address and as the
 * place on the disk. A checksum is then chosen, and the download receives it with the address and
 * the size. The pinned digest and the test for Intel natives take no part in that sequence.
 */
#include "installer/game/libraries.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "config/settings.hpp"
#include "installer/files/metadata.hpp"
#include "installer/net/download.hpp"
#include "support/digest.hpp"
#include "support/text.hpp"

namespace corvela::installer {
namespace {

constexpr std::uint64_t CHECKSUM_FILE_LIMIT = 4 * KIB;

bool is_coordinate_part(std::string_view part) {
    // "." and ".." consist of permitted characters, so they need their own test. A slash is not
    // permitted, so a part cannot add a folder level.
    return !part.empty() && part != "." && part != ".." && only_alphanumerics(part, "+-._");
}

Result<std::string> published_checksum(const HttpClient& client, const std::string& url) {
    const std::string file = TRY(read_small(client, url + ".sha1", CHECKSUM_FILE_LIMIT));
    if (!is_utf8(file)) return fail("The checksum file is not valid UTF-8");
    const auto found = words(file);
    if (found.empty()) return fail("Chybí Maven checksum");
    // The first word is taken, as a checksum file may name the jar after the digest.
    return std::string{found.front()};
}

Result<std::string> best_checksum(const HttpClient& client, const Json& entry, const std::string& url) {
    // An unusable digest in the entry is passed over, not reported: a malformed "sha256" leads on
    // to "sha1", and without a usable one of either the repository is asked, at the cost of
    // another request.
    if (auto sha256 = text(entry, "sha256"); sha256 && is_hex(*sha256, SHA256_DIGITS)) return sha256;
    if (auto sha1 = text(entry, "sha1"); sha1 && is_hex(*sha1, SHA1_DIGITS)) return sha1;
    return published_checksum(client, url);
}

}  // namespace

Result<std::string> coordinate(std::string_view name) {
    const auto parts = split(name, ':');
    if (parts.size() < 3 || parts.size() > 4 || !std::ranges::all_of(parts, is_coordinate_part))
        return fail("Neplatná Maven souřadnice");
    const std::string classifier = parts.size() == 4 ? fmt::format("-{}", parts[3]) : "";
    // "net.fabricmc:fabric-loader:0.16.14" gives
    // "net/fabricmc/fabric-loader/0.16.14/fabric-loader-0.16.14.jar". Dots become slashes in the
    // group alone, and a fourth part "x" would make the name end in "-0.16.14-x.jar".
    return fmt::format("{0}/{1}/{2}/{1}-{2}{3}.jar", replace_all(parts[0], ".", "/"), parts[1], parts[2], classifier);
}

std::string library_path(std::string_view repository_path) {
    return fmt::format("libraries/{}", repository_path);
}

bool is_intel_native(std::string_view repository_path) {
    // The suffix is exact, so a jar ending in "-natives-macos-arm64.jar" is not matched.
    return repository_path.starts_with("org/lwjgl/") && repository_path.ends_with("-natives-macos.jar");
}

Result<std::string> fabric_library_url(const Json& entry, std::string_view repository_path) {
    const std::string repository = TRY(text(entry, "url"));
    // Trimming lets a repository address with or without a final slash give the same result.
    return fmt::format("{}/{}", trim_end(repository, "/"), repository_path);
}

std::string pinned_library_digest(std::string_view name) {
    return config::pin_of(config::settings().pins.fabric_libraries, name);
}

Result<> fabric_library(FlushPool& pool, const HttpClient& client, const Path& game, const Json& entry) {
    const std::string path = TRY(coordinate(TRY(text(entry, "name"))));
    const std::string url = TRY(fabric_library_url(entry, path));
    const std::string digest = TRY(best_checksum(client, entry, url));
    return download(pool, client, game, library_path(path), url, digest, as_unsigned(member(entry, "size")));
}

}  // namespace corvela::installer
