// The peer of the hub's start: the same web view in a window of the same size, showing one page from a file and doing
// nothing else.
// usage: static-page WIDTH HEIGHT FILE

#include <webkit2/webkit2.h>

#include <string>

int main(int argc, char** argv) {
    gtk_init(&argc, &argv);
    if (argc != 4) return 2;
    gchar* html = nullptr;
    if (g_file_get_contents(argv[3], &html, nullptr, nullptr) == 0) return 1;

    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    GtkWidget* view = webkit_web_view_new();
    gtk_window_set_default_size(GTK_WINDOW(window), std::stoi(argv[1]), std::stoi(argv[2]));
    gtk_container_add(GTK_CONTAINER(window), view);
    webkit_web_view_load_html(WEBKIT_WEB_VIEW(view), html, nullptr);  // copies it
    g_free(html);
    gtk_widget_show_all(window);
    gtk_main();
}
