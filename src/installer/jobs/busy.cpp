#include "installer/jobs/busy.hpp"

#include <atomic>

#include "platform/activity.hpp"

namespace corvela::installer {
namespace {

std::atomic<bool> ACTIVE{false};

// Every job keeps the flag until its end, so a download or a game that is left to run in a hidden window goes on at
// full speed.
constexpr std::string_view ACTIVITY_REASON = "Installing or running the game";

}  // namespace

Result<BusyGuard> BusyGuard::take(std::string_view refusal) {
    bool taken = false;
    if (!ACTIVE.compare_exchange_strong(taken, true)) return fail(refusal);
    platform::begin_user_activity(ACTIVITY_REASON);
    return BusyGuard{};
}

BusyGuard& BusyGuard::operator=(BusyGuard&& other) noexcept {
    if (this != &other) {
        release();
        owns_ = std::exchange(other.owns_, false);
    }
    return *this;
}

void BusyGuard::release() {
    if (!std::exchange(owns_, false)) return;
    platform::end_user_activity();
    ACTIVE = false;
}

}  // namespace corvela::installer
