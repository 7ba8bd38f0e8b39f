#pragma once

namespace corvela::platform {

/// The standard menus. Without the Edit menu, the keys for copy and paste would not reach the web view.
void install_menu_bar();

}  // namespace corvela::platform
