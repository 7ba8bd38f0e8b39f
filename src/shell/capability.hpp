#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "support/file.hpp"

namespace corvela::shell {

/// The targets that one operation may reach.
class Scope {
public:
    explicit Scope(std::vector<std::string> allowed) : allowed_{std::move(allowed)} {}

    /// The path with `..` and every symbolic link resolved, if a pattern matches that. Letter case is ignored, and `*`
    /// matches neither a "/" nor a leading dot.
    Result<Path> admit_path(const Path& path) const;
    /// The address must be listed as it is written.
    Result<> admit_address(std::string_view address) const;

private:
    std::vector<std::string> allowed_;
};

/// The operations of the shell that a window's page may call, by name.
using Capability = std::map<std::string, Scope, std::less<>>;

/// What config/capability.json grants to the window with this label. Throws when that document is malformed.
Capability capability_of(std::string_view window_label);

}  // namespace corvela::shell
