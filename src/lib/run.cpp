#include "lib/run.hpp"

#include <fmt/core.h>

#include <csignal>
#include <cstdlib>

#include "lib/commands.hpp"
#include "shell/bridge.hpp"
#include "shell/context.hpp"
#include "shell/lifecycle.hpp"

namespace corvela::app {
namespace {

[[noreturn]] void abort_with(std::string_view what, std::string_view reason) {
    fmt::print(stderr, "{}: {}\n", what, reason);
    std::abort();
}

/// The last event of the event loop.
void handle_exit() {
    // installer::shutdown_session() is still to be joined here.
    shell::end_process();
}

}  // namespace

void run(std::vector<std::string> arguments, shell::Frontend& frontend) {
    std::signal(SIGPIPE, SIG_IGN);  // a reader that has gone is a failed write
    shell::remember_start(std::move(arguments), frontend);
    const shell::Context context;
    shell::Bridge bridge{command_table()};
    const Failure failure = frontend.run(context, bridge, handle_exit);
    abort_with("The application could not be built", failure.error());
}

}  // namespace corvela::app
