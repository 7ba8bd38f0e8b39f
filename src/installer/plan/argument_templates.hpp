#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/json.hpp"

namespace corvela::installer {

/// The argument templates of one `kind` ("jvm" or "game") that a document has for this machine.
Result<std::vector<std::string>> launch_arguments(const Json& document, std::string_view kind, std::string_view macos);

}  // namespace corvela::installer
