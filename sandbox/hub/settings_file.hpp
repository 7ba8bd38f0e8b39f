#pragma once

#include "support/file.hpp"

namespace corvela::sandbox {

/// Makes `config::settings()` answer what the file holds. Called once, before any thread starts.
Result<> load_settings(const Path& file);

}  // namespace corvela::sandbox
