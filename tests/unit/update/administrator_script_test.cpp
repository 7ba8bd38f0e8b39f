#include "shell/updater/administrator_script.hpp"

#include "helpers/temp_folder.hpp"
#include "support/process.hpp"

namespace corvela::updater {
namespace {

using testing::ElementsAre;

/// The command runs in a real shell here, only without an administrator's rights.
class ReplacementCommand : public testing::Test {
protected:
    ReplacementCommand() {
        folder_.write(bundle_ / "Contents/old", "old");
        folder_.write(replacement_ / "Contents/new", "new");
    }

    bool run(const std::string& prelude = "") const {
        const std::string command = prelude + replacement_command(replacement_, bundle_, parent_ / "work");
        return must(run_process({.program = "/bin/sh", .arguments = {"-c", command}, .working_folder = folder_.path()}))
            .status.success();
    }

    void expect_only_bundle_with(const char* file) const {
        EXPECT_THAT(list_folder(bundle_ / "Contents"), Gives(ElementsAre(file)));
        EXPECT_THAT(list_folder(parent_), Gives(ElementsAre("Hub.app")));
    }

    const TempFolder folder_;
    const Path parent_ = folder_ / "it's $(touch ran) `touch ran` \"*\" \\\n'; touch ran; '";
    const Path bundle_ = parent_ / "Hub.app";
    const Path replacement_ = folder_ / "'$HOME'.app";
};

TEST_F(ReplacementCommand, ReplacesTheBundleWhateverItsPathSpells) {
    EXPECT_TRUE(run());
    expect_only_bundle_with("new");
    EXPECT_FALSE(path_exists(folder_ / "ran"));
}

TEST_F(ReplacementCommand, KeepsTheOldBundleWhenAStepFails) {
    for (const auto* failing_tool :
         {"cp() { false; }\n", "mv() { [ \"$1\" != \"$work/new\" ] && command mv \"$@\"; }\n"}) {
        EXPECT_FALSE(run(failing_tool)) << failing_tool;
        expect_only_bundle_with("old");
    }
}

TEST(AdministratorScript, KeepsItsTextsInsideTheirQuotes) {
    EXPECT_EQ(administrator_script("a\\\" & (do shell script \"x\")\r\nž", "\"Hub\""),
              R"(do shell script "a\\\" & (do shell script \"x\")\r\nž" with prompt "\"Hub\"" )"
              "with administrator privileges");
}

}  // namespace
}  // namespace corvela::updater
