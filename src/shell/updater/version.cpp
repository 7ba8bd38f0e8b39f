#include "shell/updater/version.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "support/text.hpp"

namespace corvela::updater {
namespace {

using Identifiers = std::vector<std::string_view>;

/// Takes the identifiers that follow the first `mark` off the end of `text`.
Identifiers cut_identifiers(std::string_view& text, char mark) {
    const std::size_t at = text.find(mark);
    if (at == std::string_view::npos) return {};
    const std::string_view tail = text.substr(at + 1);
    text = text.substr(0, at);
    return split(tail, '.');
}

bool is_identifier(std::string_view text) {
    return !text.empty() && only_alphanumerics(text, "-");
}

bool has_leading_zero(std::string_view text) {
    return text.size() > 1 && text.front() == '0' && only_digits(text);
}

bool is_pre_release_identifier(std::string_view text) {
    return is_identifier(text) && !has_leading_zero(text);
}

bool is_number(std::string_view text) {
    return parse_unsigned(text) && !has_leading_zero(text);
}

/// Numbers come before words. Without leading zeros, the longer number is the larger one.
std::strong_ordering compare_identifiers(const std::string& left, const std::string& right) {
    const bool numeric = only_digits(left);
    if (numeric != only_digits(right)) return numeric ? std::strong_ordering::less : std::strong_ordering::greater;
    if (numeric && left.size() != right.size()) return left.size() <=> right.size();
    return left.compare(right) <=> 0;
}

}  // namespace

Result<Version> Version::parse(std::string_view text) {
    std::string_view rest = text;
    const Identifiers build = cut_identifiers(rest, '+');
    const Identifiers pre_release = cut_identifiers(rest, '-');
    const Identifiers numbers = split(rest, '.');

    Version version;
    if (numbers.size() != version.numbers_.size() || !std::ranges::all_of(numbers, is_number) ||
        !std::ranges::all_of(pre_release, is_pre_release_identifier) || !std::ranges::all_of(build, is_identifier))
        return fail(fmt::format("\"{}\" is not a semantic version.", text));

    std::ranges::transform(numbers, version.numbers_.begin(),
                           [](std::string_view number) { return parse_unsigned(number).value_or(0); });
    version.pre_release_ = {pre_release.begin(), pre_release.end()};
    return version;
}

std::strong_ordering Version::operator<=>(const Version& other) const {
    const auto [number, other_number] = std::ranges::mismatch(numbers_, other.numbers_);
    if (number != numbers_.end()) return *number <=> *other_number;

    // A release follows all of its pre-releases.
    if (pre_release_.empty() || other.pre_release_.empty()) return other.pre_release_.size() <=> pre_release_.size();

    const auto [word, other_word] = std::ranges::mismatch(pre_release_, other.pre_release_);
    if (word != pre_release_.end() && other_word != other.pre_release_.end())
        return compare_identifiers(*word, *other_word);
    return pre_release_.size() <=> other.pre_release_.size();
}

}  // namespace corvela::updater
