#pragma once

#include <string_view>

#include "support/file.hpp"

namespace corvela::updater {

/// Replaces the bundle that holds `executable` (".../X.app/Contents/MacOS/name") with the one in a verified .tar.gz.
/// Whenever this fails or the process dies, one whole bundle is in that place. The caller holds the runtime lock.
Result<> install_bundle(std::string_view archive, const Path& executable);

}  // namespace corvela::updater
