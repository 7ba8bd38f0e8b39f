#pragma once

#include "support/file.hpp"
#include "support/http/client.hpp"

namespace corvela::installer {

/// Fills the standard installation's game folder, one file after another, keeping every file that verifies. It ends
/// in the phase "Dokončení", whose step is the caller's to count.
Result<> install_game_files(const HttpClient& client, const Path& game);

}  // namespace corvela::installer
