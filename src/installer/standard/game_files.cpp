#include "installer/standard/game_files.hpp"

#include "installer/files/metadata.hpp"
#include "installer/game/assets.hpp"
#include "installer/game/documents.hpp"
#include "installer/game/libraries.hpp"
#include "installer/game/rules.hpp"
#include "installer/jobs/progress.hpp"
#include "installer/net/download.hpp"
#include "support/text.hpp"

namespace corvela::installer {
namespace {

Result<Json> install_version_document(const HttpClient& client, const Path& game) {
    Json version = TRY(fetch_version_document(client, game, STANDARD_RELEASE));
    if (!describes_release(version, STANDARD_RELEASE)) return fail("Nesouhlasí Minecraft metadata");
    step();
    return version;
}

Result<Json> install_fabric_profile(const HttpClient& client, const Path& game) {
    Json profile = TRY(fetch_fabric_profile(client, STANDARD_RELEASE));
    if (!TRY(is_profile_of(profile, STANDARD_RELEASE))) return fail("Nesouhlasí Fabric profil");
    TRY(write_metadata(game, STANDARD_RELEASE.profile_path(), pretty_json(profile)));
    step();
    return profile;
}

Result<> install_client(const HttpClient& client, const Path& game, const Json& version) {
    phase("Minecraft klient", 1);
    const Json& entry = *TRY(required(version, {"downloads", "client"}, "Chybí Minecraft klient"));
    TRY(artifact(client, game, STANDARD_RELEASE.client_path(), entry));
    step();
    return {};
}

Result<> library_artifact(const HttpClient& client, const Path& game, const Json& entry) {
    TRY(artifact(client, game, library_path(TRY(text(entry, "path"))), entry));
    return {};
}

Result<> game_library(const HttpClient& client, const Path& game, const Json& library) {
    if (const Json* entry = find_member(library, {"downloads", "artifact"}))
        TRY(library_artifact(client, game, *entry));
    const auto natives = as_text(member(library, "natives", "osx"));
    if (!natives) return {};
    const std::string classifier = replace_all(*natives, "${arch}", "64");
    const Json& entry = *TRY(required(library, {"downloads", "classifiers", classifier}, "Chybí native knihovna"));
    return library_artifact(client, game, entry);
}

/// One phase, with a step for every library that the document lists, whether it applies here or not.
template <class InstallOne>
Result<> install_libraries(std::string_view label, const Json& document, std::string_view macos, InstallOne install) {
    const auto libraries = TRY(list(document, "libraries"));
    phase(label, libraries.size());
    for (const Json& library : libraries) {
        if (TRY(rules(library, macos))) TRY(install(library));
        step();
    }
    return {};
}

Result<> install_assets(const HttpClient& client, const Path& game, const Json& version) {
    const Json& entry = *TRY(required(version, {"assetIndex"}, "Chybí index assets"));
    const std::string rel = TRY(asset_index_path(entry));
    TRY(artifact(client, game, rel, entry));
    const Json index = TRY(local_json(game, rel));
    const Json& objects = member(index, "objects");
    if (!objects.is_object()) return fail("Chybí seznam assets");

    phase("Textury a zvuky", objects.size());
    for (const Json& object : objects) {
        const std::string hash = TRY(asset_hash(object, "Neplatný hash assetu"));
        const std::uint64_t size = TRY(size_of(object, "Chybí velikost assetu"));
        TRY(download(client, game, asset_path(hash), asset_url(hash), hash, size));
        step();
    }
    return {};
}

Result<> install_log_config(const HttpClient& client, const Path& game, const Json& version) {
    if (const Json* entry = find_log_config(version)) TRY(artifact(client, game, TRY(log_config_path(*entry)), *entry));
    return {};
}

}  // namespace

Result<> install_game_files(const HttpClient& client, const Path& game) {
    phase("Minecraft metadata", 2);
    const Json version = TRY(install_version_document(client, game));
    const Json profile = TRY(install_fabric_profile(client, game));
    TRY(install_client(client, game, version));

    const std::string macos = TRY(macos_version("Nelze ověřit verzi macOS"));
    TRY(install_libraries("Minecraft knihovny", version, macos,
                          [&](const Json& library) { return game_library(client, game, library); }));
    TRY(install_libraries("Fabric knihovny", profile, macos,
                          [&](const Json& library) { return fabric_library(client, game, library); }));
    TRY(install_assets(client, game, version));

    phase("Dokončení", 1);
    return install_log_config(client, game, version);
}

}  // namespace corvela::installer
