#pragma once

#include "support/file.hpp"

namespace corvela::installer {

/// Keeps other hub processes out of the data root for as long as the returned file is open. Take the busy flag first.
Result<File> lock_runtime(const Path& root);

}  // namespace corvela::installer
