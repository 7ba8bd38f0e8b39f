#pragma once

#include <vector>

#include "shell/capability.hpp"
#include "shell/handler.hpp"

namespace corvela::shell {

/// The shell's file, path and opener operations: those that `capability` grants, each bound to its scope.
std::vector<Handler> page_operations(const Capability& capability);

}  // namespace corvela::shell
