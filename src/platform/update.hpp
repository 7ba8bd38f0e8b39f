#pragma once

#include <string>

#include "support/result.hpp"

/// What the self-update needs of the host.
namespace corvela::platform {

/// The key under "platforms" in the update manifest whose bundle runs here.
std::string update_key();

/// Runs an AppleScript that asks for an administrator's password, and waits for its end. Not for the main thread.
Result<> run_administrator_script(const std::string& script);

}  // namespace corvela::platform
