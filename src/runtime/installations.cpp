// The one place where the runtime looks up to the installers.

#include "runtime/installations.hpp"

#include "installer/modpack/receipt.hpp"

namespace corvela::runtime {

Installations find_installations(const Path& root) {
    Installations found;

    found.installed_version = installer::client_installed_version(root);

    found.olvarin_profile_ready = false;
    found.managed_olvarin_ready = false;
    return found;
}

}  // namespace corvela::runtime
