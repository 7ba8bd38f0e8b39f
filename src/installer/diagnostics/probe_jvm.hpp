#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "support/process.hpp"

/// What the two diagnostics share: both run the standard installation's Java, and keep their output in "logs".
namespace corvela::installer {

/// Whether a JVM may be started with this much memory.
bool is_test_ram(std::uint32_t ram_mb);

Result<Path> standard_java(const Path& root);

/// "logs/<prefix><pid>-<nanos><suffix>" below the data root. Only the folder "logs" is created.
Result<Path> new_log_entry(const Path& root, std::string_view prefix, std::string_view suffix = {});

/// Java with the game's heap and folder, a bare environment, and then `arguments`.
Result<Command> test_command(const Path& root, Path java, std::uint32_t ram_mb,
                             const std::vector<std::string>& arguments);

}  // namespace corvela::installer
