#pragma once

#include <optional>
#include <string>

#include "support/http/options.hpp"

/// The system's network settings.
namespace corvela::platform {

/// The proxy for HTTPS addresses.
std::optional<HttpProxy> system_proxy();

/// The system's trust store, as PEM text.
Result<std::string> system_root_certificates();

}  // namespace corvela::platform
