#pragma once

#include <string_view>

#include "support/result.hpp"

namespace corvela::installer {

/// Owns the process-wide busy flag, which admits one job at a time: an install, a check, a session or a hub update.
class BusyGuard {
public:
    /// Never waits: fails with `refusal` while another job runs.
    static Result<BusyGuard> take(std::string_view refusal);

    BusyGuard(BusyGuard&& other) noexcept : owns_{std::exchange(other.owns_, false)} {}
    BusyGuard& operator=(BusyGuard&& other) noexcept;
    ~BusyGuard() { release(); }

private:
    BusyGuard() = default;
    void release();

    bool owns_ = true;
};

}  // namespace corvela::installer
