#include "installer/session/supervisor.hpp"

#include <tuple>

#include "support/host.hpp"
#include "support/thread.hpp"

namespace corvela::installer {
namespace {

constexpr Milliseconds MONITOR_INTERVAL{100};

struct SharedSession {
    std::mutex mutex;
    Session session;
};

/// Every end moves the revision on, so this returns with the session that it was started for.
void monitor(std::uint64_t revision) {
    host::name_this_thread("corvela-session-monitor");
    while (true) {
        std::this_thread::sleep_for(MONITOR_INTERVAL);
        const auto session = session_lock();
        if (session->revision() != revision) return;
        session->poll();
    }
}

}  // namespace

LockedSession session_lock() {
    // Never destroyed: that would kill a game that is to be left running, and pull the mutex from under the monitor.
    static auto* const SESSION = new SharedSession;
    return {SESSION->mutex, SESSION->session};
}

Result<> monitor_session(const LockedSession& session) {
    auto thread = start_thread([revision = session->revision()] { monitor(revision); });
    if (!thread) {
        std::ignore = session->stop(SessionPhase::Stopped);
        return fail(thread.error());
    }
    thread->detach();
    return {};
}

SessionView runtime_session_status() {
    const auto session = session_lock();
    session->poll();
    return session->snapshot();
}

Result<SessionView> runtime_session_stop() {
    const auto session = session_lock();
    TRY(session->stop(SessionPhase::Stopped));
    return session->snapshot();
}

void shutdown_session() {
    std::ignore = session_lock()->stop(SessionPhase::Stopped);
}

}  // namespace corvela::installer
