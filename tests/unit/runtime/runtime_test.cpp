#include <gmock/gmock.h>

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
    root.write("settings.json", " {\"other\": {\"ramMb\": 1}, \"ramMb\": 6144}\n");
    EXPECT_EQ(saved_ram(root.path()), 6144U);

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
        EXPECT_EQ(saved_ram(root.path()), 4096U) << text.substr(0, 40);
    }
}

TEST(FindJava, TriesTheManagedRuntimesAndJavaHomeFirst) {
    const TempFolder root;
    const ScopedVariable home{"JAVA_HOME", (root / "home").string()};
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
    const Path relative = std::filesystem::relative(root.write("relative/java", "").parent_path());
    must(create_folders(root / "folder/java"));
    std::filesystem::create_symlink(executable, root / "java");

    const ScopedVariable home{"JAVA_HOME", (root / "folder").string()};
    const std::string useless = relative.string() + "::" + (root / "folder").string();
    {
        const ScopedVariable path{"PATH", useless};
        EXPECT_EQ(find_java(root / "data"), std::nullopt);
    }
    const ScopedVariable path{"PATH", useless + ":" + root.path().string()};
    EXPECT_THAT(find_java(root / "data"), Optional(FieldsAre(executable, "21.0.5", "PATH")));
}

TEST(JavaInfo, TakesTheFirstVersionLineOfAReleaseFileThatIsText) {
    const TempFolder home;
    const Path executable = home.write("bin/java", "");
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

TEST(FreeBytes, IsTheFourthFieldOfTheLastLineOrNothing) {
    EXPECT_EQ(available_in_report("Filesystem 1024-blocks Used Available\n/dev/a 9 8  7 53% /My disk\r\n"), 7168U);
    for (const auto* report : {"", "a 1 2 3\nb 1 2\n", "a 1 2 -3", "a 1 2 18014398509481984"})
        EXPECT_EQ(available_in_report(report), std::nullopt) << report;
}

}  // namespace
}  // namespace corvela::runtime
