#pragma once

#include <string_view>

#include "support/file.hpp"

namespace corvela::installer {

/// Unpacks a verified archive, proves that it is a Java 21 that runs, and only then swaps it in as "temurin-21" in
/// `java_folder`. No failure loses the previous runtime.
Result<> install_java_archive(const Path& archive, std::string_view checksum, const Path& java_folder);

}  // namespace corvela::installer
