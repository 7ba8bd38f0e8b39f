/*
 * Finds the path of the running program, and replaces the process with a newly started one.
 */
#include "platform/program.hpp"

#include <unistd.h>

#include "support/file_system.hpp"
#include "support/process.hpp"

namespace corvela::platform {

Result<Path> executable_path() {
    return canonical_path("/proc/self/exe");
}

Result<> relaunch(const Path& executable, const std::vector<std::string>& arguments) {
    // By convention the first argument is the program itself.
    std::vector<std::string> command_line{executable.string()};
    command_line.insert(command_line.end(), arguments.begin(), arguments.end());
    // The descriptors are only marked, not closed, so they still work here if execv fails.
    close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC);  // for those that a library opened without the flag
    // execv returns only when it has failed.
    return os_result(execv(executable.c_str(), c_strings(command_line).data()));
}

}  // namespace corvela::platform
