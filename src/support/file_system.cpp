/*
 * Answers questions about paths and changes the folder tree through POSIX calls and
 * std::filesystem, with system errors reported as a Result. Lookups of a path's kind pass through
 * look_up, which is given lstat or stat to choose whether a final link is followed. Order matters
 * where changes must last: rename_to_medium flushes the folder only after the rename, and
 * flush_folders works from the leaves up.
 */
#include "support/file_system.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace corvela {
namespace {

namespace fs = std::filesystem;

EntryKind kind_of(mode_t mode) {
    if (S_ISREG(mode)) return EntryKind::File;
    if (S_ISDIR(mode)) return EntryKind::Folder;
    return S_ISLNK(mode) ? EntryKind::Link : EntryKind::Other;
}

Result<Entry> look_up(int (*call)(const char*, struct stat*), const Path& path) {
    struct stat status{};
    if (call(path.c_str(), &status) == -1) {
        // Only ENOENT counts as nothing there; ENOTDIR, for one, stays a failure.
        if (errno == ENOENT) return Entry{};
        return os_failure();
    }
    const auto permissions = static_cast<mode_t>(status.st_mode & 07777);
    return Entry{kind_of(status.st_mode), static_cast<std::uint64_t>(status.st_size), permissions};
}

EntryKind kind_or_missing(const Result<Entry>& entry) {
    // A failed lookup falls back to a default Entry, whose kind is Missing, so the yes-or-no
    // functions cannot tell an error from absence.
    return entry.value_or(Entry{}).kind;
}

Result<> outcome(const std::error_code& error) {
    if (error) return fail(err(error));
    return {};
}

}  // namespace

Result<Entry> inspect(const Path& path) {
    return look_up(lstat, path);
}

Result<Entry> inspect_target(const Path& path) {
    return look_up(stat, path);
}

bool path_exists(const Path& path) {
    return kind_or_missing(inspect_target(path)) != EntryKind::Missing;
}

bool is_file(const Path& path) {
    return kind_or_missing(inspect_target(path)) == EntryKind::File;
}

bool is_folder(const Path& path) {
    return kind_or_missing(inspect_target(path)) == EntryKind::Folder;
}

bool is_link(const Path& path) {
    return kind_or_missing(inspect(path)) == EntryKind::Link;
}

bool is_plain_file(const Path& path) {
    return kind_or_missing(inspect(path)) == EntryKind::File;
}

Result<Path> canonical_path(const Path& path) {
    std::error_code error;
    Path resolved = fs::canonical(path, error);
    TRY(outcome(error));
    return resolved;
}

Result<std::vector<std::string>> list_folder(const Path& path) {
    std::vector<std::string> names;
    std::error_code error;
    // An error ends the loop and is reported after it, so a partly read list is never returned.
    for (fs::directory_iterator entry{path, error}, end; !error && entry != end; entry.increment(error))
        names.push_back(entry->path().filename().string());
    TRY(outcome(error));
    std::ranges::sort(names);
    return names;
}

Result<> create_folder(const Path& path, mode_t mode) {
    return os_result(mkdir(path.c_str(), mode));
}

Result<> create_folders(const Path& path, mode_t mode) {
    if (is_folder(path)) return {};
    // Parents come first: for "a/b/c" with only "a" present, the calls make "a/b", then "a/b/c".
    // The root is its own parent and a bare name has an empty one, so both end the recursion.
    if (const Path parent = path.parent_path(); !parent.empty() && parent != path) TRY(create_folders(parent, mode));
    auto created = create_folder(path, mode);
    if (!created && is_folder(path)) return {};  // another thread was quicker
    return created;
}

Result<> create_link(const Path& path, const Path& target) {
    // symlink(2) takes the target first, the reverse of this function.
    return os_result(symlink(target.c_str(), path.c_str()));
}

Result<> set_permissions(const Path& path, mode_t mode) {
    return os_result(chmod(path.c_str(), mode));
}

Result<> rename_path(const Path& from, const Path& to) {
    return os_result(std::rename(from.c_str(), to.c_str()));
}

Result<> rename_to_medium(const Path& from, const Path& to) {
    TRY(rename_path(from, to));
    return sync_to_medium(to.parent_path());
}

Result<File> copy_to_new(const Path& from, const Path& to) {
    std::error_code error;
    // Without options, copy_file fails when `to` exists.
    fs::copy_file(from, to, error);
    TRY(outcome(error));
    return File::open(to);
}

Result<> remove_file(const Path& path) {
    return os_result(unlink(path.c_str()));
}

Result<> remove_tree(const Path& path) {
    std::error_code error;
    // remove_all does not count a missing path as an error, unlike the unlink in remove_file.
    fs::remove_all(path, error);
    return outcome(error);
}

Result<> flush_folders(const Path& tree) {
    for (const auto& name : TRY(list_folder(tree)))
        if (TRY(inspect(tree / name)).kind == EntryKind::Folder) TRY(flush_folders(tree / name));
    // The subfolders are flushed by now, so each folder follows all those below it.
    const File folder = TRY(File::open(tree));
    return folder.sync();
}

}  // namespace corvela
