#pragma once

#include <string>
#include <vector>

#include "support/file.hpp"

/// The running program itself.
namespace corvela::platform {

/// Absolute, with its symbolic links resolved. Asked once, before an update can have moved the file.
Result<Path> executable_path();

/// Starts `executable` with this process's environment and standard streams, and none of its other descriptors. The new
/// program may take this process's place; if the call returns instead, the caller ends the process at once.
Result<> relaunch(const Path& executable, const std::vector<std::string>& arguments);

}  // namespace corvela::platform
