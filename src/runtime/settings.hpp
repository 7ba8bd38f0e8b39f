#pragma once

#include <cstdint>

#include "support/file.hpp"

/// "settings.json" in the data root, which holds the memory for the game in MiB.
namespace corvela::runtime {

Result<> check_ram(std::uint64_t ram_mb);

/// The default, unless the file holds a valid value.
std::uint32_t saved_ram(const Path& root);

/// Leaves either the old file or the new one.
Result<> save_ram(const Path& root, std::uint32_t ram_mb);

}  // namespace corvela::runtime
