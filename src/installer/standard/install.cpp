/*
 * Brings the standard installation under a data root up to the release that the Core API offers,
 * and answers with the runtime's status. One run takes the runtime lock, clears leftovers,
 * recovers the mod pack and checks the release before it touches the game. The game is installed
 * anew only if the local copy fails its check, while the mod pack is installed either way.
 */
#include "installer/standard/install.hpp"

#include "installer/files/leftovers.hpp"
#include "installer/files/safe_join.hpp"
#include "installer/game/release.hpp"
#include "installer/jobs/busy.hpp"
#include "installer/jobs/progress.hpp"
#include "installer/jobs/runtime_lock.hpp"
#include "installer/modpack/fetch.hpp"
#include "installer/modpack/install.hpp"
#include "installer/modpack/recovery.hpp"
#include "installer/net/clients.hpp"
#include "installer/net/core_api.hpp"
#include "installer/plan/verification.hpp"
#include "installer/standard/game_files.hpp"
#include "installer/standard/java.hpp"
#include "installer/standard/record.hpp"
#include "runtime/free_space.hpp"
#include "runtime/root.hpp"
#include "support/file_system.hpp"

namespace corvela::installer {
namespace {

// The refusal in `begin_installation` spells out 8 GiB by hand, so the two change together.
constexpr std::uint64_t REQUIRED_FREE_BYTES = 8 * GIB;

bool permits_installation(const Json& record) {
    const Json& release = member(record, "release");
    return is_true(member(record, "installationEnabled")) &&
           as_text(member(release, "minecraftVersion")) == STANDARD_RELEASE.minecraft &&
           as_text(member(release, "fabricVersion")) == STANDARD_RELEASE.fabric &&
           as_unsigned(member(release, "javaMajor")) == STANDARD_RELEASE.java_major;
}

/// The mod pack of the release that the Core API offers, if this hub may install it.
Result<ModManifest> released_pack() {
    phase("Ověření vydání", 1);
    const Url url = TRY(core_url(RELEASE_PATH));
    const Json record = TRY(fetch_core_record(release_client(), url));
    if (!permits_installation(record)) return fail("Core API nepovolilo kompatibilní vydání");
    ModManifest manifest = TRY(fetch_manifest(STANDARD_PACK_PATH));
    // Record and manifest come from two requests. If a release is published in between, say record
    // 1.4.0 and manifest 1.4.1, the run stops before the game is touched.
    if (as_text(member(record, "release", "version")) != manifest.version)
        return fail("Vydání se během kontroly změnilo. Opakuj aktualizaci.");
    return manifest;
}

// A plan that cannot be built is no error here: false sends `install` on to `install_game`.
bool game_is_intact(const Path& root) {
    if (!installed_version(root)) return false;
    phase("Kontrola stávající instalace", 1);
    if (!build_launch_plan(root)) return false;
    step();
    return true;
}

/// Without its record, an installation that is interrupted from here on counts as absent.
Result<> begin_installation(const Path& root) {
    // Free space that cannot be read counts as none. The check comes before the record is removed,
    // so a full disk leaves an existing installation valid.
    if (runtime::free_bytes(root).value_or(0) < REQUIRED_FREE_BYTES)
        return fail("Instalátor vyžaduje alespoň 8 GiB volného místa");
    // The joined paths are dropped; only a failure matters, and it must come while the record
    // still stands.
    for (const std::string_view folder : {"game", "java", "downloads"}) TRY(safe_join(root, folder));
    const Path record = TRY(safe_join(root, INSTALLATION_RECORD));
    TRY(runtime::prepare(root));
    if (path_exists(record)) TRY(remove_file(record));
    return {};
}

Result<> install_game(const Path& root) {
    TRY(begin_installation(root));
    const Path game = TRY(safe_join(root, "game"));
    const HttpClient downloads = client();
    // `begin_installation` opens no phase, so this step counts in one opened earlier, such as the
    // check in `game_is_intact`.
    step();

    phase("Java 21 ARM64", 1);
    TRY(java(downloads, root));
    TRY(install_game_files(downloads, game));
    TRY(write_installation_record(root));
    step();
    return {};
}

}  // namespace

Result<> install(const Path& root) {
    const File lock = TRY(lock_runtime(root));
    remove_leftovers(root);
    TRY(recover_pack(root));
    const ModManifest manifest = TRY(released_pack());
    if (!game_is_intact(root)) TRY(install_game(root));
    return install_client_pack(root, manifest);
}

Result<runtime::RuntimeStatus> runtime_install(const Path& root) {
    const auto busy = TRY(BusyGuard::take("Instalace již probíhá"));
    // Reset only under the guard, so that a refused second call cannot clear the counter of the
    // running one.
    reset_downloaded_bytes();
    if (const auto installed = install(root); !installed) {
        phase("Instalace přerušena", 0);
        return fail(installed.error());
    }
    return runtime::status(root);
}

}  // namespace corvela::installer
