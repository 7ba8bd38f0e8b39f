#include "shell/updater/bundle_swap.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <tuple>

#include "config/application.hpp"
#include "shell/updater/work_folder.hpp"
#include "support/host.hpp"

namespace corvela::updater {
namespace {

/// What a volume that cannot swap two folders answers: ENOTSUP on a Mac, EINVAL on Linux, or one of the others from a
/// network or FUSE file system.
constexpr std::array VOLUME_CANNOT_SWAP{ENOTSUP, EOPNOTSUPP, ENOSYS, EINVAL};

/// The error number of a call that answers -1 and `errno` on failure, or 0.
int error_of(int returned) {
    return returned == -1 ? errno : 0;
}

int rename_error(const Path& from, const Path& to) {
    return error_of(std::rename(from.c_str(), to.c_str()));
}

/// The folder's own permissions allowed the change, so a refusal comes from macOS's protection of applications, which
/// from macOS 13 on lets an app change another only with the player's consent.
Result<> refused(int error) {
    if (error != EPERM && error != EACCES) return os_failure(error);
    return fail(
        fmt::format("macOS did not let the hub replace itself. Allow {} in System Settings, under Privacy & "
                    "Security, App Management, and try again.",
                    config::application().product_name));
}

Result<> rename_twice(const Path& replacement, const Path& bundle, const Path& aside) {
    if (const int error = rename_error(bundle, aside); error != 0) return refused(error);
    const int error = rename_error(replacement, bundle);
    if (error == 0) return {};
    std::ignore = rename_error(aside, bundle);
    return refused(error);
}

}  // namespace

Result<> swap_bundles(const Path& replacement, const Path& bundle, const Path& work) {
    const int error = error_of(host::exchange(replacement.c_str(), bundle.c_str()));
    if (error == 0) return {};
    if (std::ranges::find(VOLUME_CANNOT_SWAP, error) == VOLUME_CANNOT_SWAP.end()) return refused(error);
    return rename_twice(replacement, bundle, work / SET_ASIDE);
}

}  // namespace corvela::updater
