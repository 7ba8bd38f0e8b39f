#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "support/result.hpp"

namespace corvela {

/// A document. Its keys are kept in byte order. Mind that `Json x{y}` makes the array `[y]`.
using Json = nlohmann::json;
/// A record that is written with its fields in the order given.
using JsonRecord = nlohmann::ordered_json;

/// One UTF-8 document, nested at most 128 deep. Of a repeated key the last value counts.
Result<Json> parse_json(std::string_view text);
/// One object, in which none of `fields` stands twice.
Result<Json> parse_record(std::string_view text, std::initializer_list<std::string_view> fields);
/// One document in which no object repeats a key.
Result<Json> parse_json_without_repeats(std::string_view text);

// Writing never fails: bytes that are not UTF-8 become U+FFFD.
std::string compact_json(const Json& value);
std::string compact_json(const JsonRecord& value);
std::string pretty_json(const Json& value);
std::string pretty_json(const JsonRecord& value);

/// The value at the end of a chain of keys, if every link exists.
const Json* find_member(const Json& value, std::initializer_list<std::string_view> keys);

/// The value at the end of a chain of keys, or null: `member(version, "downloads", "client")`.
template <class... Keys>
const Json& member(const Json& value, const Keys&... keys) {
    static const Json* const NONE = new Json;  // never destroyed: threads may read it while the process exits
    const Json* found = find_member(value, {std::string_view{keys}...});
    return found != nullptr ? *found : *NONE;
}

std::optional<std::string_view> as_text(const Json& value);
/// A non-negative integer that was written as one: `21.0` is none.
std::optional<std::uint64_t> as_unsigned(const Json& value);
bool is_true(const Json& value);

/// For the optional fields of a record.
template <class T>
JsonRecord or_null(const std::optional<T>& value) {
    return value ? JsonRecord(*value) : JsonRecord(nullptr);
}

}  // namespace corvela
