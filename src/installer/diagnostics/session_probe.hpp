#pragma once

#include "installer/session/view.hpp"
#include "support/file.hpp"

namespace corvela::installer {

/// Writes the compiled `CorvelaSessionProbe`, and closes the file.
Result<> write_probe_class(File file);

/// Starts `CorvelaSessionProbe` as a session, which tries all of the supervision without the game.
Result<SessionView> runtime_session_start(bool should_fail);

}  // namespace corvela::installer
