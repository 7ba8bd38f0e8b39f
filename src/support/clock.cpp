/*
 * Reads the system clock for timestamps, and combines it with the process id and a shared atomic
 * counter for unique names.
 */
#include "support/clock.hpp"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>

namespace corvela {
namespace {

template <class Unit>
std::uint64_t since_epoch() {
    const auto time = std::chrono::duration_cast<Unit>(std::chrono::system_clock::now().time_since_epoch());
    return static_cast<std::uint64_t>(std::max(time, Unit::zero()).count());
}

}  // namespace

std::uint64_t unix_time_ms() {
    return since_epoch<Milliseconds>();
}

std::string unique_stamp() {
    static std::atomic<std::uint64_t> latest;
    const std::uint64_t clock = since_epoch<std::chrono::nanoseconds>();
    std::uint64_t previous = latest;
    // A failed exchange reloads `previous`, so the candidate is worked out again; if `latest` and
    // the clock both read 100, this stores 101.
    while (!latest.compare_exchange_weak(previous, std::max(clock, previous + 1))) {
    }
    return fmt::format("{}-{}", getpid(), std::max(clock, previous + 1));
}

}  // namespace corvela
