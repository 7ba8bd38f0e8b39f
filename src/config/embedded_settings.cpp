// Linked into the product only.

#include <stdexcept>

#include "config/settings.hpp"
#include "support/json.hpp"

namespace corvela {

namespace embedded {
extern const std::string_view settings_json;
}

/// Throws on first use when the embedded document is malformed; start-up makes that first use.
const config::BuildSettings& config::settings() {
    static const auto value = read_settings(Json::parse(embedded::settings_json));
    if (!value) throw std::runtime_error{value.error()};
    return *value;
}

}  // namespace corvela
