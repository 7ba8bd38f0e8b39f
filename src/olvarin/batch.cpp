#include "olvarin/batch.hpp"

#include <fmt/format.h>

#include "installer/files/metadata.hpp"
#include "installer/jobs/progress.hpp"
#include "installer/net/download.hpp"
#include "olvarin/worker_pool.hpp"

namespace corvela::installer::olvarin {

Result<FileDownload> FileDownload::artifact(std::string rel, const Json& entry) {
    std::string url = TRY(text(entry, "url"));
    std::string sha1 = TRY(text(entry, "sha1"));
    const std::uint64_t size = TRY(size_of(entry, "Download size missing"));
    return FileDownload{std::move(rel), std::move(url), std::move(sha1), size};
}

Result<Path> FileDownload::fetch(const HttpClient& client, const Path& root) const {
    const auto attempt = [&] { return download(client, root, rel, url, digest, size); };
    auto path = attempt();
    if (!path) path = attempt();
    if (!path) return fail(fmt::format("{} · {}", rel, path.error()));
    return path;
}

Result<> batch(const HttpClient& client, const Path& root, std::string_view label,
               std::span<const FileDownload> files) {
    phase(label, files.size());
    return run_workers(files.size(), [&](std::size_t index) -> Result<> {
        TRY(files[index].fetch(client, root));
        step();
        return {};
    });
}

}  // namespace corvela::installer::olvarin
