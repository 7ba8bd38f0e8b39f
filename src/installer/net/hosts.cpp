/*
 * Holds the list of hosts that downloads may reach and applies it to first addresses and redirect
 * targets alike. Hosts must match exactly, so a subdomain of a listed host is refused.
 */
#include "installer/net/hosts.hpp"

#include <algorithm>
#include <array>

namespace corvela::installer {
namespace {

constexpr std::size_t MAX_REDIRECTS = 7;

constexpr auto ALLOWED_HOSTS = std::to_array<std::string_view>({
    GAME_METADATA_HOST,
    "launchermeta.mojang.com",
    "piston-data.mojang.com",
    "launcher.mojang.com",
    "libraries.minecraft.net",
    GAME_ASSET_HOST,
    FABRIC_METADATA_HOST,
    "maven.fabricmc.net",
    ADOPTIUM_HOST,
    // A Fabric profile may name Maven Central as a library's repository.
    "repo1.maven.org",
    "repo.maven.apache.org",
    // Temurin's archives are release assets.
    "github.com",
    "objects.githubusercontent.com",
    "release-assets.githubusercontent.com",
});

}  // namespace

bool is_plain_https(const Url& url) {
    return url.scheme == "https" && url.port == 443U && !url.has_credentials;
}

bool allowed(const Url& url) {
    return is_plain_https(url) && std::ranges::find(ALLOWED_HOSTS, url.host) != ALLOWED_HOSTS.end();
}

// The first address of a chain counts as requested, so the first redirect comes with 1 and the
// seventh with 7. The eighth is refused even if its host is listed.
Result<> redirect_policy(const Url& target, std::size_t requested) {
    if (requested > MAX_REDIRECTS || !allowed(target)) return fail("Nepovolené přesměrování");
    return {};
}

}  // namespace corvela::installer
