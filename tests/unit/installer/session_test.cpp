/*
 * Supervises real processes, shell scripts and JVMs, and checks what `Session` reports and holds
 * while they run and after they end. `play` starts a game itself and hands it to the session
 * through `record`; `begin` lets the session start a command. `end_of` then polls until the
 * session is idle and returns the final snapshot. Every test must leave no child process behind,
 * which `TearDown` checks.
 */
#include "installer/session/session.hpp"

#include <sys/wait.h>

#include <csignal>

#include "helpers/temp_folder.hpp"
#include "helpers/wait.hpp"
#include "installer/diagnostics/java_probe.hpp"
#include "installer/diagnostics/session_probe.hpp"
#include "installer/jobs/runtime_lock.hpp"
#include "installer/launch/game_process.hpp"
#include "platform/activity.hpp"
#include "support/json.hpp"
#include "support/units.hpp"
#include "test_game.hpp"

namespace corvela::installer {
namespace {

using namespace std::chrono_literals;
using enum SessionPhase;

// Goes both to the JVM as an argument and to the log as the text to hide, so the output must show
// "[redacted]" in its place.
const std::string TOKEN = "secret.0123456789-token";

Command shell(const std::string& script) {
    return {.program = "/bin/sh", .arguments = {"-c", script}};
}

/// Neither a running child nor a zombie.
bool childless() {
    // With `WNOHANG` a running child gives 0 and a zombie gives its pid; only a process without
    // children gets -1 and `ECHILD`.
    return waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD;
}

class Supervision : public testing::Test {
protected:
    // Runs after the test body, when its local `Session` is already destroyed, so children that
    // the destructor should have reaped count too.
    void TearDown() override { EXPECT_TRUE(childless()); }

    Result<Child> start(const Path& java, std::string_view argument_file) const {
        LaunchPlan plan;
        plan.java = java;
        plan.game_folder = folder.path();
        return start_game(plan, argument_file, must(GameLog::create(log, TOKEN)));
    }

    /// Returns once the JVM has printed its arguments.
    void play(Session& session, const std::string& order) const {
        // Braces evaluate from left to right: the guard and the lock are taken before the game
        // starts.
        session.record({must(BusyGuard::take("busy")), must(lock_runtime(folder.path())),
                        must(start("java", test_game_file({order, TOKEN})))},
                       log, 2048, true);
        wait_for([&] { return session.snapshot().output == order + "\n[redacted]\n"; });
    }

    void begin(Session& session, const Command& command) {
        // Gives each run a log of its own, so a test may begin several; `log` then names the
        // latest.
        log = folder / unique_stamp();
        must(session.begin(must(BusyGuard::take("busy")), command, log, 2048));
    }

    Command probe_class(std::vector<std::string> arguments = {}) const {
        must(write_probe_class(must(File::create_new(folder / "CorvelaSessionProbe.class"))));
        // The JVM takes its options before the class name and passes what follows to the program,
        // so these go in front of the given arguments.
        arguments.insert(arguments.begin(), {"-XX:-UsePerfData", "-cp", folder.path(), "CorvelaSessionProbe"});
        return {.program = "java", .arguments = arguments};
    }

    static SessionView end_of(Session& session) {
        // `require_idle` fails with the given message for as long as a process is running.
        wait_for([&] { return session.require_idle("running").has_value(); });
        return session.snapshot();
    }

    // Takes both and keeps neither: the results are temporaries that end with the statement.
    bool all_free() const { return BusyGuard::take("busy") && lock_runtime(folder.path()); }

    TempFolder folder;
    Path log = folder / "log";
};

TEST_F(Supervision, BeginsIdleAndAStopChangesNothing) {
    Session session;
    EXPECT_THAT(session.stop(Stopped), Succeeds());
    EXPECT_EQ(compact_json(JsonRecord(session.snapshot())),
              R"({"revision":0,"phase":"idle","pid":null,"startedAtMs":null,"endedAtMs":null,"durationMs":0,)"
              R"("exitCode":null,"ramMb":null,"logPath":null,"output":"","error":null,"game":false})");
}

TEST_F(Supervision, TellsHowEachProcessEnded) {
    // A shell that kills itself with a signal has no exit code, unlike one that exits with 3,
    // though both count as `Failed`.
    const std::vector<std::tuple<std::string, SessionPhase, std::optional<int>>> cases{
        {"exit 3", Failed, 3}, {"kill -KILL $$", Failed, std::nullopt}, {"exit 0", Completed, 0}};
    Session session;
    for (const auto& [script, phase, exit_code] : cases) {
        const auto revision = session.revision();
        begin(session, shell(script));
        const SessionView running = session.snapshot();
        // The revision rises by one at the start and by one more at the end, hence + 2 below.
        EXPECT_EQ(std::tie(running.phase, running.revision), std::tuple(Running, revision + 1));
        EXPECT_FALSE(running.ended_at_ms || running.exit_code);

        const SessionView ended = end_of(session);
        EXPECT_EQ(std::tie(ended.phase, ended.exit_code, ended.revision), std::tuple(phase, exit_code, revision + 2));
        EXPECT_EQ(ended.pid, running.pid);
        EXPECT_GE(ended.ended_at_ms, running.started_at_ms);
    }
}

TEST_F(Supervision, AStopDoesNotClaimAnEndThatHadAlreadyCome) {
    Session session;
    begin(session, shell("exit 3"));
    siginfo_t ignored;
    // Waits until the script has ended but, through `WNOWAIT`, leaves the status uncollected, so
    // the session can still read the 3.
    waitid(P_ALL, 0, &ignored, WEXITED | WNOWAIT);
    must(session.stop(Stopped));
    EXPECT_EQ(session.snapshot().phase, Failed);
}

TEST_F(Supervision, AGameThatObeysSigtermIsStopped) {
    // The 60 seconds leave the JVM ample time to obey. A test limit of zero would end the game at
    // once if it were applied to games.
    Session session{{.game_stop = 60s, .test_run = 0s}};
    play(session, "run");
    EXPECT_THAT(session.require_idle("running"), FailsWith("running"));  // the test's time limit is not the game's

    EXPECT_THAT(session.stop(Stopped), Succeeds());
    EXPECT_EQ(session.snapshot().phase, Stopped);
    // The JVM handles the signal and exits by itself with 128 + 15 = 143, so there is an exit
    // code, unlike after `SIGKILL`.
    EXPECT_EQ(session.snapshot().exit_code, 128 + SIGTERM);
    EXPECT_TRUE(all_free());
}

TEST_F(Supervision, AGameThatIgnoresSigtermKeepsRunningWithAllThatItHolds) {
    Session session{{.game_stop = 300ms}};
    play(session, "ignore-sigterm");
    // Once the 300 ms are over the stop gives up without killing, and the session must go on
    // holding the guard, the lock and the user activity.
    EXPECT_THAT(session.stop(Stopped), FailsWith("Hra dosud neskončila. Ukonči ji v Minecraftu."));
    const SessionView view = session.snapshot();
    EXPECT_EQ(view.phase, Running);
    EXPECT_GE(view.duration, 300ms);
    EXPECT_FALSE(BusyGuard::take("busy"));
    EXPECT_FALSE(lock_runtime(folder.path()));
    EXPECT_TRUE(platform::user_activity_held());

    // `SIGKILL` cannot be ignored. The end counts as `Failed`, since the stop asked for earlier
    // did not bring it about.
    kill(static_cast<pid_t>(view.pid.value()), SIGKILL);
    EXPECT_EQ(end_of(session).phase, Failed);
    EXPECT_FALSE(platform::user_activity_held());
    EXPECT_TRUE(all_free());
}

TEST_F(Supervision, AGameThatClosesItsInputIsAFailedStart) {
    // `exec` puts the sleeping program in the shell's place, with its standard input closed.
    const Path java = folder.write("java", "#!/bin/sh\nexec /bin/sleep 600 <&-\n");
    must(set_permissions(java, 0755));
    // Two MiB are more than a pipe holds, so the writer is still at work when the reading end
    // closes. The program would sleep for 600 seconds, so the failed start must also kill and reap
    // it for `TearDown` to pass.
    EXPECT_THAT(start(java, std::string(2 * MIB, '\n')), FailsWith("Broken pipe"));
}

TEST_F(Supervision, TheProbeClassIsForJava8AndFailsOnDemand) {
    Session session;
    begin(session, probe_class({"fail"}));
    // Bytes 6 and 7 of a class file are its major version, and 52 is Java 8. The braces make a
    // string of the two bytes 0 and 52; parentheses would ask for zero copies of the character 52.
    EXPECT_EQ(folder.read("CorvelaSessionProbe.class").substr(6, 2), (std::string{0, 52}));
    const SessionView view = end_of(session);
    EXPECT_EQ(view.exit_code, 7);
    EXPECT_THAT(view.output, testing::EndsWith("CORVELA JVM session test started (not Minecraft)\nHeartbeat 1\n"
                                               "Heartbeat 2\nHeartbeat 3\nIntentional test failure\n"));
}

TEST_F(Supervision, ATestThatRunsTooLongIsKilled) {
    Session session{{.test_run = 200ms}};
    begin(session, probe_class());
    const SessionView view = end_of(session);
    // A test over its limit is killed by a signal, so no exit code is left.
    EXPECT_EQ(std::tie(view.phase, view.exit_code), std::tuple(TimedOut, std::optional<int>{}));
    EXPECT_GE(view.duration, 200ms);
    EXPECT_TRUE(all_free());
}

TEST_F(Supervision, ATestThatCannotStartLeavesNoSession) {
    Session session;
    EXPECT_THAT(session.begin(must(BusyGuard::take("busy")), {.program = "/no/java"}, log, 2048),
                FailsWith("No such file or directory"));
    EXPECT_EQ(session.revision(), 0U);
    // The guard was handed to `begin`, which must let go of it on failure.
    EXPECT_TRUE(all_free());
}

TEST_F(Supervision, ShowsTheHeadOfTheLogButFollowsNoLink) {
    Session session;
    begin(session, shell("true"));
    end_of(session);
    // One byte short of the 16 KiB shown. "!" fills the limit exactly and nothing is cut. "ž" has
    // two bytes, so the cut falls inside it and the half left over becomes U+FFFD, followed by the
    // note.
    const std::string head(16 * KIB - 1, '.');
    must(write_file(log, head + "!"));
    EXPECT_EQ(session.snapshot().output, head + "!");
    must(write_file(log, head + "ž"));
    EXPECT_EQ(session.snapshot().output, head + "\uFFFD\n[Výpis zkrácen]");

    must(remove_file(log));
    // The log is read anew for each snapshot, so a link put in its place must not bring another
    // file's text into the output.
    std::filesystem::create_symlink(folder.write("private", "text"), log);
    EXPECT_EQ(session.snapshot().output, "");
}

TEST_F(Supervision, AProbeReportsAFailingJavaAndKillsAHangingOne) {
    // Prints 16385 spaces, one more than the limit, to standard error, so this also shows that a
    // probe keeps that stream.
    const auto failed = must(supervise_probe(shell("printf %16385s >&2; exit 1"), folder / "failed.log", 2048));
    EXPECT_EQ(std::tie(failed.success, failed.timed_out, failed.exit_code), std::tuple(false, false, 1));
    EXPECT_EQ(failed.output, std::string(16 * KIB, ' ') + "\n[Výpis zkrácen; celý výstup v logu]");

    const auto hung = must(supervise_probe(probe_class(), folder / "hung.log", 2048, 200ms));
    EXPECT_EQ(std::tie(hung.success, hung.timed_out, hung.exit_code), std::tuple(false, true, std::optional<int>{}));
    EXPECT_GE(hung.duration, 200ms);
}

}  // namespace
}  // namespace corvela::installer
