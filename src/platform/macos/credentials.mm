#include "platform/credentials.hpp"

#import <Security/Security.h>

#include <type_traits>

#include "support/handle.hpp"

// These calls keep to the default keychain. Their successors search every keychain on the user's list.
#pragma clang diagnostic ignored "-Wdeprecated-declarations"

namespace corvela::platform {
namespace {

template <class Reference>
using Owned = Handle<std::remove_pointer_t<Reference>, CFRelease>;

Result<> outcome(OSStatus status) {
    if (status != errSecSuccess) return fail("Keychain error " + std::to_string(status));
    return {};
}

UInt32 length(std::string_view text) {
    return static_cast<UInt32>(text.size());
}

Result<Owned<SecKeychainRef>> default_keychain() {
    SecKeychainRef keychain = nullptr;
    TRY(outcome(SecKeychainCopyDomainDefault(kSecPreferencesDomainUser, &keychain)));
    return Owned<SecKeychainRef>{keychain};
}

/// Null when there is none. The password is fetched only if there is a place for it, since that may ask the user.
Result<Owned<SecKeychainItemRef>> find_item(const CredentialName& name, UInt32* size = nullptr,
                                            void** bytes = nullptr) {
    const auto keychain = TRY(default_keychain());
    SecKeychainItemRef item = nullptr;
    const OSStatus status =
        SecKeychainFindGenericPassword(keychain.get(), length(name.service), name.service.data(), length(name.account),
                                       name.account.data(), size, bytes, &item);
    if (status != errSecItemNotFound) TRY(outcome(status));
    return Owned<SecKeychainItemRef>{item};
}

Result<OSStatus> add_item(const CredentialName& name, std::string_view password) {
    const auto keychain = TRY(default_keychain());
    return SecKeychainAddGenericPassword(keychain.get(), length(name.service), name.service.data(),
                                         length(name.account), name.account.data(), length(password), password.data(),
                                         nullptr);
}

Result<> replace_password(const Owned<SecKeychainItemRef>& item, std::string_view password) {
    return outcome(SecKeychainItemModifyAttributesAndData(item.get(), nullptr, length(password), password.data()));
}

}  // namespace

Result<std::optional<std::string>> read_credential(const CredentialName& name) {
    UInt32 size = 0;
    void* bytes = nullptr;
    const auto item = TRY(find_item(name, &size, &bytes));
    if (!item) return std::nullopt;
    std::string password(static_cast<const char*>(bytes), size);
    SecKeychainItemFreeContent(nullptr, bytes);
    return password;
}

Result<> write_credential(const CredentialName& name, std::string_view password) {
    if (const auto item = TRY(find_item(name))) return replace_password(item, password);
    const OSStatus added = TRY(add_item(name, password));
    // Another process, or another thread, has added the item since it was looked for.
    if (added != errSecDuplicateItem) return outcome(added);
    const auto item = TRY(find_item(name));
    if (!item) return outcome(added);
    return replace_password(item, password);
}

Result<> delete_credential(const CredentialName& name) {
    const auto item = TRY(find_item(name));
    const OSStatus status = item ? SecKeychainItemDelete(item.get()) : errSecItemNotFound;
    return status == errSecItemNotFound ? Result<>{} : outcome(status);
}

}  // namespace corvela::platform
