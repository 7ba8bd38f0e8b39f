#pragma once

#include "config/application.hpp"
#include "shell/asset_table.hpp"
#include "shell/capability.hpp"

namespace corvela::shell {

/// The constants of the build, taken apart once at start-up and never changed.
struct Context {
    config::WindowConfig window;
    Capability capability;
    AssetTable assets;
};

}  // namespace corvela::shell
