#include "platform/system.hpp"

#include "platform/macos/foundation.h"
#include "support/environment.hpp"
#include "support/process.hpp"

namespace corvela::platform {
namespace {

/// Nothing when the program ran and did not succeed.
Result<std::optional<std::string>> output_of(const char* program, const char* argument) {
    ProcessOutput ran = TRY(run_process({.program = program, .arguments = {argument}}));
    if (!ran.status.success()) return std::nullopt;
    return std::move(ran.output);
}

}  // namespace

// Foundation ignores HOME, by which the tests keep the hub away from the user's own data.
Path home_folder() {
    if (Path home = environment_variable("HOME").value_or(""); home.is_absolute()) return home;
    @autoreleasepool {
        return from_ns(NSHomeDirectory());
    }
}

Result<Path> user_data_folder() {
    return home_folder() / "Library/Application Support";
}

Result<std::optional<std::string>> macos_version() {
    return output_of("/usr/bin/sw_vers", "-productVersion");
}

std::optional<std::string> located_java_home() {
    return output_of("/usr/libexec/java_home", "-F").value_or(std::nullopt);
}

}  // namespace corvela::platform
