#pragma once

#include <optional>
#include <string>

#include "installer/modpack/manifest.hpp"
#include "support/file.hpp"

namespace corvela::installer {

/// The manifest of the installed pack, if a valid one can be read.
std::optional<ModManifest> read_client_receipt(const Path& root);

/// Whether the mods folder below an install root holds exactly the manifest's files, all intact.
Result<bool> mods_match(const Path& root, const ModManifest& manifest);

/// Nothing without a standard installation; the pack's version while its mods verify; else the installation's id.
std::optional<std::string> client_installed_version(const Path& root);

}  // namespace corvela::installer
