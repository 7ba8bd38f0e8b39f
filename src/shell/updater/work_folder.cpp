#include "shell/updater/work_folder.hpp"

#include <sys/stat.h>

#include <tuple>

#include "support/clock.hpp"
#include "support/file_system.hpp"

namespace corvela::updater {
namespace {

constexpr std::string_view WORK_PREFIX = ".corvela-update-";

void remove_leftovers(const Path& parent) {
    for (const auto& name : list_folder(parent).value_or(std::vector<std::string>{}))
        if (name.starts_with(WORK_PREFIX) && !path_exists(parent / name / SET_ASIDE))
            std::ignore = remove_tree(parent / name);
}

}  // namespace

Path new_work_path(const Path& parent) {
    return parent / (std::string{WORK_PREFIX} + unique_stamp());
}

Result<WorkFolder> WorkFolder::inside(const Path& parent) {
    remove_leftovers(parent);
    Path path = new_work_path(parent);
    TRY(create_folder(path, S_IRWXU));
    return WorkFolder{std::move(path)};
}

WorkFolder::~WorkFolder() {
    if (!path_.empty()) std::ignore = remove_tree(path_);
}

}  // namespace corvela::updater
