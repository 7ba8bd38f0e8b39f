#include "shell/updater/updater.hpp"

#include <fmt/format.h>

#include "config/application.hpp"
#include "config/settings.hpp"
#include "platform/network.hpp"
#include "platform/update.hpp"
#include "shell/updater/minisign.hpp"
#include "support/text.hpp"
#include "support/units.hpp"

namespace corvela::updater {
namespace {

constexpr std::uint64_t MANIFEST_LIMIT = MIB;
constexpr std::uint64_t ARCHIVE_LIMIT = 256 * MIB;
constexpr std::size_t REDIRECT_LIMIT = 10;
constexpr int NO_CONTENT = 204;
constexpr std::string_view VERSION_FIELD = "version:";

Result<> require_https(const Url& url) {
    if (url.scheme != "https") return fail("Updates are fetched over HTTPS only.");
    return {};
}

Result<> redirect_policy(const Url& target, std::size_t requested) {
    if (requested > REDIRECT_LIMIT) return fail("The update server redirects too often.");
    return require_https(target);
}

/// The manifest is not signed. Without this check, whoever serves it could pass an old, signed build off as new.
Result<> require_signed_version(std::string_view trusted_comment, std::string_view announced) {
    for (const std::string_view field : split(trusted_comment, '\t')) {
        if (!field.starts_with(VERSION_FIELD)) continue;
        const std::string_view version = field.substr(VERSION_FIELD.size());
        if (version == announced) return {};
        return fail(fmt::format("The update was signed as version {}, not {}.", version, announced));
    }
    return fail("The update's signature states no version.");
}

/// A legacy signature covers the bytes themselves, so only for one of those is the archive read back whole.
Result<std::string> verified_comment(StagedArchive& archive, std::string_view signature) {
    const std::string& key = config::settings().update.pubkey;
    if (is_prehashed_signature(signature)) return verify_minisign_prehashed(archive.blake2b(), signature, key);
    const std::string bytes = TRY(archive.read_back());
    return verify_minisign(bytes, signature, key);
}

}  // namespace

Result<Updater> Updater::make(Milliseconds timeout) {
    const config::BuildSettings& settings = config::settings();
    Url endpoint = TRY(or_fail(Url::parse(settings.update.endpoint), "This build has no valid address for updates."));
    TRY(require_https(endpoint));
    HttpOptions options{
        .timeout = timeout,
        .user_agent = "corvela-hub-updater/" + config::application().version,
        .proxy = platform::system_proxy(),
        .redirects = redirect_policy,
        .detour = settings.detour,
    };
    TRY(platform::trust_system_store(options));
    return Updater{std::move(endpoint), std::move(options)};
}

Result<std::optional<Update>> Updater::check() const {
    HttpResponse response = TRY(get(endpoint_, "application/json"));
    if (response.status() == NO_CONTENT) return std::nullopt;
    const std::string manifest = TRY(response.read_whole(MANIFEST_LIMIT, "The update manifest is too large."));
    return announced_update(manifest, platform::update_key(), config::application().version);
}

Result<StagedArchive> Updater::download_verified(const Update& update, const Path& staging) const {
    TRY(require_https(update.archive));
    HttpResponse response = TRY(get(update.archive, "application/octet-stream"));
    StagedArchive archive = TRY(StagedArchive::create(staging));
    while (true) {
        const std::string_view piece = TRY(response.read());
        if (piece.empty()) break;
        TRY(archive.append(piece, ARCHIVE_LIMIT, "The update is too large."));
    }
    archive.finish();
    const std::string comment = TRY(verified_comment(archive, update.signature));
    TRY(require_signed_version(comment, update.version));
    return archive;
}

Result<HttpResponse> Updater::get(const Url& url, std::string_view media_type) const {
    HttpResponse response = TRY(client_.send({.url = url, .headers = {fmt::format("Accept: {}", media_type)}}));
    if (!response.is_success()) return fail(fmt::format("The update server answered {}.", response.status_text()));
    return response;
}

}  // namespace corvela::updater
