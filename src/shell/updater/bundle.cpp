#include "shell/updater/bundle.hpp"

#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <tuple>

#include "config/application.hpp"
#include "platform/update.hpp"
#include "shell/updater/administrator_script.hpp"
#include "support/clock.hpp"
#include "support/file_system.hpp"
#include "support/tar.hpp"
#include "support/units.hpp"

namespace corvela::updater {
namespace {

constexpr std::string_view WORK_PREFIX = ".corvela-update-";
constexpr std::string_view EXECUTABLE_FOLDER = "Contents/MacOS";

constexpr TarRules ARCHIVE_RULES{
    .max_size = GIB,
    .refusals =
        {
            .unsafe_path = "The update's archive holds an unsafe path.",
            .missing_link_target = "The update's archive holds a link without a target.",
            .unsafe_link = "The update's archive holds an unsafe link.",
            .unsupported_type = "The update's archive holds an entry of an unsupported type.",
            .size_overflow = "The update's archive unpacks to too much.",
            .too_large = "The update's archive unpacks to too much.",
            .escape = "The update's archive tries to leave its folder.",
        },
};

Path new_work_path(const Path& parent) {
    return parent / (std::string{WORK_PREFIX} + unique_stamp());
}

/// A new private folder, removed with all that it holds.
class WorkFolder {
public:
    static Result<WorkFolder> inside(const Path& parent) {
        Path path = new_work_path(parent);
        TRY(create_folder(path, S_IRWXU));
        return WorkFolder{std::move(path)};
    }

    WorkFolder(WorkFolder&& other) noexcept : path_{std::exchange(other.path_, {})} {}
    WorkFolder& operator=(WorkFolder&&) = delete;
    ~WorkFolder() {
        if (!path_.empty()) std::ignore = remove_tree(path_);
    }

    const Path& path() const { return path_; }

private:
    explicit WorkFolder(Path path) : path_{std::move(path)} {}

    Path path_;
};

/// What an update that was killed has left. Another user's folders are private, so one that is in use stays.
void remove_leftovers(const Path& parent) {
    for (const auto& name : list_folder(parent).value_or(std::vector<std::string>{}))
        if (name.starts_with(WORK_PREFIX)) std::ignore = remove_tree(parent / name);
}

Result<Path> bundle_of(const Path& executable) {
    Path bundle = executable.parent_path().parent_path().parent_path();
    if (bundle.extension() != ".app" || bundle / EXECUTABLE_FOLDER != executable.parent_path())
        return fail("This copy is not inside an application bundle, so it cannot replace itself.");
    return bundle;
}

/// Moving a folder takes the right to write to it, as well as to its parent.
Result<bool> may_replace(const Path& bundle) {
    if (access(bundle.parent_path().c_str(), W_OK) == 0 && access(bundle.c_str(), W_OK) == 0) return true;
    // A disk image, or the place from which macOS runs a download that has not been moved yet.
    if (errno == EROFS) return fail("The application runs from a read-only place. Move it to Applications first.");
    return false;
}

/// A link would not do: the next update finds the bundle by the executable's real path.
bool is_startable(const Path& executable) {
    const Entry entry = inspect(executable).value_or(Entry{});
    return entry.kind == EntryKind::File && (entry.permissions & S_IXUSR) != 0 &&
           canonical_path(executable) == executable;
}

/// Answers the new bundle. `folder` is a canonical path.
Result<Path> unpack(std::string_view archive, const Path& folder, const Path& executable_name) {
    TRY(extract_tar_bytes(archive, folder, ARCHIVE_RULES));
    const auto names = TRY(list_folder(folder));
    if (names.size() != 1 || !names.front().ends_with(".app"))
        return fail("The update's archive does not hold exactly one application.");
    Path bundle = folder / names.front();
    if (!is_startable(bundle / EXECUTABLE_FOLDER / executable_name))
        return fail("The update's archive lacks the application's executable.");
    return bundle;
}

Result<> flush_folder(const Path& folder) {
    const File opened = TRY(File::open(folder));
    return opened.sync();
}

/// Unpacking has flushed the files; their names reach the disk with the folders.
Result<> flush_folders(const Path& tree) {
    const auto names = TRY(list_folder(tree));
    for (const auto& name : names) {
        const Entry entry = TRY(inspect(tree / name));
        if (entry.kind == EntryKind::Folder) TRY(flush_folders(tree / name));
    }
    return flush_folder(tree);
}

Result<> replace_directly(std::string_view archive, const Path& bundle, const Path& executable_name) {
    const Path parent = bundle.parent_path();
    remove_leftovers(parent);
    const WorkFolder work = TRY(WorkFolder::inside(parent));
    const Path replacement = TRY(unpack(archive, work.path(), executable_name));
    TRY(flush_folders(replacement));
    TRY(exchange_paths(replacement, bundle));
    // The swap should be on the disk before the old bundle goes with `work`, but it has happened either way.
    std::ignore = flush_folder(parent);
    return {};
}

Result<Path> temporary_files_folder() {
    std::error_code error;
    const Path folder = std::filesystem::temp_directory_path(error);
    if (error) return fail(err(error));
    return canonical_path(folder);
}

/// The archive is unpacked and checked with the user's own rights. The administrator only copies and renames.
Result<> replace_as_administrator(std::string_view archive, const Path& bundle, const Path& executable_name) {
    const Path parent = TRY(temporary_files_folder());
    const WorkFolder work = TRY(WorkFolder::inside(parent));
    const Path replacement = TRY(unpack(archive, work.path(), executable_name));
    const std::string command = replacement_command(replacement, bundle, new_work_path(bundle.parent_path()));
    const std::string prompt = fmt::format("{} wants to install its update.", config::application().product_name);
    return platform::run_administrator_script(administrator_script(command, prompt));
}

}  // namespace

Result<> install_bundle(std::string_view archive, const Path& executable) {
    const Path bundle = TRY(bundle_of(executable));
    const bool direct = TRY(may_replace(bundle));
    return direct ? replace_directly(archive, bundle, executable.filename())
                  : replace_as_administrator(archive, bundle, executable.filename());
}

}  // namespace corvela::updater
