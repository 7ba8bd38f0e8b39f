/*
 * Builds the key from the kernel's machine name, as in `linux-x86_64`, and refuses every
 * administrator script without running it.
 */
#include "platform/update.hpp"

#include <sys/utsname.h>

namespace corvela::platform {

std::string update_key() {
    utsname system{};
    uname(&system);
    return std::string{"linux-"} + system.machine;
}

Result<> run_administrator_script(const std::string& /*script*/) {
    return fail("Only an administrator can replace the application where it is installed.");
}

}  // namespace corvela::platform
