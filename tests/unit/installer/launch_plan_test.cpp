/*
 * Builds a small but complete game on the disk and checks what build_verified_plan makes of it.
 * Installation writes the plain files at once and holds the JSON documents in memory; `write`
 * stores and pins them, and `plan` makes the call. The order decides what is tested: a document
 * changed before `write` is correctly pinned but unsuitable, while a file changed after it no
 * longer matches its digest.
 */
#include <functional>

#include "helpers/settings.hpp"
#include "helpers/temp_folder.hpp"
#include "installer/game/assets.hpp"
#include "installer/game/documents.hpp"
#include "installer/plan/verification.hpp"
#include "support/digest.hpp"
#include "support/text.hpp"

namespace corvela::installer {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

std::string sha1(std::string_view bytes) {
    return hex_digest(DigestKind::Sha1, bytes);
}

/// A whole small game. Its documents can be changed until `write` derives the digests and pins from them.
class Installation {
public:
    explicit Installation(const GameRelease& game_release = STANDARD_RELEASE) : release{game_release} {
        root.write("java/bin/java", "");
        // The version is on the second line and the lines end in CRLF, so the reader has to pass
        // over other keys and drop the carriage return.
        root.write("java/release", "A=\"b\"\r\nJAVA_VERSION=\"" + std::to_string(release.java_major) + ".0.5\"\r\n");
        root.write("game/" + asset_path(sha1("sound")), "sound");
        // Two names share one stored object; the plan counts names, hence `checkedAssets` of 2.
        // The size is that of `sound`.
        index["objects"]["a"] = index["objects"]["b"] = {{"hash", sha1("sound")}, {"size", 5}};

        version["id"] = release.minecraft;
        version["javaVersion"]["majorVersion"] = release.java_major;
        version["downloads"]["client"] = put(release.client_path(), "client");
        version["logging"]["client"]["file"] = put("assets/log_configs/log.xml", "log", {{"id", "log.xml"}});
        version["arguments"] = {{"jvm", {"-XstartOnFirstThread", "${classpath}"}}, {"game", {"${auth_access_token}"}}};
        // Of these, only `org/lwjgl/x-natives-macos.jar` is left off the class path. The jar under
        // `other` has the same ending and stays, and `both-1.jar` is also named by the profile yet
        // appears once.
        for (const std::string path : {"a/both/1/both-1.jar", "org/lwjgl/x-natives-macos.jar",
                                       "org/lwjgl/x-natives-macos-arm64.jar", "other/x-natives-macos.jar"})
            version["libraries"].push_back(
                {{"downloads", {{"artifact", put("libraries/" + path, "jar", {{"path", path}})}}}});
        // The empty list of rules admits no system, so this library is passed over. Without
        // `rules` it would count, and its `natives` would make the plan fail.
        version["libraries"].push_back(must(parse_json(R"({"rules": [], "natives": {"osx": "a"}})")));

        profile["id"] = release.profile_id();
        profile["inheritsFrom"] = release.minecraft;
        profile["mainClass"] = "net.fabricmc.loader.impl.launch.knot.KnotClient";
        profile["arguments"]["jvm"] = {"-Dfabric"};
        // The two libraries get their checksums from different places: `a:both:1` carries its own,
        // while `a:loader:1` has none and relies on the pin set below.
        profile["libraries"] = {{{"name", "a:loader:1"}}, {{"name", "a:both:1"}, {"sha1", sha1("jar")}}};
        root.write("game/libraries/a/loader/1/loader-1.jar", "loader");
        settings->pins.fabric_libraries["a:loader:1"] = hex_digest(DigestKind::Sha256, "loader");
    }

    // The order follows the digests: the index is stored first because its digest belongs in the
    // version document, whose own digest then goes into the pins.
    Installation& write() {
        // The null set at construction only keeps the key present. Where a test has erased the
        // key, filling it in would undo that change.
        if (version.contains("assetIndex"))
            version["assetIndex"] = put("assets/indexes/17.json", compact_json(index), {{"id", "17"}});
        root.write("game/" + release.version_document_path(), compact_json(version));
        // `pinned` points to the member of the pins that belongs to this release. The matching
        // digest is the second in its list, so comparing with the first alone would not do.
        settings->pins.*release.pinned = {{sha1("an older document"), sha1(compact_json(version))},
                                          hex_digest(DigestKind::Sha256, compact_json(profile))};
        // Set after the profile's digest was taken, and the file is written in another layout too.
        // The check therefore has to leave out both times and digest the compact form, or no plan
        // here would succeed.
        profile["time"] = profile["releaseTime"] = "whenever it was fetched";
        root.write("game/" + release.profile_path(), pretty_json(profile));
        return *this;
    }

    Result<LaunchPlan> plan() const {
        return build_verified_plan(root.path(), "runs here", root / "game", root / "java", release);
    }

    GameRelease release;
    TempFolder root;
    TestSettings settings;
    Json version{{"assetIndex", nullptr}};
    Json profile;
    Json index;

private:
    // Digest and size come from the bytes just written, so entry and file agree until a test
    // breaks one of them. `entry` brings further keys, such as `id` or `path`.
    Json put(const std::string& rel, const std::string& bytes, Json entry = Json::object()) const {
        root.write("game/" + rel, bytes);
        entry.update({{"sha1", sha1(bytes)}, {"size", bytes.size()}});
        return entry;
    }
};

TEST(LaunchPlan, HoldsEverythingThatAStartNeeds) {
    Installation game;
    const LaunchPlan plan = must(game.write().plan());

    // The five class path entries are two Fabric libraries, two natives jars and the client. The
    // three JVM arguments are two from the version document and `-Dfabric`. The 4096 MiB appear
    // although no settings file was written.
    EXPECT_EQ(
        compact_json(JsonRecord(plan.check)),
        R"({"minecraft":"1.21.1","fabric":"0.16.14","mainClass":"net.fabricmc.loader.impl.launch.knot.KnotClient",)"
        R"("ramMb":4096,"javaVersion":"21.0.5","classpathEntries":5,"arm64NativeJars":1,"checkedAssets":2,)"
        R"("jvmArgumentCount":3,"gameArgumentCount":1,"authenticationRequired":true})");
    EXPECT_EQ(replace_all(plan.classpath, (game.root / "game/").native(), ""),
              "libraries/a/loader/1/loader-1.jar:libraries/a/both/1/both-1.jar:"
              "libraries/org/lwjgl/x-natives-macos-arm64.jar:libraries/other/x-natives-macos.jar:"
              "versions/1.21.1/1.21.1.jar");
    // The plan keeps placeholders unfilled and puts the profile's arguments after those of the
    // version document.
    EXPECT_THAT(plan.jvm, ElementsAre("-XstartOnFirstThread", "${classpath}", "-Dfabric"));
    EXPECT_EQ(plan.java, game.root / "java/bin/java");
    EXPECT_EQ(plan.game_folder, "runs here");
    EXPECT_EQ(plan.assets_folder, game.root / "game/assets");
    EXPECT_EQ(plan.asset_index_id, "17");
}

TEST(LaunchPlan, NoticesEveryFileThatHasChanged) {
    // `bad` is as long as `jar` and `log`, so for files with those contents only the digest can
    // reveal the change.
    const auto damaged = [](const std::string& rel) {
        return std::array<std::string, 3>{"game/" + rel, "bad",
                                          "Chybí nebo je poškozený soubor: " + rel + ". Spusť opravu instalace."};
    };
    const std::string profile = "game/" + STANDARD_RELEASE.profile_path();
    const std::string loader = "libraries/a/loader/1/loader-1.jar";
    // The file, its new content or nothing to remove it, and the message.
    const std::vector<std::array<std::string, 3>> cases{
        {"java/bin/java", "", "Chybí spravovaná Java"},
        {"java/release", "VERSION=21", "Chybí verze Javy"},
        {"java/release", "JAVA_VERSION=\"1.21.0\"", "Vyžaduje se Java 21"},
        {"settings.json", R"({"ramMb": 8704})", "Pro první test nastav nejvýše 8192 MiB RAM"},
        {"game/versions/1.21.1/1.21.1.json", "{}",
         "Neověřená metadata Minecraftu. Vyžaduje se schválený instalační profil."},
        {profile, "[]", "Neplatný Fabric profil"},
        {profile, "{}", "Neověřený Fabric profil"},
        {"game/" + loader, "", "Chybí Fabric knihovna: " + loader},
        {"game/" + loader, "LOADER", "Neplatná Fabric knihovna: " + loader},
        {"game/" + asset_path(sha1("sound")), "SOUND", "Poškozený asset: " + sha1("sound")},
        damaged("libraries/other/x-natives-macos.jar"),
        damaged("versions/1.21.1/1.21.1.jar"),
        damaged("assets/indexes/17.json"),
        damaged("assets/log_configs/log.xml"),
    };
    for (const auto& [file, content, message] : cases) {
        Installation game;
        const Path path = game.write().root.write(file, content);
        if (content.empty()) must(remove_file(path));
        EXPECT_THAT(game.plan(), FailsWith(message)) << file;
    }
}

// Wraps a change that runs before `write`, so digests and pins fit the changed document and the
// refusal comes from what it says.
#define CHANGE(...) [](Installation& game) { __VA_ARGS__; }

TEST(LaunchPlan, RefusesPinnedDocumentsThatItCannotStart) {
    const std::string mismatch = "Nesouhlasí metadata instalace";
    const std::string no_placeholder = "Chybí spouštěcí nebo autentizační parametry";
    // `21.0` equals 21 but is not a JSON integer. Among the version's libraries, index 2 is the
    // arm64 jar and index 4 the one with `natives`; index 1 of `jvm` is `${classpath}`. A null
    // `sha256` is refused even though the entry has a valid `sha1`.
    const std::vector<std::pair<std::function<void(Installation&)>, std::string>> cases{
        {CHANGE(game.version.erase("id")), "Chybí metadata: id"},
        {CHANGE(game.version["javaVersion"]["majorVersion"] = 21.0), mismatch},
        {CHANGE(game.profile["inheritsFrom"] = "1.21"), mismatch},
        {CHANGE(game.profile["mainClass"] = "Other"), "Nečekaná hlavní třída Fabric"},
        {CHANGE(game.profile.erase("libraries")), "Chybí seznam: libraries"},
        {CHANGE(game.settings->pins.fabric_libraries.clear()), "Chybí kontrolní součet knihovny Fabric"},
        {CHANGE(game.profile["libraries"][1]["sha256"] = nullptr), "Chybí kontrolní součet knihovny Fabric"},
        {CHANGE(game.profile["libraries"][1]["size"] = 4), "Neplatná Fabric knihovna: libraries/a/both/1/both-1.jar"},
        {CHANGE(game.version["libraries"][4].erase("rules")),
         "Tento profil vyžaduje samostatnou extrakci nativních knihoven"},
        {CHANGE(game.version["libraries"].erase(2)), "Chybí nativní knihovny ARM64"},
        {CHANGE(game.version.erase("downloads")), "Chybí klient"},
        {CHANGE(game.version["downloads"]["client"]["size"] = -1), "Chybí velikost souboru"},
        {CHANGE(game.version.erase("assetIndex")), "Chybí asset index"},
        {CHANGE(game.index["objects"] = Json::array()), "Chybí assets"},
        {CHANGE(game.index["objects"]["a"]["hash"] = "../x"), "Neplatný asset hash"},
        {CHANGE(game.index["objects"]["a"].erase("size")), "Chybí velikost assetu"},
        {CHANGE(game.version.erase("arguments")), "Chybí JVM parametr pro macOS"},
        {CHANGE(game.version["arguments"]["jvm"].erase(1)), no_placeholder},
        {CHANGE(game.version["arguments"].erase("game")), no_placeholder},
    };
    for (const auto& [change, message] : cases) {
        Installation game;
        change(game);
        EXPECT_THAT(game.write().plan(), FailsWith(message));
    }
}

TEST(LaunchPlan, OnlyOlvarinTakesTheClientFromTheProfilesFolder) {
    for (const GameRelease& release : {STANDARD_RELEASE, OLVARIN_RELEASE}) {
        Installation game{release};
        const Path folder = game.write().root / "game";
        // The client is moved, not copied, so a plan can succeed only by looking for it under the
        // profile's id.
        must(rename_path(folder / release.client_path(), folder / version_file(release.profile_id(), "jar")));
        EXPECT_EQ(game.plan().has_value(), release == OLVARIN_RELEASE);
    }
}

TEST(LaunchPlan, RefusesAFolderWhoseNameWouldSplitTheClassPath) {
    Installation game;
    const TempFolder& root = game.write().root;
    // Class path entries are joined with colons, so this name would cut each path below it in two.
    must(rename_path(root / "game", root / "a:b"));
    EXPECT_THAT(build_verified_plan(root.path(), "", root / "a:b", root / "java", STANDARD_RELEASE),
                FailsWith(StartsWith("A class path entry")));
}

}  // namespace
}  // namespace corvela::installer
