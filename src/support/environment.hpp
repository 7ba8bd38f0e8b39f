#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvela {

/// The value of a variable that is set, even to nothing.
std::optional<std::string> environment_variable(const char* name);

/// The hub's own "NAME=value" entries, with `name` set to `value`.
std::vector<std::string> environment_with(std::string_view name, std::string_view value);

}  // namespace corvela
