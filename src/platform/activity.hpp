#pragma once

#include <string_view>

/// What the system should know of the work that the user is waiting for.
namespace corvela::platform {

/// Keeps the system from slowing this process down while its window is hidden or covered (App Nap). The machine may
/// still sleep when it is idle. Any thread may call these; they pair up, and do not nest.
void begin_user_activity(std::string_view reason);
void end_user_activity();

/// Whether an activity has begun and not yet ended.
bool user_activity_held();

}  // namespace corvela::platform
