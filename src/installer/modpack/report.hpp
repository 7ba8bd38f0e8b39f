#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "installer/modpack/manifest.hpp"
#include "support/file.hpp"

namespace corvela::installer {

enum class ModFileStatus : std::uint8_t {
    Verified,
    Corrupt,
    Missing,
    /// Something other than a regular file has the name.
    Blocked,
};

struct ModpackReport {
    /// One for each entry, in the manifest's order.
    std::vector<ModFileStatus> statuses;
    /// The folder's other names, in byte order.
    std::vector<std::string> unexpected;
    bool ok = false;
};

/// Whether `path` is a regular file with the entry's size and digest.
bool mod_verified(const Path& path, const ModEntry& entry);

/// Whether a pack has a file of exactly this name.
bool lists_mod(std::span<const ModEntry> entries, std::string_view name);

/// Compares a folder with the entries of a validated manifest.
Result<ModpackReport> mod_report(const Path& folder, std::span<const ModEntry> entries);

}  // namespace corvela::installer
