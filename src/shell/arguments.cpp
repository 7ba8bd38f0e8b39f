/*
 * Converts a call's arguments by key. Each getter tests the JSON type first, and a mismatch ends
 * in `invalid`, which words the failure. The object only refers to the command and the values, so
 * both must outlive it.
 */
#include "shell/arguments.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace corvela::shell {

Result<std::uint32_t> Arguments::u32(std::string_view key) const {
    const auto number = as_unsigned(value(key));
    // 4294967296 is refused here, where the cast would make it 0.
    if (!number || *number > std::numeric_limits<std::uint32_t>::max())
        return invalid(key, "an unsigned 32-bit integer");
    return static_cast<std::uint32_t>(*number);
}

Result<bool> Arguments::flag(std::string_view key) const {
    if (!value(key).is_boolean()) return invalid(key, "true or false");
    return is_true(value(key));
}

Result<bool> Arguments::optional_flag(std::string_view key) const {
    // Only null counts as absent: a value of the wrong type, such as "yes", still fails in `flag`.
    return value(key).is_null() ? false : flag(key);
}

Result<std::string> Arguments::text(std::string_view key) const {
    if (!value(key).is_string()) return invalid(key, "a string");
    return value(key).get<std::string>();
}

Result<std::optional<std::string>> Arguments::optional_text(std::string_view key) const {
    if (value(key).is_null()) return std::nullopt;
    return TRY(text(key));
}

Result<std::vector<std::string>> Arguments::texts(std::string_view key) const {
    const Json& list = value(key);
    // An empty list passes.
    if (!list.is_array() || !std::ranges::all_of(list, &Json::is_string)) return invalid(key, "a list of strings");
    return list.get<std::vector<std::string>>();
}

Failure Arguments::invalid(std::string_view key, std::string_view expected) const {
    // A key given as null is reported as missing, just like one left out.
    const std::string_view fault = value(key).is_null() ? "Missing" : "Invalid";
    return fail(fmt::format("{} argument `{}` of `{}`: expected {}", fault, key, command_, expected));
}

}  // namespace corvela::shell
