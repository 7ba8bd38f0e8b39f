#include "lib/run.hpp"

#include <algorithm>
#include <csignal>
#include <iterator>

#include "installer/session/supervisor.hpp"
#include "lib/commands.hpp"
#include "lib/start_up.hpp"
#include "shell/bridge.hpp"
#include "shell/lifecycle.hpp"
#include "shell/page_operations.hpp"

namespace corvela::app {
namespace {

std::vector<shell::Handler> all_handlers(const shell::Context& context) {
    auto handlers = command_table();
    std::ranges::move(shell::page_operations(context.capability), std::back_inserter(handlers));
    return handlers;
}

/// The event loop reports one event to the application: its last.
void handle_run_event() {
    installer::shutdown_session();
    shell::end_process();
}

}  // namespace

void run(std::vector<std::string> arguments, shell::Frontend& frontend) {
    std::signal(SIGPIPE, SIG_IGN);  // a reader that has gone is a failed write
    shell::remember_start(std::move(arguments), frontend);
    const shell::Context context = make_context();
    shell::Bridge bridge{all_handlers(context)};
    const Failure failure = frontend.run(context, bridge, handle_run_event);
    abort_start("The application could not be built", failure.error());
}

}  // namespace corvela::app
