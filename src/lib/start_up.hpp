#pragma once

#include <string_view>

#include "shell/context.hpp"

namespace corvela::app {

/// Makes the context on the start-up thread and waits for it. A context that cannot be made ends the process with code
/// 101.
shell::Context make_context();

[[noreturn]] void abort_start(std::string_view what, std::string_view reason);

}  // namespace corvela::app
