#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "support/file.hpp"

/// The record that marks a complete standard installation.
namespace corvela::installer {

inline constexpr std::string_view INSTALLATION_ID = "test-1.21.1-fabric-0.16.14";

// Below the data root.
inline constexpr std::string_view INSTALLATION_RECORD = "installed-release.json";
inline constexpr std::string_view STANDARD_JAVA_HOME = "java/temurin-21/Contents/Home";

/// `INSTALLATION_ID` while the record, the client and Java are all there.
std::optional<std::string> installed_version(const Path& root);

/// Tells the player to install the game unless it is installed.
Result<> require_installation(const Path& root);

Result<> write_installation_record(const Path& root);

}  // namespace corvela::installer
