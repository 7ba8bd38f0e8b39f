#pragma once

#include <string_view>

#include "support/file.hpp"

namespace corvela::shell {

/// Writes what a `data:` address holds into `folder`, and answers the new file. Name and address come from other
/// people: only the name's last component counts, without control and format characters, and it is numbered rather
/// than replace anything.
Result<Path> save_attachment(const Path& folder, std::string_view name, std::string_view address);

}  // namespace corvela::shell
