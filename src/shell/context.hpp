#pragma once

namespace corvela::shell {

/// The constants of the build, taken apart once at start-up.
struct Context {};

}  // namespace corvela::shell
