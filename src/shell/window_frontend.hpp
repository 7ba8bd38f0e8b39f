#pragma once

#include <string>

#include "shell/frontend.hpp"

namespace corvela::shell {

/// What only the sandbox asks of the window.
struct WindowExtras {
    /// Runs before the page's own scripts.
    std::string extra_script;
    bool allow_automation = false;
};

/// The window "main", showing the embedded page and nothing else.
class WindowFrontend final : public Frontend {
public:
    explicit WindowFrontend(WindowExtras extras = {}) : extras_{std::move(extras)} {}

    Failure run(const Context& context, Bridge& bridge, std::function<void()> exit) override;
    void request_exit() override;

private:
    WindowExtras extras_;
};

}  // namespace corvela::shell
