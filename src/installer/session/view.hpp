#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>

#include "support/clock.hpp"

namespace corvela::installer {

enum class SessionPhase : std::uint8_t { Idle, Running, Completed, Failed, Stopped, TimedOut };

/// The running session, or the last one, as the page sees it.
struct SessionView {
    /// Grows by one at every start and every end, so that the page can drop a view that arrives late.
    std::uint64_t revision = 0;
    SessionPhase phase = SessionPhase::Idle;
    std::optional<std::uint32_t> pid{};
    std::optional<std::uint64_t> started_at_ms{};
    std::optional<std::uint64_t> ended_at_ms{};
    Milliseconds duration{};
    /// Absent when a signal ended the process.
    std::optional<int> exit_code{};
    std::optional<std::uint32_t> ram_mb{};
    std::optional<std::string> log_path{};
    /// The head of the log.
    std::string output{};
    /// Why the process could no longer be observed.
    std::optional<std::string> error{};
    /// False for the session test.
    bool game = false;
};

void to_json(nlohmann::ordered_json& record, const SessionView& view);

}  // namespace corvela::installer
