#pragma once

#include <chrono>
#include <stdexcept>
#include <thread>

#include "support/clock.hpp"

namespace corvela {

/// Asks until the condition holds. The limit only ends a wait that is hopeless.
template <class Condition>
void wait_for(Condition holds) {
    const Instant start = now();
    while (!holds()) {
        if (elapsed_since(start) > std::chrono::seconds{60}) throw std::runtime_error{"Gave up waiting"};
        std::this_thread::sleep_for(Milliseconds{5});
    }
}

}  // namespace corvela
