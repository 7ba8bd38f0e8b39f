#include "hub_session/hub_session.hpp"

#include <mutex>

#include "config/application.hpp"
#include "config/settings.hpp"
#include "platform/credentials.hpp"
#include "support/text.hpp"

namespace corvela::hub_session {
namespace {

constexpr std::string_view INVALID_TOKEN = "Invalid Hub session.";

/// Without it a forget could read the old token, and then delete the new one that a save wrote in between.
std::mutex STORE;

bool is_token(std::string_view text) {
    return is_hex(text, 64) && text == ascii_lower(text);
}

/// Builds for different origins keep separate items.
platform::CredentialName entry() {
    return {config::application().identifier + ".release.session", config::settings().core_api_origin};
}

Result<std::optional<std::string>> read_item() {
    return or_fail(platform::read_credential(entry()), STORE_FAILURE);
}

Result<> delete_item() {
    return or_fail(platform::delete_credential(entry()), STORE_FAILURE);
}

}  // namespace

Result<std::optional<std::string>> load_hub_session() {
    const std::lock_guard lock{STORE};
    auto stored = TRY(read_item());
    if (stored && !is_token(*stored)) return std::nullopt;
    return stored;
}

Result<> save_hub_session(const std::optional<std::string>& token) {
    if (token && !is_token(*token)) return fail(INVALID_TOKEN);
    const std::lock_guard lock{STORE};
    if (!token) return delete_item();
    return or_fail(platform::write_credential(entry(), *token), STORE_FAILURE);
}

Result<> forget_hub_session(const std::string& token) {
    if (!is_token(token)) return fail(INVALID_TOKEN);
    const std::lock_guard lock{STORE};
    if (TRY(read_item()) != token) return {};
    return delete_item();
}

}  // namespace corvela::hub_session
