#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvela {

/// Lower-case hexadecimal.
std::string to_hex(std::string_view bytes);

std::string to_base64(std::string_view bytes);
/// The standard alphabet, padded or not, without white space.
std::optional<std::string> from_base64(std::string_view text);

/// The bytes that `text` stands for. A "%" that starts no escape stays as it is.
std::string percent_decode(std::string_view text);

}  // namespace corvela
