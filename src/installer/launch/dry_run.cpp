/*
 * Makes the plan of a dry run and hands back its check alone, either directly or while holding the
 * busy flag.
 */
#include "installer/launch/dry_run.hpp"

#include "installer/jobs/busy.hpp"
#include "installer/launch/installations.hpp"

namespace corvela::installer {

Result<LaunchCheck> launch_check(const Path& root) {
    return TRY(dry_run_plan(root)).check;
}

Result<LaunchCheck> runtime_launch_check(const Path& root) {
    // The guard must stay a named variable: it holds the flag until the check has returned.
    const auto busy = TRY(BusyGuard::take("Instalace nebo kontrola již probíhá"));
    return launch_check(root);
}

}  // namespace corvela::installer
