#include "installer/standard/java_archive.hpp"

#include <tuple>

#include "installer/files/safe_join.hpp"
#include "support/clock.hpp"
#include "support/file_system.hpp"
#include "support/process.hpp"
#include "support/tar.hpp"
#include "support/units.hpp"

namespace corvela::installer {
namespace {

/// Inside the extraction folder, during the swap.
constexpr std::string_view PREVIOUS_JAVA = "previous-java";

constexpr TarRules JAVA_ARCHIVE_RULES{
    .max_size = 2 * GIB,
    .refusals =
        {
            .unsafe_path = "Nebezpečná cesta archivu",
            .missing_link_target = "Chybí cíl odkazu",
            .unsafe_link = "Nebezpečný odkaz archivu Javy",
            .unsupported_type = "Nepodporovaný typ v archivu Javy",
            .size_overflow = "Příliš velký archiv",
            .too_large = "Příliš velký rozbalený archiv",
            .escape = "Archiv se pokusil opustit složku",
        },
};

Result<Path> top_folder(const Path& extraction) {
    const auto names = TRY(list_folder(extraction));
    if (names.empty()) return fail("Prázdný archiv");
    Path top = extraction / names.front();
    if (TRY(inspect(top)).kind != EntryKind::Folder || names.size() > 1) return fail("Neočekávaná struktura Javy");
    return top;
}

Result<> prove_java_21(const Path& runtime) {
    const Path java = runtime / "Contents/Home/bin/java";
    if (!is_file(java)) return fail("Java executable nenalezen");
    if ((TRY(inspect_target(java)).permissions & 0111U) == 0) return fail("Java nemá spouštěcí oprávnění");
    const ProcessOutput run = TRY(run_process({java, {"-version"}}));
    if (!run.status.success() || !run.error.contains("\"21.")) return fail("Java 21 se nepodařila ověřit");
    return {};
}

Result<> record_checksum(const Path& runtime, std::string_view checksum) {
    const Path path = runtime / ".corvela-sha256";
    std::ignore = remove_file(path);  // the archive may have put a link here
    const File file = TRY(File::create_new(path));
    TRY(file.write(checksum));
    // The unpacked files and folders are flushed already; this puts them on the medium before the swap.
    return file.sync_to_medium();
}

/// The new runtime is in force once its name is on the medium; only then may the old one go.
Result<> swap_in(const Path& runtime, const Path& target, const Path& previous) {
    const bool replaces = path_exists(target);
    if (replaces) TRY(rename_path(target, previous));
    if (auto renamed = rename_path(runtime, target); !renamed) {
        if (replaces) std::ignore = rename_path(previous, target);
        return renamed;
    }
    return sync_to_medium(target.parent_path());
}

Result<> extract_java(const Path& extraction, const Path& archive, std::string_view checksum, const Path& java_folder) {
    TRY(extract_tar_file(archive, extraction, JAVA_ARCHIVE_RULES));
    const Path runtime = TRY(top_folder(extraction));
    TRY(prove_java_21(runtime));
    // The runtime is no single file that a launch hashes again: the names of all its files go with the checksum.
    TRY(flush_folders(runtime));
    TRY(record_checksum(runtime, checksum));
    const Path target = TRY(safe_join(java_folder, "temurin-21"));
    return swap_in(runtime, target, extraction / PREVIOUS_JAVA);
}

}  // namespace

Result<> install_java_archive(const Path& archive, std::string_view checksum, const Path& java_folder) {
    const Path extraction = java_folder / (".extract-" + unique_stamp());
    TRY(create_folder(extraction));
    auto extracted = extract_java(extraction, archive, checksum, java_folder);
    // A swap that could be neither finished nor undone has left the only copy of the previous runtime in there.
    if (extracted || !path_exists(extraction / PREVIOUS_JAVA)) std::ignore = remove_tree(extraction);
    return extracted;
}

}  // namespace corvela::installer
