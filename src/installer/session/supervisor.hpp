#pragma once

#include <mutex>

#include "installer/session/session.hpp"

/// The hub's one session, shared by the commands, the monitor thread and the exit.
namespace corvela::installer {

class LockedSession {
public:
    LockedSession(std::mutex& mutex, Session& session) : lock_{mutex}, session_{session} {}

    Session* operator->() const { return &session_; }

private:
    std::lock_guard<std::mutex> lock_;
    Session& session_;
};

/// Waits while a stop is waiting for the game.
LockedSession session_lock();

/// Watches the process that has just been recorded, so that its end frees what it holds even if nobody asks.
/// A process that cannot be watched is stopped.
Result<> monitor_session(const LockedSession& session);

SessionView runtime_session_status();
Result<SessionView> runtime_session_stop();

/// The stop at exit. A game that does not end in time is left running.
void shutdown_session();

}  // namespace corvela::installer
