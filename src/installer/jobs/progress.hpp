#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace corvela::installer {

struct Progress {
    std::string phase;
    std::uint64_t current = 0;
    std::uint64_t total = 0;
    std::uint64_t downloaded_bytes = 0;
};

void to_json(nlohmann::ordered_json& record, const Progress& progress);

/// Starts a phase of `total` steps. The downloaded bytes keep counting across phases.
void phase(std::string_view label, std::uint64_t total);
void step();
void add_downloaded_bytes(std::uint64_t count);
void reset_downloaded_bytes();

/// A copy of the record; it never waits for an installer's work.
Progress runtime_install_progress();

}  // namespace corvela::installer
