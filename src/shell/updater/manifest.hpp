#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "support/url.hpp"

namespace corvela::updater {

/// What the manifest announces for one platform. None of it can be trusted until the archive has verified.
struct Update {
    std::string version;
    Url archive;
    /// The base64 of a whole ".minisig" file.
    std::string signature;
};

/// The manifest's update for `platform`, or nothing unless it is newer than `running_version`.
Result<std::optional<Update>> announced_update(std::string_view manifest, std::string_view platform,
                                               std::string_view running_version);

}  // namespace corvela::updater
