#include "shell/updater/manifest.hpp"

#include <fmt/format.h>

#include "shell/updater/version.hpp"
#include "support/json.hpp"

namespace corvela::updater {
namespace {

Result<std::string> required_text(const Json& record, std::string_view key) {
    const auto text = as_text(member(record, key));
    if (!text) return fail(fmt::format("The update manifest has no \"{}\".", key));
    return std::string{*text};
}

Result<Update> read_manifest(std::string_view text, std::string_view platform) {
    const Json manifest = TRY(or_fail(parse_json(text), "The update manifest is not valid JSON."));
    std::string version = TRY(required_text(manifest, "version"));
    const Json& bundle = member(manifest, "platforms", platform);
    if (!bundle.is_object()) return fail(fmt::format("The update manifest has no bundle for {}.", platform));

    const std::string address = TRY(required_text(bundle, "url"));
    Url archive = TRY(or_fail(Url::parse(address), "The update manifest gives an invalid address."));
    std::string signature = TRY(required_text(bundle, "signature"));
    return Update{std::move(version), std::move(archive), std::move(signature)};
}

}  // namespace

Result<std::optional<Update>> announced_update(std::string_view manifest, std::string_view platform,
                                               std::string_view running_version) {
    Update update = TRY(read_manifest(manifest, platform));
    const Version announced = TRY(Version::parse(update.version));
    const Version running = TRY(Version::parse(running_version));
    if (announced <= running) return std::nullopt;
    return update;
}

}  // namespace corvela::updater
