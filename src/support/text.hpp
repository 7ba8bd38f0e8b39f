#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvela {

inline constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";

/// `text` without any of `characters` at either end.
std::string_view trim(std::string_view text, std::string_view characters = WHITE_SPACE);
std::string_view trim_end(std::string_view text, std::string_view characters);

/// Every part between separators, the empty ones too.
std::vector<std::string_view> split(std::string_view text, char separator);
/// The lines without their LF or CR LF. A final line end starts no new line.
std::vector<std::string_view> lines(std::string_view text);
/// The runs between white space.
std::vector<std::string_view> words(std::string_view text);

std::string replace_all(std::string_view text, std::string_view from, std::string_view to);
std::string ascii_lower(std::string_view text);
bool equals_ignoring_case(std::string_view left, std::string_view right);

// The empty text passes each of these.
bool only_digits(std::string_view text);
bool only_hex_digits(std::string_view text, std::string_view or_these = {});
bool only_alphanumerics(std::string_view text, std::string_view or_these = {});

/// Exactly `length` hexadecimal digits, of either case.
bool is_hex(std::string_view text, std::size_t length);

/// Decimal digits and nothing else, within 64 bits.
std::optional<std::uint64_t> parse_unsigned(std::string_view text);

bool is_utf8(std::string_view bytes);
/// The bytes as text, with U+FFFD in place of each invalid sequence.
std::string lossy_utf8(std::string_view bytes);

}  // namespace corvela
