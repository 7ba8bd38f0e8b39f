#include "platform/window.hpp"

#include <gtk/gtk.h>

#include "platform/linux/web_view.hpp"

namespace corvela::platform {
namespace {

using Task = std::function<void()>;

/// The window is not destroyed: answers may still be on their way to its web view.
gboolean close_requested(GtkWidget* /*window*/, GdkEvent* /*event*/, gpointer /*unused*/) {
    quit();
    return TRUE;
}

GtkWidget* make_window(const config::WindowConfig& config, GtkWidget* content) {
    GtkWidget* widget = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    GtkWindow* window = GTK_WINDOW(widget);
    gtk_window_set_title(window, config.title.c_str());
    gtk_window_set_default_size(window, config.width, config.height);
    gtk_widget_set_size_request(content, config.min_width, config.min_height);
    gtk_container_add(GTK_CONTAINER(window), content);
    g_signal_connect(window, "delete-event", G_CALLBACK(close_requested), nullptr);
    return widget;
}

}  // namespace

Failure run_window(const WindowSetup& setup, WindowDelegate& delegate) {
    if (!setup.allow_automation) shut_out_automation();
    if (gtk_init_check(nullptr, nullptr) == 0) return fail("There is no display to open the window on");

    GtkWidget* view = make_web_view(setup, delegate);
    GtkWidget* window = make_window(setup.window, view);
    gtk_widget_show_all(window);
    gtk_widget_grab_focus(view);
    gtk_main();

    // Stopping the game can take seconds, and the window should not linger for those.
    gtk_widget_hide(window);
    gdk_display_flush(gtk_widget_get_display(window));
    delegate.exit();
    std::unreachable();
}

void quit() {
    gtk_main_quit();
}

void run_on_main_thread(Task task) {
    const auto run = [](gpointer pending) -> gboolean {
        (*std::unique_ptr<Task>{static_cast<Task*>(pending)})();
        return G_SOURCE_REMOVE;
    };
    g_idle_add_full(G_PRIORITY_DEFAULT, run, new Task{std::move(task)}, nullptr);
}

}  // namespace corvela::platform
