#pragma once

#include <string_view>

#include "support/http/client.hpp"
#include "support/json.hpp"

namespace corvela::installer {

/// The release record, whose switches say what may be installed and launched.
inline constexpr std::string_view RELEASE_PATH = "/api/v1/game/release";

/// Resolves a path against this build's Core API origin.
Result<Url> core_url(std::string_view path);

/// Gets one of the Core API's public JSON records. A 4xx or 5xx status, or a body over the metadata limit, fails.
Result<Json> fetch_core_record(const HttpClient& client, const Url& url);

}  // namespace corvela::installer
