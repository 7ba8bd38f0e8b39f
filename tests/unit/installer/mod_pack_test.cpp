/*
 * Runs the modpack code against real files in temporary folders: recovery after an interrupted
 * swap, the state report, receipt reading and a whole update. Manifests come from `entry` and
 * `pack`, whose digests and sizes follow from the names, so a file written with its own name as
 * content matches its entry. Results are judged mainly by listing the folders afterwards, since a
 * refused update must leave what was there.
 */
#include "helpers/temp_folder.hpp"
#include "installer/modpack/install.hpp"
#include "installer/modpack/receipt.hpp"
#include "installer/modpack/recovery.hpp"
#include "installer/modpack/report.hpp"
#include "support/digest.hpp"

namespace corvela::installer {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string TRANSACTION = "game/.corvela-modpack-transaction/";

/// The file's content is its name.
ModEntry entry(const std::string& name) {
    const std::string url = "https://cdn.modrinth.com/data/AAAAAAAA/versions/BBBBBBBB/" + name;
    return {name, url, {}, hex_digest(DigestKind::Sha256, name), name.size()};
}

ModManifest pack(const std::string& version, std::vector<ModEntry> files) {
    return {version, "26.3", "0.20.1", false, std::move(files)};
}

// A folder that cannot be listed gives an empty list, so a check for no names does not prove that
// the folder exists.
std::vector<std::string> names_in(const Path& folder) {
    return list_folder(folder).value_or(std::vector<std::string>{});
}

// Joins the names of all backups into one list, without telling which backup held which name. The
// checks compare in order, so they count on `list_folder` giving sorted names.
std::vector<std::string> backed_up_names(const TempFolder& root) {
    std::vector<std::string> names;
    for (const std::string& backup : names_in(root / "modpack-backups"))
        std::ranges::copy(names_in(root / "modpack-backups" / backup), std::back_inserter(names));
    return names;
}

TEST(PackRecovery, LeavesOneWholeSetFromEveryPointOfASwap) {
    struct Case {
        std::vector<std::string> found, mods, backed_up;
    };
    // Each row gives the files found, then the expected mods and backups. With "ready/new" and
    // "previous/old" but nothing in mods, the old set returns and the new one is dropped. With
    // "previous/old" and "mods/new" the swap had gone through, so the new set stays and the old
    // one becomes a backup.
    const std::vector<Case> cases{
        {{"game/mods/old"}, {"old"}, {}},
        {{TRANSACTION + "ready/new"}, {}, {}},
        {{TRANSACTION + "ready/new", "game/mods/old"}, {"old"}, {}},
        {{TRANSACTION + "ready/new", TRANSACTION + "previous/old"}, {"old"}, {}},
        {{TRANSACTION + "previous/old", "game/mods/new"}, {"new"}, {"old"}},
    };
    for (const auto& [found, mods, backed_up] : cases) {
        SCOPED_TRACE(testing::PrintToString(found));
        const TempFolder root;
        for (const std::string& file : found) root.write(file, "");
        ASSERT_THAT(recover_pack(root.path()), Succeeds());
        EXPECT_EQ(names_in(root / "game/mods"), mods);
        EXPECT_EQ(backed_up_names(root), backed_up);
        EXPECT_FALSE(path_exists(root / TRANSACTION));
    }
}

TEST(PackRecovery, KeepsTheOldSetWhileItCannotBeBackedUp) {
    const TempFolder root;
    // A plain file named "modpack-backups" stands where the backup folder would have to be. The
    // first element is a `std::string` and sets the type of the list; the braces let the literals
    // convert to it.
    for (const auto& file : {TRANSACTION + "previous/old", {"game/mods/new"}, {"modpack-backups"}})
        root.write(file, "");
    EXPECT_FALSE(recover_pack(root.path()));
    EXPECT_THAT(names_in(root / TRANSACTION / "previous"), ElementsAre("old"));
}

TEST(ModReport, TellsEachStateApart) {
    const TempFolder mods;
    for (const auto* name : {"good.jar", "z", "Good.jar.bak", ".corvela-receipt.json"}) mods.write(name, name);
    // Has the same eight bytes in length as the entry's "flip.jar", so the size agrees and only
    // the digest shows the damage.
    mods.write("flip.jar", "FLIP.jar");
    must(create_link(mods / "link.jar", "good.jar"));

    using enum ModFileStatus;
    const std::vector entries{entry("good.jar"), entry("flip.jar"), entry("gone.jar"), entry("link.jar")};
    const ModpackReport report = must(mod_report(mods.path(), entries));
    EXPECT_THAT(report.statuses, ElementsAre(Verified, Corrupt, Missing, Blocked));
    // The receipt belongs to the hub and is not reported, although no entry names it. "link.jar"
    // is missing here too, because it has an entry and is told as `Blocked`.
    EXPECT_THAT(report.unexpected, ElementsAre("Good.jar.bak", "z"));
    EXPECT_FALSE(report.ok);
}

TEST(Receipt, TheLegacyPlaceCountsOnlyWhileThereIsNoOther) {
    const TempFolder root;
    root.write("installed-client-pack.json", receipt_text(pack("1.0.0", {entry("a.jar")})));
    EXPECT_EQ(read_client_receipt(root.path()).value_or(ModManifest{}).version, "1.0.0");

    const std::string valid = receipt_text(pack("2.0.0", {entry("a.jar")}));
    // Spaces after a JSON value are allowed, so padding changes the size and not the meaning.
    // `size` must not be below `valid.size()`, or the unsigned subtraction wraps.
    const auto padded_to = [&](std::size_t size) { return valid + std::string(size - valid.size(), ' '); };
    root.write("game/mods/.corvela-receipt.json", padded_to(MANIFEST_LIMIT));
    EXPECT_EQ(read_client_receipt(root.path()).value_or(ModManifest{}).version, "2.0.0");
    // The legacy receipt for 1.0.0 is still in the root, yet an oversized or invalid receipt in
    // the newer place makes reading fail instead of falling back to it. Exactly `MANIFEST_LIMIT`
    // bytes was accepted above; one more is not.
    for (const std::string& unusable :
         {padded_to(MANIFEST_LIMIT + 1), receipt_text(pack("2.0.0", {entry("../a.jar")}))}) {
        root.write("game/mods/.corvela-receipt.json", unusable);
        EXPECT_FALSE(read_client_receipt(root.path()));
    }
}

/// A pack of "kept.jar" and "dropped.jar" is installed, and its successor's "added.jar" is in the cache.
class PackUpdate : public testing::Test {
protected:
    PackUpdate() {
        root.write("game/mods/.corvela-receipt.json",
                   receipt_text(pack("1.0.0", {entry("kept.jar"), entry("dropped.jar")})));
        for (const std::string name : {"kept.jar", "dropped.jar"}) root.write("game/mods/" + name, name);
        // The cache keeps a file in a folder named by its digest. With this one and the installed
        // "kept.jar", both files of `next` are already on disk.
        root.write("mod-downloads/" + hex_digest(DigestKind::Sha256, "added.jar") + "/added.jar", "added.jar");
    }

    // Installs `next` and expects this message, unchanged names in the mods folder and no backup.
    // Names alone are compared, not contents.
    void expect_refusal(const std::string& message) const {
        const auto before = names_in(root / "game/mods");
        EXPECT_THAT(install_client_pack(root.path(), next), FailsWith(message));
        EXPECT_EQ(names_in(root / "game/mods"), before);
        EXPECT_THAT(backed_up_names(root), IsEmpty());
    }

    TempFolder root;
    ModManifest next = pack("1.1.0", {entry("kept.jar"), entry("added.jar")});
};

TEST_F(PackUpdate, ReusesInstalledAndCachedFilesAndKeepsTheOldSet) {
    ASSERT_THAT(install_client_pack(root.path(), next), Succeeds());
    EXPECT_THAT(mods_match(root.path(), next), Gives(true));
    EXPECT_EQ(root.read("game/mods/.corvela-receipt.json"), receipt_text(next));
    // The backup holds the whole former set with its receipt, including "kept.jar", which the new
    // set has as well.
    EXPECT_THAT(backed_up_names(root), ElementsAre(".corvela-receipt.json", "dropped.jar", "kept.jar"));
}

// Each step undoes the one before it, so one obstacle at a time causes the refusal.
TEST_F(PackUpdate, TakesAwayNothingThatIsNotTheHubsOwn) {
    const std::string foreign = "Herní balíček obsahuje neočekávané soubory. Nic nebylo odstraněno.";
    root.write("game/mods/the-players-own.jar", "");
    expect_refusal(foreign);
    must(remove_file(root / "game/mods/the-players-own.jar"));

    // "added.jar" belongs to the next pack but not to the installed one, so something already
    // lying under that name counts as foreign.
    must(create_link(root / "game/mods/added.jar", "kept.jar"));
    expect_refusal(foreign);
    must(remove_file(root / "game/mods/added.jar"));

    must(remove_file(root / "game/mods/dropped.jar"));
    // Makes "dropped.jar" a folder. The receipt lists that name, hence a message of its own
    // instead of the one for foreign files.
    root.write("game/mods/dropped.jar/the-players-own", "");
    expect_refusal("Dříve spravovaný mod není běžný soubor.");

    // Without a receipt nothing is known to be managed, so even "kept.jar" is now foreign.
    must(remove_file(root / "game/mods/.corvela-receipt.json"));
    expect_refusal(foreign);
}

TEST_F(PackUpdate, TheStandardPackNeedsItsGame) {
    // The fixture holds no installed game, which did not hinder the update for 26.3; changing the
    // version alone brings the refusal.
    next.minecraft_version = "1.21.1";
    expect_refusal("Nejprve dokonči instalaci Minecraftu");
}

}  // namespace
}  // namespace corvela::installer
