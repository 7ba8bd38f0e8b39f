#include "shell/updater/bundle.hpp"

#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <tuple>

#include "config/application.hpp"
#include "platform/update.hpp"
#include "shell/updater/administrator_script.hpp"
#include "shell/updater/bundle_swap.hpp"
#include "shell/updater/work_folder.hpp"
#include "support/file_system.hpp"
#include "support/tar.hpp"
#include "support/units.hpp"

namespace corvela::updater {
namespace {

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
Result<Path> unpack(const StagedArchive& archive, const Path& folder, const Path& executable_name) {
    TRY(extract_tar_file(archive.path(), folder, ARCHIVE_RULES));
    const auto names = TRY(list_folder(folder));
    if (names.size() != 1 || !names.front().ends_with(".app"))
        return fail("The update's archive does not hold exactly one application.");
    Path bundle = folder / names.front();
    if (!is_startable(bundle / EXECUTABLE_FOLDER / executable_name))
        return fail("The update's archive lacks the application's executable.");
    return bundle;
}

/// The old bundle could not go back to its place: it stays where it was set aside, and the player is told where.
Result<> keep_set_aside(WorkFolder work, const Path& bundle, std::string_view reason) {
    const Path set_aside = work.path() / SET_ASIDE;
    work.keep();
    return fail(fmt::format("{} The application could not be put back: move {} to {}.", reason, set_aside.string(),
                            bundle.string()));
}

Result<> replace_directly(const StagedArchive& archive, const Path& bundle, const Path& executable_name) {
    const Path parent = bundle.parent_path();
    WorkFolder work = TRY(WorkFolder::inside(parent));
    const Path replacement = TRY(unpack(archive, work.path(), executable_name));
    TRY(flush_folders(replacement));
    const auto swapped = swap_bundles(replacement, bundle, work.path());
    if (!swapped && !path_exists(bundle)) return keep_set_aside(std::move(work), bundle, swapped.error());
    TRY(swapped);
    // The swap should be on the medium before the old bundle goes with `work`, but it has happened either way.
    std::ignore = sync_to_medium(parent);
    return {};
}

/// The archive is unpacked and checked with the user's own rights first. Root then unpacks its own copy, which nobody
/// else can change, once that copy has the digest of the bytes that verified.
Result<> replace_as_administrator(const StagedArchive& archive, const Path& bundle, const Path& executable_name) {
    const Path checked = archive.folder() / "checked";
    TRY(create_folder(checked, S_IRWXU));
    const Path replacement = TRY(unpack(archive, TRY(canonical_path(checked)), executable_name));
    const std::string command = replacement_command({
        .archive = archive.path(),
        .sha256 = archive.sha256(),
        .name = replacement.filename().string(),
        .bundle = bundle,
        .work = new_work_path(bundle.parent_path()),
    });
    const std::string prompt = fmt::format("{} wants to install its update.", config::application().product_name);
    return platform::run_administrator_script(administrator_script(command, prompt));
}

}  // namespace

Result<> install_bundle(const StagedArchive& archive, const Path& executable) {
    const Path bundle = TRY(bundle_of(executable));
    const bool direct = TRY(may_replace(bundle));
    return direct ? replace_directly(archive, bundle, executable.filename())
                  : replace_as_administrator(archive, bundle, executable.filename());
}

}  // namespace corvela::updater
