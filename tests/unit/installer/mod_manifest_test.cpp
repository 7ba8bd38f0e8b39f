/*
 * Checks the rules for mod manifests, then how they are read and written, all in memory. The
 * standard, test and Olvarin packs each start from a manifest that passes; expect_verdicts then
 * applies one change at a time to a fresh copy and compares the message. As the starting point is
 * known to be valid, a refusal can be put down to the change alone.
 */
#include <functional>

#include "helpers/matchers.hpp"
#include "helpers/settings.hpp"
#include "installer/modpack/validation.hpp"
#include "support/text.hpp"

namespace corvela::installer {
namespace {

using testing::HasSubstr;

const std::string UNSUPPORTED = "Nepodporovaný modpack";
const std::string BAD_ENTRY = "Neplatná položka manifestu modů";
const std::string SHA256(64, 'a');
const std::string SHA512(128, 'b');
const std::string MODRINTH = "https://cdn.modrinth.com/data/P7dR8mSH/versions/vtBTVr1F/";

// The address repeats the version 1.0.0 and the name with `+` escaped: `a+b.jar` gives
// `.../1.0.0/a%2Bb.jar`. Changing only the version of the pack therefore makes the entry invalid.
ModEntry standard_entry(const std::string& name, std::uint64_t size = 1) {
    return {name, "/api/v1/game/artifacts/1.0.0/" + replace_all(name, "+", "%2B"), {}, SHA256, size};
}

// Numbered names keep the entries distinct, since a repeated name would be refused for that reason
// instead.
std::vector<ModEntry> standard_entries(int count, std::uint64_t size) {
    std::vector<ModEntry> entries;
    for (int index = 0; index < count; ++index) entries.push_back(standard_entry(std::to_string(index) + ".jar", size));
    return entries;
}

/// One change to a valid manifest, and the message that it earns; none where the manifest stays valid.
struct Case {
    std::string message;
    std::function<void(ModManifest& pack, ModEntry& first)> change;
};

// `first` refers into `pack.files`, so a change that clears, replaces or extends the list must not
// use it afterwards.
#define CHANGE(...) []([[maybe_unused]] ModManifest& pack, [[maybe_unused]] ModEntry& first) { __VA_ARGS__; }

// `valid` needs at least one file, because its first entry is handed to each change.
void expect_verdicts(const ModManifest& valid, const std::vector<Case>& cases) {
    EXPECT_THAT(validate_mod_manifest(valid), Succeeds());
    for (const auto& [message, change] : cases) {
        ModManifest pack = valid;
        change(pack, pack.files.front());
        const auto verdict = validate_mod_manifest(pack);
        // A passing manifest counts as the empty message. The receipt printed on failure is cut
        // short because some packs hold dozens of entries.
        EXPECT_EQ(verdict ? "" : verdict.error(), message) << receipt_text(pack).substr(0, 600);
    }
}

TEST(ModManifest, NamesAreSimpleJarNames) {
    for (const auto& name : {"a.jar", "0+_-.jar"}) EXPECT_TRUE(mod_filename(name)) << name;
    for (const auto& name : {".jar", "-x.jar", "x.JAR", "a/b.jar", "a b.jar", "až.jar"})
        EXPECT_FALSE(mod_filename(name)) << name;
    // With the ending, 160 characters are still allowed and 161 are not.
    EXPECT_TRUE(mod_filename(std::string(156, 'a') + ".jar"));
    EXPECT_FALSE(mod_filename(std::string(157, 'a') + ".jar"));
}

TEST(ModManifest, TheStandardPackComesFromTheCoreApiWithinItsLimits) {
    // 64 files of 8 MiB make 512 MiB and pass, while five of 128 MiB, each allowed by itself, make
    // 640 MiB and exceed the total. `A+B.jar` has a fitting address of its own and fails because
    // it differs from `a+b.jar` only in case.
    expect_verdicts({"1.0.0", "1.21.1", "0.16.14", false, {standard_entry("a+b.jar")}},
                    {
                        {UNSUPPORTED, CHANGE(pack.fabric_version = "0.20.1")},
                        {UNSUPPORTED, CHANGE(pack.files.clear())},
                        {"", CHANGE(pack.files = standard_entries(64, 8 * MIB))},
                        {UNSUPPORTED, CHANGE(pack.files = standard_entries(65, 1))},
                        {"Modpack překračuje velikostní limit", CHANGE(pack.files = standard_entries(5, 128 * MIB))},
                        {BAD_ENTRY, CHANGE(first.size = 128 * MIB + 1)},
                        {BAD_ENTRY, CHANGE(first.size = 0)},
                        {BAD_ENTRY, CHANGE(first.url = "/api/v1/game/artifacts/1.0.0/a+b.jar")},
                        {BAD_ENTRY, CHANGE(pack.version = "1.0.1")},
                        {"", CHANGE(first.sha256 = std::string(64, 'F'))},
                        {BAD_ENTRY, CHANGE(first.sha256 = std::string(40, 'a'))},
                        {BAD_ENTRY, CHANGE(first.sha512 = SHA512)},
                        {BAD_ENTRY, CHANGE(first = standard_entry("../a.jar"))},
                        {BAD_ENTRY, CHANGE(pack.files.push_back(standard_entry("A+B.jar")))},
                    });
}

TEST(ModManifest, TheTestPackIsOneFixedMod) {
    const std::string name = "fabric-api-0.116.1+1.21.1.jar";
    // This pack carries a SHA-512 and no SHA-256, the reverse of the other two. Port 443 is the
    // default of https, so naming it changes nothing, and `+` may stand as it is or as `%2B`.
    expect_verdicts(
        {"test-1.21.1-fabric-0.16.14-pack1", "1.21.1", "0.16.14", true, {{name, MODRINTH + name, SHA512, {}, 1}}},
        {
            {"", CHANGE(first.url = replace_all(first.url, "+", "%2B"))},
            {"", CHANGE(first.url = replace_all(first.url, ".com", ".com:443"))},
            {UNSUPPORTED, CHANGE(pack.version = "1.0.0")},
            {UNSUPPORTED, CHANGE(pack.files.push_back(ModEntry{first}))},
            {BAD_ENTRY, CHANGE(first.filename = "other.jar")},
            {BAD_ENTRY, CHANGE(first.sha256 = SHA256)},
            {BAD_ENTRY, CHANGE(first.sha512 = SHA256)},
            {BAD_ENTRY, CHANGE(first.url += "?")},
            {BAD_ENTRY, CHANGE(first.url += "#a")},
            {BAD_ENTRY, CHANGE(first.url += "/")},
            {BAD_ENTRY, CHANGE(first.url = replace_all(first.url, "//", "//user@"))},
            {BAD_ENTRY, CHANGE(first.url = replace_all(first.url, ".com", ".com:444"))},
            {BAD_ENTRY, CHANGE(first.url = replace_all(first.url, ".com", ".com.example"))},
            {BAD_ENTRY, CHANGE(first.url = replace_all(first.url, "https", "http"))},
        });
}

// The name is both the end of the address and the key in `own_jars`, so a case can vary the digest
// alone.
ModEntry own_jar(const std::string& name, const std::string& sha256) {
    return {name, "/corvela/downloads/olvarin/" + name, {}, sha256, 1};
}

TEST(ModManifest, TheOlvarinPackTakesPinnedOwnJarsAndModrinthMods) {
    const TestSettings settings;
    // `not-ours.jar` is pinned with the very digest that its case offers and is still refused: a
    // pin alone does not make a jar one of ours.
    settings->pins.own_jars = {{"corvela-client-0.1.0.jar", SHA256}, {"not-ours.jar", SHA256}};
    // Its case offers this digest in capitals, which must not make the mod acceptable.
    settings->pins.refused_mods = {std::string(64, 'c')};
    // The valid version marks two borders: a part of eight digits passes where nine fail, and a
    // lone `0` passes where `01` fails. The address ends in another name than `a.jar`, so the two
    // need not agree here, but its escape has to be `%2B` in capitals.
    expect_verdicts({"10.0.12345678", "26.3", "0.20.1", false, {{"a.jar", MODRINTH + "b%2Bc.jar", {}, SHA256, 1}}},
                    {
                        {UNSUPPORTED, CHANGE(pack.test_only = true)},
                        {UNSUPPORTED, CHANGE(pack.version = "1.2")},
                        {UNSUPPORTED, CHANGE(pack.version = "1.2.3.4")},
                        {UNSUPPORTED, CHANGE(pack.version = "01.2.3")},
                        {UNSUPPORTED, CHANGE(pack.version = "1..3")},
                        {UNSUPPORTED, CHANGE(pack.version = "1.2.x")},
                        {UNSUPPORTED, CHANGE(pack.version = "1.2.123456789")},
                        {BAD_ENTRY, CHANGE(first.url = MODRINTH + "b%20c.jar")},
                        {BAD_ENTRY, CHANGE(first.url = MODRINTH + "b%2bc.jar")},
                        {BAD_ENTRY, CHANGE(first.url = MODRINTH + "more/b.jar")},
                        {BAD_ENTRY, CHANGE(first.url = replace_all(first.url, "P7dR8mSH", "P7dR8mS"))},
                        {BAD_ENTRY, CHANGE(first.sha256 = std::string(64, 'C'))},
                        {BAD_ENTRY, CHANGE(first.sha512 = SHA512)},
                        {"", CHANGE(first = own_jar("corvela-client-0.1.0.jar", SHA256))},
                        {BAD_ENTRY, CHANGE(first = own_jar("corvela-client-0.1.0.jar", std::string(64, 'A')))},
                        {BAD_ENTRY, CHANGE(first = own_jar("corvela-world-map-0.1.9.jar", ""))},
                        {BAD_ENTRY, CHANGE(first = own_jar("not-ours.jar", SHA256))},
                    });
}

TEST(ModManifest, AModrinthAddressIsCheckedAsWrittenAndNotAsTheParserShortensIt) {
    const std::string name = "fabric-api-0.116.1+1.21.1.jar";
    const ModManifest test_pack{
        "test-1.21.1-fabric-0.16.14-pack1", "1.21.1", "0.16.14", true, {{name, MODRINTH + name, SHA512, {}, 1}}};
    const ModManifest olvarin_pack{"1.0.4", "26.3", "0.20.1", false, {{"a.jar", MODRINTH + "a.jar", {}, SHA256, 1}}};
    const std::string folder = "/data/P7dR8mSH/versions/vtBTVr1F/";
    // Once dot segments are resolved, all but the last become `folder` again:
    // `/data/x/../P7dR8mSH/` loses `x/..`. In the last, `%2e%2e` counts as `..` and takes `data`
    // away. A check of the parsed path alone would let the others through.
    const std::vector<std::string> written_folders{
        "/data/P7dR8mSH/./versions/vtBTVr1F/", "/data/x/../P7dR8mSH/versions/vtBTVr1F/",
        "/./data/P7dR8mSH/versions/vtBTVr1F/", "/data/P7dR8mSH/versions/vtBTVr1F/x/../",
        "/data/P7dR8mSH/versions/vtBTVr1F/./", "/data/%2e%2e/P7dR8mSH/versions/vtBTVr1F/",
    };
    for (const ModManifest& valid : {test_pack, olvarin_pack}) {
        EXPECT_THAT(validate_mod_manifest(valid), Succeeds());
        for (const std::string& written : written_folders) {
            ModManifest pack = valid;
            pack.files.front().url = replace_all(pack.files.front().url, folder, written);
            EXPECT_THAT(validate_mod_manifest(pack), FailsWith(BAD_ENTRY)) << pack.files.front().url;
        }
    }
}

// Compared byte for byte, so the indent, the order of the keys and the missing final newline all
// matter. `AbC` keeps its mixed case, and as it is no full digest, it also shows that reading does
// not validate.
const std::string RECEIPT = R"({
  "version": "1.0.0",
  "minecraftVersion": "1.21.1",
  "fabricVersion": "0.16.14",
  "testOnly": false,
  "files": [
    {
      "filename": "a.jar",
      "url": "/a",
      "sha512": null,
      "sha256": "AbC",
      "size": 7
    }
  ]
})";

TEST(ModManifest, IsWrittenBackAsItWasRead) {
    EXPECT_EQ(receipt_text(must(parse_mod_manifest(RECEIPT))), RECEIPT);
    // A missing `sha512` is read like a null one and written back as null.
    EXPECT_EQ(receipt_text(must(parse_mod_manifest(replace_all(RECEIPT, R"("sha512": null,)", "")))), RECEIPT);
}

TEST(ModManifest, IsReadStrictly) {
    // Each row holds the text to replace, its replacement and a part of the complaint. Values are
    // not converted: `0` is no boolean and `7.0` no size. Unknown and repeated keys are errors as
    // well, in the manifest or in a file entry.
    const std::vector<std::array<std::string, 3>> cases{
        {R"("testOnly": false,)", "", "`testOnly`"},
        {R"("testOnly": false)", R"("testOnly": 0)", "`testOnly`"},
        {R"("testOnly")", R"("extra": 1, "testOnly")", "`extra`"},
        {R"("size")", R"("extra": 1, "size")", "`extra`"},
        {R"("size")", R"("url": "/b", "size")", "`url`"},
        {R"("size": 7)", R"("size": 7.0)", "`size`"},
        {R"("size": 7)", R"("size": -7)", "`size`"},
        {R"("AbC")", "7", "`sha256`"},
        {"[", "[7,", "not an object"},
    };
    for (const auto& [from, to, complaint] : cases)
        EXPECT_THAT(parse_mod_manifest(replace_all(RECEIPT, from, to)), FailsWith(HasSubstr(complaint))) << to;
}

}  // namespace
}  // namespace corvela::installer
