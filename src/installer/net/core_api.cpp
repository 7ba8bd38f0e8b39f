/*
 * Resolves paths against the configured Core API origin and reads JSON records from it. core_url
 * checks the origin at each call, before it joins the path; fetch_core_record takes its address as
 * given, so that address should come from core_url.
 */
#include "installer/net/core_api.hpp"

#include "config/settings.hpp"
#include "installer/files/metadata.hpp"
#include "installer/net/download.hpp"
#include "support/text.hpp"

namespace corvela::installer {
namespace {

constexpr std::string_view DEFAULT_ORIGIN = "http://127.0.0.1:3000";

bool is_private_channel(const Url& url) {
    const bool loopback = url.host == "localhost" || url.host == "127.0.0.1" || url.host == "[::1]";
    return url.scheme == "https" || (url.scheme == "http" && loopback);
}

// A base path such as "/api" is refused, since joining an absolute path would silently drop it.
bool is_bare_origin(const Url& url) {
    return !url.host.empty() && !url.has_credentials && url.path == "/" && !url.has_query && !url.has_fragment;
}

}  // namespace

Result<Url> core_url(std::string_view path) {
    const std::string_view setting = trim(config::settings().core_api_origin);
    const Url origin = TRY(or_fail(Url::parse(setting.empty() ? DEFAULT_ORIGIN : setting), "Neplatná adresa Core API"));
    if (!is_private_channel(origin) || !is_bare_origin(origin))
        return fail("Core API vyžaduje HTTPS nebo lokální HTTP");
    return or_fail(origin.join(path), "Neplatná cesta Core API");
}

Result<Json> fetch_core_record(const HttpClient& client, const Url& url) {
    HttpResponse response = TRY(client.get(url));
    TRY(response.error_for_status());
    return parse_json(TRY(read_small(std::move(response), METADATA_LIMIT)));
}

}  // namespace corvela::installer
