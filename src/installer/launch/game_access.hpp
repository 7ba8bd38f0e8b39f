#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "support/http/client.hpp"

/// What a game start asks of the Core API. No message quotes an answer or a token.
namespace corvela::installer {

struct GameCredentials {
    std::string uuid;
    std::string name;
    std::string access_token;
    /// May be empty.
    std::string xuid;
    std::string client_id;
};

/// Fails unless the release switches admit a start of Olvarin: the managed installation's, or the launcher profile's.
Result<> require_olvarin_release(const HttpClient& client, bool managed);

/// The address for the game to join, once the server is known to be up and to run `game_version`. Nothing when this
/// build has no game server and the start can do without Quick Play.
Result<std::optional<std::string>> quick_play_server(const HttpClient& client, std::string_view game_version,
                                                     bool quick_play_required);

/// Exchanges the player's hub session token for what the game is started with.
Result<GameCredentials> fetch_game_credentials(const HttpClient& client, std::string_view hub_token);

}  // namespace corvela::installer
