#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "olvarin/batch.hpp"

/// What the release's documents say must be in the game folder.
namespace corvela::installer::olvarin {

/// The macOS version, for the libraries' rules.
Result<std::string> platform_version();

/// Whether a library that the rules allow is of any use on Apple silicon.
bool use_library(std::string_view repository_path);

/// The client, the game's and Fabric's libraries, the asset index and the logging configuration, in that order.
Result<std::vector<FileDownload>> library_downloads(const nlohmann::json& version, const nlohmann::json& profile);

/// Each object of an asset index once, in the order of the hashes.
Result<std::vector<FileDownload>> asset_downloads(const nlohmann::json& index);

}  // namespace corvela::installer::olvarin
