/*
 * Derives the relative paths and the address of asset data from JSON entries and hashes, without
 * touching the disk or the network.
 */
#include "installer/game/assets.hpp"

#include <fmt/format.h>

#include "installer/files/metadata.hpp"
#include "installer/net/hosts.hpp"
#include "support/digest.hpp"
#include "support/text.hpp"

namespace corvela::installer {

Result<std::string> asset_index_path(const Json& entry) {
    return fmt::format("assets/indexes/{}.json", TRY(text(entry, "id")));
}

const Json* find_log_config(const Json& version) {
    return find_member(version, {"logging", "client", "file"});
}

Result<std::string> log_config_path(const Json& entry) {
    return fmt::format("assets/log_configs/{}", TRY(text(entry, "id")));
}

Result<std::string> asset_hash(const Json& object, std::string_view malformed) {
    std::string hash = TRY(text(object, "hash"));
    // The length and digits checked here give asset_path and asset_url a two-digit folder name and
    // keep slashes and dots out of both.
    if (!is_hex(hash, SHA1_DIGITS)) return fail(malformed);
    return hash;
}

// A hash that begins with "ab12" lies in the folder "ab", under its full name.
std::string asset_path(std::string_view hash) {
    return fmt::format("assets/objects/{}/{}", hash.substr(0, 2), hash);
}

std::string asset_url(std::string_view hash) {
    return fmt::format("https://{}/{}/{}", GAME_ASSET_HOST, hash.substr(0, 2), hash);
}

}  // namespace corvela::installer
