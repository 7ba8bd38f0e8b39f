#pragma once

#include <string_view>

#include "support/file.hpp"

namespace corvela::installer {

/// Joins a relative path from outside data below `root`. The result cannot lie outside the root, and neither the root
/// nor any existing part below it is a symbolic link.
Result<Path> safe_join(const Path& root, std::string_view rel);

}  // namespace corvela::installer
