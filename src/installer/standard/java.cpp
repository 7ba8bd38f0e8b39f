/*
 * Looks up the latest Temurin 21 in Adoptium's API, downloads its archive and hands it to
 * `install_java_archive`. The entry is checked in full before the download starts. Its checksum
 * then names the archive in the cache, verifies the download and is passed on to the unpacking.
 */
#include "installer/standard/java.hpp"

#include <fmt/format.h>

#include "installer/files/metadata.hpp"
#include "installer/files/safe_join.hpp"
#include "installer/jobs/progress.hpp"
#include "installer/net/download.hpp"
#include "installer/net/hosts.hpp"
#include "installer/standard/java_archive.hpp"
#include "support/digest.hpp"

namespace corvela::installer {
namespace {

constexpr std::string_view LATEST_TEMURIN =
    "/v3/assets/latest/21/hotspot?architecture=aarch64&image_type=jre&os=mac&vendor=eclipse";

struct JavaPackage {
    std::string checksum;
    std::string link;
    std::uint64_t size = 0;
};

Result<JavaPackage> read_package(const Json& entry) {
    JavaPackage package;
    package.checksum = TRY(text(entry, "checksum"));
    if (package.checksum.size() != SHA256_DIGITS) return fail("Chybí SHA256 Javy");
    const std::string name = TRY(text(entry, "name"));
    // The name is only tested, not kept: "jre.tar.gz" passes, "jre.zip" and "a/jre.tar.gz" fail.
    if (!name.ends_with(".tar.gz") || name.contains('/')) return fail("Nečekaný formát Javy");
    package.link = TRY(text(entry, "link"));
    package.size = TRY(size_of(entry, "Chybí velikost Javy"));
    return package;
}

Result<JavaPackage> latest_package(const HttpClient& client) {
    const Json releases = TRY(json(client, fmt::format("https://{}{}", ADOPTIUM_HOST, LATEST_TEMURIN)));
    // `front()` needs a list that is not empty. An empty answer therefore ends in the same failure
    // as a release without a package.
    const bool offered = releases.is_array() && !releases.empty();
    const Json* entry = offered ? find_member(releases.front(), {"binary", "package"}) : nullptr;
    if (entry == nullptr) return fail("Temurin 21 ARM64 není dostupná");
    return read_package(*entry);
}

}  // namespace

Result<> java(const HttpClient& client, const Path& root) {
    const Path java_folder = TRY(safe_join(root, "java"));
    const JavaPackage package = TRY(latest_package(client));
    // Named by content: a new release gets a file of its own instead of overwriting the last one.
    const std::string rel = fmt::format("downloads/java-{}.tar.gz", package.checksum);
    const Path archive = TRY(download(client, root, rel, package.link, package.checksum, package.size));
    TRY(install_java_archive(archive, package.checksum, java_folder));
    // Counts in the phase that the caller has opened.
    step();
    return {};
}

}  // namespace corvela::installer
