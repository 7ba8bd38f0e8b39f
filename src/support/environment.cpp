/*
 * Looks up variables of this process and builds a changed copy of its environment, leaving the
 * process's own untouched.
 */
#include "support/environment.hpp"

#include <cstdlib>

#include "support/host.hpp"

namespace corvela {

std::optional<std::string> environment_variable(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return value;
}

std::vector<std::string> environment_with(std::string_view name, std::string_view value) {
    // The "=" in the prefix protects longer names: replacing PATH must not drop PATH_X=1.
    const std::string prefix = std::string{name} + '=';
    std::vector<std::string> entries{prefix + std::string{value}};
    for (char* const* entry = host::environment(); *entry != nullptr; ++entry)
        if (!std::string_view{*entry}.starts_with(prefix)) entries.emplace_back(*entry);
    return entries;
}

}  // namespace corvela
