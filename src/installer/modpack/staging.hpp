#pragma once

#include "installer/modpack/manifest.hpp"
#include "support/file.hpp"

namespace corvela::installer {

/// The folders of one swap.
struct PackFolders {
    Path root;
    Path mods;
    Path transaction;
    Path ready;
};

/// Gathers and verifies the whole new set in the empty `ready` folder, then swaps it in with two renames. However it
/// ends, `recover_pack` must follow.
Result<> stage_client_pack(const ModManifest& manifest, const PackFolders& folders);

}  // namespace corvela::installer
