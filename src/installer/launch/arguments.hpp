#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "installer/launch/game_access.hpp"
#include "installer/launch/session_folder.hpp"
#include "installer/plan/launch_plan.hpp"

namespace corvela::installer {

struct Placeholder {
    std::string_view name;
    std::string value;
};

/// The heap options with which every JVM of the hub begins.
std::vector<std::string> heap_arguments(std::uint32_t ram_mb);

/// Replaces each "${name}", in the table's order. One that is left over fails.
Result<std::string> render_argument(std::string_view argument_template, std::span<const Placeholder> placeholders);

/// Everything that Java is told for one game start, the access token included.
Result<std::vector<std::string>> game_arguments(const LaunchPlan& plan, const SessionFolder& folder,
                                                const GameCredentials& credentials,
                                                const std::optional<std::string>& quick_play_address);

/// The text that `java @file` reads back as exactly these arguments.
Result<std::string> argument_file(std::span<const std::string> arguments);

}  // namespace corvela::installer
