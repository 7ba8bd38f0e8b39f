/*
 * Unpacks archives built in memory into temporary folders and checks either what lands on disk or
 * which refusal comes back. RULES pairs a size limit with a distinct short text for each kind of
 * refusal, so a case proves which rule caught it. Refused archives are unpacked one level below a
 * bystander file, which shows whether anything got out.
 */
#include "support/tar.hpp"

#include "helpers/tar_archive.hpp"
#include "helpers/temp_folder.hpp"

namespace corvela {
namespace {

using testing::_;
using testing::ElementsAre;

constexpr TarRules RULES{1000, {"path", "no target", "link", "type", "overflow", "too large", "escape"}};

TEST(Tar, UnpacksFilesFoldersAndLinksWithTheirPermissionsButWritableByTheOwnerAlone) {
    const TempFolder folder;
    // At 168 bytes this is longer than the 100-byte name field of a tar header, and it is not
    // ASCII.
    const std::string long_name = "top/" + std::string(150, 'n') + "/žluťoučký";
    const std::string archive = tar_gz({
        {"./", "", AE_IFDIR, 0},
        {"./top/", "", AE_IFDIR, 0750},
        {"top/bin/tool", "first", AE_IFREG, 0600},
        {"top/bin/tool", "second", AE_IFREG, 04711},
        {long_name, std::string(989, 'x'), AE_IFREG, 0444},
        link_entry("top/lib/tool", "../other/../bin/./tool"),
        link_entry("top/current", "bin"),
        link_entry("top/lib/through", "../current/tool"),
        {"top/other", "", AE_IFDIR},
        {"top/open/", "", AE_IFDIR, 0777},
        {"top/open/for-all", "", AE_IFREG, 0777},
    });

    // The contents come to 5 + 6 + 989 = 1000 bytes, counting both entries of top/bin/tool.
    ASSERT_THAT(extract_tar_bytes(archive, folder.path(), RULES), Succeeds());  // exactly the size limit
    EXPECT_EQ(folder.read("top/lib/tool"), "second");
    EXPECT_EQ(folder.read("top/lib/through"), "second");
    EXPECT_EQ(folder.read(long_name).size(), 989U);
    // The later entry wins, and its 04711 loses the setuid bit.
    EXPECT_EQ(must(inspect(folder / "top/bin/tool")).permissions, 0711U);
    EXPECT_EQ(must(inspect(folder / "top")).permissions, 0750U);
    EXPECT_EQ(must(inspect(folder / "top/open")).permissions, 0755U);
    EXPECT_EQ(must(inspect(folder / "top/open/for-all")).permissions, 0755U);
    // The "./" entry asks for mode 0, which must not reach the target folder or its owner would be
    // locked out.
    EXPECT_NE(must(inspect(folder.path())).permissions, 0U);
}

TEST(Tar, RefusesHostileArchivesAndTouchesNothingOutside) {
    // A link may not climb as far as the target folder, even if it comes back down as
    // "../../top/a" does. In the pairs, a/up really leads to top, so a/up/../.. ends outside
    // although its text ends in top. With an entry below that link the refusal is "escape" instead
    // of "link".
    const std::vector<std::pair<std::vector<ArchiveEntry>, std::string>> cases{
        {{{"../victim", "x"}}, "path"},
        {{{"top/../../victim", "x"}}, "path"},
        {{{"/victim", "x"}}, "path"},
        {{link_entry("top/link", "")}, "no target"},
        {{link_entry("top/link", "/etc")}, "link"},
        {{link_entry("top/link", "..")}, "link"},
        {{link_entry("./top/./link", "..")}, "link"},
        {{link_entry("top/a/link", "../../top/a")}, "link"},
        // Each of these links stays inside when it is read alone, in whichever order they come.
        {{link_entry("top/a/up", ".."), link_entry("top/out", "a/up/../..")}, "link"},
        {{link_entry("top/out", "a/up/../.."), link_entry("top/a/up", "..")}, "link"},
        {{link_entry("top/a/up", ".."), link_entry("top/out", "a/up/../.."), {"top/out/victim", "x"}}, "escape"},
        {{link_entry("top/a/up", ".."), link_entry("top/a/up/out", "../..")}, "escape"},
        {{link_entry("top/a/up", ".."), {"top/a/up", "", AE_IFDIR, 0}}, "escape"},
        {{{.path = "top/hard", .content = "../victim", .hard_link = true}}, "type"},
        {{{"top/pipe", "", AE_IFIFO}}, "type"},
        {{{"top/a", std::string(500, 'x')}, {"top/b", std::string(501, 'x')}}, "too large"},
    };
    for (const auto& [entries, refusal] : cases) {
        SCOPED_TRACE(entries.back().path + " " + refusal);
        const TempFolder outside;
        // The victim sits beside "into", exactly where "../victim" would land.
        outside.write("victim", "untouched");
        must(create_folder(outside / "into"));
        EXPECT_THAT(extract_tar_bytes(tar_gz(entries), outside / "into", RULES), FailsWith(refusal));
        EXPECT_THAT(list_folder(outside.path()), Gives(ElementsAre("into", "victim")));
        EXPECT_EQ(outside.read("victim"), "untouched");
    }
}

TEST(Tar, FailsOnWhatIsNoWholeCompressedArchive) {
    const std::string whole = tar_gz({{"top/file", std::string(900, 'x')}});
    // Two 512-byte blocks of zeros end a tar archive, so only the missing compression is wrong
    // here.
    const std::string uncompressed_and_empty(1024, '\0');
    for (const std::string& bytes : {std::string{}, whole.substr(0, whole.size() / 2), uncompressed_and_empty})
        EXPECT_THAT(extract_tar_bytes(bytes, TempFolder{}.path(), RULES), FailsWith(_)) << bytes.size();
}

}  // namespace
}  // namespace corvela
