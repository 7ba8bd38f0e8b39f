#pragma once

#include <optional>
#include <string>

#include "shell/updater/manifest.hpp"
#include "shell/updater/staged_archive.hpp"
#include "support/http/client.hpp"

namespace corvela::updater {

/// Finds and fetches newer builds of the hub, by this build's update settings. It speaks HTTPS only.
class Updater {
public:
    /// `timeout` bounds each request as a whole.
    static Result<Updater> make(Milliseconds timeout);

    /// The update that the endpoint announces, if it is newer than the running version.
    Result<std::optional<Update>> check() const;

    /// The update's archive, received into a new folder in `staging`, once it has verified against the built-in key as
    /// the version that was announced.
    Result<StagedArchive> download_verified(const Update& update, const Path& staging) const;

private:
    Updater(Url endpoint, HttpOptions options) : endpoint_{std::move(endpoint)}, client_{std::move(options)} {}

    Result<HttpResponse> get(const Url& url, std::string_view media_type) const;

    Url endpoint_;
    HttpClient client_;
};

}  // namespace corvela::updater
