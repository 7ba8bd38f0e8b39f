#pragma once

#include <archive.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "support/file_system.hpp"
#include "support/handle.hpp"

namespace corvela {

/// What an archive claims about one of its entries.
struct TarEntry {
    std::string path;
    /// A hard link is `Other`.
    EntryKind kind = EntryKind::Other;
    std::uint64_t size = 0;
    mode_t permissions = 0;
    std::string link_target;
};

/// Streams the entries of a gzip-compressed tar archive, and no other format. It judges nothing.
class TarReader {
public:
    /// The source must outlive the reader.
    static Result<TarReader> over(const File& file);
    static Result<TarReader> over(std::string_view bytes);

    /// Nothing after the last entry.
    Result<std::optional<TarEntry>> next();
    /// Writes the content of the entry that `next` gave.
    Result<> copy_content(const File& destination);

private:
    TarReader();
    Result<> check_opened(int code) const;
    Failure failure() const;

    Handle<archive, archive_read_free> archive_;
};

}  // namespace corvela
