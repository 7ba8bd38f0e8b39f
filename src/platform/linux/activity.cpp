#include "platform/activity.hpp"

#include <atomic>

namespace corvela::platform {
namespace {

// Nothing on Linux slows a hidden window's process down, so there is only the mark.
std::atomic<bool> HELD{false};

}  // namespace

void begin_user_activity(std::string_view /*reason*/) {
    HELD = true;
}

void end_user_activity() {
    HELD = false;
}

bool user_activity_held() {
    return HELD;
}

}  // namespace corvela::platform
