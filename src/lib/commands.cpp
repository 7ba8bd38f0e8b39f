/*
 * Connects the command names that the bridge serves to the runtime, the installer, the hub's
 * updater and the hub session. A handler reads its arguments first, then finds the data root if
 * the call needs one, and wraps the outcome with `answer`. `TRY` leaves at the first failure, so
 * no work starts on incomplete input. `command_table` gives each handler its name and says where
 * it runs.
 */
#include "lib/commands.hpp"

#include "hub_session/hub_session.hpp"
#include "hub_update/hub_update.hpp"
#include "installer/diagnostics/java_probe.hpp"
#include "installer/diagnostics/session_probe.hpp"
#include "installer/jobs/progress.hpp"
#include "installer/launch/dry_run.hpp"
#include "installer/launch/launch_game.hpp"
#include "installer/session/supervisor.hpp"
#include "installer/standard/install.hpp"
#include "runtime/root.hpp"
#include "runtime/status.hpp"

namespace corvela::app {
namespace {

using shell::answer;
using shell::Answer;
using shell::Arguments;

Answer runtime_status(const Arguments& /*args*/) {
    return answer(runtime::runtime_status());
}

Answer runtime_prepare(const Arguments& /*args*/) {
    return answer(runtime::runtime_prepare());
}

// No range is checked here; the number goes on as it was given.
Answer runtime_save_ram(const Arguments& args) {
    const std::uint32_t ram_mb = TRY(args.u32("ramMb"));
    return answer(runtime::runtime_save_ram(ram_mb));
}

// Keeps no state of its own: a second call during an installation is refused by the installer's
// `BusyGuard`.
Answer runtime_install(const Arguments& /*args*/) {
    const Path root = TRY(runtime::root());
    return answer(installer::runtime_install(root));
}

// Runs on the main thread while `runtime_install` works in the pool, so progress can be asked for
// during an installation.
Answer runtime_install_progress(const Arguments& /*args*/) {
    return answer(installer::runtime_install_progress());
}

Answer runtime_launch_check(const Arguments& /*args*/) {
    const Path root = TRY(runtime::root());
    return answer(installer::runtime_launch_check(root));
}

Answer runtime_java_probe(const Arguments& /*args*/) {
    const Path root = TRY(runtime::root());
    return answer(installer::runtime_java_probe(root));
}

// The session is required and both flags may be left out. `start_mode` turns the two flags into
// the one mode that the launch takes.
Answer runtime_play(const Arguments& args) {
    const std::string session = TRY(args.text("session"));
    const bool installed_profile = TRY(args.optional_flag("installedProfile"));
    const bool managed_olvarin = TRY(args.optional_flag("managedOlvarin"));
    const Path root = TRY(runtime::root());
    return answer(installer::launch_game(root, session, installer::start_mode(installed_profile, managed_olvarin)));
}

// Unlike the flags of `runtime_play`, this one has no default: a call without it fails.
Answer runtime_session_start(const Arguments& args) {
    const bool should_fail = TRY(args.flag("fail"));
    return answer(installer::runtime_session_start(should_fail));
}

Answer runtime_session_status(const Arguments& /*args*/) {
    return answer(installer::runtime_session_status());
}

Answer runtime_session_stop(const Arguments& /*args*/) {
    return answer(installer::runtime_session_stop());
}

Answer check_hub_update(const Arguments& /*args*/) {
    return answer(hub_update::check_hub_update());
}

// The version comes from the caller and is not looked up here. Neither a missing version nor a
// missing data root lets the updater start.
Answer install_hub_update(const Arguments& args) {
    const std::string expected_version = TRY(args.text("expectedVersion"));
    const Path root = TRY(runtime::root());
    return answer(hub_update::install_hub_update(root, expected_version));
}

Answer load_hub_session(const Arguments& /*args*/) {
    return answer(hub_session::load_hub_session());
}

// A missing token is no failure here: the empty value is passed on, whereas `forget_hub_session`
// insists on a token.
Answer save_hub_session(const Arguments& args) {
    const auto token = TRY(args.optional_text("token"));
    return answer(hub_session::save_hub_session(token));
}

Answer forget_hub_session(const Arguments& args) {
    const std::string token = TRY(args.text("token"));
    return answer(hub_session::forget_hub_session(token));
}

}  // namespace

// A handler is reachable only through its row here. One marked `OnMainThread` holds up the
// window's event loop until it returns, so anything that downloads, waits or may take long belongs
// in the pool.
std::vector<shell::Handler> command_table() {
    using enum shell::Runs;
    // The three commands on the hub session's store carry a fourth value, `STORE_FAILURE`; the
    // other rows leave that field at its default.
    return {
        {"runtime_status", InPool, runtime_status},
        {"runtime_prepare", InPool, runtime_prepare},
        {"runtime_save_ram", InPool, runtime_save_ram},
        {"runtime_install", InPool, runtime_install},
        {"runtime_install_progress", OnMainThread, runtime_install_progress},
        {"runtime_launch_check", InPool, runtime_launch_check},
        {"runtime_java_probe", InPool, runtime_java_probe},
        {"runtime_play", InPool, runtime_play},
        {"runtime_session_start", OnMainThread, runtime_session_start},
        {"runtime_session_status", OnMainThread, runtime_session_status},
        {"runtime_session_stop", InPool, runtime_session_stop},
        {"check_hub_update", InPool, check_hub_update},
        {"install_hub_update", InPool, install_hub_update},
        {"load_hub_session", InPool, load_hub_session, hub_session::STORE_FAILURE},
        {"save_hub_session", InPool, save_hub_session, hub_session::STORE_FAILURE},
        {"forget_hub_session", InPool, forget_hub_session, hub_session::STORE_FAILURE},
    };
}

}  // namespace corvela::app
