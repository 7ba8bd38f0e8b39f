#pragma once

#include "runtime/status.hpp"

namespace corvela::installer {

/// Installs, verifies or repairs the standard installation with its mod pack. The caller holds the busy flag.
Result<> install(const Path& root);

Result<runtime::RuntimeStatus> runtime_install(const Path& root);

}  // namespace corvela::installer
