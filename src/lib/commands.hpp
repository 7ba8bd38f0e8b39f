#pragma once

#include <vector>

#include "shell/handler.hpp"

namespace corvela::app {

/// The application's own sixteen commands.
std::vector<shell::Handler> command_table();

}  // namespace corvela::app
