#include "shell/lifecycle.hpp"

#include <fmt/format.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>

#include "platform/program.hpp"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace corvela::shell {
namespace {

struct Start {
    Result<Path> executable = fail("The application has not been started");
    std::vector<std::string> arguments;
    Frontend* frontend = nullptr;
};

Start START;
std::atomic<bool> RESTART_REQUESTED;

/// The sanitizer would do this in an exit handler, and none of those run.
void report_leaks() {
#ifdef __SANITIZE_ADDRESS__
    __lsan_do_leak_check();
#endif
}

Result<> start_again() {
    return platform::relaunch(TRY(started_executable()), START.arguments);
}

}  // namespace

void remember_start(std::vector<std::string> arguments, Frontend& frontend) {
    START = {platform::executable_path(), std::move(arguments), &frontend};
}

Result<Path> started_executable() {
    return START.executable;
}

void restart() {
    RESTART_REQUESTED = true;
    START.frontend->request_exit();
    while (true) pause();
}

void end_process() {
    report_leaks();
    const Result<> ending = RESTART_REQUESTED ? start_again() : Result<>{};
    if (!ending) fmt::print(stderr, "The application could not be restarted: {}\n", ending.error());
    _exit(ending ? EXIT_SUCCESS : EXIT_FAILURE);
}

}  // namespace corvela::shell
