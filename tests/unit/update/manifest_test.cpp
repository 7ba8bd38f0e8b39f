/*
 * Checks how versions are parsed and ordered, then how a manifest is turned into an announced
 * update. The manifest tests start from one valid document, and the failing cases each spoil a
 * single place in it. The ordering matters to both halves, since an update is announced only if
 * its version is above the running one.
 */
#include "shell/updater/manifest.hpp"

#include "helpers/matchers.hpp"
#include "shell/updater/version.hpp"
#include "support/json.hpp"

namespace corvela::updater {
namespace {

using testing::HasSubstr;

TEST(Version, OrdersByPrecedence) {
    // Numeric parts compare as numbers, so 9 comes before 54 and 2 before 10. A purely numeric
    // identifier ranks below one with letters, hence 10 before 1a, and a pre-release ranks below
    // its release.
    const std::vector<std::string_view> rising{
        "0.1.9",         "0.1.54",        "0.2.0",        "1.0.0-2",       "1.0.0-10",   "1.0.0-1a", "1.0.0-alpha",
        "1.0.0-alpha.1", "1.0.0-alpha.b", "1.0.0-beta.2", "1.0.0-beta.11", "1.0.0-rc-1", "1.0.0",    "10.0.0"};
    // Comparing every pair both ways, and each version with itself, also catches an order that is
    // not symmetric.
    for (std::size_t left = 0; left < rising.size(); ++left)
        for (std::size_t right = 0; right < rising.size(); ++right)
            EXPECT_TRUE((must(Version::parse(rising[left])) <=> must(Version::parse(rising[right]))) ==
                        (left <=> right))
                << rising[left] << " and " << rising[right];
    // Build metadata takes no part in the comparison, and its 01 is allowed although a pre-release
    // may not contain one.
    EXPECT_TRUE(must(Version::parse("1.0.0+build-7.01")) == must(Version::parse("1.0.0")));
}

TEST(Version, RefusesOtherForms) {
    for (const auto* text : {"", "1", "1.2", "1.2.3.4", "1..3", "v1.2.3", " 1.2.3", "01.2.3", "1.2.-3", "1.2.3-",
                             "1.2.3-01", "1.2.3-a..b", "1.2.3+", "1.2.3+a+b", "1.2.18446744073709551616"})
        EXPECT_THAT(Version::parse(text), FailsWith(HasSubstr("is not a semantic version"))) << text;
}

Json manifest() {
    // The entry "there" is deliberately no object, so a reader that examined other platforms would
    // stumble over it.
    return Json::parse(R"({"version": "1.10.0", "platforms": {
        "there": 7,
        "here": {"url": "https://hub.test/here.tar.gz", "signature": "c2ln"}}})");
}

TEST(UpdateManifest, AnnouncesOnlyANewerVersionWithThisPlatformsBundle) {
    // Compared as text, 1.10.0 would come before 1.9.0 and no update would be found.
    const auto update = must(announced_update(manifest().dump(), "here", "1.9.0"));
    ASSERT_TRUE(update);
    EXPECT_EQ(update->version, "1.10.0");
    EXPECT_EQ(update->archive.text, "https://hub.test/here.tar.gz");
    EXPECT_EQ(update->signature, "c2ln");
    for (const auto* running : {"1.10.0", "1.10.0+other", "2.0.0-alpha"})
        EXPECT_FALSE(must(announced_update(manifest().dump(), "here", running))) << running;
}

TEST(UpdateManifest, SaysWhatIsWrongWithIt) {
    const std::vector<std::tuple<std::string, Json, std::string>> cases{
        {"", Json::array(), "no \"version\""},
        {"/version", 2, "no \"version\""},
        {"/version", "latest", "not a semantic version"},
        {"/platforms", "here", "no bundle for here"},
        {"/platforms/here/url", "/here.tar.gz", "invalid address"},
        {"/platforms/here/signature", nullptr, "no \"signature\""},
    };
    for (const auto& [place, value, message] : cases) {
        Json broken = manifest();
        // An empty pointer means the whole document, so the first case replaces the manifest
        // itself with an array.
        broken[Json::json_pointer{place}] = value;
        EXPECT_THAT(announced_update(broken.dump(), "here", "1.0.0"), FailsWith(HasSubstr(message))) << place;
    }
    EXPECT_THAT(announced_update("<html>", "here", "1.0.0"), FailsWith(HasSubstr("not valid JSON")));
}

}  // namespace
}  // namespace corvela::updater
