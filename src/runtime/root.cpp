/*
 * Places the runtime's folder in the application data folder. `prepare` stops at the first failure
 * and leaves the folders made before it, and `is_prepared` stays false until all three exist.
 */
#include "runtime/root.hpp"

#include <algorithm>
#include <array>

#include "shell/app_data.hpp"
#include "support/file_system.hpp"

namespace corvela::runtime {
namespace {

constexpr std::array FOLDERS{"game", "java", "downloads"};

}  // namespace

Result<Path> root() {
    return TRY(shell::app_data_folder()) / "corvela-runtime";
}

Result<> prepare(const Path& root) {
    for (const char* name : FOLDERS) TRY(create_folders(root / name));
    return {};
}

bool is_prepared(const Path& root) {
    return std::ranges::all_of(FOLDERS, [&](const char* name) { return is_folder(root / name); });
}

}  // namespace corvela::runtime
