#pragma once

#include <cstdint>

#include "installer/game/release.hpp"
#include "installer/plan/launch_plan.hpp"

namespace corvela::installer {

/// The most memory with which a JVM is started, in MiB.
inline constexpr std::uint32_t MAX_LAUNCH_RAM_MB = 8192;

/// Hashes every file that the game will use, offline, and changes nothing. `root` is the data root, for the memory
/// setting; `content_root` holds "versions", "libraries" and "assets".
Result<LaunchPlan> build_verified_plan(const Path& root, Path game_folder, const Path& content_root,
                                       const Path& java_home, const GameRelease& release);

/// The plan of the standard installation.
Result<LaunchPlan> build_launch_plan(const Path& root);

}  // namespace corvela::installer
