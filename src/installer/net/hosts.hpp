#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "support/url.hpp"

namespace corvela::installer {

// The hosts to which the installer builds addresses itself.
inline constexpr std::string_view GAME_METADATA_HOST = "piston-meta.mojang.com";
inline constexpr std::string_view GAME_ASSET_HOST = "resources.download.minecraft.net";
inline constexpr std::string_view FABRIC_METADATA_HOST = "meta.fabricmc.net";
inline constexpr std::string_view ADOPTIUM_HOST = "api.adoptium.net";

/// Not on the allow-list: only a validated mod manifest leads there.
inline constexpr std::string_view MODRINTH_HOST = "cdn.modrinth.com";

/// HTTPS on its standard port, without credentials.
bool is_plain_https(const Url& url);

/// Whether the download client may request this address.
bool allowed(const Url& url);

/// The download client's decision on one redirect, after `requested` addresses of its chain.
Result<> redirect_policy(const Url& target, std::size_t requested);

}  // namespace corvela::installer
