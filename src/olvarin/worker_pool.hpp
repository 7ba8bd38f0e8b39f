#pragma once

#include <cstddef>
#include <functional>

#include "support/result.hpp"

namespace corvela::installer::olvarin {

inline constexpr std::size_t MAX_WORKERS = 12;

using IndexedWork = std::function<Result<>(std::size_t index)>;

/// Hands the indices below `count` out in order to at most `MAX_WORKERS` threads, and returns when all of those have
/// ended. After a failure no further index is handed out. Of several failures, the last started worker's is reported.
Result<> run_workers(std::size_t count, const IndexedWork& work);

}  // namespace corvela::installer::olvarin
