#pragma once

#include "config/application.hpp"
#include "platform/system.hpp"

namespace corvela::shell {

/// This user's application data folder of the bundle identifier. It may not exist yet.
inline Result<Path> app_data_folder() {
    return TRY(platform::user_data_folder()) / config::application().identifier;
}

}  // namespace corvela::shell
