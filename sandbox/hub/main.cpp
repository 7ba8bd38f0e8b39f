// The hub with its settings taken from a file, so that it can talk to the stand-in world. It is never packaged.

#include <fmt/format.h>

#include <optional>
#include <span>

#include "config/settings.hpp"
#include "lib/run.hpp"
#include "settings_file.hpp"
#include "shell/window_frontend.hpp"
#include "stdio_frontend.hpp"
#include "support/json.hpp"

namespace corvela::sandbox {
namespace {

constexpr int MISUSE = 2;

struct Options {
    Path settings_file;
    bool stdio = false;
};

std::optional<Options> read_options(std::span<const std::string> arguments) {
    Options options;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        if (arguments[at] == "--stdio") {
            options.stdio = true;
        } else if (arguments[at] == "--settings" && at + 1 < arguments.size()) {
            options.settings_file = arguments[++at];
        } else {
            return std::nullopt;
        }
    }
    if (options.settings_file.empty()) return std::nullopt;
    return options;
}

/// The page prefers these to the values that were built into it.
std::string announce_world() {
    const config::BuildSettings& settings = config::settings();
    const Json world{{"coreApiOrigin", settings.core_api_origin}, {"gameServer", settings.game_server}};
    return fmt::format("window.corvelaSandbox = {};", compact_json(world));
}

/// Returns only to refuse, with the reason.
std::string run(const std::vector<std::string>& arguments) {
    const auto options = read_options(arguments);
    if (!options) return "usage: corvela-sandbox --settings FILE [--stdio]";
    if (const auto loaded = load_settings(options->settings_file); !loaded)
        return fmt::format("{}: {}", options->settings_file.string(), loaded.error());

    if (options->stdio) {
        StdioFrontend streams;
        app::run(arguments, streams);
    }
    shell::WindowFrontend window{{.extra_script = announce_world(), .allow_automation = true}};
    app::run(arguments, window);
}

}  // namespace
}  // namespace corvela::sandbox

int main(int count, char** arguments) {
    fmt::print(stderr, "{}\n", corvela::sandbox::run({arguments + 1, arguments + count}));
    return corvela::sandbox::MISUSE;
}
