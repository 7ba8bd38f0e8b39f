#pragma once

#include <string>
#include <vector>

#include "shell/frontend.hpp"

namespace corvela::app {

/// The life of the process. `arguments` follow the program's name; they are only kept for a restart.
[[noreturn]] void run(std::vector<std::string> arguments, shell::Frontend& frontend);

}  // namespace corvela::app
