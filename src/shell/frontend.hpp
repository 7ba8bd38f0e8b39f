#pragma once

#include <functional>

#include "support/result.hpp"

namespace corvela::shell {

class Bridge;
struct Context;

/// Where calls come from, with the event loop that waits for them: the window, or the sandbox's standard streams.
class Frontend {
public:
    /// Runs the event loop on the main thread. Its end is a call of `exit`, which ends the process; so this returns
    /// only when it cannot start.
    virtual Failure run(const Context& context, Bridge& bridge, std::function<void()> exit) = 0;
    /// Makes the running event loop end. May be called on any thread.
    virtual void request_exit() = 0;

protected:
    ~Frontend() = default;
};

}  // namespace corvela::shell
