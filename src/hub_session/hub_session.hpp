#pragma once

#include <optional>
#include <string>

#include "support/result.hpp"

/// The hub session token, kept in the user's credential store and nowhere else.
namespace corvela::hub_session {

inline constexpr const char* STORE_FAILURE = "The system credential store is unavailable.";

/// Nothing, too, when what is stored is not a token.
Result<std::optional<std::string>> load_hub_session();

/// Without a token, deletes the stored one.
Result<> save_hub_session(const std::optional<std::string>& token);

/// Deletes the stored token only if it is still this one.
Result<> forget_hub_session(const std::string& token);

}  // namespace corvela::hub_session
