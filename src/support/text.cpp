#include "support/text.hpp"

#include <algorithm>
#include <charconv>

namespace corvela {
namespace {

constexpr auto NOWHERE = std::string_view::npos;

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

bool only_digits_and_letters_to(char last_letter, std::string_view text, std::string_view or_these) {
    return std::ranges::all_of(text, [&](char c) {
        return is_digit(c) || (lower(c) >= 'a' && lower(c) <= last_letter) || or_these.contains(c);
    });
}

/// What a lead byte announces. The second byte's range rules out overlong forms, surrogates and values past U+10FFFF.
struct Utf8Form {
    std::size_t length = 0;
    unsigned char second_min = 0x80;
    unsigned char second_max = 0xBF;
};

Utf8Form form_of(unsigned char lead) {
    if (lead < 0x80) return {1};
    if (lead < 0xC2) return {};
    if (lead < 0xE0) return {2};
    if (lead == 0xE0) return {3, 0xA0};
    if (lead == 0xED) return {3, 0x80, 0x9F};
    if (lead < 0xF0) return {3};
    if (lead == 0xF0) return {4, 0x90};
    if (lead < 0xF4) return {4};
    if (lead == 0xF4) return {4, 0x80, 0x8F};
    return {};
}

struct Utf8Sequence {
    std::size_t length;
    bool valid;
};

Utf8Sequence first_sequence(std::string_view bytes) {
    const Utf8Form form = form_of(static_cast<unsigned char>(bytes.front()));
    if (form.length == 0) return {1, false};
    for (std::size_t at = 1; at < form.length; ++at) {
        if (at == bytes.size()) return {at, false};
        const auto byte = static_cast<unsigned char>(bytes[at]);
        const Utf8Form range = at == 1 ? form : Utf8Form{};
        if (byte < range.second_min || byte > range.second_max) return {at, false};
    }
    return {form.length, true};
}

/// How many bytes come before the first invalid sequence.
std::size_t valid_length(std::string_view bytes) {
    std::size_t at = 0;
    while (at < bytes.size()) {
        const bool is_ascii = static_cast<unsigned char>(bytes[at]) < 0x80;
        const Utf8Sequence next = is_ascii ? Utf8Sequence{1, true} : first_sequence(bytes.substr(at));
        if (!next.valid) break;
        at += next.length;
    }
    return at;
}

}  // namespace

std::string_view trim(std::string_view text, std::string_view characters) {
    text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
    return trim_end(text, characters);
}

std::string_view trim_end(std::string_view text, std::string_view characters) {
    const auto last = text.find_last_not_of(characters);
    return text.substr(0, last == NOWHERE ? 0 : last + 1);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (auto end = text.find(separator); end != NOWHERE; end = text.find(separator)) {
        parts.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    parts.push_back(text);
    return parts;
}

std::vector<std::string_view> lines(std::string_view text) {
    auto parts = split(text, '\n');
    if (parts.back().empty()) parts.pop_back();
    for (auto& line : parts)
        if (line.ends_with('\r')) line.remove_suffix(1);
    return parts;
}

std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> found;
    for (text = trim(text); !text.empty(); text = trim(text.substr(found.back().size())))
        found.push_back(text.substr(0, text.find_first_of(WHITE_SPACE)));
    return found;
}

std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (auto at = text.find(from); at != NOWHERE && !from.empty(); at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    result.append(text);
    return result;
}

std::string ascii_lower(std::string_view text) {
    std::string result{text};
    std::ranges::transform(result, result.begin(), lower);
    return result;
}

bool equals_ignoring_case(std::string_view left, std::string_view right) {
    return std::ranges::equal(left, right, {}, lower, lower);
}

bool only_digits(std::string_view text) {
    return std::ranges::all_of(text, is_digit);
}

bool only_hex_digits(std::string_view text, std::string_view or_these) {
    return only_digits_and_letters_to('f', text, or_these);
}

bool only_alphanumerics(std::string_view text, std::string_view or_these) {
    return only_digits_and_letters_to('z', text, or_these);
}

bool is_hex(std::string_view text, std::size_t length) {
    return text.size() == length && only_hex_digits(text);
}

std::optional<std::uint64_t> parse_unsigned(std::string_view text) {
    std::uint64_t value = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || stop != text.data() + text.size()) return std::nullopt;
    return value;
}

bool is_utf8(std::string_view bytes) {
    return valid_length(bytes) == bytes.size();
}

std::string lossy_utf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (auto valid = valid_length(bytes); valid < bytes.size(); valid = valid_length(bytes)) {
        text.append(bytes.substr(0, valid)).append("\uFFFD");
        bytes.remove_prefix(valid + first_sequence(bytes.substr(valid)).length);
    }
    text.append(bytes);
    return text;
}

}  // namespace corvela
