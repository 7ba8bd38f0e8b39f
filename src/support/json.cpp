#include "support/json.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include "support/text.hpp"

namespace corvela {
namespace {

constexpr int MAX_DEPTH = 128;

/// Refuses what the library would let through: it nests without limit, and takes a NUL for the end of the text.
Result<> screen(std::string_view text) {
    if (text.contains('\0')) return fail("JSON holds a NUL byte");
    int depth = 0;
    bool quoted = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '"') quoted = !quoted;
        if (quoted && c == '\\') ++at;
        if (quoted) continue;
        if (c == ']' || c == '}') --depth;
        if (c == '[' || c == '{') ++depth;
        if (depth > MAX_DEPTH) return fail("JSON is nested too deeply");
    }
    return {};
}

Result<Json> parse(std::string_view text, const Json::parser_callback_t& observer) {
    TRY(screen(text));
    try {
        return Json::parse(text, observer);
    } catch (const Json::exception& error) {
        // The library's text quotes the input, which may be huge or secret.
        const std::string message = err(error);
        return fail(lossy_utf8(message.substr(0, message.find("; last read:"))));
    }
}

Result<Json> parse_refusing_repeats(std::string_view text,
                                    const std::function<bool(int depth, std::string_view key)>& matters) {
    std::vector<std::set<std::string>> open_objects;
    std::optional<std::string> repeated;
    auto document = parse(text, [&](int depth, Json::parse_event_t event, const Json& parsed) {
        if (event == Json::parse_event_t::object_start) open_objects.emplace_back();
        if (event == Json::parse_event_t::object_end) open_objects.pop_back();
        if (event == Json::parse_event_t::key) {
            const auto& key = parsed.get_ref<const std::string&>();
            if (matters(depth, key) && !open_objects.back().insert(key).second) repeated = key;
        }
        return true;
    });
    if (document && repeated) return fail(fmt::format("JSON repeats the key `{}`", *repeated));
    return document;
}

template <class Value>
std::string write(const Value& value, int indent) {
    return value.dump(indent, ' ', false, Value::error_handler_t::replace);
}

}  // namespace

Result<Json> parse_json(std::string_view text) {
    return parse(text, nullptr);
}

Result<Json> parse_record(std::string_view text, std::initializer_list<std::string_view> fields) {
    auto record = parse_refusing_repeats(text, [&](int depth, std::string_view key) {
        return depth == 1 && std::ranges::find(fields, key) != fields.end();
    });
    if (record && !record->is_object()) return fail("JSON is not an object");
    return record;
}

Result<Json> parse_json_without_repeats(std::string_view text) {
    return parse_refusing_repeats(text, [](int, std::string_view) { return true; });
}

std::string compact_json(const Json& value) {
    return write(value, -1);
}

std::string compact_json(const JsonRecord& value) {
    return write(value, -1);
}

std::string pretty_json(const Json& value) {
    return write(value, 2);
}

std::string pretty_json(const JsonRecord& value) {
    return write(value, 2);
}

const Json* find_member(const Json& value, std::initializer_list<std::string_view> keys) {
    const Json* current = &value;
    for (const std::string_view key : keys) {
        const auto found = current->find(key);
        if (found == current->end()) return nullptr;
        current = &*found;
    }
    return current;
}

std::optional<std::string_view> as_text(const Json& value) {
    if (!value.is_string()) return std::nullopt;
    return value.get_ref<const std::string&>();
}

std::optional<std::uint64_t> as_unsigned(const Json& value) {
    if (value.is_number_unsigned() || (value.is_number_integer() && value.get<std::int64_t>() >= 0))
        return value.get<std::uint64_t>();
    return std::nullopt;
}

bool is_true(const Json& value) {
    return value.is_boolean() && value.get<bool>();
}

}  // namespace corvela
