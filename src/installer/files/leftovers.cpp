/*
 * Walks the install root and deletes temporary files and folders, recognised by name and, for
 * some, by place. `sweep` recurses through the folders and asks two predicates what may go: one
 * for files, one for folders. Errors are swallowed at each step, so one bad entry does not stop
 * the rest of the walk.
 */
#include "installer/files/leftovers.hpp"

#include <algorithm>
#include <array>
#include <string_view>
#include <tuple>
#include <vector>

#include "support/file_system.hpp"
#include "support/text.hpp"

namespace corvela::installer {
namespace {

/// The "<pid>-<nanos>" that ends every temporary name.
bool is_stamp(std::string_view text) {
    // "412-99817" is a stamp; "412", "412-" and "412-9-1" are not.
    const auto parts = split(text, '-');
    const auto is_number = [](std::string_view part) { return !part.empty() && only_digits(part); };
    return parts.size() == 2 && is_number(parts[0]) && is_number(parts[1]);
}

bool is_stamped(std::string_view name, std::string_view prefix) {
    return name.starts_with(prefix) && is_stamp(name.substr(prefix.size()));
}

/// A download or a record before its rename, wherever it lies.
bool is_pending_file(std::string_view name) {
    constexpr std::array PREFIXES{std::string_view{".corvela-part-"}, std::string_view{".corvela-meta-"}};
    return std::ranges::any_of(PREFIXES, [&](std::string_view prefix) { return is_stamped(name, prefix); });
}

/// ".<file name>-<pid>.tmp", a mod that was being fetched into its folder of the mod cache.
bool is_cached_mod_download(std::string_view name) {
    constexpr std::string_view SUFFIX = ".tmp";
    if (!name.starts_with('.') || !name.ends_with(SUFFIX)) return false;
    const std::string_view stem = name.substr(0, name.size() - SUFFIX.size());
    const std::size_t dash = stem.rfind('-');
    // For ".a.jar-412.tmp" the stem is ".a.jar-412" and the last dash is at 6, followed by digits.
    // A dash at 1 would mean an empty file name. Searching from the end allows dashes in the mod's
    // own name.
    return dash != std::string_view::npos && dash > 1 && dash + 1 < stem.size() && only_digits(stem.substr(dash + 1));
}

struct Places {
    Path java;
    Path mod_cache;
};

bool is_leftover_file(const Places& places, const Path& folder, std::string_view name) {
    // The cache pattern is looser than a stamp, so it counts only for files exactly one folder
    // below the mod cache.
    return is_pending_file(name) || (folder.parent_path() == places.mod_cache && is_cached_mod_download(name));
}

/// A Java runtime that was being unpacked beside the one in force.
bool is_leftover_folder(const Places& places, const Path& folder, std::string_view name) {
    // Only directly inside "java"; a folder of that name elsewhere is walked like any other.
    return folder == places.java && is_stamped(name, ".extract-");
}

void sweep(const Places& places, const Path& folder) {
    // A folder that cannot be listed counts as empty.
    for (const std::string& name : list_folder(folder).value_or(std::vector<std::string>{})) {
        const Path path = folder / name;
        const EntryKind kind = inspect(path).value_or(Entry{}).kind;
        // Tested before the descent, so a leftover folder goes as a whole. Any other folder is
        // entered and itself kept, even if it ends up empty.
        if (kind == EntryKind::Folder && is_leftover_folder(places, folder, name))
            std::ignore = remove_tree(path);
        else if (kind == EntryKind::Folder)
            sweep(places, path);
        else if (kind == EntryKind::File && is_leftover_file(places, folder, name))
            std::ignore = remove_file(path);
    }
}

}  // namespace

void remove_leftovers(const Path& root) {
    // Both places are built from the same `root` that the walk starts with, because the predicates
    // compare paths by their text and not by what they lead to.
    sweep({.java = root / "java", .mod_cache = root / "mod-downloads"}, root);
}

}  // namespace corvela::installer
