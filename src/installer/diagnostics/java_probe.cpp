/*
 * Runs the installed Java once for a short time and reports how it ended. `runtime_java_probe`
 * takes the busy flag, `java_probe` checks the installation and builds the command, and
 * `supervise_probe` starts the child, waits, kills it if it is late and reads the log back.
 */
#include "installer/diagnostics/java_probe.hpp"

#include "installer/diagnostics/probe_jvm.hpp"
#include "installer/jobs/busy.hpp"
#include "installer/plan/verification.hpp"
#include "installer/session/watch.hpp"
#include "support/json.hpp"
#include "support/text.hpp"

namespace corvela::installer {
namespace {

constexpr Milliseconds POLL_INTERVAL{50};

}  // namespace

void to_json(JsonRecord& record, const ProcessProbe& probe) {
    record = {
        {"pid", probe.pid},
        {"exitCode", or_null(probe.exit_code)},
        {"success", probe.success},
        {"timedOut", probe.timed_out},
        {"durationMs", probe.duration.count()},
        {"ramMb", probe.ram_mb},
        {"logPath", probe.log_path},
        {"output", probe.output},
    };
}

Result<ProcessProbe> supervise_probe(const Command& command, const Path& log, std::uint32_t ram_mb,
                                     Milliseconds time_limit) {
    // Taken before the spawn, so the time to start the process counts towards the limit and the
    // duration.
    const Instant start = now();
    ProbeChild child = TRY(spawn_logged(command, log));
    // Empty when the deadline passed with the child still running, which is what tells a timeout
    // from an end of its own.
    const auto own_end = TRY(wait_until(child, start + time_limit, POLL_INTERVAL));
    // The child has ended either way before the log is read. A status that comes from the kill is
    // never reported as success, whatever its code, because `success` also asks for `own_end`.
    const ExitStatus status = own_end ? *own_end : TRY(kill_and_reap(child));
    std::string output = TRY(read_log_head(log, "\n[Výpis zkrácen; celý výstup v logu]"));
    return ProcessProbe{
        .pid = static_cast<std::uint32_t>(child.pid()),
        .exit_code = status.code,
        .success = own_end && status.success(),
        .timed_out = !own_end,
        .duration = elapsed_since(start),
        .ram_mb = ram_mb,
        .log_path = lossy_utf8(log.native()),
        .output = std::move(output),
    };
}

Result<ProcessProbe> java_probe(const Path& root) {
    // The plan gives the RAM, and if it cannot be built the probe stops here, before a log folder
    // or a process is made.
    const std::uint32_t ram_mb = TRY(build_launch_plan(root)).check.ram_mb;
    if (!is_test_ram(ram_mb)) return fail("Pro test nastav 1024–8192 MiB RAM po 512 MiB");
    const Path java = TRY(standard_java(root));
    const Path log = TRY(new_log_entry(root, "jvm-probe-", ".log"));
    const Command command = TRY(test_command(root, java, ram_mb, {"-XshowSettings:vm", "-version"}));
    return supervise_probe(command, log, ram_mb);
}

Result<ProcessProbe> runtime_java_probe(const Path& root) {
    // Held until the probe has returned. If the flag is already taken, the call fails with this
    // message.
    const auto busy = TRY(BusyGuard::take("Instalace nebo kontrola již probíhá"));
    return java_probe(root);
}

}  // namespace corvela::installer
