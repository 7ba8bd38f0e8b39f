/*
 * Takes, refuses and moves a BusyGuard and asks user_activity_held after each step, to show that
 * the activity lasts as long as the one guard.
 */
#include "installer/jobs/busy.hpp"

#include "helpers/matchers.hpp"
#include "platform/activity.hpp"

namespace corvela::installer {
namespace {

using platform::user_activity_held;

TEST(BusyFlag, KeepsTheSystemFromSlowingTheJobDownUntilItsEnd) {
    EXPECT_FALSE(user_activity_held());
    {
        auto first = must(BusyGuard::take("busy"));
        EXPECT_TRUE(user_activity_held());
        EXPECT_THAT(BusyGuard::take("busy"), FailsWith("busy"));
        EXPECT_TRUE(user_activity_held());  // a refused job ends nothing of the running one
        // The emptied `first` must not end the activity; `moved` does, with the block.
        const BusyGuard moved = std::move(first);
        EXPECT_TRUE(user_activity_held());
    }
    EXPECT_FALSE(user_activity_held());
}

}  // namespace
}  // namespace corvela::installer
