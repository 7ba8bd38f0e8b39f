/*
 * Carries one start from the locks to a recorded session. The order matters: the plan is settled
 * first, admission is asked for the plan's game version, and the credentials then feed both the
 * log's redaction and the argument file. Until the session records them, the busy flag, the lock
 * and the process belong to local variables, so a step that fails releases them on return.
 */
#include "installer/launch/launch_game.hpp"

#include "installer/game/release.hpp"
#include "installer/jobs/runtime_lock.hpp"
#include "installer/launch/arguments.hpp"
#include "installer/launch/game_access.hpp"
#include "installer/launch/game_process.hpp"
#include "installer/launch/installations.hpp"
#include "installer/net/clients.hpp"
#include "installer/session/supervisor.hpp"

namespace corvela::installer {
namespace {

/// What the Core API has granted for one start.
struct Admission {
    std::optional<std::string> quick_play_address;
    GameCredentials credentials;
};

// Asks for the server first, so that no hub token is exchanged when the game has nowhere to go.
// Only a standard start can do without an address.
Result<Admission> admit(const HttpClient& client, std::string_view hub_token, std::string_view game_version,
                        StartMode mode) {
    auto address = TRY(quick_play_server(client, game_version, mode != StartMode::Standard));
    auto credentials = TRY(fetch_game_credentials(client, hub_token));
    return Admission{std::move(address), std::move(credentials)};
}

Result<LaunchPlan> plan_for(const Path& root, const HttpClient& client, std::string_view hub_token, StartMode mode) {
    if (mode == StartMode::Standard) return standard_plan(root);
    // Both Olvarin modes pass the release switches before any profile is read or pack installed.
    TRY(require_olvarin_release(client, mode == StartMode::ManagedOlvarin));
    if (mode == StartMode::LauncherProfile) return launcher_profile_plan(root);

    // Spares a player who could not join the long install. By its end these credentials may be stale.
    TRY(admit(client, hub_token, OLVARIN_RELEASE.minecraft, mode));
    // The admission above is dropped; launch_game asks for a new one after the install.
    return managed_olvarin_plan(root);
}

}  // namespace

StartMode start_mode(bool installed_profile, bool managed_olvarin) {
    if (managed_olvarin) return StartMode::ManagedOlvarin;
    return installed_profile ? StartMode::LauncherProfile : StartMode::Standard;
}

Result<SessionView> launch_game(const Path& root, std::string_view hub_token, StartMode mode) {
    BusyGuard busy = TRY(BusyGuard::take("Instalace, kontrola nebo herní relace již probíhá"));
    // Taken before plan_for, since the standard and the managed plan both expect the caller to
    // hold it.
    File runtime_lock = TRY(lock_runtime(root));

    const HttpClient client = launch_client();
    const LaunchPlan plan = TRY(plan_for(root, client, hub_token, mode));
    const auto [address, credentials] = TRY(admit(client, hub_token, plan.check.minecraft, mode));

    // Created after the admission, so a refused player leaves no session folder behind.
    const SessionFolder folder = TRY(SessionFolder::create(root));
    const auto log = TRY(GameLog::create(folder.log(), credentials.access_token));
    const auto arguments = TRY(game_arguments(plan, folder, credentials, address));
    const std::string input = TRY(argument_file(arguments));

    // Held from the idle check until the return, so that no other holder of this lock can start a
    // session between the check and the record.
    const auto session = session_lock();
    TRY(session->require_idle("Herní relace již běží"));
    ProbeChild game = TRY(start_game(plan, input, log));
    // Hands over the flag, the lock and the process together; from here on the session owns them.
    session->record({std::move(busy), std::move(runtime_lock), std::move(game)}, folder.log(), plan.check.ram_mb,
                    /*game=*/true);
    TRY(monitor_session(session));
    return session->snapshot();
}

}  // namespace corvela::installer
