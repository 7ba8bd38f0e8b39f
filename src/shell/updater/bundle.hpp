#pragma once

#include "shell/updater/staged_archive.hpp"

namespace corvela::updater {

/// Replaces the bundle that holds `executable` (".../X.app/Contents/MacOS/name") with the one in a verified .tar.gz.
/// Whenever this fails or the process dies, one whole bundle is in that place. The caller holds the runtime lock.
Result<> install_bundle(const StagedArchive& archive, const Path& executable);

}  // namespace corvela::updater
