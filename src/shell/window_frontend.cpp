#include "shell/window_frontend.hpp"

#include <fmt/format.h>
#include <openssl/rand.h>

#include <tuple>

#include "platform/desktop.hpp"
#include "platform/window.hpp"
#include "shell/app_data.hpp"
#include "shell/attachment.hpp"
#include "shell/bridge.hpp"
#include "shell/context.hpp"
#include "support/encoding.hpp"
#include "support/file_system.hpp"

namespace corvela {

namespace embedded {
extern const std::string_view page_script;
}

namespace shell {
namespace {

constexpr const char* SCHEME = "corvela";
constexpr std::string_view ORIGIN = "corvela://localhost";
constexpr const char* MESSAGE_HANDLER = "corvela";

/// Known to the script in the top frame alone, which begins each message with one of them. No host can then be wrong
/// about the frame that a message came from.
struct Secrets {
    /// For what the page invokes.
    std::string call;
    /// For what only a click of the player may cause.
    std::string click;
};

Result<std::string> make_secret() {
    std::string bytes(16, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(bytes.size())) != 1)
        return fail("The system has no random numbers");
    return to_hex(bytes);
}

std::string page_script(const Secrets& secrets) {
    const Json setup{
        {"origin", ORIGIN},
        {"handler", MESSAGE_HANDLER},
        {"callSecret", secrets.call},
        {"clickSecret", secrets.click},
    };
    return fmt::format("((setup) => {{ 'use strict';\n{}}})({});\n", embedded::page_script, compact_json(setup));
}

/// Nothing for an address of another origin.
std::optional<std::string_view> own_path(std::string_view address) {
    if (!address.starts_with(ORIGIN)) return std::nullopt;
    const std::string_view path = address.substr(0, address.find_first_of("?#")).substr(ORIGIN.size());
    if (!path.empty() && !path.starts_with('/')) return std::nullopt;
    return path;
}

Answer save_clicked_attachment(const Arguments& args) {
    const std::string name = TRY(args.text("name"));
    const std::string address = TRY(args.text("address"));
    const Path downloads = TRY(platform::downloads_folder());
    const Path saved = TRY(save_attachment(downloads, name, address));
    if (const auto marked = platform::mark_as_downloaded(saved); !marked) {
        std::ignore = remove_file(saved);  // none that the system would not check
        return fail(marked.error());
    }
    return answer(nullptr);
}

Responder on_main_thread(platform::MessageReply reply) {
    return [reply = std::move(reply)](std::string text) {
        platform::run_on_main_thread([reply, text = std::move(text)] { reply(text); });
    };
}

class PageHost final : public platform::WindowDelegate {
public:
    PageHost(const AssetTable& assets, Bridge& calls, Secrets secrets, std::function<void()> exit)
        : assets_{&assets}, calls_{&calls}, secrets_{std::move(secrets)}, exit_{std::move(exit)} {}

    std::optional<platform::WebFile> serve(std::string_view address) override {
        const auto path = own_path(address);
        return path ? assets_->serve(*path) : std::nullopt;
    }

    bool may_navigate(std::string_view address) override { return own_path(address).has_value(); }

    void receive(std::string message, platform::MessageReply reply) override {
        const std::string_view text = message;
        if (text.starts_with(secrets_.call)) {
            calls_->receive(text.substr(secrets_.call.size()), on_main_thread(std::move(reply)));
        } else if (text.starts_with(secrets_.click)) {
            clicks_.receive(text.substr(secrets_.click.size()), on_main_thread(std::move(reply)));
        } else {
            reply(refusal(text));
        }
    }

    void exit() override { exit_(); }

private:
    static std::string refusal(std::string_view message) {
        const Json call = parse_json(message).value_or(nullptr);
        const std::string_view command = as_text(member(call, "command")).value_or("");
        return compact_json(Json{{"error", fmt::format("The call `{}` is not allowed from here", command)}});
    }

    const AssetTable* assets_;
    Bridge* calls_;
    Bridge clicks_{{{"save_attachment", Runs::InPool, save_clicked_attachment}}};
    Secrets secrets_;
    std::function<void()> exit_;
};

}  // namespace

Failure WindowFrontend::run(const Context& context, Bridge& bridge, std::function<void()> exit) {
    Secrets secrets;
    secrets.call = TRY(make_secret());
    secrets.click = TRY(make_secret());
    const Path app_data = TRY(app_data_folder());
    const platform::WindowSetup setup{
        .window = context.window,
        .scheme = SCHEME,
        .start_address = fmt::format("{}/{}", ORIGIN, context.window.page),
        .script = page_script(secrets) + extras_.extra_script,
        .message_handler = MESSAGE_HANDLER,
        .storage_folder = app_data / "web-view",
        .allow_automation = extras_.allow_automation,
    };
    PageHost host{context.assets, bridge, std::move(secrets), std::move(exit)};
    return platform::run_window(setup, host);
}

void WindowFrontend::request_exit() {
    platform::run_on_main_thread(platform::quit);
}

}  // namespace shell
}  // namespace corvela
