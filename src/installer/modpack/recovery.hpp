#pragma once

#include "support/file.hpp"

namespace corvela::installer {

/// Finishes or rolls back a swap of the mods folder, and removes its transaction. The caller holds the runtime lock.
Result<> recover_pack(const Path& root);

}  // namespace corvela::installer
