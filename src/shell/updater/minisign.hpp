#pragma once

#include <string>
#include <string_view>

#include "support/result.hpp"

namespace corvela::updater {

/// Verifies a minisign signature of `bytes`, prehashed or legacy, and answers its trusted comment, which is verified
/// too. The signature and the key are each the base64 of a whole file as minisign writes it.
Result<std::string> verify_minisign(std::string_view bytes, std::string_view signature, std::string_view public_key);

/// The same for a prehashed signature, from the file's raw BLAKE2b-512 alone. Any other signature fails.
Result<std::string> verify_minisign_prehashed(std::string_view blake2b, std::string_view signature,
                                              std::string_view public_key);

/// Whether a signature covers the file's BLAKE2b-512, rather than the bytes themselves. False for a malformed one.
bool is_prehashed_signature(std::string_view signature);

}  // namespace corvela::updater
