#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/clock.hpp"
#include "support/result.hpp"
#include "support/url.hpp"

namespace corvela {

struct HttpProxy {
    std::string address;
    /// Hosts that are reached directly, separated by commas.
    std::string exceptions;
};

/// Sends every HTTPS connection to a port of 127.0.0.1 under its real host name, without a proxy, trusting one CA.
struct HttpsDetour {
    std::uint16_t port = 0;
    std::string root_certificate;
};

/// Decides whether to trust a server's certificate chain for `host`: the certificates in DER, the server's own first,
/// as the server sent them. A failure says why not.
using ServerTrust = std::function<Result<>(const std::vector<std::string>& chain, const std::string& host)>;

/// Decides one redirect from its target and the number of addresses that the chain has requested so far.
using RedirectPolicy = std::function<Result<>(const Url& target, std::size_t requested)>;

struct HttpOptions {
    /// Bounds a whole request: connecting, redirects and the body.
    Milliseconds timeout;
    std::optional<Milliseconds> connect_timeout{};
    /// None is sent when it is empty.
    std::string user_agent{};
    std::optional<HttpProxy> proxy{};
    /// Without a policy a 3xx answer is the caller's.
    RedirectPolicy redirects{};
    /// PEM text, in place of the built-in public roots.
    std::optional<std::string> root_certificates{};
    /// In place of any roots, this decides each server's chain. A detour's CA still comes first.
    ServerTrust server_trust{};
    std::optional<HttpsDetour> detour{};
};

struct HttpRequest {
    Url url;
    /// "Name: value" lines. They go to every address of a redirect chain, so a secret needs a client that follows none.
    std::vector<std::string> headers{};
    /// With a body the request is a POST.
    std::optional<std::string> body{};
};

}  // namespace corvela
