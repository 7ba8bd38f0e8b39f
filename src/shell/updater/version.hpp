#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "support/result.hpp"

namespace corvela::updater {

/// A semantic version (semver.org), ordered by precedence. Build metadata has none, so it is not kept.
class Version {
public:
    static Result<Version> parse(std::string_view text);

    std::strong_ordering operator<=>(const Version& other) const;
    bool operator==(const Version& other) const = default;

private:
    std::array<std::uint64_t, 3> numbers_{};
    std::vector<std::string> pre_release_;
};

}  // namespace corvela::updater
