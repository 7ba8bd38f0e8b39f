#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "support/file.hpp"

namespace corvela::runtime {

struct JavaInfo {
    /// The canonical path of the executable.
    Path path;
    std::optional<std::string> version;
    /// "managed", "JAVA_HOME", "macOS" or "PATH".
    std::string source;

    bool is_managed() const;
};

/// JAVA_VERSION from the "release" file of a Java home: nothing without such a line, and a failure when the file cannot
/// be read as text.
Result<std::optional<std::string>> java_release_version(const Path& java_home);

/// Describes a Java executable, if `candidate` is one.
std::optional<JavaInfo> java_info(const Path& candidate, std::string_view source);

/// The first Java of: the hub's own, `JAVA_HOME`, the system's locator and `PATH`.
std::optional<JavaInfo> find_java(const Path& root);

}  // namespace corvela::runtime
