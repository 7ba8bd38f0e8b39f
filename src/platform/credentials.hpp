#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "support/result.hpp"

/// The user's credential store. These calls block, and are made off the main thread.
namespace corvela::platform {

struct CredentialName {
    std::string service;
    std::string account;
};

/// The password's bytes; nothing when there is no such item.
Result<std::optional<std::string>> read_credential(const CredentialName& name);

/// Replaces the item's password, or adds the item when there is none.
Result<> write_credential(const CredentialName& name, std::string_view password);

/// An item that is missing is no failure.
Result<> delete_credential(const CredentialName& name);

}  // namespace corvela::platform
