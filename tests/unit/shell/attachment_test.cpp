/*
 * Checks how save_attachment turns a suggested name and a data: address into a file in a folder.
 * It reduces the name to a visible last component, decodes the content, moves on to a numbered
 * name if the first is taken, and gives the path it wrote.
 */
#include "shell/attachment.hpp"

#include <gmock/gmock.h>

#include "helpers/temp_folder.hpp"

namespace corvela::shell {
namespace {

TEST(SaveAttachment, KeepsAHostileNameInsideTheFolderAndVisible) {
    // Both kinds of slash separate folders, so `/etc/` has an empty last component and falls back
    // to `attachment`. The explicit length of 7 keeps the null character in the string. An
    // overlong stem is cut to 200 characters while its ending stays.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"../../žába.png", "žába.png"},
        {"C:\\Users\\a.txt", "a.txt"},
        {"/etc/", "attachment"},
        {"..", "attachment"},
        {".profile", "profile"},
        {std::string{"a\0\n.txt", 7}, "a.txt"},
        {std::string(1000, 'n') + ".txt", std::string(200, 'n') + ".txt"},
    };
    for (const auto& [name, saved] : cases) {
        const TempFolder home;
        // Downloads does not exist yet, so saving has to create it.
        EXPECT_THAT(save_attachment(home / "Downloads", name, "data:,x"), Gives(home / "Downloads" / saved));
    }
}

TEST(SaveAttachment, DropsCharactersThatHideWhatTheNameSays) {
    // U+202E turns round the text after it, so the first name would be displayed as
    // photodnammoc.png. In the third, the dot leads only once the invisible character is gone, so
    // dots must be stripped after that.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"photo\u202Egnp.command", "photognp.command"},
        {"a\u200B\u200D\u2066\u2069\uFEFF\u00AD.txt", "a.txt"},
        {"\u200B.profile", "profile"},
        {"\u0085\u009Fa\u007F.txt", "a.txt"},
        {"tag\U000E0041\U000E007F.txt", "tag.txt"},
        {"\u202E", "attachment"},
        // Letters, marks, emoji and their joiner-free sequences stay.
        {"Žluťoučký kůň ✓ 日本 \u0301é 😀.png", "Žluťoučký kůň ✓ 日本 \u0301é 😀.png"},
    };
    for (const auto& [name, saved] : cases) {
        const TempFolder home;
        EXPECT_THAT(save_attachment(home.path(), name, "data:,x"), Gives(home / saved)) << name;
    }
}

TEST(SaveAttachment, WritesNeitherOverAFileNorThroughALink) {
    const TempFolder folder;
    folder.write("a.txt", "mine");
    // The link leads nowhere, so a check that follows links would call this name free, and writing
    // to it would create `elsewhere`.
    std::filesystem::create_symlink(folder / "elsewhere", folder / "a (1).txt");
    EXPECT_THAT(save_attachment(folder.path(), "a.txt", "data:,theirs"), Gives(folder / "a (2).txt"));
    EXPECT_EQ(folder.read("a.txt"), "mine");
    EXPECT_FALSE(path_exists(folder / "elsewhere"));
}

TEST(SaveAttachment, DecodesBothFormsOfDataAndNothingElse) {
    const TempFolder folder;
    for (const auto* address : {"https://example.org/a,b", "data:text/plain", "data:;base64,***"})
        EXPECT_THAT(save_attachment(folder.path(), "a", address), FailsWith("The attachment is damaged")) << address;
    EXPECT_THAT(list_folder(folder.path()), Gives(testing::IsEmpty()));

    // Both spell the bytes `a,\xff`. Only the first comma ends the header, `BASE64` counts in
    // capitals too, and the space from %20 is skipped in decoding.
    for (const auto* address : {"data:text/plain,a,%ff", "data:image/png;BASE64,YS%20z/"})
        EXPECT_EQ(folder.read(must(save_attachment(folder.path(), "a", address))), "a,\xff") << address;
}

}  // namespace
}  // namespace corvela::shell
