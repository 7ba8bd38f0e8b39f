#pragma once

#include <string>
#include <vector>

#include "support/file.hpp"

/// The running program itself.
namespace corvela::platform {

/// Absolute, with its symbolic links resolved. Asked once, before an update can have moved the file.
Result<Path> executable_path();

/// Starts `executable` with this process's environment and none of its descriptors but the standard streams. A window's
/// program has the system start its bundle anew, so that the new one is registered and comes to the front; one without
/// a window may take this process's place. If the call returns instead, the caller ends the process at once.
Result<> relaunch(const Path& executable, const std::vector<std::string>& arguments);

}  // namespace corvela::platform
