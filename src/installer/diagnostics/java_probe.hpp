#pragma once

#include <nlohmann/json_fwd.hpp>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "support/clock.hpp"
#include "support/process.hpp"

namespace corvela::installer {

/// How one short run of Java went.
struct ProcessProbe {
    std::uint32_t pid = 0;
    /// Absent when a signal ended the process.
    std::optional<int> exit_code;
    bool success = false;
    bool timed_out = false;
    Milliseconds duration{};
    std::uint32_t ram_mb = 0;
    std::string log_path;
    /// The head of the log.
    std::string output;
};

void to_json(nlohmann::ordered_json& record, const ProcessProbe& probe);

/// Runs a command with its output in a new log. One that is killed at the time limit is a result, not a failure.
Result<ProcessProbe> supervise_probe(const Command& command, const Path& log, std::uint32_t ram_mb,
                                     Milliseconds time_limit = std::chrono::seconds{30});

/// Verifies the standard installation, and has its Java report its version and settings.
Result<ProcessProbe> java_probe(const Path& root);

/// `java_probe` under the busy flag.
Result<ProcessProbe> runtime_java_probe(const Path& root);

}  // namespace corvela::installer
