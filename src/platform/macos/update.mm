#include "platform/update.hpp"

#include "support/process.hpp"
#include "support/text.hpp"

namespace corvela::platform {

std::string update_key() {
    return "darwin-aarch64";
}

// A process of its own shows the password prompt, so the window goes on drawing while it waits and while root copies.
// The script is one argument, so nothing in it reaches a shell of ours.
Result<> run_administrator_script(const std::string& script) {
    const ProcessOutput ran = TRY(run_process({.program = "/usr/bin/osascript", .arguments = {"-e", script}}));
    if (ran.status.success()) return {};
    return fail("The application was not replaced: " + std::string{trim(lossy_utf8(ran.error))});
}

}  // namespace corvela::platform
