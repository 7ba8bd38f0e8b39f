// The one place where the runtime looks up to the installers.

#include "runtime/installations.hpp"

namespace corvela::runtime {

Installations find_installations([[maybe_unused]] const Path& root) {
    Installations found;

    found.installed_version = std::nullopt;

    found.olvarin_profile_ready = false;
    found.managed_olvarin_ready = false;
    return found;
}

}  // namespace corvela::runtime
