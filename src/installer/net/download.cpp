#include "installer/net/download.hpp"

#include <fmt/format.h>

#include "installer/files/metadata.hpp"
#include "installer/files/safe_join.hpp"
#include "installer/files/verified.hpp"
#include "installer/jobs/progress.hpp"
#include "installer/net/hosts.hpp"
#include "support/pending_file.hpp"

namespace corvela::installer {
namespace {

/// Hashes the body on its way to the disk, so that it is never read a second time.
Result<FileDigest> stream_download(HttpResponse response, const PendingFile& file, DigestKind kind,
                                   std::uint64_t limit) {
    Hasher hasher{kind};
    std::uint64_t count = 0;
    while (true) {
        const std::string_view piece = TRY(response.read());
        if (piece.empty()) return FileDigest{hasher.finish_hex(), count};
        count += piece.size();
        if (count > limit) return fail("Stažený soubor je příliš velký");
        TRY(file.write(piece));
        hasher.update(piece);
        add_downloaded_bytes(piece.size());
    }
}

}  // namespace

Result<HttpResponse> get(const HttpClient& client, std::string_view url) {
    Url address = TRY(Url::parse(url));
    if (!allowed(address)) return fail("Nepovolený zdroj souboru");
    HttpResponse response = TRY(client.get(std::move(address)));
    TRY(response.error_for_status());
    return response;
}

Result<std::string> read_small(HttpResponse response, std::uint64_t limit) {
    return response.read_whole(limit, "Příliš velká metadata");
}

Result<std::string> read_small(const HttpClient& client, std::string_view url, std::uint64_t limit) {
    return read_small(TRY(get(client, url)), limit);
}

Result<Json> json(const HttpClient& client, std::string_view url) {
    return parse_json(TRY(read_small(client, url, METADATA_LIMIT)));
}

Result<Path> download(const HttpClient& client, const Path& root, std::string_view rel, std::string_view url,
                      std::string_view expected, std::optional<std::uint64_t> size) {
    const auto kind = digest_kind(expected);
    const std::uint64_t limit = size.value_or(FILE_LIMIT);
    if (!kind || limit > FILE_LIMIT) return fail("Neplatná velikost nebo hash");
    Path target = TRY(safe_join(root, rel));
    if (verified(target, expected, size)) return target;

    auto file = TRY(PendingFile::beside(target, ".corvela-part-"));
    HttpResponse response = TRY(get(client, url));
    const FileDigest received = TRY(stream_download(std::move(response), file, *kind, limit));
    if (!digest_matches(received, expected, size)) return fail(fmt::format("Nesouhlasí integrita souboru {}", rel));
    TRY(file.commit());
    return target;
}

Result<Path> artifact(const HttpClient& client, const Path& root, std::string_view rel, const Json& entry) {
    const std::string url = TRY(text(entry, "url"));
    const std::string sha1 = TRY(text(entry, "sha1"));
    const std::uint64_t size = TRY(size_of(entry, "Chybí velikost"));
    return download(client, root, rel, url, sha1, size);
}

}  // namespace corvela::installer
