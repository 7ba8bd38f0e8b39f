#pragma once

#include <string>
#include <string_view>

#include "support/file.hpp"
#include "support/flush_pool.hpp"
#include "support/http/client.hpp"
#include "support/json.hpp"

namespace corvela::installer {

/// The repository path of the jar that a Maven coordinate names.
Result<std::string> coordinate(std::string_view name);

/// Where a repository path lies below the game folder.
std::string library_path(std::string_view repository_path);

/// The graphics library's natives for Intel Macs, which an arm64 game does without.
bool is_intel_native(std::string_view repository_path);

/// The address of a jar in the repository that a Fabric library entry names.
Result<std::string> fabric_library_url(const Json& entry, std::string_view repository_path);

/// This build's SHA-256 of a Fabric library; empty, which matches nothing, when it has none.
std::string pinned_library_digest(std::string_view name);

/// Downloads a library of a Fabric profile into the game folder, with the best checksum on offer.
Result<> fabric_library(FlushPool& pool, const HttpClient& client, const Path& game, const Json& entry);

}  // namespace corvela::installer
