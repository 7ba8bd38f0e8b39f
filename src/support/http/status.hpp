#pragma once

#include <string>

namespace corvela {

/// A status code with its standard phrase, whatever the server wrote: "404 Not Found".
std::string http_status_text(int status);

}  // namespace corvela
