#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace corvela {

using Milliseconds = std::chrono::milliseconds;
using Instant = std::chrono::steady_clock::time_point;

inline Instant now() {
    return std::chrono::steady_clock::now();
}

inline Milliseconds elapsed_since(Instant start) {
    return std::chrono::duration_cast<Milliseconds>(now() - start);
}

/// Milliseconds since the Unix epoch; 0 for a clock that reads earlier.
std::uint64_t unix_time_ms();

/// "<pid>-<nanos>", for names that must not collide. The nanoseconds since the Unix epoch strictly increase within the
/// process, however coarse the clock is.
std::string unique_stamp();

}  // namespace corvela
