#pragma once

#include <string>
#include <vector>

#include "shell/frontend.hpp"
#include "support/file.hpp"

/// How the process began, and how it ends.
namespace corvela::shell {

/// Notes what a restart will need. Called once, before the event loop runs.
void remember_start(std::vector<std::string> arguments, Frontend& frontend);

/// Where the executable lay when the process started; after an update the new one lies there.
Result<Path> started_executable();

/// For a task: has the event loop exit and the program start again, and blocks for good. What the caller holds stays
/// held until the process ends.
[[noreturn]] void restart();

/// Starts the program again if that was asked for, and ends the process without waiting for any task. No destructor
/// runs: tasks may still be using the statics, and a game that is left running must not be killed by its owner.
[[noreturn]] void end_process();

}  // namespace corvela::shell
