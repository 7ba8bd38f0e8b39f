/*
 * Runs the generated replacement command on a bundle and an archive in a temporary folder, then
 * looks at which bundle is left. The fixture puts shell syntax into the paths and names, so a
 * quoting mistake shows up as a stray file or a failed run. A last test compares the AppleScript
 * text that wraps a command.
 */
#include "shell/updater/administrator_script.hpp"

#include "helpers/tar_archive.hpp"
#include "helpers/temp_folder.hpp"
#include "support/digest.hpp"
#include "support/process.hpp"

namespace corvela::updater {
namespace {

using testing::ElementsAre;

/// The command runs in a real shell here, only without an administrator's rights.
class ReplacementCommand : public testing::Test {
protected:
    ReplacementCommand() {
        folder_.write(bundle_ / "Contents/old", "old");
        folder_.write(archive_, ARCHIVE);
    }

    /// `digest` is that of the bytes that verified, by default the archive's.
    bool run(const std::string& prelude = "", const std::optional<std::string>& digest = {}) const {
        // The prelude comes first so that shell functions defined in it take the place of the
        // tools the command calls.
        const std::string command = prelude + replacement_command({
                                                  .archive = folder_ / archive_,
                                                  .sha256 = digest.value_or(hex_digest(DigestKind::Sha256, ARCHIVE)),
                                                  .name = NAME,
                                                  .bundle = bundle_,
                                                  .work = parent_ / "work",
                                              });
        // The working folder decides where an injected "touch ran" would leave its file.
        return must(run_process({.program = "/bin/sh", .arguments = {"-c", command}, .working_folder = folder_.path()}))
            .status.success();
    }

    void expect_only_bundle_with(const char* file) const {
        // Exactly one file may remain, so old and new contents are never mixed.
        EXPECT_THAT(list_folder(bundle_ / "Contents"), Gives(ElementsAre(file)));
        // This also proves that the "work" folder beside the bundle is gone, after success and
        // failure alike.
        EXPECT_THAT(list_folder(parent_), Gives(ElementsAre("Hub.app")));
    }

    static constexpr const char* NAME = "'$HOME' \"*\".app";
    // The mode 04777 asks for setuid and for writing by everyone, and the installed file must end
    // up with 0755.
    const std::string ARCHIVE = tar_gz({{std::string{NAME} + "/Contents/new", "new", AE_IFREG, 04777}});

    const TempFolder folder_;
    // Members are initialised in the order of their declaration, so folder_ must stay above
    // parent_, and parent_ above bundle_.
    const Path parent_ = folder_ / "it's $(touch ran) `touch ran` \"*\" \\\n'; touch ran; '";
    const Path bundle_ = parent_ / "Hub.app";
    const Path archive_ = "update $(touch ran).tar.gz";
};

TEST_F(ReplacementCommand, ReplacesTheBundleWhateverItsPathSpells) {
    EXPECT_TRUE(run());
    expect_only_bundle_with("new");
    EXPECT_FALSE(path_exists(folder_ / "ran"));
    // Nobody but the owner may write what root has unpacked.
    EXPECT_EQ(must(inspect(bundle_ / "Contents/new")).permissions & 07777, 0755);
}

TEST_F(ReplacementCommand, KeepsTheOldBundleWhenAStepFails) {
    for (const auto* failing_tool : {
             "cp() { false; }\n",
             "tar() { false; }\n",
             "mv() { [ \"$1\" != \"$work/new/$name\" ] && command mv \"$@\"; }\n",
         }) {
        EXPECT_FALSE(run(failing_tool)) << failing_tool;
        expect_only_bundle_with("old");
    }
}

TEST_F(ReplacementCommand, InstallsNothingButTheBytesThatVerified) {
    // Whoever can write to the user's folder changes the archive after the check.
    EXPECT_FALSE(run("", hex_digest(DigestKind::Sha256, "what verified")));
    expect_only_bundle_with("old");

    folder_.write(archive_, tar_gz({{"Other.app/Contents/new", "new"}}));
    // The digest is taken from the new archive and matches, so the refusal must come from the
    // bundle's unexpected name.
    EXPECT_FALSE(run("", hex_digest(DigestKind::Sha256, must(read_file(folder_ / archive_)))));
    expect_only_bundle_with("old");
}

TEST(AdministratorScript, KeepsItsTextsInsideTheirQuotes) {
    EXPECT_EQ(administrator_script("a\\\" & (do shell script \"x\")\r\nž", "\"Hub\""),
              R"(do shell script "a\\\" & (do shell script \"x\")\r\nž" with prompt "\"Hub\"" )"
              "with administrator privileges");
}

}  // namespace
}  // namespace corvela::updater
