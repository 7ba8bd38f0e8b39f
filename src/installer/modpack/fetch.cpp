/*
 * Fetches pack manifests and the mods that they list. A manifest is read whole under a size limit
 * and validated before anyone sees it. A mod is streamed into a new file and then checked on disk
 * against its entry, so a caller gets an open file only after the check has passed.
 */
#include "installer/modpack/fetch.hpp"

#include <fmt/format.h>

#include "installer/jobs/progress.hpp"
#include "installer/modpack/report.hpp"
#include "installer/modpack/validation.hpp"
#include "installer/net/clients.hpp"
#include "installer/net/core_api.hpp"

namespace corvela::installer {
namespace {

/// No allow-list applies: the validation has fixed the form of the address, and the client follows no redirect.
Result<HttpResponse> request_mod(const HttpClient& client, const ModEntry& entry) {
    // A leading slash marks a path on the Core API's origin; anything else must parse as a full
    // address.
    Url url = TRY(entry.url.starts_with('/') ? core_url(entry.url) : Url::parse(entry.url));
    HttpResponse response = TRY(client.get(std::move(url)));
    TRY(response.error_for_status());
    // With no redirect followed, an answer such as 302 ends up here. It need not count as an error
    // status, yet it is not the mod.
    if (!response.is_success()) return fail("Stažení modu nebylo úspěšné");
    return response;
}

Result<std::uint64_t> copy_body(HttpResponse response, const File& file, std::uint64_t limit) {
    std::uint64_t copied = 0;
    while (copied < limit) {
        // Cuts the piece to the room left: with a limit of 11 and 8 bytes copied, a piece of 5
        // gives 3.
        const std::string_view piece = TRY(response.read()).substr(0, limit - copied);
        if (piece.empty()) break;
        TRY(file.write(piece));
        copied += piece.size();
    }
    return copied;
}

}  // namespace

Result<ModManifest> fetch_manifest(std::string_view path) {
    Url url = TRY(core_url(path));
    HttpResponse response = TRY(manifest_client().get(std::move(url)));
    if (!response.is_success())
        return fail(fmt::format("Core API neposkytlo herní modpack (HTTP {}).", response.status_text()));
    const std::string body = TRY(response.read_whole(MANIFEST_LIMIT, "Příliš velký manifest modů"));
    return read_valid_manifest(body);
}

Result<File> mod_download(const HttpClient& client, const Path& destination, const ModEntry& entry) {
    HttpResponse response = TRY(request_mod(client, entry));
    // Opened after a good answer, so a refused request creates no file.
    File file = TRY(File::create_new(destination));
    // One byte more than expected is enough to expose a body that is too long, without reading the
    // rest: for a size of 10, copying stops at 11 and the check fails.
    add_downloaded_bytes(TRY(copy_body(std::move(response), file, entry.size + 1)));
    if (!mod_verified(destination, entry)) return fail("Nesouhlasí kontrolní součet nebo velikost modu");
    return file;
}

}  // namespace corvela::installer
