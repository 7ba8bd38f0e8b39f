#pragma once

#include "installer/plan/launch_plan.hpp"

namespace corvela::installer {

/// Verifies the game as a start would, without starting it.
Result<LaunchCheck> launch_check(const Path& root);

/// `launch_check` under the busy flag.
Result<LaunchCheck> runtime_launch_check(const Path& root);

}  // namespace corvela::installer
