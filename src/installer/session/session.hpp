#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

#include "installer/jobs/busy.hpp"
#include "installer/session/view.hpp"
#include "installer/session/watch.hpp"
#include "support/clock.hpp"
#include "support/process.hpp"

namespace corvela::installer {

struct SessionLimits {
    /// How long a stop waits for the game to obey SIGTERM.
    Milliseconds game_stop = std::chrono::seconds{8};
    /// How long the session test may run.
    Milliseconds test_run = std::chrono::seconds{60};
};

/// A process with all that is held for as long as it runs. The members go last to first, so the next job to get the
/// busy flag finds the process gone and the lock free.
struct SessionProcess {
    BusyGuard busy;
    /// Only the game holds it.
    File runtime_lock;
    ProbeChild child;
};

/// The one supervised process, which is the game or the session test. It is not synchronised; see `session_lock`.
class Session {
public:
    explicit Session(SessionLimits limits = {}) : limits_{limits} {}

    /// Makes a process that has just started the running session.
    void record(SessionProcess process, Path log, std::uint32_t ram_mb, bool game);
    /// Starts the session test with its output in a new log, and records it.
    Result<> begin(BusyGuard busy, const Command& command, Path log, std::uint32_t ram_mb);

    /// Notices that the process has ended, and ends a session test that has run for too long.
    void poll();
    /// Polls, and fails with `refusal` if the process still runs.
    Result<> require_idle(std::string_view refusal);
    /// Kills the session test. The game is asked to end; one that does not keeps running, and that is a failure.
    Result<> stop(SessionPhase reason);

    SessionView snapshot() const;
    std::uint64_t revision() const { return view_.revision; }

private:
    void finish(SessionPhase phase, ExitStatus status, std::optional<std::string> error = std::nullopt);
    void finish_by_itself(ExitStatus status);

    SessionLimits limits_;
    /// Without the output, and without the duration while the process runs.
    SessionView view_;
    Path log_;
    Instant start_;
    std::optional<SessionProcess> process_;
};

}  // namespace corvela::installer
