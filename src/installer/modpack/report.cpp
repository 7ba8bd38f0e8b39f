/*
 * Judges the files of a mods folder by type, size and digest against a pack's entries, and
 * collects the names that no entry accounts for. mod_report joins the two results, and a failed
 * lookup or folder listing fails it as a whole instead of passing for a missing file.
 */
#include "installer/modpack/report.hpp"

#include <algorithm>

#include "installer/files/verified.hpp"
#include "installer/modpack/layout.hpp"
#include "support/file_system.hpp"
#include "support/text.hpp"

namespace corvela::installer {
namespace {

// The kind is settled before any hashing, so a folder that bears a mod's name is Blocked, not
// Corrupt.
Result<ModFileStatus> status_of(const Path& path, const ModEntry& entry) {
    const EntryKind kind = TRY(inspect(path)).kind;
    if (kind == EntryKind::Missing) return ModFileStatus::Missing;
    if (kind != EntryKind::File) return ModFileStatus::Blocked;
    return mod_verified(path, entry) ? ModFileStatus::Verified : ModFileStatus::Corrupt;
}

// The receipt is exempt because it lives among the mods. Names are compared as the disk has them
// and only then made printable.
Result<std::vector<std::string>> unexpected_names(const Path& folder, std::span<const ModEntry> entries) {
    std::vector<std::string> unexpected;
    if (!path_exists(folder)) return unexpected;
    const auto names = TRY(list_folder(folder));
    for (const std::string& name : names)
        if (name != RECEIPT_NAME && !lists_mod(entries, name)) unexpected.push_back(lossy_utf8(name));
    std::ranges::sort(unexpected);
    return unexpected;
}

}  // namespace

// SHA-256 decides when an entry has both digests, and an entry with neither never verifies.
bool mod_verified(const Path& path, const ModEntry& entry) {
    if (entry.sha256) return verified(path, *entry.sha256, entry.size);
    const auto file = open_plain_file(path, entry.size);
    if (!file || !entry.sha512) return false;
    const auto digest = digest_file(*file, DigestKind::Sha512, entry.size);
    return digest && digest_matches(*digest, *entry.sha512, entry.size);
}

bool lists_mod(std::span<const ModEntry> entries, std::string_view name) {
    return std::ranges::find(entries, name, &ModEntry::filename) != entries.end();
}

Result<ModpackReport> mod_report(const Path& folder, std::span<const ModEntry> entries) {
    ModpackReport report;
    for (const ModEntry& entry : entries) report.statuses.push_back(TRY(status_of(folder / entry.filename, entry)));
    report.unexpected = TRY(unexpected_names(folder, entries));
    report.ok = report.unexpected.empty() &&
                std::ranges::all_of(report.statuses, [](auto status) { return status == ModFileStatus::Verified; });
    return report;
}

}  // namespace corvela::installer
