// The vendors' real documents are not ours to publish, so these tests run only where a copy lies beside the project.

#include "helpers/temp_folder.hpp"
#include "installer/files/metadata.hpp"
#include "installer/game/assets.hpp"
#include "installer/game/documents.hpp"
#include "installer/game/libraries.hpp"
#include "installer/net/hosts.hpp"
#include "installer/plan/argument_templates.hpp"
#include "installer/plan/class_path.hpp"
#include "support/digest.hpp"

namespace corvela::installer {
namespace {

using testing::SizeIs;

// Reads the vendors' documents from a folder beside the project and skips each test where that
// folder is absent.
class VendorDocuments : public testing::Test {
protected:
    // A skip in `SetUp` keeps the test body from running, so the bodies may take the documents for
    // granted.
    void SetUp() override {
        if (!is_folder(folder_)) GTEST_SKIP() << "The vendors' documents are not at " << folder_;
    }

    Json document(const std::string& name) const { return must(parse_json(must(read_file(folder_ / name)))); }

private:
    Path folder_ = Path{CORVELA_SOURCE_DIR} / "../shared/vendor-metadata";
};

bool is_allowed(std::string_view address) {
    return allowed(must(Url::parse(address)));
}

/// The jars themselves are not at hand: each entry gets an empty file, and that file's digest.
void stand_in_for_jars(Json& version, const TempFolder& game) {
    // Changes the caller's document in place. The address and the path stay as the vendor wrote
    // them, and each address is checked on the way; only the digest and the size are replaced.
    for (Json& library : version["libraries"]) {
        Json& artifact = library["downloads"]["artifact"];
        EXPECT_TRUE(is_allowed(must(text(artifact, "url"))));
        game.write(library_path(must(text(artifact, "path"))), "");
        artifact.update({{"sha1", hex_digest(DigestKind::Sha1, "")}, {"size", 0}});
    }
}

TEST_F(VendorDocuments, GiveTheKnownLibrariesAndArguments) {
    struct Known {
        GameRelease release;
        std::size_t libraries, natives, jvm, game;
    };
    // The counts belong to these very documents, after the rules for macOS 14.5 have been applied.
    // Another copy of a document, or a change in how rules are read, shows up here as a different
    // number.
    for (const Known& known : {Known{STANDARD_RELEASE, 56, 8, 9, 22}, Known{OLVARIN_RELEASE, 69, 12, 13, 20}}) {
        SCOPED_TRACE(known.release.minecraft);
        Json version = document(std::string{known.release.minecraft} + ".json");
        EXPECT_TRUE(describes_release(version, known.release));
        EXPECT_THAT(launch_arguments(version, "jvm", "14.5"), Gives(SizeIs(known.jvm)));
        EXPECT_THAT(launch_arguments(version, "game", "14.5"), Gives(SizeIs(known.game)));

        const TempFolder game;
        // Must come before the class path is built, which looks for the jars under `game` with the
        // digests and sizes written here.
        stand_in_for_jars(version, game);
        ClassPath class_path{game.path(), "14.5"};
        ASSERT_THAT(class_path.add_game_libraries(version), Succeeds());
        EXPECT_EQ(class_path.size(), known.libraries);
        EXPECT_EQ(class_path.arm64_native_jars(), known.natives);
    }
}

TEST_F(VendorDocuments, NameOnlyFilesThatMayBeDownloaded) {
    const Json profile = document("fabric-loader-0.16.14-1.21.5.json");
    // The address of a loader library is worked out from its entry and the jar path that its Maven
    // name gives.
    for (const Json& library : must(list(profile, "libraries")))
        EXPECT_TRUE(is_allowed(must(fabric_library_url(library, must(coordinate(must(text(library, "name"))))))));

    const Json index = document("asset-index-17.json");
    // Several asset names may share one hash, and the address depends on the hash alone, so the
    // set counts distinct downloads and not names.
    std::set<std::string> addresses;
    for (const Json& object : member(index, "objects")) addresses.insert(asset_url(must(asset_hash(object, "hash"))));
    EXPECT_EQ(addresses.size(), 3888U);
    EXPECT_TRUE(std::ranges::all_of(addresses, is_allowed));
}

}  // namespace
}  // namespace corvela::installer
