/*
 * Runs the one GTK window from start to end: the view is built and put into the window, and
 * `gtk_main` blocks until the window is destroyed or `quit` is called. The delegate then ends the
 * process, so `run_window` returns only when there is no display.
 */
#include "platform/window.hpp"

#include <gtk/gtk.h>

#include "platform/linux/glib.hpp"
#include "platform/linux/web_view.hpp"

namespace corvela {

namespace embedded {
extern const std::string_view window_icon;
}

namespace platform {
namespace {

using Task = std::function<void()>;

Object<GdkPixbuf> default_icon() {
    const Object<GInputStream> png{g_memory_input_stream_new_from_data(
        embedded::window_icon.data(), static_cast<gssize>(embedded::window_icon.size()), nullptr)};
    return Object<GdkPixbuf>{gdk_pixbuf_new_from_stream(png.get(), nullptr, nullptr)};
}

GtkWidget* make_window(const config::WindowConfig& config, GtkWidget* content) {
    GtkWidget* widget = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    GtkWindow* window = GTK_WINDOW(widget);
    gtk_window_set_title(window, config.title.c_str());
    gtk_window_set_default_size(window, config.width, config.height);
    // Set on the content, since a window cannot shrink below what its child requests.
    gtk_widget_set_size_request(content, config.min_width, config.min_height);
    gtk_container_add(GTK_CONTAINER(window), content);
    gtk_window_set_icon(window, default_icon().get());
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    return widget;
}

}  // namespace

Failure run_window(const WindowSetup& setup, WindowDelegate& delegate) {
    // GTK reads GTK_DEBUG while it initialises, so the variable must be gone before the next line.
    if (!setup.allow_automation) shut_out_automation();
    if (gtk_init_check(nullptr, nullptr) == 0) return fail("There is no display to open the window on");

    GtkWidget* view = make_web_view(setup, delegate);
    GtkWidget* window = make_window(setup.window, view);
    gtk_widget_show_all(window);
    gtk_widget_grab_focus(view);
    gtk_main();

    gdk_display_flush(gdk_display_get_default());  // a closed window must not linger while the game is stopped
    delegate.exit();
    // Getting here would be undefined behaviour, so `exit` must not return.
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
    // The task moves to the heap, and `run` frees it after its single run.
    g_idle_add_full(G_PRIORITY_DEFAULT, run, new Task{std::move(task)}, nullptr);
}

}  // namespace platform
}  // namespace corvela
