#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "support/file.hpp"

/// The hub replacing itself with a newer signed build.
namespace corvela::hub_update {

/// The version that is on offer, if it is newer than this one.
Result<std::optional<std::string>> check_hub_update();

/// Installs that version and restarts into it, so it returns only to say why it could not.
Result<> install_hub_update(const Path& root, std::string_view expected_version);

}  // namespace corvela::hub_update
