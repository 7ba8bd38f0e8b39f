/*
 * Keeps passwords in the desktop's Secret Service through libsecret, each found by its service and
 * account. Reading and deleting first look the item up with find_item and then act on it, while
 * writing leaves the replacing to the library's store call. Every call to the service reports
 * through an ErrorSlot, which becomes the Result.
 */
#include "platform/credentials.hpp"

#include <libsecret/secret.h>

#include "platform/linux/glib.hpp"

namespace corvela::platform {
namespace {

using Attributes = Handle<GHashTable, g_hash_table_unref>;
using Secret = Handle<SecretValue, secret_value_unref>;

/// Borrows the texts of `name`.
Attributes attributes_of(const CredentialName& name) {
    // The table gets no functions that free keys or values, so it must not be used after `name` is
    // gone.
    Attributes table{g_hash_table_new(g_str_hash, g_str_equal)};
    const auto add = [&](const char* key, const std::string& value) {
        g_hash_table_insert(table.get(), const_cast<char*>(key), const_cast<char*>(value.c_str()));
    };
    add("service", name.service);
    add("account", name.account);
    return table;
}

/// Null when there is none. The library's one-step calls would take an item that stays locked for a missing one.
Result<Object<SecretItem>> find_item(const CredentialName& name) {
    ErrorSlot error;
    // Without SECRET_SEARCH_ALL there is at most one match, so the first node is the whole answer.
    // g_list_free releases only the list, and the item's reference passes to the Object below.
    const Handle<GList, g_list_free> found{secret_service_search_sync(nullptr, nullptr, attributes_of(name).get(),
                                                                      SECRET_SEARCH_UNLOCK, nullptr, error.out())};
    TRY(error.result());
    return Object<SecretItem>{found ? static_cast<SecretItem*>(found->data) : nullptr};
}

}  // namespace

Result<std::optional<std::string>> read_credential(const CredentialName& name) {
    const auto item = TRY(find_item(name));
    if (!item) return std::nullopt;

    ErrorSlot error;
    // The search did not ask for secrets, so the secret has to be loaded before it can be taken
    // from the item.
    secret_item_load_secret_sync(item.get(), nullptr, error.out());
    TRY(error.result());
    const Secret secret{secret_item_get_secret(item.get())};
    gsize size = 0;
    const char* bytes = secret_value_get(secret.get(), &size);
    // The explicit size keeps passwords that contain zero bytes whole.
    return std::string{bytes, size};
}

Result<> write_credential(const CredentialName& name, std::string_view password) {
    // The length is passed because a string_view need not end in a zero byte.
    const Secret secret{secret_value_new(password.data(), static_cast<gssize>(password.size()), "text/plain")};
    ErrorSlot error;
    // The service's name also serves as the label that the user sees in the store.
    secret_service_store_sync(nullptr, nullptr, attributes_of(name).get(), SECRET_COLLECTION_DEFAULT,
                              name.service.c_str(), secret.get(), nullptr, error.out());
    return error.result();
}

Result<> delete_credential(const CredentialName& name) {
    const auto item = TRY(find_item(name));
    ErrorSlot error;
    // Without an item nothing is called, the slot stays empty and the result is a success.
    if (item) secret_item_delete_sync(item.get(), nullptr, error.out());
    return error.result();
}

}  // namespace corvela::platform
