#pragma once

#include <system_error>
#include <thread>
#include <utility>

#include "support/result.hpp"

namespace corvela {

/// Starts a thread, or says why the system has none to give. `body` must not throw.
template <class Body>
Result<std::thread> start_thread(Body&& body) {
    try {
        return std::thread{std::forward<Body>(body)};
    } catch (const std::system_error& error) {
        return fail(err(error));
    }
}

}  // namespace corvela
