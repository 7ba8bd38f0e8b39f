/*
 * Builds compressed tar archives in memory with libarchive, as input for tests. Entries are
 * written in the order given, and a link's target is stored without a check that it exists.
 */
#pragma once

#include <archive.h>
#include <archive_entry.h>

#include <string>
#include <vector>

#include "support/handle.hpp"

namespace corvela {

struct ArchiveEntry {
    std::string path;
    /// A file's bytes, or a link's target.
    std::string content{};
    unsigned type = AE_IFREG;
    mode_t permissions = 0755;
    // A hard link keeps the type AE_IFREG, so this flag is what tells it from a file.
    bool hard_link = false;
};

/// A .tar.gz of exactly these entries, however hostile they are.
inline std::string tar_gz(const std::vector<ArchiveEntry>& entries) {
    // The memory writer cannot grow this buffer, so the compressed archive has to fit in 1 << 16 =
    // 65536 bytes.
    std::string bytes(1 << 16, '\0');
    std::size_t used = 0;
    const Handle<archive, archive_write_free> writer{archive_write_new()};
    archive_write_add_filter_gzip(writer.get());
    archive_write_set_format_pax_restricted(writer.get());
    // A last block size of 1 keeps the output from being padded with zeros after the gzip data.
    archive_write_set_bytes_in_last_block(writer.get(), 1);
    archive_write_open_memory(writer.get(), bytes.data(), bytes.size(), &used);
    for (const auto& [path, content, type, permissions, hard_link] : entries) {
        // For links `content` is the target, so it goes into the header and the entry's data size
        // is 0.
        const bool has_data = type == AE_IFREG && !hard_link;
        const Handle<archive_entry, archive_entry_free> entry{archive_entry_new()};
        archive_entry_set_pathname(entry.get(), path.c_str());
        archive_entry_set_filetype(entry.get(), type);
        archive_entry_set_perm(entry.get(), permissions);
        archive_entry_set_size(entry.get(), has_data ? std::ssize(content) : 0);
        if (type == AE_IFLNK) archive_entry_set_symlink(entry.get(), content.c_str());
        if (hard_link) archive_entry_set_hardlink(entry.get(), content.c_str());
        archive_write_header(writer.get(), entry.get());
        if (has_data) archive_write_data(writer.get(), content.data(), content.size());
    }
    // Closing writes the archive's end and flushes gzip, which still raises `used`. The count is
    // final only after this.
    archive_write_close(writer.get());
    return bytes.substr(0, used);
}

inline ArchiveEntry link_entry(std::string path, std::string target) {
    return {std::move(path), std::move(target), AE_IFLNK};
}

}  // namespace corvela
