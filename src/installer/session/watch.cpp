/*
 * Starts a child with its output in a file, reads back the head of that file, and waits for or
 * forces the child's end.
 */
#include "installer/session/watch.hpp"

#include <thread>

#include "support/text.hpp"
#include "support/units.hpp"

namespace corvela::installer {
namespace {

constexpr std::size_t LOG_HEAD_SIZE = 16 * KIB;

}  // namespace

Result<ProbeChild> spawn_logged(const Command& command, const Path& log) {
    const File file = TRY(File::create_new(log, 0600));
    return ProbeChild::spawn(command, {.output = &file, .error = &file});
}

Result<std::string> read_log_head(const Path& log, std::string_view cut_note) {
    // The one extra byte tells a full head from a cut one: 16384 bytes get no note, 16385 do.
    const std::string bytes = TRY(read_file(log, LOG_HEAD_SIZE + 1));
    std::string head = lossy_utf8(std::string_view{bytes}.substr(0, LOG_HEAD_SIZE));
    if (bytes.size() > LOG_HEAD_SIZE) head += cut_note;
    return head;
}

Result<std::optional<ExitStatus>> wait_until(ProbeChild& child, Instant deadline, Milliseconds interval) {
    while (true) {
        // The child is looked at before the clock, so even a deadline in the past allows one look.
        const auto status = TRY(child.try_wait());
        if (status || now() >= deadline) return status;
        std::this_thread::sleep_for(interval);
    }
}

Result<ExitStatus> kill_and_reap(ProbeChild& child) {
    if (const auto killed = child.kill(); !killed) {
        const auto status = TRY(child.try_wait());
        return or_fail(status, killed.error());
    }
    return child.wait();
}

}  // namespace corvela::installer
