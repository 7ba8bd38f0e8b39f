#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>

#include "shell/arguments.hpp"

namespace corvela::shell {

/// What a call resolves with, or the one string that it rejects with.
using Answer = Result<JsonRecord>;

enum class Runs : std::uint8_t { OnMainThread, InPool };

/// Answers the calls of one name.
struct Handler {
    std::string name;
    Runs runs;
    std::function<Answer(const Arguments&)> body;
    /// In place of the shell's own text, should the body throw or find no thread.
    std::optional<std::string> breakdown_message{};
};

/// Writes a value through the `to_json` of its type.
template <class T>
Answer answer(const T& value) {
    return JsonRecord(value);
}

template <class T>
Answer answer(const std::optional<T>& value) {
    return or_null(value);
}

template <class T>
Answer answer(const Result<T>& result) {
    if (!result) return fail(result.error());
    if constexpr (std::is_void_v<T>) {
        return answer(nullptr);
    } else {
        return answer(*result);
    }
}

}  // namespace corvela::shell
