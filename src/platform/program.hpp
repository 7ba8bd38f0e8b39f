#pragma once

#include <string>
#include <vector>

#include "support/file.hpp"

/// The running program itself.
namespace corvela::platform {

/// Absolute, with its symbolic links resolved. Asked once, before an update can have moved the file.
Result<Path> executable_path();

/// Starts `executable` again with this process's environment. A window's program has the system start its bundle anew,
/// so that the new one is registered and comes to the front. Otherwise the new program gets the standard streams and no
/// other descriptor, and may take its place. If the call returns instead, the caller ends the process at once.
Result<> relaunch(const Path& executable, const std::vector<std::string>& arguments);

}  // namespace corvela::platform
