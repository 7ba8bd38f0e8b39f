#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "support/file.hpp"

namespace corvela {

/// A regular file, open for reading, with its size as it was opened.
struct RegularFile {
    File file;
    std::uint64_t size;
};

/// Opens a file that another program may have shaped, for reading. Only a regular file is taken, and a symbolic link
/// at `path` is not followed: a pipe, a device or a folder is refused at once rather than waited on or read without
/// end.
Result<RegularFile> open_regular_file(const Path& path);

/// The whole of a regular file, as `open_regular_file` takes it. One longer than `limit` fails with `too_large`.
Result<std::string> read_regular_file(const Path& path, std::uint64_t limit, std::string_view too_large);

}  // namespace corvela
