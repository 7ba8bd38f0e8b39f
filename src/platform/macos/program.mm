#include "platform/program.hpp"

#import <AppKit/AppKit.h>
#include <mach-o/dyld.h>
#include <spawn.h>
#include <unistd.h>

#include "platform/macos/foundation.h"
#include "support/file_system.hpp"
#include "support/host.hpp"
#include "support/process.hpp"

namespace corvela::platform {
namespace {

constexpr std::int64_t LAUNCH_WAIT_SECONDS = 30;

/// Nothing for a program that was not started from an application bundle. An update keeps the bundle's path.
NSURL* started_bundle() {
    NSBundle* bundle = NSBundle.mainBundle;
    return [bundle.bundlePath hasSuffix:@".app"] ? bundle.bundleURL : nil;
}

NSArray<NSString*>* ns_strings(const std::vector<std::string>& texts) {
    NSMutableArray<NSString*>* list = [NSMutableArray array];
    for (const auto& text : texts) [list addObject:to_ns(text)];
    return list;
}

/// This process's own, where LaunchServices would give the new one the session's.
NSDictionary<NSString*, NSString*>* current_environment() {
    NSMutableDictionary<NSString*, NSString*>* variables = [NSMutableDictionary dictionary];
    for (char* const* entry = host::environment(); *entry != nullptr; ++entry) {
        const std::string_view text{*entry};
        const std::size_t equals = text.find('=');
        if (equals != std::string_view::npos)
            [variables setObject:to_ns(text.substr(equals + 1)) forKey:to_ns(text.substr(0, equals))];
    }
    return variables;
}

/// By way of LaunchServices, which registers the new bundle and brings it to the front. The handler runs on a queue of
/// its own, so the main thread may wait for it.
Result<> open_new_instance(NSURL* bundle, const std::vector<std::string>& arguments) {
    NSWorkspaceOpenConfiguration* configuration = [NSWorkspaceOpenConfiguration configuration];
    configuration.createsNewApplicationInstance = YES;
    configuration.arguments = ns_strings(arguments);
    configuration.environment = current_environment();
    dispatch_semaphore_t done = dispatch_semaphore_create(0);
    __block bool started_it = false;
    __block std::string reason;
    [NSWorkspace.sharedWorkspace openApplicationAtURL:bundle
                                        configuration:configuration
                                    completionHandler:^(NSRunningApplication* started, NSError* error) {
                                        started_it = started != nil;
                                        reason = from_ns(error.localizedDescription);
                                        dispatch_semaphore_signal(done);
                                    }];
    const auto deadline =
        dispatch_time(DISPATCH_TIME_NOW, LAUNCH_WAIT_SECONDS * static_cast<std::int64_t>(NSEC_PER_SEC));
    if (dispatch_semaphore_wait(done, deadline) != 0) return fail("The system did not start the new version in time.");
    if (started_it) return {};
    // Without an application the new version did not start, whether or not the system said why.
    return fail(reason.empty() ? "The system did not start the new version." : reason);
}

/// The window server and the Dock know an application by its process, so one with a window gets a new one. Without a
/// window the process stays the same, for the sake of a parent that is waiting for it.
Result<> spawn_again(const Path& executable, const std::vector<std::string>& arguments) {
    std::vector<std::string> command_line{executable.string()};
    command_line.insert(command_line.end(), arguments.begin(), arguments.end());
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

}  // namespace

Result<Path> executable_path() {
    std::uint32_t size = 0;
    _NSGetExecutablePath(nullptr, &size);  // fails, and says how much room it needs
    std::vector<char> path(size);
    _NSGetExecutablePath(path.data(), &size);
    return canonical_path(path.data());
}

Result<> relaunch(const Path& executable, const std::vector<std::string>& arguments) {
    @autoreleasepool {
        NSURL* bundle = NSApp != nil ? started_bundle() : nil;
        if (bundle != nil) return open_new_instance(bundle, arguments);
    }
    return spawn_again(executable, arguments);
}

}  // namespace corvela::platform
