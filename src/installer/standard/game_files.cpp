/*
 * Downloads the standard release into the game folder and reports its progress in phases. The
 * version document and the Fabric profile come first, because they list what follows: the client,
 * the libraries, the assets and the log configuration. The libraries and assets share one flush
 * pool, which also counts their steps, and each of those phases drains it before the next begins.
 * The first error ends the run, and the pool is finished in either case.
 */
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

// The profile is written only after it has been found to fit the release, so one that does not fit
// never reaches the game folder from here.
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

/// What the many small files of the game need on their way: a step counts once its files have their names.
struct Downloads {
    // These are references, so the client, the path and the pool must outlive this struct.
    const HttpClient& client;
    const Path& game;
    FlushPool& pool;
};

Result<> library_artifact(const Downloads& to, const Json& entry) {
    return artifact(to.pool, to.client, to.game, library_path(TRY(text(entry, "path"))), entry);
}

// A library may have a plain jar, a native one for macOS, both or neither. A missing plain jar is
// passed over, but a native classifier that is named must have its entry.
Result<> game_library(const Downloads& to, const Json& library) {
    if (const Json* entry = find_member(library, {"downloads", "artifact"})) TRY(library_artifact(to, *entry));
    const auto natives = as_text(member(library, "natives", "osx"));
    if (!natives) return {};
    // "natives-osx-${arch}" becomes "natives-osx-64"; a name without the placeholder stays as it
    // is.
    const std::string classifier = replace_all(*natives, "${arch}", "64");
    const Json& entry = *TRY(required(library, {"downloads", "classifiers", classifier}, "Chybí native knihovna"));
    return library_artifact(to, entry);
}

/// One phase, with a step for every library that the document lists, whether it applies here or not.
template <class InstallOne>
Result<> install_libraries(const Downloads& to, std::string_view label, const Json& document, std::string_view macos,
                           InstallOne install) {
    const auto libraries = TRY(list(document, "libraries"));
    phase(label, libraries.size());
    for (const Json& library : libraries) {
        // A library that the rules exclude is skipped but still gets its step below. The steps
        // thus add up to the size given to phase: 40 libraries make 40 steps, even if 10 do not
        // apply.
        if (TRY(rules(library, macos))) TRY(install(library));
        TRY(to.pool.then(step));
    }
    return to.pool.drain();
}

Result<> install_assets(const Downloads& to, const Json& version) {
    const auto& [client, game, pool] = to;
    const Json& entry = *TRY(required(version, {"assetIndex"}, "Chybí index assets"));
    const std::string rel = TRY(asset_index_path(entry));
    // The index does not go through the pool, because it is read back in the next line.
    TRY(artifact(client, game, rel, entry));
    const Json index = TRY(local_json(game, rel));
    const Json& objects = member(index, "objects");
    if (!objects.is_object()) return fail("Chybí seznam assets");

    phase("Textury a zvuky", objects.size());
    for (const Json& object : objects) {
        const std::string hash = TRY(asset_hash(object, "Neplatný hash assetu"));
        const std::uint64_t size = TRY(size_of(object, "Chybí velikost assetu"));
        // The hash alone gives the path, the address and the expected digest, so the asset's name
        // in the index is not needed.
        TRY(download(pool, client, game, asset_path(hash), asset_url(hash), hash, size));
        TRY(pool.then(step));
    }
    return pool.drain();
}

Result<> install_log_config(const HttpClient& client, const Path& game, const Json& version) {
    if (const Json* entry = find_log_config(version)) TRY(artifact(client, game, TRY(log_config_path(*entry)), *entry));
    return {};
}

Result<> install_all_files(const Downloads& to) {
    const auto& [client, game, pool] = to;
    // The two steps are counted inside the two calls below, one in each.
    phase("Minecraft metadata", 2);
    const Json version = TRY(install_version_document(client, game));
    const Json profile = TRY(install_fabric_profile(client, game));
    TRY(install_client(client, game, version));

    const std::string macos = TRY(macos_version("Nelze ověřit verzi macOS"));
    TRY(install_libraries(to, "Minecraft knihovny", version, macos,
                          [&](const Json& library) { return game_library(to, library); }));
    TRY(install_libraries(to, "Fabric knihovny", profile, macos,
                          [&](const Json& library) { return fabric_library(pool, client, game, library); }));
    TRY(install_assets(to, version));

    phase("Dokončení", 1);
    return install_log_config(client, game, version);
}

}  // namespace

// The download of file k+1 does not wait for the flush of file k.
Result<> install_game_files(const HttpClient& client, const Path& game) {
    FlushPool pool = TRY(FlushPool::start());
    // The files are installed while the argument is evaluated, before finish is called. It
    // receives a failure as well as a success, so the pool is finished after an error too.
    return pool.finish(install_all_files({client, game, pool}));
}

}  // namespace corvela::installer
