/*
 * Picks one profile from the Minecraft Launcher's own list and turns it into a launch plan. Every
 * profile passes through as_candidate, which tests its name, version, game folder and world map,
 * and choose then has to arrive at exactly one. The caller hands the resulting folders to
 * build_olvarin_plan, which adds the path of the launcher's Java and leaves the verification to
 * build_verified_plan.
 */
#include "olvarin/launcher_profile.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "installer/files/metadata.hpp"
#include "installer/files/safe_join.hpp"
#include "installer/files/verified.hpp"
#include "installer/modpack/validation.hpp"
#include "installer/plan/verification.hpp"
#include "olvarin/java_runtime.hpp"
#include "support/environment.hpp"
#include "support/file_system.hpp"

namespace corvela::installer {
namespace {

constexpr std::string_view NAME_PREFIX = "CORVELA";
constexpr std::string_view PREFERRED_NAME = "CORVELA – modovaný svět 26.3";
constexpr std::string_view WORLD_MAP = "corvela-world-map-0.1.5.jar";

struct Candidate {
    std::string name;
    Path game_folder;
};

Result<Path> launcher_folder() {
    const Path home = TRY(or_fail(environment_variable("HOME"), "Chybí domovská složka"));
    // The canonical form matters to below, which compares paths as they are written. A gameDir
    // that reaches this folder through a symbolic link does not match.
    return canonical_path(home / "Library/Application Support/minecraft");
}

/// `path` if it spells out `folder` and goes on safely below it. Nothing is resolved.
std::optional<Path> below(const Path& folder, const Path& path) {
    // Compares whole path components, not characters. For the folder /a/b, the path /a/b/c leaves
    // "c" as the rest, while /a/bc differs at its second name and gives nothing.
    auto [unmatched, part] = std::ranges::mismatch(folder, path);
    if (unmatched != folder.end()) return std::nullopt;
    Path rest;
    for (; part != path.end(); ++part)
        if (!part->empty()) rest /= *part;  // the empty part is a slash at the end
    return or_none(safe_join(folder, rest.native()));
}

bool has_world_map(const Path& game_folder) {
    // A path that safe_join refuses counts as a missing map. The jar must also match its pinned
    // digest, so the file name alone is not enough.
    const auto jar = safe_join(game_folder, fmt::format("mods/{}", WORLD_MAP));
    return jar && verified(*jar, pinned_jar_digest(WORLD_MAP));
}

// Nothing means that the profile is not meant or not usable, and it is skipped without an error.
// The tests on the profile's text come first, so a jar is verified only for a profile that has
// passed them.
std::optional<Candidate> as_candidate(const Path& launcher, const Json& profile) {
    const std::string_view name = as_text(member(profile, "name")).value_or("");
    if (!name.starts_with(NAME_PREFIX)) return std::nullopt;
    if (as_text(member(profile, "lastVersionId")) != OLVARIN_RELEASE.profile_id()) return std::nullopt;
    const auto game_folder = below(launcher, as_text(member(profile, "gameDir")).value_or(""));
    if (!game_folder || !has_world_map(*game_folder)) return std::nullopt;
    return Candidate{std::string{name}, *game_folder};
}

// A single candidate is taken whatever follows the prefix in its name. The preferred name decides
// only between several: of two, the one that bears it wins, but if both or neither do, 2 or 0
// remain and the choice fails.
Result<Candidate> choose(std::vector<Candidate> candidates) {
    if (candidates.empty()) return fail("Chybí připravený profil CORVELA 26.3 s ověřenou mapou.");
    if (candidates.size() > 1)
        std::erase_if(candidates, [](const Candidate& candidate) { return candidate.name != PREFERRED_NAME; });
    if (candidates.size() != 1)
        return fail(fmt::format("Nalezeno více profilů. Pojmenuj produkční profil {}.", PREFERRED_NAME));
    return candidates.front();
}

}  // namespace

Result<OlvarinProfile> olvarin_profile() {
    Path launcher = TRY(launcher_folder());
    const Json document = TRY(local_json(launcher, "launcher_profiles.json"));
    const Json& profiles = member(document, "profiles");
    if (!profiles.is_object()) return fail("Chybí profily Minecraftu");

    std::vector<Candidate> candidates;
    for (const Json& profile : profiles)
        if (auto candidate = as_candidate(launcher, profile)) candidates.push_back(*std::move(candidate));
    Candidate chosen = TRY(choose(std::move(candidates)));
    return OlvarinProfile{std::move(launcher), std::move(chosen.game_folder)};
}

Result<LaunchPlan> build_olvarin_plan(const Path& root, OlvarinProfile profile) {
    // The component's name appears twice in the path, hence the numbered arguments:
    // runtime/java-runtime-epsilon/mac-os-arm64/java-runtime-epsilon/jre.bundle/Contents/Home.
    const std::string runtime = fmt::format("runtime/{0}/{1}/{0}/{2}", olvarin::JAVA_COMPONENT, olvarin::JAVA_PLATFORM,
                                            olvarin::JAVA_HOME_FOLDER);
    const Path java_home = TRY(safe_join(profile.launcher_folder, runtime));
    return build_verified_plan(root, std::move(profile.game_folder), profile.launcher_folder, java_home,
                               OLVARIN_RELEASE);
}

}  // namespace corvela::installer
