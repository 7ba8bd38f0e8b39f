// The one place where the runtime looks up to the installers.

#include "runtime/installations.hpp"

#include "installer/modpack/receipt.hpp"
#include "olvarin/install.hpp"
#include "olvarin/launcher_profile.hpp"

namespace corvela::runtime {

Installations find_installations(const Path& root) {
    return {
        .installed_version = installer::client_installed_version(root),
        .olvarin_profile_ready = installer::olvarin_profile().has_value(),
        .managed_olvarin_ready = installer::olvarin::ready(root),
    };
}

}  // namespace corvela::runtime
