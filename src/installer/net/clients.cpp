/*
 * Makes the HTTP clients for the installer's different kinds of request, which differ in their
 * time limits, user agent, proxy and redirects. They all pass through build, which adds the detour
 * from the settings, so a new client should be made there too.
 */
#include "installer/net/clients.hpp"

#include "config/application.hpp"
#include "config/settings.hpp"
#include "installer/net/hosts.hpp"
#include "platform/network.hpp"

namespace corvela::installer {
namespace {

using namespace std::chrono_literals;

HttpClient build(HttpOptions options) {
    options.detour = config::settings().detour;
    return HttpClient{std::move(options)};
}

HttpOptions file_options() {
    return {.timeout = 180s, .connect_timeout = 15s, .user_agent = "CORVELA-Hub/" + config::application().version};
}

}  // namespace

HttpClient client() {
    HttpOptions options = file_options();
    options.proxy = platform::system_proxy();
    options.redirects = redirect_policy;
    return build(std::move(options));
}

// Options that are not named here keep the defaults of HttpOptions, the connection timeout
// included.
HttpClient release_client() {
    return build({.timeout = 8s});
}

HttpClient manifest_client() {
    return build({.timeout = 30s, .connect_timeout = 3s});
}

HttpClient launch_client() {
    return build({.timeout = 50s});
}

HttpClient mod_client() {
    return build(file_options());
}

}  // namespace corvela::installer
