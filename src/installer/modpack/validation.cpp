/*
 * Decides whether a mod manifest may be used, by holding it against fixed rules for game release,
 * pack version, file count, sizes, names, sources and digests. Parsing comes first, then the
 * checks on the pack as a whole, then the entries one by one up to the first that breaks a rule.
 * The game release and the test_only flag choose which source rule the entries must meet. The
 * pinned and the refused digests come from the settings.
 */
#include "installer/modpack/validation.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <unordered_set>

#include "config/settings.hpp"
#include "installer/game/release.hpp"
#include "installer/net/hosts.hpp"
#include "support/digest.hpp"
#include "support/text.hpp"

namespace corvela::installer {
namespace {

constexpr std::size_t MAX_FILES = 64;
constexpr std::uint64_t MAX_FILE_SIZE = 128 * MIB;
// This binds long before the other two limits together would: four files of 128 MiB reach it
// exactly and pass, and one more byte fails.
constexpr std::uint64_t MAX_PACK_SIZE = 512 * MIB;

// The test pack is one fixed release of the Fabric API.
constexpr std::string_view TEST_PACK_VERSION = "test-1.21.1-fabric-0.16.14-pack1";
constexpr std::string_view TEST_MOD_NAME = "fabric-api-0.116.1+1.21.1.jar";
constexpr std::string_view TEST_MOD_FOLDER = "/data/P7dR8mSH/versions/vtBTVr1F/";

/// The community's own mods, the only ones that the Olvarin pack may take from the Core API's origin.
constexpr auto OWN_JARS = std::to_array<std::string_view>({
    "corvela-client-0.1.0.jar",
    "corvela-world-map-0.1.5.jar",
    "corvela-world-map-0.1.6.jar",
    "corvela-world-map-0.1.7.jar",
    "corvela-world-map-0.1.8.jar",
    "corvela-world-map-0.1.9.jar",
    "corvela-legacy-items-0.1.0.jar",
});

bool is_for(const ModManifest& manifest, const GameRelease& release) {
    return manifest.minecraft_version == release.minecraft && manifest.fabric_version == release.fabric;
}

// Each number has a single spelling: "0" and "10" pass, while "01", an empty part and nine digits
// do not.
bool is_version_number(std::string_view part) {
    return !part.empty() && part.size() <= 8 && only_digits(part) && (part.size() == 1 || part.front() != '0');
}

// A test pack must be the one pinned version, with a single file, for the standard release. Any
// other pack needs three numeric parts: "1.20.3" passes, "1.20" and "1.20.3-beta" fail.
bool is_supported(const ModManifest& manifest) {
    if (manifest.files.empty() || manifest.files.size() > MAX_FILES) return false;
    if (manifest.test_only)
        return is_for(manifest, STANDARD_RELEASE) && manifest.version == TEST_PACK_VERSION &&
               manifest.files.size() == 1;
    const auto parts = split(manifest.version, '.');
    return (is_for(manifest, STANDARD_RELEASE) || is_for(manifest, OLVARIN_RELEASE)) && parts.size() == 3 &&
           std::ranges::all_of(parts, is_version_number);
}

/// The path of an address on Modrinth's content network, with "+" for each "%2B". A dot segment would let the file come
/// from a path that the manifest does not state.
std::optional<std::string> modrinth_path(std::string_view address) {
    const auto url = Url::parse(address);
    if (!url || !is_plain_https(*url) || url->host != MODRINTH_HOST || url->has_query || url->has_fragment ||
        url->has_dot_segments)
        return std::nullopt;
    return replace_all(url->path, "%2B", "+");
}

bool is_modrinth_id(std::string_view id) {
    return id.size() == 8 && only_alphanumerics(id);
}

// "/data/AbCd1234/versions/EfGh5678/a.jar" splits into six parts, the first of them empty. An
// address that modrinth_path refuses becomes an empty path, which has too few parts to pass.
bool is_modrinth_mod(const ModEntry& entry) {
    const std::string path = modrinth_path(entry.url).value_or("");
    const auto parts = split(path, '/');  // the first is what stands before the leading slash
    return parts.size() == 6 && parts[1] == "data" && is_modrinth_id(parts[2]) && parts[3] == "versions" &&
           is_modrinth_id(parts[4]) && mod_filename(parts[5]);
}

// Digest and address are both tied to the filename, so a listed jar cannot appear under another
// jar's name.
bool is_own_jar(const ModEntry& entry) {
    return entry.sha256 == pinned_jar_digest(entry.filename) &&
           entry.url == "/corvela/downloads/olvarin/" + entry.filename;
}

// A missing SHA-256 counts as empty text and fails the length check. A SHA-512 beside a good
// SHA-256 is refused too.
bool has_only_sha256(const ModEntry& entry) {
    return is_hex(entry.sha256.value_or(""), SHA256_DIGITS) && !entry.sha512;
}

// Hex digits may be written in either case, so the comparison ignores it; an exact one would miss
// a refused digest in the other spelling.
bool is_refused(const ModEntry& entry) {
    return std::ranges::any_of(config::settings().pins.refused_mods, [&](std::string_view refused) {
        return equals_ignoring_case(entry.sha256.value_or(""), refused);
    });
}

// The address is rebuilt from the pack version and the filename, not merely inspected: "a+b.jar"
// in pack 1.2.3 must be at "/api/v1/game/artifacts/1.2.3/a%2Bb.jar".
bool is_standard_entry(const ModEntry& entry, std::string_view version) {
    return has_only_sha256(entry) &&
           entry.url == fmt::format("/api/v1/game/artifacts/{}/{}", version, replace_all(entry.filename, "+", "%2B"));
}

// Since modrinth_path turns "%2B" into "+", either spelling of the address matches. This is the
// one kind of entry that must carry a SHA-512, and no SHA-256.
bool is_test_entry(const ModEntry& entry) {
    return entry.filename == TEST_MOD_NAME &&
           modrinth_path(entry.url) == fmt::format("{}{}", TEST_MOD_FOLDER, TEST_MOD_NAME) &&
           is_hex(entry.sha512.value_or(""), SHA512_DIGITS) && !entry.sha256;
}

// The digest check is needed beside both sources: a Modrinth address says nothing of digests, and
// is_own_jar compares with an empty digest when a name has no pin.
bool is_olvarin_entry(const ModEntry& entry) {
    return (is_own_jar(entry) || is_modrinth_mod(entry)) && has_only_sha256(entry) && !is_refused(entry);
}

// A test pack never needs the first branch, because is_supported has already tied it to the
// standard release.
bool has_approved_source(const ModEntry& entry, const ModManifest& manifest) {
    if (is_for(manifest, OLVARIN_RELEASE)) return is_olvarin_entry(entry);
    return manifest.test_only ? is_test_entry(entry) : is_standard_entry(entry, manifest.version);
}

}  // namespace

// Five characters are the shortest name, as in "a.jar". Without slashes, and with a letter or
// digit in front, a name can neither leave its folder nor be a hidden file.
bool mod_filename(std::string_view name) {
    return name.size() >= 5 && name.size() <= 160 && name.ends_with(".jar") && only_alphanumerics(name.substr(0, 1)) &&
           only_alphanumerics(name, "+._-");
}

// The built-in list is asked first, so a pin in the settings for some other name has no effect.
std::string pinned_jar_digest(std::string_view filename) {
    if (std::ranges::find(OWN_JARS, filename) == OWN_JARS.end()) return {};
    return config::pin_of(config::settings().pins.own_jars, filename);
}

Result<> validate_mod_manifest(const ModManifest& manifest) {
    if (!is_supported(manifest)) return fail("Nepodporovaný modpack");

    // Names that differ only in case are one file on a Mac.
    std::unordered_set<std::string> folded_names;
    std::uint64_t pack_size = 0;
    for (const ModEntry& entry : manifest.files) {
        const bool valid = has_approved_source(entry, manifest) && mod_filename(entry.filename) &&
                           folded_names.insert(ascii_lower(entry.filename)).second && entry.size >= 1 &&
                           entry.size <= MAX_FILE_SIZE;
        if (!valid) return fail("Neplatná položka manifestu modů");
        // No overflow is possible: the sum is at most 512 MiB before an addition, and one entry
        // adds at most 128 MiB.
        pack_size += entry.size;
        if (pack_size > MAX_PACK_SIZE) return fail("Modpack překračuje velikostní limit");
    }
    return {};
}

Result<ModManifest> read_valid_manifest(std::string_view text) {
    ModManifest manifest = TRY(parse_mod_manifest(text));
    TRY(validate_mod_manifest(manifest));
    return manifest;
}

}  // namespace corvela::installer
