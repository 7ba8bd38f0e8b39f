#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "support/file.hpp"

/// The user's files and applications. These calls are made off the main thread.
namespace corvela::platform {

/// Opens a web address in the default browser.
Result<> open_url(const std::string& address);

/// Opens an absolute path that exists in its default application: the file manager, for a folder.
Result<> open_path(const Path& path);

/// It need not exist yet.
Result<Path> downloads_folder();

/// Marks a file that the page has saved as downloaded, so that the system checks it before it is first opened.
Result<> mark_as_downloaded(const Path& file);

/// In milliseconds since the Unix epoch, as far as the volume keeps them.
struct FileTimes {
    std::optional<std::int64_t> modified_ms;
    std::optional<std::int64_t> accessed_ms;
    std::optional<std::int64_t> created_ms;
};

Result<FileTimes> file_times(const Path& path);

}  // namespace corvela::platform
