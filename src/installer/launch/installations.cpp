/*
 * Turns each kind of installation into a launch plan, after the checks or repairs that it needs
 * first. The standard path settles an interrupted mod swap and then refuses mods that differ from
 * the fetched manifest, while the managed path installs what the manifest lists and prepares the
 * folder named in the resulting plan.
 */
#include "installer/launch/installations.hpp"

#include "installer/modpack/fetch.hpp"
#include "installer/modpack/receipt.hpp"
#include "installer/modpack/recovery.hpp"
#include "installer/plan/verification.hpp"
#include "olvarin/install.hpp"
#include "olvarin/launcher_profile.hpp"
#include "olvarin/quick_play.hpp"

namespace corvela::installer {
namespace {

Result<bool> has_pack(const Path& root, const ModManifest& manifest) {
    // The version alone is not enough: client_installed_version falls back to the base
    // installation's when the receipt does not match, so the files are compared as well.
    if (client_installed_version(root) != manifest.version) return false;
    return mods_match(root, manifest);
}

}  // namespace

Result<LaunchPlan> standard_plan(const Path& root) {
    TRY(recover_pack(root));
    LaunchPlan plan = TRY(build_launch_plan(root));
    const ModManifest manifest = TRY(fetch_manifest(STANDARD_PACK_PATH));
    if (!TRY(has_pack(root, manifest))) return fail("Ověř nebo oprav herní balíček před spuštěním.");
    return plan;
}

Result<LaunchPlan> launcher_profile_plan(const Path& root) {
    return build_olvarin_plan(root, TRY(olvarin_profile()));
}

Result<LaunchPlan> managed_olvarin_plan(const Path& root) {
    const ModManifest manifest = TRY(fetch_manifest(OLVARIN_PACK_PATH));
    // Checked before the install, so that a mismatched pack changes nothing on disk.
    if (manifest.minecraft_version != OLVARIN_RELEASE.minecraft) return fail("The pack does not match Olvarin.");
    LaunchPlan plan = TRY(olvarin::install(root, manifest));
    TRY(olvarin::prepare_quick_play_options(plan.game_folder));
    TRY(olvarin::prepare_quick_play_mod_settings(plan.game_folder));
    return plan;
}

Result<LaunchPlan> dry_run_plan(const Path& root) {
    // Every failure to get the profile, not just its absence, leads to the standard plan, and its
    // error is dropped.
    auto profile = olvarin_profile();
    return profile ? build_olvarin_plan(root, *std::move(profile)) : build_launch_plan(root);
}

}  // namespace corvela::installer
