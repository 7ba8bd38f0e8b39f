#pragma once

#include "support/file.hpp"

/// Two first-start screens would keep the game from joining the server by itself. Each function switches one of them
/// off, and writes its file only when that changes something.
namespace corvela::installer::olvarin {

/// The game's accessibility onboarding.
Result<> prepare_quick_play_options(const Path& game_folder);

/// WorldWeaver's welcome screen, with its update check.
Result<> prepare_quick_play_mod_settings(const Path& game_folder);

}  // namespace corvela::installer::olvarin
