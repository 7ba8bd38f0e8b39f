/*
 * Checks the two preparations made in the game folder before a quick start: one edits
 * "options.txt", the other a mod's JSON settings. `rewritten` runs a preparation on a fresh folder
 * and tells a replaced file from one left alone, so the tests can ask for no needless write as
 * well as for the right bytes.
 */
#include "olvarin/quick_play.hpp"

#include <sys/stat.h>

#include "helpers/temp_folder.hpp"
#include "support/units.hpp"

namespace corvela::installer::olvarin {
namespace {

constexpr auto OPTIONS = "options.txt";
constexpr auto MOD_SETTINGS = "config/wover/client.json";

/// What a preparation has written over `before`; nothing when it has left the file alone.
Result<std::optional<std::string>> rewritten(Result<> (*prepare)(const Path&), const char* name,
                                             std::optional<std::string_view> before) {
    const TempFolder game;
    // Gives the file a second name. Replacing the file leaves "original" on the old one, so the
    // two names stop being equivalent even if the new bytes are the same.
    if (before) std::filesystem::create_hard_link(game.write(name, *before), game / "original");
    const auto prepared = prepare(game.path());
    // `before` is asked first because without it there is no "original" to compare with.
    const bool untouched = before && std::filesystem::equivalent(game / name, game / "original");
    // A failure must not have replaced the file; if it has, another message takes the place of the
    // real error, and the caller's check fails.
    if (!prepared) return fail(untouched ? prepared.error() : "The file was replaced in spite of a failure");
    if (untouched) return std::nullopt;
    return game.read(name);
}

auto options_after(std::optional<std::string_view> before) {
    return rewritten(prepare_quick_play_options, OPTIONS, before);
}

auto mod_settings_after(std::optional<std::string_view> before) {
    return rewritten(prepare_quick_play_mod_settings, MOD_SETTINGS, before);
}

TEST(QuickPlay, SwitchesOnboardingOffAndKeepsEveryOtherByte) {
    EXPECT_THAT(options_after(std::nullopt), Gives("onboardAccessibility:false\n"));
    // Both matching lines change, while the "\r\n", the blank line and the missing newline at the
    // end stay as they were.
    EXPECT_THAT(options_after("lang:cs_cz\nonboardAccessibility:true\r\n\nonboardAccessibility:true\nfov:0.5"),
                Gives("lang:cs_cz\nonboardAccessibility:false\r\n\nonboardAccessibility:false\nfov:0.5"));
    EXPECT_THAT(options_after("onboardAccessibility:true"), Gives("onboardAccessibility:false"));
    // A line counts only when it matches exactly. A space before or after it, or a "\r" with no
    // "\n" behind it, leaves the file alone.
    for (const auto* kept : {"", "lang:cs_cz\n", "onboardAccessibility:false\n", " onboardAccessibility:true\n",
                             "onboardAccessibility:true \n", "onboardAccessibility:true\r"})
        EXPECT_THAT(options_after(kept), Gives(std::nullopt)) << kept;
    // The byte 0xff is not valid UTF-8. The file is refused as a whole, although its first line
    // could have been changed.
    EXPECT_THAT(options_after("onboardAccessibility:true\n\xff"), FailsWith(os_failure(EILSEQ).error()));
}

TEST(QuickPlay, MarksTheWelcomeScreenAsSeenAndKeepsOtherSettings) {
    // The result is indented by two spaces with its keys sorted, so "z" moves to the end; "ž" is
    // written as it is, not escaped.
    EXPECT_THAT(mod_settings_after(R"({"z":0.1,"general":{"check_for_new_versions":true,"a":"ž"}})"), Gives(R"({
  "general": {
    "a": "ž",
    "check_for_new_versions": false
  },
  "internal": {
    "did_present_welcome_screen": true
  },
  "z": 0.1
})"));
    EXPECT_EQ(mod_settings_after(std::nullopt), mod_settings_after("{}"));
    // The welcome screen is already marked, so the file is left alone and a "general" that is no
    // object does not matter. Without that mark such a section is an error, as the next test
    // shows.
    EXPECT_THAT(mod_settings_after(R"({"general":1,"internal":{"did_present_welcome_screen":true}})"),
                Gives(std::nullopt));
}

TEST(QuickPlay, LeavesModSettingsThatItDoesNotUnderstand) {
    EXPECT_THAT(mod_settings_after(""), FailsWith(testing::HasSubstr("parse error")));
    EXPECT_THAT(mod_settings_after("[]"), FailsWith("Invalid WorldWeaver client config"));
    for (const auto* settings : {R"({"internal":"x"})", R"({"general":null})"})
        EXPECT_THAT(mod_settings_after(settings), FailsWith("Invalid WorldWeaver client config section"));
}

TEST(QuickPlay, RefusesAGameFileThatIsNoSmallRegularFileAndLeavesIt) {
    using testing::HasSubstr;
    const std::vector<std::pair<const char*, Result<> (*)(const Path&)>> files{
        {OPTIONS, prepare_quick_play_options},
        {MOD_SETTINGS, prepare_quick_play_mod_settings},
    };
    for (const auto& [name, prepare] : files) {
        const TempFolder game;
        // Still valid JSON, two bytes over one MiB, so the size alone is the reason for refusal.
        game.write(name, "{}" + std::string(MIB, ' '));
        EXPECT_THAT(prepare(game.path()), FailsWith(HasSubstr("is too large"))) << name;
        EXPECT_EQ(game.read(name).size(), MIB + 2);

        must(remove_file(game / name));
        must(os_result(mkfifo((game / name).c_str(), 0600)));  // opening it would wait for a writer
        EXPECT_THAT(prepare(game.path()), FailsWith(HasSubstr("is not a regular file"))) << name;
        // The pipe must still be there and not have given way to a new regular file.
        EXPECT_EQ(inspect(game / name).value().kind, EntryKind::Other);
    }
}

}  // namespace
}  // namespace corvela::installer::olvarin
