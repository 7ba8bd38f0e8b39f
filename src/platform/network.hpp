#pragma once

#include <optional>
#include <string>

#include "support/http/options.hpp"

/// The system's network settings.
namespace corvela::platform {

/// The proxy for HTTPS addresses.
std::optional<HttpProxy> system_proxy();

/// Has `options` verify each server as the system's trust store decides: with the roots that the user, an administrator
/// or a configuration profile added, and the trust settings that they chose.
Result<> trust_system_store(HttpOptions& options);

}  // namespace corvela::platform
