#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "support/clock.hpp"
#include "support/process.hpp"

/// Watching a child process through its log, for the sessions and the Java probe.
namespace corvela::installer {

/// A JVM under supervision: the game, the session test or the Java probe. It cannot outlive its owner.
using ProbeChild = Child;

/// Starts a command without input, and with both of its outputs in a new, private log.
Result<ProbeChild> spawn_logged(const Command& command, const Path& log);

/// The first 16 KiB of a log as text, followed by `cut_note` when there is more.
Result<std::string> read_log_head(const Path& log, std::string_view cut_note);

/// Looks for the child's end once every `interval`. Nothing when it still runs at the deadline.
Result<std::optional<ExitStatus>> wait_until(ProbeChild& child, Instant deadline, Milliseconds interval);

/// Sends SIGKILL and reaps the child. A kill that fails is no failure if the child has ended all the same.
Result<ExitStatus> kill_and_reap(ProbeChild& child);

}  // namespace corvela::installer
