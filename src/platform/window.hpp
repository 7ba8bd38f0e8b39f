#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "config/application.hpp"
#include "support/file.hpp"

/// The one window with its web view, and the event loop that it lives in. Everything here happens on the main thread,
/// unless it says otherwise.
///
/// A host also supplies what a page expects of any browser: lasting local storage, `alert()` and `confirm()`, a file
/// chooser and the clipboard. It opens no second window, and ignores files that are dropped on this one.
namespace corvela::platform {

struct WindowSetup {
    config::WindowConfig window;
    /// Requests under this scheme go to `WindowDelegate::serve`.
    std::string scheme;
    std::string start_address;
    /// Runs in the top frame only, before the page's own scripts.
    std::string script;
    /// The name under `webkit.messageHandlers` whose `postMessage` leads to `WindowDelegate::receive`.
    std::string message_handler;
    /// Where the web view keeps local storage, on a host that has no place of its own for it.
    Path storage_folder;
    /// Without this, nothing may drive or inspect the web view.
    bool allow_automation = false;
};

struct WebFile {
    std::string bytes;
    std::string content_type;
};

/// Fulfils the promise that `postMessage` returned with a text. Called once.
using MessageReply = std::function<void(const std::string& text)>;

/// Makes every decision for the window.
class WindowDelegate {
public:
    /// The answer to a request for this whole address; without one the request fails.
    virtual std::optional<WebFile> serve(std::string_view address) = 0;
    /// Asked for every frame.
    virtual bool may_navigate(std::string_view address) = 0;
    /// A message from any frame. One that is not a string is passed as the empty text.
    virtual void receive(std::string message, MessageReply reply) = 0;
    /// The window has closed, the user has quit, or `quit` was called. Ends the process.
    virtual void exit() = 0;

protected:
    ~WindowDelegate() = default;
};

/// Opens the window and runs the event loop, whose end is `delegate.exit()`. Returns only when it cannot start.
Failure run_window(const WindowSetup& setup, WindowDelegate& delegate);

/// Ends the event loop as the user would.
void quit();

/// Has the event loop run `task` soon. May be called on any thread.
void run_on_main_thread(std::function<void()> task);

}  // namespace corvela::platform
