#pragma once

#include "installer/plan/launch_plan.hpp"

/// Olvarin as the player has prepared it in the official Minecraft Launcher. The hub only reads there, and remembers
/// nothing, so a change in the launcher shows at the next call.
namespace corvela::installer {

struct OlvarinProfile {
    /// Canonical.
    Path launcher_folder;
    /// Always inside the launcher's folder.
    Path game_folder;
};

/// Finds the community's profile for the pinned release, whose mods hold the verified world map.
Result<OlvarinProfile> olvarin_profile();

/// Verifies the launcher's own game files and Java for a start of that profile.
Result<LaunchPlan> build_olvarin_plan(const Path& root, OlvarinProfile profile);

}  // namespace corvela::installer
