#pragma once

#include <string>
#include <string_view>

#include "support/json.hpp"

namespace corvela::installer {

/// The version that `rules` needs. `failure` is the message for a query that ran and did not succeed.
Result<std::string> macos_version(std::string_view failure);

/// Whether a library or an argument applies to macOS on arm64 with every feature switched off.
Result<bool> rules(const Json& entry, std::string_view macos);

}  // namespace corvela::installer
