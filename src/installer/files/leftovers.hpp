#pragma once

#include "support/file.hpp"

namespace corvela::installer {

/// Removes what an install that was killed or quit left below `root`, its install root: the temporary files and
/// folders of the installer's own naming, which nothing else gives. The caller holds the runtime lock, so that no
/// install is writing them. Nothing of another name is touched, and no symbolic link is followed. It is housekeeping,
/// so a folder that cannot be read, such as a world that the game keeps, is passed over rather than stopping the
/// install.
void remove_leftovers(const Path& root);

}  // namespace corvela::installer
