#pragma once

#include <optional>
#include <string>

#include "support/file.hpp"

/// What the hub asks about the machine that it runs on.
namespace corvela::platform {

/// The folder in which each application of this user has a folder named after its bundle identifier.
Result<Path> user_data_folder();

/// What the system reports as its macOS version, untrimmed; nothing when the query ran and did not succeed.
Result<std::optional<std::string>> macos_version();

/// What the system's Java locator prints, untrimmed; nothing when there is none, or it knows no Java.
std::optional<std::string> located_java_home();

}  // namespace corvela::platform
