#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "support/file.hpp"
#include "support/flush_pool.hpp"
#include "support/http/client.hpp"

namespace corvela::installer::olvarin {

/// One file to fetch into a folder.
struct FileDownload {
    std::string rel;
    std::string url;
    /// SHA-1 or SHA-256, told apart by their length.
    std::string digest;
    std::optional<std::uint64_t> size;

    /// From a vendor's download entry: {"url", "sha1", "size"}.
    static Result<FileDownload> artifact(std::string rel, const nlohmann::json& entry);

    /// A verified download that is tried twice, and named in `pool` after its flush. A failure names the file.
    Result<> fetch(FlushPool& pool, const HttpClient& client, const Path& root) const;
};

/// Fetches the files side by side, as one phase of the install's progress.
Result<> batch(const HttpClient& client, const Path& root, std::string_view label, std::span<const FileDownload> files);

}  // namespace corvela::installer::olvarin
