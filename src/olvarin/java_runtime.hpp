#pragma once

#include <string_view>

#include "support/file.hpp"
#include "support/http/client.hpp"

namespace corvela::installer::olvarin {

/// The game vendor's name for the Java 25 runtime.
inline constexpr std::string_view JAVA_COMPONENT = "java-runtime-epsilon";
/// The vendor's name for this machine.
inline constexpr std::string_view JAVA_PLATFORM = "mac-os-arm64";
/// Below a runtime's folder.
inline constexpr std::string_view JAVA_HOME_FOLDER = "jre.bundle/Contents/Home";

/// Installs or repairs the vendor's current Java 25 below the Olvarin folder, file by file, and answers its Java home.
Result<Path> install_java(const HttpClient& client, const Path& olvarin_root);

Result<> set_executable(const Path& root, std::string_view rel);

}  // namespace corvela::installer::olvarin
