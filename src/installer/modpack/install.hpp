#pragma once

#include "installer/modpack/manifest.hpp"
#include "support/file.hpp"

namespace corvela::installer {

/// Brings the mods folder below an install root to a validated manifest. Whatever happens, the folder holds the whole
/// old set or the whole new one once `recover_pack` has run. The caller holds the runtime lock.
Result<> install_client_pack(const Path& root, const ModManifest& manifest);

}  // namespace corvela::installer
