#pragma once

#include <string>
#include <vector>

#include "support/file.hpp"

namespace corvela {

enum class EntryKind : std::uint8_t { Missing, File, Folder, Link, Other };

struct Entry {
    EntryKind kind = EntryKind::Missing;
    std::uint64_t size = 0;
    mode_t permissions = 0;
};

/// What lies at `path`; a symbolic link is reported as one. Nothing there is no failure.
Result<Entry> inspect(const Path& path);
/// The same for what a symbolic link leads to.
Result<Entry> inspect_target(const Path& path);

// These follow symbolic links, and answer false where the lookup fails.
bool path_exists(const Path& path);
bool is_file(const Path& path);
bool is_folder(const Path& path);

// These do not follow one.
bool is_link(const Path& path);
bool is_plain_file(const Path& path);

/// The absolute path with every symbolic link resolved. It must exist.
Result<Path> canonical_path(const Path& path);
/// The names in a folder, in byte order.
Result<std::vector<std::string>> list_folder(const Path& path);

/// Creates one new folder; one that exists is a failure.
Result<> create_folder(const Path& path, mode_t mode = 0777);
/// Creates whatever is missing of the folder and its parents.
Result<> create_folders(const Path& path, mode_t mode = 0777);
/// Creates a symbolic link at `path`.
Result<> create_link(const Path& path, const Path& target);
Result<> set_permissions(const Path& path, mode_t mode);

Result<> rename_path(const Path& from, const Path& to);
/// `rename_path`, then a flush of the folder that holds the new name to the medium: where a rename commits a change.
Result<> rename_to_medium(const Path& from, const Path& to);
/// Copies a file to a new name, and answers the copy open for its flush.
Result<File> copy_to_new(const Path& from, const Path& to);

Result<> remove_file(const Path& path);
/// Removes whatever is at `path` with all that it holds, following no symbolic link.
Result<> remove_tree(const Path& path);

/// Flushes every folder of a tree whose files are flushed already, so that their names reach the disk too, as the
/// files' own flushes do: ahead of anything written later. A symbolic link is not followed.
Result<> flush_folders(const Path& tree);

}  // namespace corvela
