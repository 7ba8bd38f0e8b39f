#pragma once

#include <cstdint>
#include <string_view>

#include "installer/session/view.hpp"
#include "support/file.hpp"

namespace corvela::installer {

enum class StartMode : std::uint8_t { Standard, LauncherProfile, ManagedOlvarin };

/// The mode that the page's two switches stand for. The managed installation wins when both are set.
StartMode start_mode(bool installed_profile, bool managed_olvarin);

/// Starts the game into the community's server. The new session holds the busy flag and the runtime lock until the game
/// ends; a failure leaves neither held, and no process behind.
Result<SessionView> launch_game(const Path& root, std::string_view hub_token, StartMode mode);

}  // namespace corvela::installer
