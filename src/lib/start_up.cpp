/*
 * Builds the application's context once, on a thread with a large stack, and ends the process if
 * that fails. `make_context` owns the result, the thread fills it in, and the join hands it back.
 * A thread that cannot be created aborts the process, while a context that cannot be read exits
 * with a code of its own.
 */
#include "lib/start_up.hpp"

#include <fmt/format.h>
#include <pthread.h>

#include <cstdlib>

#include "config/settings.hpp"
#include "shell/updater/version.hpp"
#include "support/host.hpp"
#include "support/units.hpp"

namespace corvela {

namespace embedded {
// Without `extern` a constant at namespace scope would be private to this file.
extern const std::string_view page_pack;
}

namespace app {
namespace {

// The message in `make_context` names this size in words, so both change together.
constexpr std::size_t STACK_SIZE = 8 * MIB;
constexpr int CONTEXT_FAILED = 101;

/// The first use of each embedded document is here, so that none can fail later.
Result<shell::Context> read_context() try {
    const config::Application& application = config::application();
    TRY(updater::Version::parse(application.version));
    config::settings();
    auto assets = TRY(shell::AssetTable::read(embedded::page_pack));
    return shell::Context{application.window, shell::capability_of(application.window.label), std::move(assets)};
} catch (const std::exception& error) {
    // An exception that left the thread's start function would terminate the process without this
    // message.
    return fail(err(error));
}

// `context` points to a local of `make_context`. Writing to it needs no lock, because the creator
// reads it only after the join.
void* start_up_thread(void* context) {
    host::name_this_thread("corvela-start");
    *static_cast<Result<shell::Context>*>(context) = read_context();
    return nullptr;
}

/// `std::thread` cannot choose the size of its stack.
Result<> run_on_large_stack(void* (*body)(void*), void* argument) {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, STACK_SIZE);
    pthread_t thread{};
    // The pthread functions return their error number instead of setting `errno`.
    const int error = pthread_create(&thread, &attributes, body, argument);
    pthread_attr_destroy(&attributes);
    if (error != 0) return os_failure(error);
    pthread_join(thread, nullptr);
    return {};
}

}  // namespace

shell::Context make_context() {
    Result<shell::Context> context;
    // Tested first: if the thread never ran, `context` still holds its initial value and says
    // nothing about the documents.
    if (const auto ran = run_on_large_stack(start_up_thread, &context); !ran)
        abort_start("The start-up thread could not be created with an 8 MiB stack", ran.error());
    if (!context) {
        fmt::print(stderr, "The application context could not be created: {}\n", context.error());
        std::exit(CONTEXT_FAILED);
    }
    return *std::move(context);
}

void abort_start(std::string_view what, std::string_view reason) {
    fmt::print(stderr, "{}: {}\n", what, reason);
    std::abort();
}

}  // namespace app
}  // namespace corvela
