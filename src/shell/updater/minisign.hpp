#pragma once

#include <string>
#include <string_view>

#include "support/result.hpp"

namespace corvela::updater {

/// Verifies a minisign signature of `bytes`, prehashed or legacy, and answers its trusted comment, which is verified
/// too. The signature and the key are each the base64 of a whole file as minisign writes it.
Result<std::string> verify_minisign(std::string_view bytes, std::string_view signature, std::string_view public_key);

}  // namespace corvela::updater
