#pragma once

#include "support/file.hpp"

namespace corvela::runtime {

/// The folder below which the hub keeps the game and all that belongs to it. It may not exist yet.
Result<Path> root();

/// Creates the folders of the standard installation.
Result<> prepare(const Path& root);
bool is_prepared(const Path& root);

}  // namespace corvela::runtime
