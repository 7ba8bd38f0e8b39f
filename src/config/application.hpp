#pragma once

#include <string>

namespace corvela::config {

struct WindowConfig {
    std::string label;
    std::string page;
    std::string title;
    int width = 0;
    int height = 0;
    int min_width = 0;
    int min_height = 0;
};

/// config/application.json, as it was when the hub was built.
struct Application {
    std::string product_name;
    std::string version;
    std::string identifier;
    WindowConfig window;
};

/// Throws on first use when the embedded document is malformed; start-up makes that first use.
const Application& application();

}  // namespace corvela::config
