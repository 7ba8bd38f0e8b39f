/*
 * Fetches the two documents of a release and offers the tests that tell whether they belong to it.
 * The version document passes through a file in the game folder, while the profile is returned
 * straight from the answer. A profile must lose its timestamps before it is compared with the
 * pinned digest.
 */
#include "installer/game/documents.hpp"

#include <fmt/format.h>

#include "installer/files/metadata.hpp"
#include "installer/net/download.hpp"
#include "installer/net/hosts.hpp"
#include "support/digest.hpp"

namespace corvela::installer {

Result<Json> fetch_version_document(const HttpClient& client, const Path& game, const GameRelease& release) {
    const auto& pins = release.pins().version_sha1;
    // The first pinned digest serves twice, as part of the address and as the checksum that the
    // download is given.
    const std::string sha1 = pins.empty() ? "" : pins.front();
    const std::string url =
        fmt::format("https://{}/v1/packages/{}/{}.json", GAME_METADATA_HOST, sha1, release.minecraft);
    TRY(download(client, game, release.version_document_path(), url, sha1));
    return local_json(game, release.version_document_path());
}

bool describes_release(const Json& version, const GameRelease& release) {
    // A member that is missing or has another type yields no value and so compares unequal, which
    // makes the answer false.
    return as_text(member(version, "id")) == release.minecraft &&
           as_unsigned(member(version, "javaVersion", "majorVersion")) == release.java_major;
}

Result<Json> fetch_fabric_profile(const HttpClient& client, const GameRelease& release) {
    return json(client, fmt::format("https://{}/v2/versions/loader/{}/{}/profile/json", FABRIC_METADATA_HOST,
                                    release.minecraft, release.fabric));
}

Result<bool> is_profile_of(const Json& profile, const GameRelease& release) {
    // A different id answers false at once, so "inheritsFrom" is then neither read nor required.
    if (TRY(text(profile, "id")) != release.profile_id()) return false;
    return TRY(text(profile, "inheritsFrom")) == release.minecraft;
}

void remove_timestamps(Json& profile) {
    profile.erase("time");
    profile.erase("releaseTime");
}

bool is_pinned_profile(const Json& profile, const GameRelease& release) {
    // Hashing the re-serialised text makes the served whitespace irrelevant, but any change to a
    // name or value alters the digest.
    return hex_digest(DigestKind::Sha256, compact_json(profile)) == release.pins().fabric_profile_sha256;
}

}  // namespace corvela::installer
