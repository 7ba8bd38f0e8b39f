/*
 * Builds the class path from libraries and jars that must already be on the disk, and fails on one
 * that is absent or does not match its digest. Entries keep the order in which the add calls bring
 * them, and joined turns them into one text. A failed call keeps what it had added before, so the
 * object should then be dropped.
 */
#include "installer/plan/class_path.hpp"

#include <algorithm>

#include "installer/files/metadata.hpp"
#include "installer/files/safe_join.hpp"
#include "installer/files/verified.hpp"
#include "installer/game/libraries.hpp"
#include "installer/game/rules.hpp"
#include "support/file_system.hpp"

namespace corvela::installer {
namespace {

/// The profile is pinned, and so are its digests. The libraries that it lists without one have pins of their own.
Result<std::string> fabric_digest(const Json& library, std::string_view name) {
    // The presence of "sha256" alone picks the field. If the picked field cannot be read as text,
    // the pin is next, not the other field.
    if (auto own = text(library, library.contains("sha256") ? "sha256" : "sha1")) return own;
    std::string pinned = pinned_library_digest(name);
    if (pinned.empty()) return fail("Chybí kontrolní součet knihovny Fabric");
    return pinned;
}

}  // namespace

Result<> ClassPath::add_fabric_libraries(const Json& profile) {
    for (const Json& library : TRY(list(profile, "libraries")))
        if (TRY(rules(library, macos_))) TRY(add_fabric_library(library));
    return {};
}

Result<> ClassPath::add_game_libraries(const Json& version) {
    for (const Json& library : TRY(list(version, "libraries")))
        if (TRY(rules(library, macos_))) TRY(add_game_library(library));
    // Known only after the whole list: each library may be fine by itself while the natives were
    // all for Intel or excluded by rules.
    if (arm64_native_jars_ == 0) return fail("Chybí nativní knihovny ARM64");
    return {};
}

Result<> ClassPath::add_client(const Json& version, const GameRelease& release) {
    const Json& entry = *TRY(required(version, {"downloads", "client"}, "Chybí klient"));
    auto jar = local_artifact(root_, release.client_path(), entry);
    // The official launcher keeps the jar under the profile's id.
    if (!jar && release == OLVARIN_RELEASE)
        jar = local_artifact(root_, version_file(release.profile_id(), "jar"), entry);
    // Both places are held to the same download entry. If neither has a good jar, the error is
    // that of the last place tried.
    entries_.push_back(TRY(std::move(jar)));
    return {};
}

Result<std::string> ClassPath::joined() const {
    std::string joined;
    for (const Path& entry : entries_) {
        // Java would read "/a:b/x.jar" as the two entries "/a" and "b/x.jar", and there is no way
        // to escape the colon.
        if (entry.native().contains(':')) return fail("A class path entry contains the separator \":\"");
        if (!joined.empty()) joined += ':';
        joined += entry.native();
    }
    return joined;
}

Result<> ClassPath::add_fabric_library(const Json& library) {
    const std::string name = TRY(text(library, "name"));
    const std::string rel = library_path(TRY(coordinate(name)));
    Path jar = TRY(safe_join(root_, rel));
    // Tested apart from the digest so that an absent library and a damaged one give different
    // messages.
    if (!is_file(jar)) return fail("Chybí Fabric knihovna: " + rel);
    const std::string digest = TRY(fabric_digest(library, name));
    if (!verified(jar, digest, as_unsigned(member(library, "size")))) return fail("Neplatná Fabric knihovna: " + rel);
    add_once(std::move(jar));
    return {};
}

Result<> ClassPath::add_game_library(const Json& library) {
    if (const Json* entry = find_member(library, {"downloads", "artifact"})) {
        const std::string path = TRY(text(*entry, "path"));
        // An Intel library is skipped without an error and without being looked for on the disk,
        // since it may never have been installed.
        if (is_intel_native(path)) return {};
        add_once(TRY(local_artifact(root_, library_path(path), *entry)));
        if (path.ends_with("-natives-macos-arm64.jar")) ++arm64_native_jars_;
    }
    // Such entries name archives that must be unpacked before the game starts, which a class path
    // cannot do.
    if (find_member(library, {"natives", "osx"}) != nullptr)
        return fail("Tento profil vyžaduje samostatnou extrakci nativních knihoven");
    return {};
}

// Java takes a class from the first entry that has it, so a repeated jar keeps its earlier place
// and the order of the add calls matters.
void ClassPath::add_once(Path jar) {
    if (std::ranges::find(entries_, jar) == entries_.end()) entries_.push_back(std::move(jar));
}

}  // namespace corvela::installer
