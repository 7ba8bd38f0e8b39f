#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/window.hpp"

namespace corvela::shell {

/// The files of the web interface, each a brotli stream under its path.
class AssetTable {
public:
    /// Indexes a pack as cmake/page.cmake writes it: for each file its key, a line feed, the size of its stream, a line
    /// feed and the stream. The table borrows `pack`.
    static Result<AssetTable> read(std::string_view pack);

    /// Answers the path of a request; one that names no file gets the page itself.
    std::optional<platform::WebFile> serve(std::string_view request_path) const;

private:
    std::optional<std::string> lookup(std::string_view key) const;

    std::map<std::string_view, std::string_view, std::less<>> streams_;
};

}  // namespace corvela::shell
