#include "platform/activity.hpp"

#include <mutex>

#include "platform/macos/foundation.h"

namespace corvela::platform {
namespace {

std::mutex MUTEX;
id<NSObject> ACTIVITY;  // under MUTEX

}  // namespace

void begin_user_activity(std::string_view reason) {
    @autoreleasepool {
        const std::lock_guard lock{MUTEX};
        if (ACTIVITY != nil) return;
        ACTIVITY = [NSProcessInfo.processInfo beginActivityWithOptions:NSActivityUserInitiatedAllowingIdleSystemSleep
                                                                reason:to_ns(reason)];
    }
}

void end_user_activity() {
    @autoreleasepool {
        const std::lock_guard lock{MUTEX};
        if (ACTIVITY == nil) return;
        [NSProcessInfo.processInfo endActivity:ACTIVITY];
        ACTIVITY = nil;
    }
}

bool user_activity_held() {
    const std::lock_guard lock{MUTEX};
    return ACTIVITY != nil;
}

}  // namespace corvela::platform
