#pragma once

#include <string>
#include <string_view>

#include "installer/modpack/manifest.hpp"

namespace corvela::installer {

bool mod_filename(std::string_view name);

/// This build's SHA-256 of one of the Olvarin pack's own jars; empty, which matches nothing, when it has none.
std::string pinned_jar_digest(std::string_view filename);

/// Fixes which names, addresses and digests each pack may carry. Nothing uses a manifest that has not passed.
Result<> validate_mod_manifest(const ModManifest& manifest);

/// Parses and validates a fetched manifest or a receipt.
Result<ModManifest> read_valid_manifest(std::string_view text);

}  // namespace corvela::installer
