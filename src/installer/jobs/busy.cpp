#include "installer/jobs/busy.hpp"

#include <atomic>

namespace corvela::installer {
namespace {

std::atomic<bool> ACTIVE{false};

}  // namespace

Result<BusyGuard> BusyGuard::take(std::string_view refusal) {
    bool taken = false;
    if (!ACTIVE.compare_exchange_strong(taken, true)) return fail(refusal);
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
    if (std::exchange(owns_, false)) ACTIVE = false;
}

}  // namespace corvela::installer
