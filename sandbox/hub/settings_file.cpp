/*
 * Fills one settings object from a JSON file and hands it out by reference through
 * `config::settings()`. The load has to come before the first reader, since until then the object
 * holds only defaults. The common fields go through `read_settings`; the optional "sandbox"
 * section is read here.
 */
#include "settings_file.hpp"

#include <limits>

#include "config/settings.hpp"
#include "support/json.hpp"

namespace corvela {
namespace {

config::BuildSettings LOADED;

Result<HttpsDetour> read_detour(const Json& section) {
    // A missing port becomes 0 and is refused with it, so the cast below only sees 1 to 65535.
    const std::uint64_t port = as_unsigned(member(section, "httpsPort")).value_or(0);
    if (port == 0 || port > std::numeric_limits<std::uint16_t>::max()) return fail("sandbox.httpsPort is not a port");
    auto certificate = read_file(as_text(member(section, "caFile")).value_or(""));
    if (!certificate) return fail("sandbox.caFile: " + certificate.error());
    return HttpsDetour{static_cast<std::uint16_t>(port), *std::move(certificate)};
}

}  // namespace

const config::BuildSettings& config::settings() {
    return LOADED;
}

Result<> sandbox::load_settings(const Path& file) {
    const std::string text = TRY(read_file(file));
    const Json document = TRY(parse_json(text));
    // Assigned whole before the detour is set, because `read_settings` leaves the detour empty and
    // would wipe it.
    LOADED = TRY(config::read_settings(document));
    if (const Json& section = member(document, "sandbox"); !section.is_null())
        LOADED.detour = TRY(read_detour(section));
    return {};
}

}  // namespace corvela
