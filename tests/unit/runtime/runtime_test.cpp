/*
 * Exercises the saved memory setting, the search for Java and the free-space parser, mostly
 * against real files in temporary folders. The settings tests work on settings.json in a data
 * root, where anything doubtful yields the default of 4096. The Java tests build installations out
 * of empty files and set JAVA_HOME and PATH for the length of a scope. What `plant` puts at a name
 * serves both the settings file and Java's release file, since neither may be followed through a
 * link, waited for or read without a bound.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "helpers/environment.hpp"
#include "helpers/temp_folder.hpp"
#include "platform/system.hpp"
#include "runtime/free_space.hpp"
#include "runtime/java.hpp"
#include "runtime/settings.hpp"

namespace corvela::runtime {
namespace {

using testing::FieldsAre;
using testing::Optional;

TEST(SavedRam, IsTheDefaultUnlessTheFileHoldsExactlyOneValidValue) {
    const TempFolder root;
    EXPECT_EQ(saved_ram(root.path()), 4096U);
    // The inner ramMb counts neither as the value nor as a repeat; only the outermost key is read.
    root.write("settings.json", " {\"other\": {\"ramMb\": 1}, \"ramMb\": 6144}\n");
    EXPECT_EQ(saved_ram(root.path()), 6144U);

    // 4294969344 is 2^32 + 2048, so a reader that narrowed it to 32 bits before checking would see
    // a valid 2048. 8200 lies between 6144 and 32768, which are both accepted, so its size alone
    // does not rule it out. The half million brackets would exhaust the stack of a parser that
    // recursed without a limit.
    const std::vector<std::string> invalid{
        R"({"ramMb": 512})",
        R"({"ramMb": 8200})",
        R"({"ramMb": 2048.0})",
        R"({"ramMb": "2048"})",
        R"({"ramMb": 4294969344})",
        R"({"ramMb": 2048, "ramMb": 2048})",
        R"({"ramMb": 2048} x)",
        "[2048]",
        "{\"ramMb\": 2048, \"note\": \"\xff\"}",
        R"({"ramMb": 2048, "deep": )" + std::string(500'000, '[') + std::string(500'000, ']') + "}",
    };
    for (const auto& text : invalid) {
        root.write("settings.json", text);
        // The message is cut because the nested text is over a million characters long.
        EXPECT_EQ(saved_ram(root.path()), 4096U) << text.substr(0, 40);
    }
}

/// What another program can leave at a file's name in place of a small regular file.
enum class Hostile { Pipe, LinkToEndless, Folder, LinkToValid, TooLong };
// A shape added to the enum is tested only once it is listed here too.
constexpr auto HOSTILE_SHAPES = {Hostile::Pipe, Hostile::LinkToEndless, Hostile::Folder, Hostile::LinkToValid,
                                 Hostile::TooLong};

/// `valid` is what would be taken, were the file read.
void plant(const TempFolder& folder, const std::string& name, Hostile shape, const std::string& valid) {
    const Path path = folder / name;
    // The shapes take turns at one name, and neither mkfifo nor create_symlink replaces what is
    // already there.
    must(remove_tree(path));
    switch (shape) {
        case Hostile::Pipe:
            must(os_result(mkfifo(path.c_str(), 0600)));
            break;  // opening it waits for a writer
        case Hostile::LinkToEndless:
            // It yields zero bytes without end, so a reader with no bound would never come back.
            std::filesystem::create_symlink("/dev/zero", path);
            break;
        case Hostile::Folder:
            must(create_folders(path));
            break;
        case Hostile::LinkToValid:
            // The target's content is valid, so the link itself is the only reason to refuse it.
            std::filesystem::create_symlink(folder.write("elsewhere/" + name, valid), path);
            break;
        case Hostile::TooLong:
            // Trailing line breaks leave the content valid, so only its length, 64 KiB more than
            // `valid`, speaks against it.
            folder.write(name, valid + std::string(64 * 1024, '\n'));
            break;
    }
}

TEST(SavedRam, IsTheDefaultForWhatIsNoSmallRegularFile) {
    const TempFolder root;
    for (const Hostile shape : HOSTILE_SHAPES) {
        // 6144 differs from the default, so a file that was read after all would show in the
        // result.
        plant(root, "settings.json", shape, R"({"ramMb": 6144})");
        EXPECT_EQ(saved_ram(root.path()), 4096U) << static_cast<int>(shape);
    }
}

TEST(SaveRam, WritesTheRecordThroughNoLinkPlantedInTheDataRoot) {
    const TempFolder home;
    const Path root = home / "data/root";
    const Path victim = home.write("victim", "mine");
    must(create_folders(root));
    // These are names that a temporary file could get from the process id and a thread number. A
    // save that opened one of them without care would write through the link into `victim`.
    for (int thread = 1; thread <= 8; ++thread)
        std::filesystem::create_symlink(victim, root / fmt::format("settings-{}-ThreadId({}).tmp", getpid(), thread));
    const auto planted = must(list_folder(root));

    EXPECT_THAT(save_ram(root, 32768), Succeeds());
    EXPECT_EQ(home.read("victim"), "mine");
    EXPECT_EQ(home.read("data/root/settings.json"), "{\n  \"ramMb\": 32768\n}");
    EXPECT_EQ(saved_ram(root), 32768U);
    EXPECT_EQ(list_folder(root).value().size(), planted.size() + 1);  // nothing left over
}

TEST(SaveRam, CreatesTheDataRootAndLeavesNothingBehindAFailure) {
    const TempFolder home;
    EXPECT_THAT(save_ram(home / "a/b", 2048), Succeeds());
    EXPECT_EQ(saved_ram(home / "a/b"), 2048U);

    home.write("c/settings.json/held", "");  // a folder with something in it cannot be replaced
    EXPECT_THAT(save_ram(home / "c", 2048), FailsWith(testing::Not(testing::IsEmpty())));
    // Only the folder that stood in the way is left, so whatever the failed save had written is
    // gone.
    EXPECT_THAT(list_folder(home / "c"), Gives(std::vector<std::string>{"settings.json"}));
}

TEST(FindJava, TriesTheManagedRuntimesAndJavaHomeFirst) {
    const TempFolder root;
    const ScopedVariable home{"JAVA_HOME", (root / "home").string()};
    // Listed from the lowest rank to the highest. Earlier files stay in place, so each new one has
    // to win over those before it.
    const std::vector<std::pair<Path, std::string>> rising{
        {"home/bin/java", "JAVA_HOME"},
        {"java/bin/java", "managed"},
        {"java/temurin-21/Contents/Home/bin/java", "managed"},
    };
    for (const auto& [rel, source] : rising) {
        const Path executable = root.write(rel, "");
        EXPECT_THAT(find_java(root.path()), Optional(FieldsAre(executable, std::nullopt, source)));
    }
}

TEST(FindJava, FollowsLinksOnTheSearchPathAndSkipsItsRelativeEntries) {
    if (platform::located_java_home()) GTEST_SKIP() << "The system's locator answers before the search path";
    const TempFolder root;
    const Path executable = root.write("jdk/bin/java", "");
    root.write("jdk/release", "JAVA_VERSION=\"21.0.5\"\n");
    // The path leads to a real file from the working directory, so the search must pass it over
    // for being relative, not for finding nothing there.
    const Path relative = std::filesystem::relative(root.write("relative/java", "").parent_path());
    // A folder named java, which must not be taken for the program.
    must(create_folders(root / "folder/java"));
    std::filesystem::create_symlink(executable, root / "java");

    // There is no bin/java below this folder, so neither it nor the machine's own JAVA_HOME can
    // answer before PATH does.
    const ScopedVariable home{"JAVA_HOME", (root / "folder").string()};
    // Three entries: a relative one, an empty one between the two colons, and the folder that
    // holds only a folder named java.
    const std::string useless = relative.string() + "::" + (root / "folder").string();
    {
        const ScopedVariable path{"PATH", useless};
        EXPECT_EQ(find_java(root / "data"), std::nullopt);
    }
    const ScopedVariable path{"PATH", useless + ":" + root.path().string()};
    // The result names the link's target, and its version comes from jdk/release, which is found
    // from the target and not from the link's own folder.
    EXPECT_THAT(find_java(root / "data"), Optional(FieldsAre(executable, "21.0.5", "PATH")));
}

TEST(JavaInfo, TakesTheFirstVersionLineOfAReleaseFileThatIsText) {
    const TempFolder home;
    const Path executable = home.write("bin/java", "");
    // In the first case JAVA_VERSION_DATE must not pass for JAVA_VERSION, the carriage return and
    // the doubled quotes are stripped, and the later 8 is ignored. A leading space keeps a line
    // from counting, and a single byte that is not UTF-8 spoils the whole file.
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases{
        {"JAVA_VERSION_DATE=\"2024\"\r\nJAVA_VERSION=\"\"21.0.5\"\r\nJAVA_VERSION=\"8\"", "21.0.5"},
        {"JAVA_VERSION=21", "21"},
        {" JAVA_VERSION=21\n", std::nullopt},
        {"JAVA_VERSION=21\nVENDOR=\xff", std::nullopt},
    };
    for (const auto& [release, version] : cases) {
        home.write("release", release);
        EXPECT_THAT(java_info(executable, "PATH"), Optional(FieldsAre(executable, version, "PATH"))) << release;
    }
}

TEST(JavaInfo, GivesNoVersionForAReleaseThatIsNoSmallRegularFile) {
    const TempFolder home;
    const Path executable = home.write("bin/java", "");
    for (const Hostile shape : HOSTILE_SHAPES) {
        plant(home, "release", shape, "JAVA_VERSION=21\n");
        EXPECT_THAT(java_info(executable, "PATH"), Optional(FieldsAre(executable, std::nullopt, "PATH")))
            << static_cast<int>(shape);
    }
}

TEST(FreeBytes, IsTheFourthFieldOfTheLastLineOrNothing) {
    // The fourth field is 7 blocks of 1024 bytes, hence 7168. Counting from the left keeps the
    // space in the mount's name from mattering.
    EXPECT_EQ(available_in_report("Filesystem 1024-blocks Used Available\n/dev/a 9 8  7 53% /My disk\r\n"), 7168U);
    // In the second report the last line has three fields, and the fuller line above it must not
    // stand in. 18014398509481984 is 2^54, which times 1024 makes 2^64, one more than 64 bits can
    // hold.
    for (const auto* report : {"", "a 1 2 3\nb 1 2\n", "a 1 2 -3", "a 1 2 18014398509481984"})
        EXPECT_EQ(available_in_report(report), std::nullopt) << report;
}

}  // namespace
}  // namespace corvela::runtime
