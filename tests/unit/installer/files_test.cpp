/*
 * Runs the installer's file helpers on real temporary folders: joining a path to a root, checking
 * digests, reading and writing metadata, sweeping leftovers and reading the installed version.
 * Each disk test builds its own small tree, makes the call and then looks at the result or at what
 * remains on the disk.
 */
#include <sys/stat.h>

#include "helpers/temp_folder.hpp"
#include "installer/files/leftovers.hpp"
#include "installer/files/metadata.hpp"
#include "installer/files/safe_join.hpp"
#include "installer/files/verified.hpp"
#include "installer/standard/record.hpp"

namespace corvela::installer {
namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;
using testing::StartsWith;

// Both are digests of the three bytes `abc`. The second is in capitals and still accepted below,
// so the case of the digits does not count.
constexpr std::string_view ABC_SHA1 = "a9993e364706816aba3e25717850c26c9cd0d89d";
constexpr std::string_view ABC_SHA256 = "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD";

TEST(SafeJoin, RefusesPathsThatCouldLeaveTheRoot) {
    // The `sv` literals keep their full length, so `a\0b` arrives as three bytes. A plain C string
    // would end at the null and become the acceptable path `a`.
    for (const auto rel : {""sv, "/etc"sv, "a/"sv, "a//b"sv, "a/../b"sv, "./a"sv, "c:x"sv, "a\\b"sv, "a\0b"sv})
        EXPECT_THAT(safe_join("data", rel), FailsWith("Nepovolená cesta")) << rel;
    // A name that merely begins with two dots is no step to the parent, and the root need not
    // exist.
    EXPECT_THAT(safe_join("absent", "versions/1.21.1/..json"), Gives(Path{"absent/versions/1.21.1/..json"}));
}

TEST(SafeJoin, RefusesALinkAnywhereFromTheRootDown) {
    const TempFolder folder;
    folder.write("real/file", "");
    must(create_link(folder / "link", "real"));
    // Nothing exists at its target, so a check that follows links would find no file here and miss
    // the link.
    must(create_link(folder / "real/dangling", "nowhere"));
    const auto refused = FailsWith("Symbolický odkaz v instalační cestě");
    EXPECT_THAT(safe_join(folder / "link", "absent"), refused);
    EXPECT_THAT(safe_join(folder.path(), "link/absent/file"), refused);
    EXPECT_THAT(safe_join(folder.path(), "real/dangling"), refused);
}

TEST(Verified, AcceptsOnlyARegularFileOfTheRightContentAndSize) {
    const TempFolder folder;
    const Path file = folder.write("file", "abc");
    must(create_link(folder / "link", "file"));
    // Opening a pipe for reading normally waits for a writer, so this test could hang if the type
    // were not checked first.
    must(os_result(mkfifo((folder / "pipe").c_str(), 0600)));

    EXPECT_TRUE(verified(file, ABC_SHA1));
    EXPECT_TRUE(verified(file, ABC_SHA256, 3));
    EXPECT_FALSE(verified(file, ABC_SHA1, 4));
    EXPECT_FALSE(verified(file, ""));
    EXPECT_FALSE(verified(folder.write("other", "abd"), ABC_SHA1, 3));
    // `link` leads to content with the right digest, so it has to be refused for being a link.
    for (const auto* name : {"link", "pipe", "absent", "."}) EXPECT_FALSE(verified(folder / name, ABC_SHA1)) << name;
    // One digit less leaves 63, which is the length of no digest.
    EXPECT_THAT(digest_reader(must(File::open(file)), ABC_SHA256.substr(1)), FailsWith("Neplatný kontrolní součet"));
}

TEST(Metadata, IsReadUpToItsLimit) {
    const TempFolder folder;
    // Zeros, which the parser refuses at once: its complaint shows that the file got that far.
    std::filesystem::resize_file(folder.write("largest", ""), METADATA_LIMIT);
    std::filesystem::resize_file(folder.write("too-large", ""), METADATA_LIMIT + 1);
    EXPECT_THAT(local_json(folder.path(), "largest"), FailsWith(StartsWith("JSON")));
    EXPECT_THAT(local_json(folder.path(), "too-large"), FailsWith("Příliš velká metadata: too-large"));
    EXPECT_THAT(local_json(folder.path(), "a/absent"), FailsWith(StartsWith("a/absent: ")));
}

TEST(Metadata, LeavesNoTemporaryFileWhenItCannotBeWritten) {
    const TempFolder folder;
    // A file cannot be renamed over a folder, least of all one that holds something, so the write
    // has to fail.
    folder.write("taken/file", "");
    EXPECT_FALSE(write_metadata(folder.path(), "taken", "bytes"));
    EXPECT_THAT(list_folder(folder.path()), Gives(ElementsAre("taken")));
}

TEST(Leftovers, AreRemovedWhereAnInstallLeavesThemAndNothingElseIs) {
    const TempFolder root;
    // Three of the names end in two numbers, the jar in a single number and `.tmp`, inside a cache
    // folder named by 64 hex digits.
    const std::vector<std::string> leftovers{
        "game/assets/objects/ab/.corvela-part-412-1767100000000000001",
        ".corvela-meta-412-1767100000000000002",
        "java/.extract-412-1767100000000000003/jdk/bin/java",
        "mod-downloads/" + std::string(64, 'a') + "/.lanterns-1.2.0.jar-412.tmp",
    };
    const std::vector<std::string> kept{
        "game/.corvela-part-412",                  // no stamp of ours
        "game/.corvela-part-412-",                 // nor this
        "game/.corvela-part-x-1",                  // nor this
        "game/saves/world/.corvela-meta-1-2.txt",  // a name that goes on
        "game/.lanterns-1.2.0.jar-412.tmp",        // a cache's name outside the cache
        "game/.extract-412-1/kept",                // an extraction's name outside the Java folder
        "game/mods/lanterns-1.2.0.jar",
        "java/temurin-21/bin/java",
        "settings-412-1767100000000000004",  // written without the runtime lock
    };
    for (const auto& rel : leftovers) root.write(rel, "left over");
    for (const auto& rel : kept) root.write(rel, "kept");
    const TempFolder elsewhere;
    // The name has the pattern of a leftover, so it survives only if the sweep does not enter
    // `game/linked`.
    elsewhere.write(".corvela-part-1-2", "beyond a link");
    std::filesystem::create_symlink(elsewhere.path(), root / "game/linked");

    remove_leftovers(root.path());

    for (const auto& rel : leftovers) EXPECT_FALSE(path_exists(root / rel)) << rel;
    // The extraction folder itself has to go, not just the file in it.
    EXPECT_FALSE(path_exists(root / "java/.extract-412-1767100000000000003"));
    for (const auto& rel : kept) EXPECT_EQ(root.read(rel), "kept") << rel;
    EXPECT_TRUE(path_exists(elsewhere / ".corvela-part-1-2")) << "a link was followed";
}

TEST(InstallationRecord, CountsOnlyWithItsVersionAndBothKeyFiles) {
    for (const auto* spoilt :
         {"installed-release.json", "game/versions/1.21.1/1.21.1.jar", "java/temurin-21/Contents/Home/bin/java"}) {
        const TempFolder root;
        root.write("installed-release.json", R"({"version": "test-1.21.1-fabric-0.16.14"})");
        root.write("game/versions/1.21.1/1.21.1.jar", "");
        root.write("java/temurin-21/Contents/Home/bin/java", "");
        EXPECT_EQ(installed_version(root.path()), "test-1.21.1-fabric-0.16.14");

        root.write(spoilt, R"({"version": "another"})");
        // The record stays, with a version that does not fit the files; a key file is removed
        // instead, since its content is not what counts here.
        if (spoilt != INSTALLATION_RECORD) must(remove_file(root / spoilt));
        EXPECT_EQ(installed_version(root.path()), std::nullopt) << spoilt;
    }
}

}  // namespace
}  // namespace corvela::installer
