#pragma once

#include <nlohmann/json_fwd.hpp>

#include "installer/modpack/manifest.hpp"
#include "installer/plan/launch_plan.hpp"

/// The hub's own, fully pinned installation of Olvarin, in the folder "olvarin" of the data root.
namespace corvela::installer::olvarin {

/// First install, update and repair in one: every file is verified, and only a missing or damaged one is fetched.
/// The caller holds the busy flag and the runtime lock.
Result<LaunchPlan> install(const Path& root, const ModManifest& pack);

/// Whether an install has ever passed its verification.
bool ready(const Path& root);

/// Whether a Fabric profile, its timestamps removed, is the pinned one.
bool valid_fabric(const nlohmann::json& profile);

}  // namespace corvela::installer::olvarin
