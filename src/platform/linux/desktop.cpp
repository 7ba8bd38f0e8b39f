/*
 * Opens addresses and paths through xdg-open, finds the downloads folder through GLib and reads
 * file times with statx. Both open functions share open_with_desktop, which waits on a second
 * thread so that its caller is held up only briefly.
 */
#include "platform/desktop.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <glib.h>
#include <sys/stat.h>

#include <future>

#include "support/process.hpp"
#include "support/thread.hpp"

namespace corvela::platform {
namespace {

/// The opener may last as long as the application that it starts. One that has not failed by now has succeeded.
constexpr std::chrono::seconds OPENER_PATIENCE{2};

Result<> open_with_desktop(const std::string& target) {
    Child opener = TRY(Child::spawn({"xdg-open", {target}}));
    // The task owns the child, so the detached thread still collects its exit status after this
    // function has returned. Unlike a future from std::async, this one does not block when it is
    // destroyed.
    std::packaged_task<Result<ExitStatus>()> wait{[opener = std::move(opener)]() mutable { return opener.wait(); }};
    auto ending = wait.get_future();
    TRY(start_thread(std::move(wait))).detach();
    // An opener that ends with an error after half a second is reported. One still running after
    // two seconds counts as a success, and its later status is dropped.
    if (ending.wait_for(OPENER_PATIENCE) == std::future_status::timeout) return {};
    if (!TRY(ending.get()).success()) return fail(fmt::format("No application could open {}", target));
    return {};
}

// `known` is the field's bit in the mask that statx returned; zero means that the volume gave no
// such time. 5 s and 250,000,000 ns make 5250.
std::optional<std::int64_t> milliseconds(const statx_timestamp& time, unsigned known) {
    if (known == 0) return std::nullopt;
    return (time.tv_sec * 1000) + (time.tv_nsec / 1'000'000);
}

}  // namespace

Result<> open_url(const std::string& address) {
    return open_with_desktop(address);
}

Result<> open_path(const Path& path) {
    return open_with_desktop(path.string());
}

Result<Path> downloads_folder() {
    const char* chosen = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD);
    // The fallback serves a user without a configured downloads folder.
    return chosen != nullptr ? Path{chosen} : Path{g_get_home_dir()} / "Downloads";
}

// Nothing on Linux checks a file by where it came from.
Result<> mark_as_downloaded(const Path& /*file*/) {
    return {};
}

Result<FileTimes> file_times(const Path& path) {
    struct statx status{};
    // Without flags statx follows a symbolic link, so the times are those of its target.
    TRY(os_result(statx(AT_FDCWD, path.c_str(), 0, STATX_MTIME | STATX_ATIME | STATX_BTIME, &status)));
    return FileTimes{
        .modified_ms = milliseconds(status.stx_mtime, status.stx_mask & STATX_MTIME),
        .accessed_ms = milliseconds(status.stx_atime, status.stx_mask & STATX_ATIME),
        .created_ms = milliseconds(status.stx_btime, status.stx_mask & STATX_BTIME),
    };
}

}  // namespace corvela::platform
