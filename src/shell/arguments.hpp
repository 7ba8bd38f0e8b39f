#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/json.hpp"

namespace corvela::shell {

/// The arguments of one call. A failure names the key, the command and the reason, but never the value, which may be a
/// secret. An optional argument is absent when it is missing or null.
class Arguments {
public:
    Arguments(std::string_view command, const Json& values) : command_{command}, values_{&values} {}

    Result<std::uint32_t> u32(std::string_view key) const;
    Result<bool> flag(std::string_view key) const;
    /// Absent counts as false.
    Result<bool> optional_flag(std::string_view key) const;
    Result<std::string> text(std::string_view key) const;
    Result<std::optional<std::string>> optional_text(std::string_view key) const;
    Result<std::vector<std::string>> texts(std::string_view key) const;

    Failure invalid(std::string_view key, std::string_view expected) const;

private:
    const Json& value(std::string_view key) const { return member(*values_, key); }

    std::string_view command_;
    const Json* values_;
};

}  // namespace corvela::shell
