#pragma once

#include <cerrno>
#include <exception>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace corvela {

/// A value, or the text that tells the player why there is none.
template <class T = void>
using Result = std::expected<T, std::string>;

using Failure = std::unexpected<std::string>;

inline Failure fail(std::string_view message) {
    return Failure{std::string{message}};
}

/// The display text of a system or library error.
inline std::string err(const std::error_code& code) {
    return code.message();
}

inline std::string err(const std::exception& error) {
    return error.what();
}

/// The failure of the system call that has just returned.
inline Failure os_failure(int number = errno) {
    return fail(err({number, std::generic_category()}));
}

/// The value, or else `message` as the failure.
template <class T>
Result<T> or_fail(std::optional<T> value, std::string_view message) {
    if (!value) return fail(message);
    return *std::move(value);
}

/// The value, or else `message` in place of the failure's own text.
template <class T>
Result<T> or_fail(Result<T> result, std::string_view message) {
    if (!result) return fail(message);
    return result;
}

/// The value, or nothing where the reason does not matter.
template <class T>
std::optional<T> or_none(Result<T> result) {
    if (!result) return std::nullopt;
    return *std::move(result);
}

/// For `TRY`, whose value may be dropped where that of `operator*` may not.
template <class T>
T take_value(Result<T>&& result) {
    return *std::move(result);
}

}  // namespace corvela

/// Yields the value of a `Result`, or returns its failure from the enclosing function.
/// Keep it out of braced initialisers: compilers leak the members that were built before it.
#define TRY(...) CORVELA_TRY_AS(CORVELA_TRY_NAME(__COUNTER__), __VA_ARGS__)

#define CORVELA_TRY_NAME(number) CORVELA_TRY_PASTE(number)
#define CORVELA_TRY_PASTE(number) tried_##number
#define CORVELA_TRY_AS(name, ...)                                        \
    __extension__({                                                      \
        auto name = (__VA_ARGS__);                                       \
        if (!(name)) return ::corvela::Failure{std::move(name).error()}; \
        ::corvela::take_value(std::move(name));                          \
    })
