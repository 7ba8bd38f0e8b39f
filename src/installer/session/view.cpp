/*
 * Writes a session view as JSON with the same keys in every phase: a value that is absent becomes
 * null, so a reader need not test for the key.
 */
#include "installer/session/view.hpp"

#include "support/json.hpp"

namespace corvela::installer {
namespace {

std::string_view phase_name(SessionPhase phase) {
    switch (phase) {
        case SessionPhase::Idle:
            return "idle";
        case SessionPhase::Running:
            return "running";
        case SessionPhase::Completed:
            return "completed";
        case SessionPhase::Failed:
            return "failed";
        case SessionPhase::Stopped:
            return "stopped";
        case SessionPhase::TimedOut:
            return "timedOut";
    }
    // All six phases return above. There is no default case, so a compiler can warn when a new
    // phase lacks a name; reaching this line would be undefined behaviour.
    std::unreachable();
}

}  // namespace

void to_json(JsonRecord& record, const SessionView& view) {
    record = {
        {"revision", view.revision},
        {"phase", phase_name(view.phase)},
        {"pid", or_null(view.pid)},
        {"startedAtMs", or_null(view.started_at_ms)},
        {"endedAtMs", or_null(view.ended_at_ms)},
        {"durationMs", view.duration.count()},
        {"exitCode", or_null(view.exit_code)},
        {"ramMb", or_null(view.ram_mb)},
        {"logPath", or_null(view.log_path)},
        {"output", view.output},
        {"error", or_null(view.error)},
        {"game", view.game},
    };
}

}  // namespace corvela::installer
