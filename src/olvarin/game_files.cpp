/*
 * Turns the release's JSON documents into lists of files to download, without fetching any of
 * them. `library_downloads` collects its list through the `add_` functions, and `asset_downloads`
 * makes one from the asset index. The index is itself an entry of the first list, so that list has
 * to be fetched before the second can be made. The first invalid entry fails the whole list, so a
 * caller gets no partial one.
 */
#include "olvarin/game_files.hpp"

#include <fmt/format.h>

#include <map>

#include "installer/files/metadata.hpp"
#include "installer/game/assets.hpp"
#include "installer/game/libraries.hpp"
#include "installer/game/release.hpp"
#include "installer/game/rules.hpp"

namespace corvela::installer::olvarin {
namespace {

using Downloads = std::vector<FileDownload>;

Result<> add_artifact(Downloads& files, std::string rel, const Json& entry) {
    files.push_back(TRY(FileDownload::artifact(std::move(rel), entry)));
    return {};
}

Result<> add_game_libraries(Downloads& files, const Json& version) {
    const std::string macos = TRY(platform_version());
    for (const Json& library : TRY(list(version, "libraries"))) {
        const Json* entry = find_member(library, {"downloads", "artifact"});
        // The rules are evaluated first, so a failure in them is reported even for a library
        // without an artifact. A library that merely lacks an artifact is skipped.
        if (!TRY(rules(library, macos)) || entry == nullptr) continue;
        const std::string path = TRY(text(*entry, "path"));
        if (use_library(path)) TRY(add_artifact(files, library_path(path), *entry));
    }
    return {};
}

// The loader of exactly this release takes its digest from `pinned_library_digest`, not from the
// profile. Any other name, including another version of the loader, needs a "sha256" in its own
// entry.
Result<std::string> fabric_digest(const Json& library, std::string_view name) {
    if (name == fmt::format("net.fabricmc:fabric-loader:{}", OLVARIN_RELEASE.fabric))
        return pinned_library_digest(name);
    return text(library, "sha256");
}

Result<> add_fabric_libraries(Downloads& files, const Json& profile) {
    for (const Json& library : TRY(list(profile, "libraries"))) {
        const std::string name = TRY(text(library, "name"));
        // Maven's layout: "net.fabricmc:fabric-loader:0.16.14" lies under
        // "net/fabricmc/fabric-loader/0.16.14/".
        const std::string path = TRY(coordinate(name));
        std::string digest = TRY(fabric_digest(library, name));
        std::string url = TRY(fabric_library_url(library, path));
        // The size is read without `TRY`, so a library that states none is still listed; its
        // digest is required.
        files.push_back({library_path(path), std::move(url), std::move(digest), as_unsigned(member(library, "size"))});
    }
    return {};
}

Result<> add_asset_metadata(Downloads& files, const Json& version) {
    const Json& index = member(version, "assetIndex");
    const std::string index_path = TRY(asset_index_path(index));
    TRY(add_artifact(files, index_path, index));

    const Json* log_config = find_log_config(version);
    // A version without a logging configuration is valid and adds nothing.
    if (log_config == nullptr) return {};
    return add_artifact(files, TRY(log_config_path(*log_config)), *log_config);
}

// Several asset names may share one content, and so one hash; the map keeps it once and sorts by
// hash.
Result<std::map<std::string, std::uint64_t>> sizes_by_hash(const Json& objects) {
    std::map<std::string, std::uint64_t> sizes;
    for (const Json& object : objects) {
        std::string hash = TRY(asset_hash(object, "Invalid Minecraft asset hash"));
        const std::uint64_t size = TRY(size_of(object, "Missing Minecraft asset size"));
        // `try_emplace` leaves an existing entry alone and returns it. Two names with one hash and
        // size 120 make one entry; sizes 120 and 121 are refused, since one content cannot have
        // two lengths.
        const std::uint64_t first_size = sizes.try_emplace(std::move(hash), size).first->second;
        if (size != first_size) return fail("Inconsistent Minecraft asset size");
    }
    return sizes;
}

}  // namespace

Result<std::string> platform_version() {
    return macos_version("macOS version could not be determined");
}

bool use_library(std::string_view repository_path) {
    return !is_intel_native(repository_path);
}

Result<Downloads> library_downloads(const Json& version, const Json& profile) {
    Downloads files;
    TRY(add_artifact(files, OLVARIN_RELEASE.client_path(), member(version, "downloads", "client")));
    TRY(add_game_libraries(files, version));
    TRY(add_fabric_libraries(files, profile));
    TRY(add_asset_metadata(files, version));
    return files;
}

Result<Downloads> asset_downloads(const Json& index) {
    const Json& objects = member(index, "objects");
    // Iterating over a JSON array would work just as well, so the type has to be tested before the
    // loop.
    if (!objects.is_object()) return fail("Minecraft asset index is invalid");
    const auto sizes = TRY(sizes_by_hash(objects));

    Downloads files;
    files.reserve(sizes.size());
    // The hash serves three times: for the path, for the URL and as the digest to verify.
    for (const auto& [hash, size] : sizes) files.push_back({asset_path(hash), asset_url(hash), hash, size});
    return files;
}

}  // namespace corvela::installer::olvarin
