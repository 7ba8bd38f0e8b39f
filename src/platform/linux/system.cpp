#include "platform/system.hpp"

#include "support/environment.hpp"

namespace corvela::platform {

Result<Path> user_data_folder() {
    if (Path data = environment_variable("XDG_DATA_HOME").value_or(""); data.is_absolute()) return data;
    if (const Path home = environment_variable("HOME").value_or(""); home.is_absolute()) return home / ".local/share";
    return fail("The application data folder is unknown: HOME is not set");
}

// This host stands in for a Mac, and installs the Mac's game.
Result<std::optional<std::string>> macos_version() {
    return "14.5";
}

std::optional<std::string> located_java_home() {
    return std::nullopt;
}

}  // namespace corvela::platform
