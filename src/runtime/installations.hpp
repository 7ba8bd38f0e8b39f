#pragma once

#include <optional>
#include <string>

#include "support/file.hpp"

namespace corvela::runtime {

/// What the installers say is installed.
struct Installations {
    std::optional<std::string> installed_version;
    bool olvarin_profile_ready = false;
    bool managed_olvarin_ready = false;
};

Installations find_installations(const Path& root);

}  // namespace corvela::runtime
