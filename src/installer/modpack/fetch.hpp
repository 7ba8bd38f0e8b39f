#pragma once

#include <string_view>

#include "installer/modpack/manifest.hpp"
#include "support/file.hpp"
#include "support/http/client.hpp"

namespace corvela::installer {

inline constexpr std::string_view STANDARD_PACK_PATH = "/api/v1/game/modpack";
inline constexpr std::string_view OLVARIN_PACK_PATH = "/corvela/downloads/olvarin/pack-1.0.4.json";

/// The validated manifest at a path on the Core API's origin.
Result<ModManifest> fetch_manifest(std::string_view path);

/// Downloads an entry of a validated manifest into a new file, which the caller discards after a failure. The file
/// is checked, and answered open for its flush.
Result<File> mod_download(const HttpClient& client, const Path& destination, const ModEntry& entry);

}  // namespace corvela::installer
