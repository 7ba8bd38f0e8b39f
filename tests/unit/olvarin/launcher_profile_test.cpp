/*
 * Checks how the game folder is chosen from the Minecraft launcher's profiles. The fixture points
 * HOME at a temporary folder, writes world maps and a profile list there and lets
 * `olvarin_profile` read them. A profile is a candidate only if its name, version, folder and map
 * all fit; the preferred name decides between several.
 */
#include "olvarin/launcher_profile.hpp"

#include <sys/stat.h>

#include "helpers/environment.hpp"
#include "helpers/settings.hpp"
#include "helpers/temp_folder.hpp"
#include "support/digest.hpp"
#include "support/json.hpp"

namespace corvela::installer {
namespace {

const std::string WORLD_MAP = "corvela-world-map-0.1.5.jar";
const std::string PREFERRED = "CORVELA – modovaný svět 26.3";
const std::string NO_PROFILE = "Chybí připravený profil CORVELA 26.3 s ověřenou mapou.";

class LauncherProfile : public testing::Test {
protected:
    // Pins the digest of the text "map", so `profile` makes a verified map by default and a
    // damaged one when given another text.
    LauncherProfile() { settings->pins.own_jars[WORLD_MAP] = hex_digest(DigestKind::Sha256, "map"); }

    /// A profile whose game folder, given from the launcher's, holds a world map.
    Json profile(const std::string& name, const std::string& folder, std::string_view map = "map") const {
        // An absolute `folder` replaces the launcher's path instead of extending it, which one
        // test uses to get outside.
        home.write(launcher / folder / "mods" / WORLD_MAP, map);
        return {{"name", name}, {"lastVersionId", "fabric-loader-0.20.1-26.3"}, {"gameDir", launcher / folder}};
    }

    /// The chosen game folder, from the launcher's.
    Result<Path> chosen_of(const std::vector<Json>& profiles) const {
        Json by_id = Json::object();
        // The current size serves as the key, "0", "1" and so on, so the same profile given twice
        // makes two entries.
        for (const auto& each : profiles) by_id.emplace(std::to_string(by_id.size()), each);
        home.write(launcher / "launcher_profiles.json", compact_json(Json{{"profiles", by_id}}));
        return TRY(olvarin_profile()).game_folder.lexically_relative(launcher);
    }

    // Must stay first: `home_variable` and `launcher` are initialised from it, and members are
    // built in the order of declaration.
    TempFolder home;
    ScopedVariable home_variable{"HOME", home.path()};
    TestSettings settings;
    Path launcher = home / "Library/Application Support/minecraft";
};

TEST_F(LauncherProfile, TakesTheOnlyCandidateOrTheOnlyOneWithThePreferredName) {
    const Json plain = profile("CORVELA", "a/b/");
    const Json preferred = profile(PREFERRED, "c");
    // The number is no profile and the map in "d" does not match its pin, so the preferred name
    // does not help and "a/b" is the only candidate.
    EXPECT_THAT(chosen_of({Json(7), plain, profile(PREFERRED, "d", "damaged")}), Gives("a/b"));
    EXPECT_THAT(chosen_of({plain, preferred, plain}), Gives("c"));

    const std::string ambiguous = "Nalezeno více profilů. Pojmenuj produkční profil CORVELA – modovaný svět 26.3.";
    EXPECT_THAT(chosen_of({plain, plain}), FailsWith(ambiguous));
    // The preferred name settles nothing when two candidates bear it.
    EXPECT_THAT(chosen_of({preferred, plain, preferred}), FailsWith(ambiguous));
}

TEST_F(LauncherProfile, PassesOverProfilesThatAreForeignOrLeaveTheLaunchersFolder) {
    // Starts from a profile that would be accepted and changes one member, so that member alone
    // explains the refusal.
    const auto changed = [&](const char* key, const Json& value) {
        Json edited = profile("CORVELA", "game");
        edited[key] = value;
        return edited;
    };
    must(create_folders(launcher));
    // The alias and the link lead to places within the launcher's folder, yet paths through them
    // are not accepted.
    std::filesystem::create_symlink(launcher, home / "alias");
    std::filesystem::create_symlink("game", launcher / "link");
    for (const Json& each :
         {changed("name", "corvela"), changed("lastVersionId", "26.3"), changed("gameDir", nullptr),
          changed("gameDir", "game"), changed("gameDir", home / "alias/game"), changed("gameDir", launcher / "link"),
          changed("gameDir", launcher / "game/../game"), changed("gameDir", launcher / "no-map"),
          profile("CORVELA", ""), profile("CORVELA", "../outside"), profile("CORVELA", launcher.string() + "2/game")})
        EXPECT_THAT(chosen_of({each}), FailsWith(NO_PROFILE)) << each;
}

TEST_F(LauncherProfile, ABuildWithoutThePinFindsNone) {
    // Without a digest to compare with, no map can be verified and an otherwise fitting profile is
    // passed over.
    settings->pins.own_jars.clear();
    EXPECT_THAT(chosen_of({profile("CORVELA", "game")}), FailsWith(NO_PROFILE));
}

TEST_F(LauncherProfile, SaysWhatIsMissing) {
    EXPECT_THAT(olvarin_profile(), FailsWith("No such file or directory"));
    home.write(launcher / "launcher_profiles.json", R"({"profiles":[]})");
    EXPECT_THAT(olvarin_profile(), FailsWith("Chybí profily Minecraftu"));
    // `mkfifo` fails where the name already exists, so the file has to go first.
    must(remove_file(launcher / "launcher_profiles.json"));
    must(os_result(mkfifo((launcher / "launcher_profiles.json").c_str(), 0600)));  // opening it would wait
    EXPECT_THAT(olvarin_profile(), FailsWith(testing::AllOf(testing::StartsWith("launcher_profiles.json: "),
                                                            testing::EndsWith("is not a regular file"))));
    const ScopedVariable unset{"HOME", std::nullopt};
    EXPECT_THAT(olvarin_profile(), FailsWith("Chybí domovská složka"));
}

}  // namespace
}  // namespace corvela::installer
