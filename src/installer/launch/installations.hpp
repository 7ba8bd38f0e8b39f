#pragma once

#include "installer/plan/launch_plan.hpp"

/// The verified plans of the installations that a start or a dry run chooses among. This is the installer's only way
/// up into src/olvarin.
namespace corvela::installer {

/// Refused unless the mods are the Core API's current pack. The caller holds the runtime lock.
Result<LaunchPlan> standard_plan(const Path& root);

/// The Olvarin profile of the official launcher, whose folder is only read.
Result<LaunchPlan> launcher_profile_plan(const Path& root);

/// Installs or repairs the managed Olvarin installation on the way. The caller holds the runtime lock.
Result<LaunchPlan> managed_olvarin_plan(const Path& root);

/// The launcher's profile if there is one, else the standard installation. It uses no network and writes nothing.
Result<LaunchPlan> dry_run_plan(const Path& root);

}  // namespace corvela::installer
