#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "support/file.hpp"

namespace corvela::runtime {

/// The free space of the volume that holds `path`, or that will hold it once it is made.
std::optional<std::uint64_t> free_bytes(const Path& path);

/// The available bytes in a report of `df -Pk`.
std::optional<std::uint64_t> available_in_report(std::string_view report);

}  // namespace corvela::runtime
