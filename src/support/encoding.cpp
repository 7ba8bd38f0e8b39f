/*
 * Turns bytes into hexadecimal and Base64 text, and decodes Base64 and percent escapes. Both
 * Base64 directions shift their input into an accumulator, with `count` tracking the bits not yet
 * written out. Bad Base64 gives an empty optional, whereas percent_decode has no failure to
 * report.
 */
#include "support/encoding.hpp"

#include <charconv>
#include <cstdint>

#include "support/text.hpp"

namespace corvela {
namespace {

constexpr std::string_view HEX_DIGITS = "0123456789abcdef";
constexpr std::string_view BASE64_DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

char byte_of_hex_pair(std::string_view pair) {
    unsigned value = 0;
    std::from_chars(pair.data(), pair.data() + pair.size(), value, 16);
    return static_cast<char>(value);
}

}  // namespace

std::string to_hex(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        // Without the cast a negative char would give an index outside the table.
        const auto byte = static_cast<unsigned char>(c);
        text += HEX_DIGITS[byte >> 4];
        text += HEX_DIGITS[byte & 0xF];
    }
    return text;
}

std::string to_base64(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::uint32_t bits = 0;
    int count = 0;
    for (const char c : bytes) {
        bits = bits << 8 | static_cast<unsigned char>(c);
        for (count += 8; count >= 6; count -= 6) text += BASE64_DIGITS[bits >> (count - 6) & 0x3F];
    }
    // Leftover bits are filled up with zeros on the right: the byte 0x4D gives T and leaves two
    // bits, which become Q, so the result is "TQ==".
    if (count > 0) text += BASE64_DIGITS[bits << (6 - count) & 0x3F];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::optional<std::string> from_base64(std::string_view text) {
    const std::string_view digits = trim_end(text, "=");
    const std::size_t padding = text.size() - digits.size();
    // One digit over a multiple of four carries six bits, too few for a byte. Padding may be
    // absent, but must otherwise complete a group of four: "TQ" and "TQ==" pass, "TQ=" does not.
    if (digits.size() % 4 == 1 || padding > 2 || (padding > 0 && text.size() % 4 != 0)) return std::nullopt;

    std::string bytes;
    bytes.reserve(digits.size() * 3 / 4);
    std::size_t bits = 0;
    int count = 0;
    for (const char digit : digits) {
        const std::size_t value = BASE64_DIGITS.find(digit);
        if (value == std::string_view::npos) return std::nullopt;
        bits = bits << 6 | value;
        for (count += 6; count >= 8; count -= 8) bytes += static_cast<char>(bits >> (count - 8));
    }
    return bytes;
}

std::string percent_decode(std::string_view text) {
    std::string bytes;
    while (!text.empty()) {
        const bool escape = text.front() == '%' && is_hex(text.substr(1, 2), 2);
        bytes += escape ? byte_of_hex_pair(text.substr(1, 2)) : text.front();
        // Decoded bytes are not looked at again, so "%2541" becomes "%41".
        text.remove_prefix(escape ? 3 : 1);
    }
    return bytes;
}

}  // namespace corvela
