#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "support/file.hpp"
#include "support/flush_pool.hpp"
#include "support/http/client.hpp"
#include "support/json.hpp"

namespace corvela::installer {

/// Requests an address on the allow-list. A 4xx or 5xx status fails.
Result<HttpResponse> get(const HttpClient& client, std::string_view url);

/// The whole body of an answer, which may be at most `limit` bytes long.
Result<std::string> read_small(HttpResponse response, std::uint64_t limit);
Result<std::string> read_small(const HttpClient& client, std::string_view url, std::uint64_t limit);

Result<Json> json(const HttpClient& client, std::string_view url);

/// Makes `rel` below `root` a file with the expected SHA-1 or SHA-256, fetching it unless it is there already.
/// Nothing takes that name before it has verified and been flushed.
Result<Path> download(const HttpClient& client, const Path& root, std::string_view rel, std::string_view url,
                      std::string_view expected, std::optional<std::uint64_t> size = std::nullopt);

/// `download`, except that the file takes its name in `pool`, after its flush and after every file that was handed to
/// `pool` before it. Should its flush or rename fail, the failure reads `failure_prefix` and the system's text.
Result<> download(FlushPool& pool, const HttpClient& client, const Path& root, std::string_view rel,
                  std::string_view url, std::string_view expected, std::optional<std::uint64_t> size,
                  std::string failure_prefix = {});

/// A vendor's download entry: {"url", "sha1", "size"}.
struct ArtifactEntry {
    std::string url;
    std::string sha1;
    std::uint64_t size;
};

/// `missing_size` is the message for an entry without a non-negative integer "size".
Result<ArtifactEntry> read_artifact(const Json& entry, std::string_view missing_size);

/// `download` for a vendor's download entry.
Result<Path> artifact(const HttpClient& client, const Path& root, std::string_view rel, const Json& entry);
Result<> artifact(FlushPool& pool, const HttpClient& client, const Path& root, std::string_view rel, const Json& entry);

}  // namespace corvela::installer
