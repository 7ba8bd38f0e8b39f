#pragma once

#include "installer/game/release.hpp"
#include "support/file.hpp"
#include "support/http/client.hpp"
#include "support/json.hpp"

/// The two documents that describe a release: the game's version document and the Fabric profile.
namespace corvela::installer {

/// Downloads the pinned version document into the game folder, unless it is there, and reads it.
Result<Json> fetch_version_document(const HttpClient& client, const Path& game, const GameRelease& release);

/// Whether a version document has the release's id and Java major version.
bool describes_release(const Json& version, const GameRelease& release);

/// The profile as Fabric serves it, unchecked.
Result<Json> fetch_fabric_profile(const HttpClient& client, const GameRelease& release);

/// Whether a profile has the release's id and inherits from its game version. Either member missing is a failure.
Result<bool> is_profile_of(const Json& profile, const GameRelease& release);

/// Removes the two members that change with every answer. `profile` must be an object.
void remove_timestamps(Json& profile);

/// Whether the compact text of a profile without its timestamps has the release's pinned digest.
bool is_pinned_profile(const Json& profile, const GameRelease& release);

}  // namespace corvela::installer
