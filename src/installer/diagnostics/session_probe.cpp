/*
 * Starts a small compiled class as a supervised session in place of the game. The class is written
 * to a new folder below "logs", which also takes the session's log. The checks come first, so a
 * refused start leaves no folder behind, and the busy flag passes to the session once it begins.
 */
#include "installer/diagnostics/session_probe.hpp"

#include "installer/diagnostics/probe_jvm.hpp"
#include "installer/session/supervisor.hpp"
#include "installer/standard/record.hpp"
#include "runtime/root.hpp"
#include "runtime/settings.hpp"
#include "support/file_system.hpp"

namespace corvela::embedded {
extern const std::string_view session_probe_class;
}

namespace corvela::installer {
namespace {

/// A new folder below "logs" with the class in it.
Result<Path> create_test_folder(const Path& root) {
    Path folder = TRY(new_log_entry(root, "session-"));
    TRY(create_folder(folder));
    // Readable by its owner only, and moved into the writer, so the file is closed before Java
    // loads the class from it.
    File class_file = TRY(File::create_new(folder / "CorvelaSessionProbe.class", 0600));
    TRY(write_probe_class(std::move(class_file)));
    return folder;
}

std::vector<std::string> probe_arguments(const Path& folder, bool should_fail) {
    std::vector<std::string> arguments{"-cp", folder.string(), "CorvelaSessionProbe"};
    // After the class name, so it reaches the class as an argument and not the JVM as an option.
    if (should_fail) arguments.emplace_back("fail");
    return arguments;
}

}  // namespace

Result<> write_probe_class(File file) {
    return file.write(embedded::session_probe_class);
}

Result<SessionView> runtime_session_start(bool should_fail) {
    // A game start takes these two in the other order. That cannot deadlock, because nobody waits for the busy flag.
    const auto session = session_lock();
    // Asked before the busy flag is tried, so a running session gets this message and not the more
    // general one below.
    TRY(session->require_idle("Testovací relace již běží"));
    BusyGuard busy = TRY(BusyGuard::take("Instalace, kontrola nebo relace již probíhá"));

    const Path root = TRY(runtime::root());
    // Another installed version, or none, is refused here, before its Java is used.
    if (installed_version(root) != INSTALLATION_ID) return fail("Nejprve dokonči instalaci");
    const std::uint32_t ram_mb = runtime::saved_ram(root);
    if (!is_test_ram(ram_mb)) return fail("Neplatná uložená RAM");

    const Path java = TRY(standard_java(root));
    const Path folder = TRY(create_test_folder(root));
    const Command command = TRY(test_command(root, java, ram_mb, probe_arguments(folder, should_fail)));
    // Up to here an early return releases the flag; from here it is handed to the session.
    TRY(session->begin(std::move(busy), command, folder / "session.log", ram_mb));
    TRY(monitor_session(session));
    return session->snapshot();
}

}  // namespace corvela::installer
