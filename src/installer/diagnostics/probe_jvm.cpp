/*
 * Builds what a diagnostic run of Java needs: the path of the program, a fresh log name and the
 * command itself. Paths are joined with `safe_join`, whose failure is passed on to the caller.
 */
#include "installer/diagnostics/probe_jvm.hpp"

#include <fmt/format.h>

#include "installer/files/safe_join.hpp"
#include "installer/launch/arguments.hpp"
#include "installer/plan/verification.hpp"
#include "installer/standard/record.hpp"
#include "support/clock.hpp"
#include "support/file_system.hpp"

namespace corvela::installer {

bool is_test_ram(std::uint32_t ram_mb) {
    // 1536 passes as three times 512; 1280 is in range but no multiple, and 512 is below the
    // minimum.
    return ram_mb >= 1024 && ram_mb <= MAX_LAUNCH_RAM_MB && ram_mb % 512 == 0;
}

Result<Path> standard_java(const Path& root) {
    return safe_join(root, fmt::format("{}/bin/java", STANDARD_JAVA_HOME));
}

Result<Path> new_log_entry(const Path& root, std::string_view prefix, std::string_view suffix) {
    const Path logs = TRY(safe_join(root, "logs"));
    TRY(create_folders(logs));
    return safe_join(logs, fmt::format("{}{}{}", prefix, unique_stamp(), suffix));
}

Result<Command> test_command(const Path& root, Path java, std::uint32_t ram_mb,
                             const std::vector<std::string>& arguments) {
    Command command{.program = std::move(java), .arguments = heap_arguments(ram_mb)};
    // The heap options go first, because Java hands whatever follows the class name to the
    // program.
    command.arguments.insert(command.arguments.end(), arguments.begin(), arguments.end());
    command.environment = std::vector<std::string>{"LANG=C"};
    command.working_folder = TRY(safe_join(root, "game"));
    return command;
}

}  // namespace corvela::installer
