/*
 * Installs the Olvarin release in a folder of its own below the data root and returns the plan
 * that launches it. Java comes first, then the game, the mod pack and the verification, and any
 * failure ends the run. Within the game the order is fixed by the data: the documents name the
 * libraries, and the asset index that comes with those names the assets.
 */
#include "olvarin/install.hpp"

#include "installer/files/leftovers.hpp"
#include "installer/files/metadata.hpp"
#include "installer/files/safe_join.hpp"
#include "installer/game/assets.hpp"
#include "installer/game/documents.hpp"
#include "installer/jobs/progress.hpp"
#include "installer/modpack/install.hpp"
#include "installer/net/clients.hpp"
#include "installer/plan/verification.hpp"
#include "olvarin/game_files.hpp"
#include "olvarin/java_runtime.hpp"
#include "support/file_system.hpp"

namespace corvela::installer::olvarin {
namespace {

constexpr std::string_view FOLDER = "olvarin";
/// Inside that folder. It holds the version of the pack.
constexpr std::string_view READY_MARKER = "ready";

Result<Json> version_document(const HttpClient& client, const Path& game) {
    Json version = TRY(fetch_version_document(client, game, OLVARIN_RELEASE));
    // Java is already installed when this document is read, so one that asks for another component
    // has to fail here.
    if (!describes_release(version, OLVARIN_RELEASE) ||
        as_text(member(version, "javaVersion", "component")) != JAVA_COMPONENT)
        return fail("Minecraft metadata do not match the Olvarin release");
    return version;
}

Result<Json> fabric_profile(const HttpClient& client, const Path& game) {
    const std::string rel = OLVARIN_RELEASE.profile_path();
    // A stored profile must pass the same check as a fresh one. A missing or altered copy is
    // fetched again and overwritten.
    if (auto stored = local_json(game, rel); stored && valid_fabric(*stored)) return stored;

    Json profile = TRY(fetch_fabric_profile(client, OLVARIN_RELEASE));
    if (!profile.is_object()) return fail("Invalid Fabric profile");
    // The check is made without the timestamps, so they go first. The stored file lacks them too,
    // which lets it pass the check on the next run.
    remove_timestamps(profile);
    if (!valid_fabric(profile)) return fail("Fabric profile checksum does not match");
    TRY(write_metadata(game, rel, compact_json(profile)));
    return profile;
}

Result<> install_game(const HttpClient& client, const Path& game) {
    phase("Minecraft & Fabric", 2);
    const Json version = TRY(version_document(client, game));
    step();
    const Json profile = TRY(fabric_profile(client, game));
    step();

    const auto libraries = TRY(library_downloads(version, profile));
    TRY(batch(client, game, "Minecraft & Fabric · libraries", libraries));

    const std::string index_path = TRY(asset_index_path(member(version, "assetIndex")));
    // The index was one of the files in the batch above; before that batch it need not exist.
    const Json index = TRY(local_json(game, index_path));
    const auto assets = TRY(asset_downloads(index));
    return batch(client, game, "Minecraft · assets", assets);
}

}  // namespace

Result<LaunchPlan> install(const Path& root, const ModManifest& pack) {
    const Path folder = TRY(safe_join(root, FOLDER));
    const Path game = TRY(safe_join(folder, "game"));
    TRY(create_folders(game));
    remove_leftovers(folder);
    reset_downloaded_bytes();

    const HttpClient vendors = client();
    const Path java_home = TRY(install_java(vendors, folder));
    TRY(install_game(vendors, game));
    // The pack goes into Olvarin's folder, not the data root, which keeps it apart from the
    // standard installation's pack.
    TRY(install_client_pack(folder, pack));

    phase("Olvarin · verifying", 1);
    LaunchPlan plan = TRY(build_verified_plan(root, game, game, java_home, OLVARIN_RELEASE));
    // Written only once the plan is verified, so a first installation that fails earlier leaves no
    // marker. The flush puts it on the medium before success is reported.
    TRY(write_metadata(folder, READY_MARKER, pack.version, Flush::ToMedium));
    step();
    return plan;
}

// Looks only for the file "olvarin/ready". The version in it is not compared and no game file is
// checked.
bool ready(const Path& root) {
    const auto marker = safe_join(root, (Path{FOLDER} / READY_MARKER).native());
    return marker && is_file(*marker);
}

bool valid_fabric(const Json& profile) {
    return is_pinned_profile(profile, OLVARIN_RELEASE);
}

}  // namespace corvela::installer::olvarin
