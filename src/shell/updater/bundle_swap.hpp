#pragma once

#include "support/file.hpp"

namespace corvela::updater {

/// Puts `replacement` in the place of `bundle`. Both lie on one volume, as does `work`, a folder of the update that
/// holds nothing named "old". Where the volume can, one step swaps the two, and the old bundle is left at
/// `replacement`. Elsewhere (exFAT, SMB) two renames set it aside as `work`/old and move the new one in, and a failure
/// of the second puts the old one back. Only a process that dies between the two leaves no bundle in its place.
Result<> swap_bundles(const Path& replacement, const Path& bundle, const Path& work);

}  // namespace corvela::updater
