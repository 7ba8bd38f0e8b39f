#pragma once

#include <string>
#include <string_view>

#include "support/json.hpp"

/// Where the game's assets come from, and where they lie below the game folder.
namespace corvela::installer {

/// For a version document's "assetIndex".
Result<std::string> asset_index_path(const Json& entry);

/// A version document's download entry of the logging configuration, if it has one.
const Json* find_log_config(const Json& version);
Result<std::string> log_config_path(const Json& entry);

/// The SHA-1 of one of an asset index's "objects". `malformed` is the message for a text that is none.
Result<std::string> asset_hash(const Json& object, std::string_view malformed);
std::string asset_path(std::string_view hash);
std::string asset_url(std::string_view hash);

}  // namespace corvela::installer
