/*
 * Changes an environment variable on construction and puts the earlier state back on destruction,
 * whether that was a value or none.
 */
#pragma once

#include <cstdlib>

#include "support/environment.hpp"

namespace corvela {

/// Sets or unsets an environment variable for one test.
class ScopedVariable {
public:
    // The old value is read in the initialiser list, before assign overwrites it.
    ScopedVariable(const char* name, const std::optional<std::string>& value)
        : name_{name}, before_{environment_variable(name)} {
        assign(value);
    }
    // A copy would restore the variable a second time.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable() { assign(before_); }

private:
    void assign(const std::optional<std::string>& value) const {
        value ? setenv(name_, value->c_str(), 1) : unsetenv(name_);
    }

    // Kept as a pointer, so the name has to outlive this object; a string literal does.
    const char* name_;
    std::optional<std::string> before_;
};

}  // namespace corvela
