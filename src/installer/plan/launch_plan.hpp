#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "support/file.hpp"

namespace corvela::installer {

/// What a verification found, as the diagnostics show it.
struct LaunchCheck {
    std::string minecraft;
    std::string fabric;
    std::string main_class;
    std::uint32_t ram_mb = 0;
    std::string java_version;
    std::uint64_t classpath_entries = 0;
    std::uint64_t arm64_native_jars = 0;
    std::uint64_t checked_assets = 0;
    std::uint64_t jvm_argument_count = 0;
    std::uint64_t game_argument_count = 0;
    bool authentication_required = true;
};

void to_json(nlohmann::ordered_json& record, const LaunchCheck& check);

/// Everything that a game start needs. Only the offline verification builds one.
struct LaunchPlan {
    LaunchCheck check;
    Path java;
    Path game_folder;
    std::string classpath;
    /// Argument templates, with their "${placeholders}" still in them.
    std::vector<std::string> jvm;
    std::vector<std::string> game;
    std::string asset_index_id;
    Path assets_folder;
};

}  // namespace corvela::installer
