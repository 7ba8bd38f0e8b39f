#pragma once

#include <memory>
#include <string_view>

#include "installer/launch/game_log.hpp"
#include "installer/plan/launch_plan.hpp"
#include "installer/session/watch.hpp"

namespace corvela::installer {

/// Starts the plan's Java with its output going into `log`. The argument file holds the access token, so it travels
/// through the standard input and nowhere else. A Java that does not take all of it is killed.
Result<ProbeChild> start_game(const LaunchPlan& plan, std::string_view argument_file,
                              const std::shared_ptr<GameLog>& log);

}  // namespace corvela::installer
