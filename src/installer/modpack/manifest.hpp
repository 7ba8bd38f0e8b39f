#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/result.hpp"
#include "support/units.hpp"

namespace corvela::installer {

/// The largest manifest or receipt that is read.
inline constexpr std::uint64_t MANIFEST_LIMIT = 256 * KIB;

struct ModEntry {
    std::string filename;
    /// A path on the Core API's origin, or an absolute address.
    std::string url;
    std::optional<std::string> sha512{};
    std::optional<std::string> sha256{};
    std::uint64_t size = 0;
};

/// What a mods folder must hold. Written into that folder, it is the receipt of the installed pack.
struct ModManifest {
    std::string version;
    std::string minecraft_version;
    std::string fabric_version;
    bool test_only = false;
    std::vector<ModEntry> files;
};

/// Reads strictly: an unknown or repeated key fails. The result has yet to be validated.
Result<ModManifest> parse_mod_manifest(std::string_view text);
std::string receipt_text(const ModManifest& manifest);

}  // namespace corvela::installer
