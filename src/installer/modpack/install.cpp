/*
 * Brings a mods folder to a manifest by swapping the folder as a whole, never by patching single
 * files. An interrupted swap is settled first, then the folder is compared with the manifest, and
 * foreign files stop the install before anything is replaced. The new set is staged in a
 * transaction folder inside the install root, and recover_pack, which also did the opening repair,
 * settles the outcome.
 */
#include "installer/modpack/install.hpp"

#include <algorithm>
#include <span>

#include "installer/files/safe_join.hpp"
#include "installer/game/release.hpp"
#include "installer/jobs/progress.hpp"
#include "installer/modpack/layout.hpp"
#include "installer/modpack/receipt.hpp"
#include "installer/modpack/recovery.hpp"
#include "installer/modpack/report.hpp"
#include "installer/modpack/staging.hpp"
#include "installer/standard/record.hpp"
#include "support/file_system.hpp"

namespace corvela::installer {
namespace {

/// A swap takes the whole folder away, so it may hold nothing but what the hub itself put there.
Result<> refuse_foreign_files(const Path& mods, const ModpackReport& report, std::span<const ModEntry> managed) {
    const auto was_managed = [&](std::string_view name) { return lists_mod(managed, name); };
    // The report is made against the new manifest, so a mod that the update drops is unexpected
    // there. It passes if the old receipt lists it; a file that the player added does not.
    if (!std::ranges::all_of(report.unexpected, was_managed) ||
        std::ranges::find(report.statuses, ModFileStatus::Blocked) != report.statuses.end())
        return fail("Herní balíček obsahuje neočekávané soubory. Nic nebylo odstraněno.");

    for (const ModEntry& entry : managed) {
        const EntryKind kind = inspect(mods / entry.filename).value_or(Entry{}).kind;
        // A managed mod that has vanished is no obstacle, as the swap brings in a full set. A
        // folder or a link under its name is refused.
        if (kind != EntryKind::Missing && kind != EntryKind::File)
            return fail("Dříve spravovaný mod není běžný soubor.");
    }
    return {};
}

Result<> replace_mods(const Path& root, const Path& mods, const ModManifest& manifest) {
    const Path transaction = TRY(safe_join(root, TRANSACTION_FOLDER));
    // Relies on the recovery at the start of install_client_pack to have dealt with an earlier
    // transaction.
    TRY(create_folder(transaction));
    const Path ready = TRY(safe_join(transaction, READY_NAME));
    TRY(create_folder(ready));

    auto staged = stage_client_pack(manifest, {root, mods, transaction, ready});
    // Runs after a failed staging too, so that the transaction is settled either way. The staging
    // error then takes precedence over the recovery's own result.
    auto recovered = recover_pack(root);
    return staged ? recovered : staged;
}

}  // namespace

Result<> install_client_pack(const Path& root, const ModManifest& manifest) {
    if (manifest.minecraft_version == STANDARD_RELEASE.minecraft) TRY(require_installation(root));
    phase("Ověření herního balíčku", 1);
    TRY(recover_pack(root));

    const Path mods = TRY(safe_join(root, MODS_FOLDER));
    const auto receipt = read_client_receipt(root);
    const ModpackReport report = TRY(mod_report(mods, manifest.files));
    // Without a readable receipt nothing counts as managed, and one unexpected file is enough to
    // refuse.
    TRY(refuse_foreign_files(mods, report, receipt ? receipt->files : std::span<const ModEntry>{}));

    // Matching files are not enough: if only the version has changed, the folder is still
    // replaced, so that its receipt names the new one.
    const bool current = report.ok && receipt && receipt->version == manifest.version;
    if (!current) {
        TRY(replace_mods(root, mods, manifest));
        phase("Instalace dokončena", 1);
    }
    step();
    return {};
}

}  // namespace corvela::installer
