#include "installer/modpack/staging.hpp"

#include <fmt/format.h>
#include <unistd.h>

#include <tuple>

#include "installer/files/metadata.hpp"
#include "installer/files/safe_join.hpp"
#include "installer/game/release.hpp"
#include "installer/jobs/progress.hpp"
#include "installer/modpack/fetch.hpp"
#include "installer/modpack/layout.hpp"
#include "installer/modpack/report.hpp"
#include "installer/net/clients.hpp"
#include "support/file_system.hpp"
#include "support/flush_pool.hpp"

namespace corvela::installer {
namespace {

/// A cache file takes its name only once its bytes are on the disk.
Result<> download_flushed(const HttpClient& client, const Path& temporary, const ModEntry& entry) {
    const File file = TRY(mod_download(client, temporary, entry));
    return file.sync();
}

/// The entry's file in the cache, which outlasts packs and repairs and only ever holds verified files.
Result<Path> cached_mod(const HttpClient& client, const Path& root, const ModEntry& entry) {
    if (!entry.sha256) return fail("Missing mod SHA-256");
    const std::string rel = fmt::format("mod-downloads/{}/{}", *entry.sha256, entry.filename);
    Path cached = TRY(safe_join(root, rel));
    if (mod_verified(cached, entry)) return cached;

    TRY(create_folders(cached.parent_path()));
    const Path temporary = cached.parent_path() / fmt::format(".{}-{}.tmp", entry.filename, getpid());
    if (is_plain_file(temporary)) TRY(remove_file(temporary));
    if (const auto downloaded = download_flushed(client, temporary, entry); !downloaded) {
        std::ignore = remove_file(temporary);
        return fail(fmt::format("{} · {}", rel, downloaded.error()));
    }
    TRY(rename_path(temporary, cached));
    return cached;
}

/// The staged file, still to be flushed.
Result<File> stage_mod(const HttpClient& client, const PackFolders& folders, const ModEntry& entry, bool use_cache) {
    const Path destination = TRY(safe_join(folders.ready, entry.filename));
    const Path installed = TRY(safe_join(folders.mods, entry.filename));
    if (mod_verified(installed, entry)) return copy_to_new(installed, destination);
    if (use_cache) return copy_to_new(TRY(cached_mod(client, folders.root, entry)), destination);
    return mod_download(client, destination, entry);
}

/// Each file is flushed while the next is fetched; a step counts once its flush is done.
Result<> stage_all(const HttpClient& client, const ModManifest& manifest, const PackFolders& folders) {
    FlushPool flushes = TRY(FlushPool::start());
    const bool use_cache = manifest.minecraft_version == OLVARIN_RELEASE.minecraft;
    const auto staged = [&]() -> Result<> {
        for (const ModEntry& entry : manifest.files)
            TRY(flushes.flush(TRY(stage_mod(client, folders, entry, use_cache)), step));
        return {};
    };
    return flushes.finish(staged());
}

/// The new set is in force once the game folder, which holds its name, is on the medium.
Result<> swap_in(const PackFolders& folders) {
    const Path previous = TRY(safe_join(folders.transaction, PREVIOUS_NAME));
    if (path_exists(folders.mods)) TRY(rename_path(folders.mods, previous));
    return rename_to_medium(folders.ready, folders.mods);
}

}  // namespace

Result<> stage_client_pack(const ModManifest& manifest, const PackFolders& folders) {
    const HttpClient client = mod_client();
    phase("Aktualizace herního balíčku", manifest.files.size());
    TRY(stage_all(client, manifest, folders));
    if (!TRY(mod_report(folders.ready, manifest.files)).ok) return fail("Herní balíček nebyl ověřen");
    // The staged files are flushed; the receipt puts them and its own name on the medium, before the swap.
    TRY(write_metadata(folders.ready, RECEIPT_NAME, receipt_text(manifest), Flush::ToMedium));
    return swap_in(folders);
}

}  // namespace corvela::installer
