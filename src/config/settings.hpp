#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/http/options.hpp"

namespace corvela::config {

using DigestsByName = std::map<std::string, std::string, std::less<>>;

/// Empty, which matches nothing, for a name that has no pin.
std::string pin_of(const DigestsByName& pins, std::string_view name);

struct ReleasePins {
    /// The version documents that are accepted; the first is the one to download.
    std::vector<std::string> version_sha1;
    std::string fabric_profile_sha256;
};

/// A pin that is missing or empty matches nothing. The lists and maps hold no empty ones.
struct Pins {
    ReleasePins standard;
    ReleasePins olvarin;
    DigestsByName fabric_libraries;
    DigestsByName own_jars;
    std::vector<std::string> refused_mods;
};

struct UpdateSettings {
    std::string endpoint;
    std::string pubkey;
};

/// What differs from one build of the hub to another; see config/settings.json.
struct BuildSettings {
    std::string core_api_origin;
    std::string game_server;
    UpdateSettings update;
    std::string java_runtime_index_id;
    Pins pins;
    /// For every HTTP client. No document sets it; only the sandbox's entry point does.
    std::optional<HttpsDetour> detour;
};

/// A missing setting is empty; one of the wrong type is a failure.
Result<BuildSettings> read_settings(const nlohmann::json& document);

/// The settings in force, which never change. Each executable links its own definition: the product's is compiled in,
/// and the sandbox's comes from a file.
const BuildSettings& settings();

}  // namespace corvela::config
