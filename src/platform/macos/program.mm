#include "platform/program.hpp"

#import <AppKit/AppKit.h>
#include <mach-o/dyld.h>
#include <spawn.h>
#include <unistd.h>

#include "support/file_system.hpp"
#include "support/host.hpp"
#include "support/process.hpp"

namespace corvela::platform {

Result<Path> executable_path() {
    std::uint32_t size = 0;
    _NSGetExecutablePath(nullptr, &size);  // fails, and says how much room it needs
    std::vector<char> path(size);
    _NSGetExecutablePath(path.data(), &size);
    return canonical_path(path.data());
}

Result<> relaunch(const Path& executable, const std::vector<std::string>& arguments) {
    std::vector<std::string> command_line{executable.string()};
    command_line.insert(command_line.end(), arguments.begin(), arguments.end());

    // The window server and the Dock know an application by its process, so one with a window gets a new one. Without a
    // window the process stays the same, for the sake of a parent that is waiting for it.
    const int same_process = NSApp == nil ? POSIX_SPAWN_SETEXEC : 0;
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, static_cast<short>(POSIX_SPAWN_CLOEXEC_DEFAULT | same_process));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_addinherit_np(&actions, stream);

    // Nothing is given back: this process ends either way.
    pid_t pid = 0;
    const int error = posix_spawn(&pid, executable.c_str(), &actions, &attributes, c_strings(command_line).data(),
                                  host::environment());
    if (error != 0) return os_failure(error);
    return {};
}

}  // namespace corvela::platform
