/*
 * Turns a settings document into `BuildSettings`, with an empty value for whatever the document
 * leaves out. Helpers read the nested parts and drop empty digests on the way, so a blank entry
 * never ends up as a pin. They report a wrong type by throwing, and `read_settings` alone turns
 * that into a failed result.
 */
#include "config/settings.hpp"

#include "support/json.hpp"

namespace corvela::config {
namespace {

// An absent section becomes an empty object, so the lookups in it fall back to their defaults. A
// section that is present but no object is returned as it is, and the next `value` on it throws.
Json section(const Json& parent, const char* key) {
    return parent.value(key, Json::object());
}

std::vector<std::string> digest_list(const Json& parent, const char* key) {
    // Order is kept: ["", "ab", "cd"] becomes ["ab", "cd"], which makes "ab" the first.
    auto digests = parent.value(key, std::vector<std::string>{});
    std::erase(digests, "");
    return digests;
}

DigestsByName digest_map(const Json& parent, const char* key) {
    auto digests = parent.value(key, DigestsByName{});
    std::erase_if(digests, [](const auto& pin) { return pin.second.empty(); });
    return digests;
}

ReleasePins release_pins(const Json& release) {
    return {digest_list(release, "versionSha1"), release.value("fabricProfileSha256", "")};
}

Pins read_pins(const Json& pins) {
    return {
        .standard = release_pins(section(pins, "standard")),
        .olvarin = release_pins(section(pins, "olvarin")),
        .fabric_libraries = digest_map(pins, "fabricLibraries"),
        .own_jars = digest_map(pins, "ownJars"),
        .refused_mods = digest_list(pins, "refusedMods"),
    };
}

}  // namespace

std::string pin_of(const DigestsByName& pins, std::string_view name) {
    // The map's `std::less<>` allows a lookup by view without building a string.
    const auto found = pins.find(name);
    return found != pins.end() ? found->second : "";
}

Result<BuildSettings> read_settings(const Json& document) {
    try {
        const Json update = section(document, "update");
        return BuildSettings{
            .core_api_origin = document.value("coreApiOrigin", ""),
            .game_server = document.value("gameServer", ""),
            .update = {update.value("endpoint", ""), update.value("pubkey", "")},
            .java_runtime_index_id = document.value("javaRuntimeIndexId", ""),
            .pins = read_pins(section(document, "pins")),
            .detour = std::nullopt,
        };
    } catch (const Json::exception& error) {
        return fail("Invalid build settings: " + err(error));
    }
}

}  // namespace corvela::config
