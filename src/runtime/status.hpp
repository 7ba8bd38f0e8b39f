#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>

#include "runtime/installations.hpp"
#include "runtime/java.hpp"

namespace corvela::runtime {

struct RuntimeStatus {
    Path root;
    bool prepared = false;
    std::optional<JavaInfo> java;
    std::optional<std::uint64_t> free_bytes;
    std::uint32_t ram_mb = 0;
    Installations installations;
};

void to_json(nlohmann::ordered_json& record, const JavaInfo& java);
void to_json(nlohmann::ordered_json& record, const RuntimeStatus& status);

/// What is there at this moment. A probe that fails counts as nothing found.
RuntimeStatus status(const Path& root);

Result<RuntimeStatus> runtime_status();
Result<RuntimeStatus> runtime_prepare();
Result<RuntimeStatus> runtime_save_ram(std::uint32_t ram_mb);

}  // namespace corvela::runtime
