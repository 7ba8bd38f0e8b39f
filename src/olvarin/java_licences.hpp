#pragma once

#include <string>
#include <string_view>

#include "support/result.hpp"

namespace corvela::installer::olvarin {

/// The only links that a Java runtime may have lead from one module's licence text to the same text of another module.
/// Answers the path, within the runtime's folder, of the file that such a link stands for.
Result<std::string> java_legal_link(std::string_view link, std::string_view target);

}  // namespace corvela::installer::olvarin
