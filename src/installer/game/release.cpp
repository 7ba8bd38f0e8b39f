/*
 * Derives the names of a release's files from its versions and looks up its pins in the settings.
 */
#include "installer/game/release.hpp"

#include <fmt/format.h>

namespace corvela::installer {

const config::ReleasePins& GameRelease::pins() const {
    // The member pointer picks the release's own set of pins out of the settings at the time of
    // the call.
    return config::settings().pins.*pinned;
}

std::string GameRelease::profile_id() const {
    return fmt::format("fabric-loader-{}-{}", fabric, minecraft);
}

std::string GameRelease::version_document_path() const {
    return version_file(minecraft, "json");
}

std::string GameRelease::client_path() const {
    return version_file(minecraft, "jar");
}

std::string GameRelease::profile_path() const {
    return version_file(profile_id(), "json");
}

std::string version_file(std::string_view id, std::string_view extension) {
    // The id is used twice: "1.21.1" and "jar" give "versions/1.21.1/1.21.1.jar".
    return fmt::format("versions/{0}/{0}.{1}", id, extension);
}

}  // namespace corvela::installer
