/*
 * Asks the Core API whether a game may start, which server it may join and with which credentials.
 * The release and server questions are plain records that are fetched without the hub token, and
 * their members are compared with what this build expects. The credentials need the token and pass
 * through a request, a bounded read, parsing and a check of their form. Refusals are reported as
 * failed results with a message for the user.
 */
#include "installer/launch/game_access.hpp"

#include <fmt/format.h>

#include "config/settings.hpp"
#include "installer/files/metadata.hpp"
#include "installer/game/release.hpp"
#include "installer/net/core_api.hpp"
#include "support/text.hpp"
#include "support/units.hpp"

namespace corvela::installer {
namespace {

// The largest answer accepted; the reader asks for one byte more to notice a longer one.
constexpr std::uint64_t CREDENTIALS_LIMIT = 64 * KIB;
// Shared by an answer that is too long and one that cannot be parsed.
constexpr std::string_view MALFORMED_CREDENTIALS = "Neplatná odpověď herní relace.";

bool has_length(std::string_view text, std::size_t min, std::size_t max) {
    // Both bounds are inclusive, and the length is counted in bytes.
    return text.size() >= min && text.size() <= max;
}

Result<Json> fetch_record(const HttpClient& client, std::string_view path, std::string_view failure) {
    const Url url = TRY(core_url(path));
    // Replaces the cause of a failed fetch with the caller's message. A failure to build the
    // address keeps its own.
    return or_fail(fetch_core_record(client, url), failure);
}

bool admits_olvarin(const Json& release, bool managed) {
    const Json& profile = member(release, "installedProfile");
    // The "managedOlvarin" flag matters for a managed start alone, while "launchEnabled" and both
    // versions are required either way. A record that names other versions than this build's
    // constants does not admit it.
    return (!managed || is_true(member(release, "managedOlvarin"))) && is_true(member(release, "launchEnabled")) &&
           as_text(member(profile, "minecraftVersion")) == OLVARIN_RELEASE.minecraft &&
           as_text(member(profile, "fabricVersion")) == OLVARIN_RELEASE.fabric;
}

Result<HttpResponse> request_credentials(const HttpClient& client, std::string_view hub_token) {
    Url url = TRY(core_url("/api/v1/player/minecraft"));
    auto response = client.send({
        .url = std::move(url),
        .headers = {fmt::format("Authorization: Bearer {}", hub_token), "Content-Type: application/json"},
        .body = R"({"action":"launch"})",
    });
    // No response means that the exchange itself failed; a refusal by the server arrives as a
    // status. The two specific statuses come before the general test, which would otherwise give
    // them its less helpful message.
    if (!response) return fail("Core API je nedostupné.");
    if (response->status() == 403) return fail("Herní přístup je pozastaven.");
    if (response->status() == 409) return fail("Obnov ověření Minecraft účtu v Nastavení.");
    if (!response->is_success()) return fail("Core API nevydalo herní relaci.");
    return response;
}

Result<GameCredentials> parse_credentials(std::string_view body) {
    const Json record = TRY(parse_record(body, {"uuid", "name", "accessToken", "xuid", "clientId"}));
    GameCredentials credentials;
    credentials.uuid = TRY(text(record, "uuid"));
    credentials.name = TRY(text(record, "name"));
    credentials.access_token = TRY(text(record, "accessToken"));
    credentials.xuid = TRY(text(record, "xuid"));
    credentials.client_id = TRY(text(record, "clientId"));
    return credentials;
}

bool well_formed(const GameCredentials& credentials) {
    // The names bind by position, so they must follow the order in which GameCredentials declares
    // its members. Swapped names would still compile and apply the checks to the wrong values.
    const auto& [uuid, name, access_token, xuid, client_id] = credentials;
    // The permitted characters leave out blanks, quotes, "$" and braces, so a credential that
    // passes cannot bring a placeholder or a line break into the launch arguments.
    return is_hex(uuid, 32) &&                                                               //
           has_length(name, 3, 16) && only_alphanumerics(name, "_") &&                       //
           has_length(access_token, 16, 8192) && only_alphanumerics(access_token, "._-") &&  //
           has_length(xuid, 0, 20) && only_digits(xuid) &&                                   //
           client_id.size() == 36 && only_hex_digits(client_id, "-");
}

}  // namespace

Result<> require_olvarin_release(const HttpClient& client, bool managed) {
    const Json release = TRY(fetch_record(client, RELEASE_PATH, "Herní vydání nelze ověřit."));
    if (!admits_olvarin(release, managed)) return fail("Spuštění profilu CORVELA 26.3 není v Core API povolené.");
    return {};
}

Result<std::optional<std::string>> quick_play_server(const HttpClient& client, std::string_view game_version,
                                                     bool quick_play_required) {
    const std::string_view address = trim(config::settings().game_server);
    // Without an address a start that does not require quick play goes on without a server. If it
    // is required, the empty text falls through to the length test and fails.
    if (address.empty() && !quick_play_required) return std::nullopt;
    if (!has_length(address, 1, 259) || !only_alphanumerics(address, ".:-"))
        return fail("Neplatná adresa herního serveru.");

    // The address comes from the settings, and this record tells whether the server is online and
    // runs the same game version.
    const Json server = TRY(fetch_record(client, "/api/v1/game/server", "Stav serveru nelze ověřit."));
    if (as_text(member(server, "state")) != "online") return fail("Herní server není dostupný.");
    if (as_text(member(server, "minecraftVersion")) != game_version)
        return fail("Herní server vyžaduje jinou verzi Minecraftu.");
    return std::string{address};
}

Result<GameCredentials> fetch_game_credentials(const HttpClient& client, std::string_view hub_token) {
    // Checked before the request, so a malformed token is neither sent nor placed in a header.
    if (!is_hex(hub_token, 64)) return fail("Vyžaduje se platná relace CORVELA.");
    HttpResponse response = TRY(request_credentials(client, hub_token));
    // Reading one byte past the limit tells a body of exactly 64 KiB, which is accepted, from a
    // longer one, which would otherwise look the same after being cut off.
    const std::string body = TRY(or_fail(response.read_up_to(CREDENTIALS_LIMIT + 1), "Chybí platná herní relace."));
    if (body.size() > CREDENTIALS_LIMIT) return fail(MALFORMED_CREDENTIALS);

    GameCredentials credentials = TRY(or_fail(parse_credentials(body), MALFORMED_CREDENTIALS));
    // Parsing has shown that the members are there and are strings; this judges their lengths and
    // characters.
    if (!well_formed(credentials)) return fail("Neplatná herní relace.");
    return credentials;
}

}  // namespace corvela::installer
