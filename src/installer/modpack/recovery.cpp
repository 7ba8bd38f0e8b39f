#include "installer/modpack/recovery.hpp"

#include "installer/files/safe_join.hpp"
#include "installer/modpack/layout.hpp"
#include "support/clock.hpp"
#include "support/file_system.hpp"

namespace corvela::installer {
namespace {

/// A failed lookup is no proof of absence: acting on it could delete the only copy of the old set.
Result<bool> is_present(const Path& path) {
    return TRY(inspect(path)).kind != EntryKind::Missing;
}

Result<> keep_as_backup(const Path& root, const Path& previous) {
    const Path backup = TRY(safe_join(root, "modpack-backups/" + unique_stamp()));
    TRY(create_folders(backup.parent_path()));
    return rename_path(previous, backup);
}

/// The old set goes back if the new one never arrived, and to the backups if it did.
Result<> settle_previous_set(const Path& root, const Path& previous) {
    const Path mods = TRY(safe_join(root, MODS_FOLDER));
    return TRY(is_present(mods)) ? keep_as_backup(root, previous) : rename_to_medium(previous, mods);
}

}  // namespace

Result<> recover_pack(const Path& root) {
    const Path transaction = TRY(safe_join(root, TRANSACTION_FOLDER));
    if (!path_exists(transaction)) return {};
    const Path previous = TRY(safe_join(transaction, PREVIOUS_NAME));
    if (is_folder(transaction) && TRY(is_present(previous))) TRY(settle_previous_set(root, previous));
    return remove_tree(transaction);
}

}  // namespace corvela::installer
