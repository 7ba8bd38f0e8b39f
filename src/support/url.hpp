#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "support/result.hpp"

namespace corvela {

/// An absolute address, taken apart by the parser that also fetches it: what is checked is what is requested.
struct Url {
    std::string text;
    std::string scheme;
    /// In lower case; an IPv6 address in its brackets.
    std::string host;
    /// Written, or implied by the scheme.
    std::optional<std::uint64_t> port;
    /// With its percent escapes as they were written, and without "." and ".." segments: the path that is requested.
    std::string path;
    /// The address as written has a "." or ".." segment in its path, which `path` no longer shows. A check of the path
    /// refuses such an address, since what it would check is not what the address says.
    bool has_dot_segments = false;
    /// A user name that is not empty, or any password.
    bool has_credentials = false;
    bool has_query = false;
    bool has_fragment = false;

    static Result<Url> parse(std::string_view text);
    /// Resolves a reference, as a link on a page at this address would be.
    Result<Url> join(std::string_view reference) const;
};

}  // namespace corvela
