#pragma once

#include <gtk/gtk.h>

#include "platform/window.hpp"

namespace corvela::platform {

/// Keeps the environment from opening the web view to a driver or an inspector. Called before any thread starts.
void shut_out_automation();

/// A web view that has begun to load the start address.
GtkWidget* make_web_view(const WindowSetup& setup, WindowDelegate& delegate);

}  // namespace corvela::platform
