/*
 * Keeps the state of one child process from its start to its end. A session runs for as long as
 * process_ is set; polling or stopping it can end it, and each end goes through finish, which lets
 * go of the process and completes the view. The view stays afterwards, so the last session can
 * still be shown.
 */
#include "installer/session/session.hpp"

#include <tuple>

#include "installer/session/watch.hpp"
#include "support/file_system.hpp"
#include "support/text.hpp"

namespace corvela::installer {
namespace {

constexpr Milliseconds STOP_POLL_INTERVAL{100};

/// The game is never killed: it may be saving.
Result<ExitStatus> ask_to_end(ProbeChild& game, Milliseconds patience) {
    Child kill = TRY(Child::spawn({.program = "/bin/kill", .arguments = {"-TERM", std::to_string(game.pid())}}));
    const bool signalled = TRY(kill.wait()).success();
    // If the signal could not be sent, the deadline is already reached and the child gets a single
    // look, which still finds a game that has just ended.
    const auto status = TRY(wait_until(game, signalled ? now() + patience : now(), STOP_POLL_INTERVAL));
    return or_fail(status, "Hra dosud neskončila. Ukonči ji v Minecraftu.");
}

}  // namespace

// Only the revision is carried over, as from 4 to 5; the exit code, end time and error of the last
// session are cleared. No process may be held here, since emplace would destroy it.
void Session::record(SessionProcess process, Path log, std::uint32_t ram_mb, bool game) {
    view_ = {
        .revision = view_.revision + 1,
        .phase = SessionPhase::Running,
        .pid = static_cast<std::uint32_t>(process.child.pid()),
        .started_at_ms = unix_time_ms(),
        .ram_mb = ram_mb,
        .log_path = lossy_utf8(log.native()),
        .game = game,
    };
    log_ = std::move(log);
    start_ = now();
    process_.emplace(std::move(process));
}

Result<> Session::begin(BusyGuard busy, const Command& command, Path log, std::uint32_t ram_mb) {
    ProbeChild child = TRY(spawn_logged(command, log));
    record({std::move(busy), File{}, std::move(child)}, std::move(log), ram_mb, /*game=*/false);
    return {};
}

void Session::poll() {
    if (!process_) return;
    const auto waited = process_->child.try_wait();
    if (!waited)
        finish(SessionPhase::Failed, {}, waited.error());
    else if (const auto status = *waited)
        finish_by_itself(*status);
    else if (!view_.game && elapsed_since(start_) >= limits_.test_run)
        std::ignore = stop(SessionPhase::TimedOut);  // the next poll tries again
}

Result<> Session::require_idle(std::string_view refusal) {
    poll();
    if (process_) return fail(refusal);
    return {};
}

// A process that has already ended keeps its own result, whatever the `reason`. If the stop fails,
// process_ stays set and the session goes on running.
Result<> Session::stop(SessionPhase reason) {
    if (!process_) return {};
    ProbeChild& child = process_->child;
    if (const auto status = TRY(child.try_wait())) {
        finish_by_itself(*status);
        return {};
    }
    const ExitStatus status = TRY(view_.game ? ask_to_end(child, limits_.game_stop) : kill_and_reap(child));
    finish(reason, status);
    return {};
}

SessionView Session::snapshot() const {
    SessionView view = view_;
    if (process_) view.duration = elapsed_since(start_);
    if (is_plain_file(log_)) view.output = read_log_head(log_, "\n[Výpis zkrácen]").value_or("");
    return view;
}

// Resetting process_ also releases the busy flag and the runtime lock, so `status` and `error` are
// passed by value.
void Session::finish(SessionPhase phase, ExitStatus status, std::optional<std::string> error) {
    process_.reset();
    view_.revision += 1;
    view_.phase = phase;
    view_.ended_at_ms = unix_time_ms();
    view_.duration = elapsed_since(start_);
    view_.exit_code = status.code;
    view_.error = std::move(error);
}

void Session::finish_by_itself(ExitStatus status) {
    finish(status.success() ? SessionPhase::Completed : SessionPhase::Failed, status);
}

}  // namespace corvela::installer
