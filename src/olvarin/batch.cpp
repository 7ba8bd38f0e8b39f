#include "olvarin/batch.hpp"

#include <fmt/format.h>

#include "installer/jobs/progress.hpp"
#include "installer/net/download.hpp"
#include "olvarin/worker_pool.hpp"

namespace corvela::installer::olvarin {

Result<FileDownload> FileDownload::artifact(std::string rel, const Json& entry) {
    ArtifactEntry read = TRY(read_artifact(entry, "Download size missing"));
    return FileDownload{std::move(rel), std::move(read.url), std::move(read.sha1), read.size};
}

Result<> FileDownload::fetch(FlushPool& pool, const HttpClient& client, const Path& root) const {
    const auto attempt = [&] {
        return download(pool, client, root, rel, url, digest, size, fmt::format("{} · ", rel));
    };
    auto fetched = attempt();
    if (!fetched && !pool.has_failed()) fetched = attempt();
    if (fetched) return {};
    if (pool.has_failed()) return pool.drain();  // the failure of a flush, which names its own file
    return fail(fmt::format("{} · {}", rel, fetched.error()));
}

// A worker goes on to its next file while the last ones are flushed; a step counts once its file has its name.
Result<> batch(const HttpClient& client, const Path& root, std::string_view label,
               std::span<const FileDownload> files) {
    phase(label, files.size());
    if (files.empty()) return {};
    FlushPool pool = TRY(FlushPool::start());
    return pool.finish(run_workers(files.size(), [&](std::size_t index) -> Result<> {
        TRY(files[index].fetch(pool, client, root));
        return pool.then(step);
    }));
}

}  // namespace corvela::installer::olvarin
