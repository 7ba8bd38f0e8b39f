// Linked into the product only.

#include "lib/run.hpp"
#include "shell/window_frontend.hpp"

int main(int count, char** arguments) {
    corvela::shell::WindowFrontend window;
    corvela::app::run({arguments + 1, arguments + count}, window);
}
