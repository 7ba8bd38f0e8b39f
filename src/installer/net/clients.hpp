#pragma once

#include "support/http/client.hpp"

namespace corvela::installer {

/// For the vendors' hosts. Only this client uses the system's proxy and follows redirects, within the allow-list.
HttpClient client();

/// For the release record before an install.
HttpClient release_client();
HttpClient manifest_client();
/// For everything that a game start asks of the Core API.
HttpClient launch_client();
HttpClient mod_client();

}  // namespace corvela::installer
