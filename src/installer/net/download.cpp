/*
 * Fetches files from allowed hosts into an install root, and small metadata into memory. A file
 * request is first checked for form, then compared with what is already on the disk, and only then
 * fetched into a temporary file. That file is either committed at once or handed to a FlushPool,
 * which names it later. Metadata takes the same route through get, but is bounded by a size limit
 * and has no digest to meet.
 */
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
        // The test comes before the write, so the file never grows past the limit. With a limit of
        // 100, pieces of 60 and 50 bytes fail at 110 with 60 written.
        if (count > limit) return fail("Stažený soubor je příliš velký");
        TRY(file.write(piece));
        hasher.update(piece);
        add_downloaded_bytes(piece.size());
    }
}

/// A file that a download is to make, once what is expected of it is known to be of a usable form.
struct Wanted {
    Path target;
    // The three views borrow the caller's strings, so a Wanted must not outlive the call that made
    // it.
    std::string_view rel;
    std::string_view url;
    std::string_view expected;
    std::optional<std::uint64_t> size;
    DigestKind kind;
};

// The form of the expected digest selects the hash. An absent size stands for the limit itself and
// so passes.
Result<Wanted> wanted(const Path& root, std::string_view rel, std::string_view url, std::string_view expected,
                      std::optional<std::uint64_t> size) {
    const auto kind = digest_kind(expected);
    if (!kind || size.value_or(FILE_LIMIT) > FILE_LIMIT) return fail("Neplatná velikost nebo hash");
    return Wanted{TRY(safe_join(root, rel)), rel, url, expected, size, *kind};
}

bool is_in_place(const Wanted& file) {
    return verified(file.target, file.expected, file.size);
}

/// The body, checked, in a temporary file beside the target that has yet to be flushed.
Result<PendingFile> fetch_verified(const HttpClient& client, const Wanted& wanted) {
    // Being beside the target keeps the later rename within one folder, so it never has to copy
    // between volumes.
    auto file = TRY(PendingFile::beside(wanted.target, ".corvela-part-"));
    HttpResponse response = TRY(get(client, wanted.url));
    // A stated size is also the cap on the body, so an oversized answer is cut off early. One that
    // is too short is left for digest_matches to find.
    const auto limit = wanted.size.value_or(FILE_LIMIT);
    const FileDigest received = TRY(stream_download(std::move(response), file, wanted.kind, limit));
    if (!digest_matches(received, wanted.expected, wanted.size))
        return fail(fmt::format("Nesouhlasí integrita souboru {}", wanted.rel));
    return file;
}

}  // namespace

// Only reads the fields; whether the SHA-1 has a usable form is checked later, by wanted.
Result<ArtifactEntry> read_artifact(const Json& entry, std::string_view missing_size) {
    std::string url = TRY(text(entry, "url"));
    std::string sha1 = TRY(text(entry, "sha1"));
    const std::uint64_t size = TRY(size_of(entry, missing_size));
    return ArtifactEntry{std::move(url), std::move(sha1), size};
}

// Checks the first address, before anything is sent. Redirects are up to the policy that the
// client was built with.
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
    Wanted file = TRY(wanted(root, rel, url, expected, size));
    // The inner TRY yields the checked temporary file, the outer one the result of giving it its
    // name.
    if (!is_in_place(file)) TRY(TRY(fetch_verified(client, file)).commit());
    return std::move(file.target);
}

Result<> download(FlushPool& pool, const HttpClient& client, const Path& root, std::string_view rel,
                  std::string_view url, std::string_view expected, std::optional<std::uint64_t> size,
                  std::string failure_prefix) {
    const Wanted file = TRY(wanted(root, rel, url, expected, size));
    // A file that is wanted twice is checked the second time against what the first left, once that has its name.
    if (pool.holds(file.target)) TRY(pool.drain());
    if (is_in_place(file)) return {};
    // Success here means only that the file was handed over. A failed flush or rename shows up
    // later, through the pool, so the file must not be relied on until the pool has finished.
    return pool.rename_after_flush(TRY(fetch_verified(client, file)), {}, std::move(failure_prefix));
}

// The entry supplies address, SHA-1 and size; the place on the disk is the caller's choice.
Result<Path> artifact(const HttpClient& client, const Path& root, std::string_view rel, const Json& entry) {
    const ArtifactEntry wanted = TRY(read_artifact(entry, "Chybí velikost"));
    return download(client, root, rel, wanted.url, wanted.sha1, wanted.size);
}

Result<> artifact(FlushPool& pool, const HttpClient& client, const Path& root, std::string_view rel,
                  const Json& entry) {
    const ArtifactEntry wanted = TRY(read_artifact(entry, "Chybí velikost"));
    return download(pool, client, root, rel, wanted.url, wanted.sha1, wanted.size);
}

}  // namespace corvela::installer
