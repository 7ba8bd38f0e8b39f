#pragma once

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>

#include "support/result.hpp"

namespace corvela {

MATCHER(Succeeds, "succeeds") {
    if (!arg) *result_listener << "which fails with \"" << arg.error() << '"';
    return arg.has_value();
}

MATCHER_P(Gives, value, "gives " + testing::PrintToString(value)) {
    if (!testing::ExplainMatchResult(Succeeds(), arg, result_listener)) return false;
    *result_listener << "which gives " << testing::PrintToString(*arg);
    return testing::Value(*arg, value);
}

/// Takes the whole message, or a matcher for it.
MATCHER_P(FailsWith, message, "fails with " + testing::PrintToString(message)) {
    *result_listener << (arg ? "which succeeds" : "which fails with \"" + arg.error() + '"');
    return !arg && testing::Value(arg.error(), message);
}

/// The value of a step that only prepares a test.
template <class T>
T must(Result<T> result) {
    if (!result) throw std::runtime_error{result.error()};
    return *std::move(result);
}

}  // namespace corvela
