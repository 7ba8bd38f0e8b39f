/*
 * Adjusts the game's options and a mod's JSON settings before a start. Both public functions read
 * the present content through read_if_present, work out the new content in memory and hand it to
 * write_metadata as a whole. A missing file is created with just the entries needed here, while
 * one that cannot be read or has the wrong form gives an error and is not written.
 */
#include "olvarin/quick_play.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>

#include "installer/files/metadata.hpp"
#include "installer/files/safe_join.hpp"
#include "support/file_system.hpp"
#include "support/regular_file.hpp"
#include "support/text.hpp"
#include "support/units.hpp"

namespace corvela::installer::olvarin {
namespace {

constexpr std::string_view OPTIONS = "options.txt";
constexpr std::string_view ONBOARDING_ON = "onboardAccessibility:true";
constexpr std::string_view ONBOARDING_OFF = "onboardAccessibility:false";

constexpr std::string_view MOD_SETTINGS = "config/wover/client.json";
constexpr const char* WELCOMED = "did_present_welcome_screen";

/// Far above what the game or the mod writes, and still little to hold.
constexpr std::uint64_t SIZE_LIMIT = MIB;

/// Nothing when there is no such file.
Result<std::optional<std::string>> read_if_present(const Path& game_folder, std::string_view rel) {
    const Path path = TRY(safe_join(game_folder, rel));
    // Only a missing entry counts as nothing. Any other trouble must stay an error, or the callers
    // would replace a file that they merely failed to read.
    if (TRY(inspect(path)).kind == EntryKind::Missing) return std::nullopt;
    return TRY(read_regular_file(path, SIZE_LIMIT, fmt::format("The game's file {} is too large", rel)));
}

/// The options are the player's, so every other byte stays as it is.
std::string without_onboarding(std::string_view options) {
    std::string edited;
    while (!options.empty()) {
        // Takes one line with its line feed, or the whole rest when there is none. For "a\nb" the
        // steps give "a\n" and then "b". The loop's condition keeps size() - 1 from wrapping, and
        // a line has at least one character, so the loop ends.
        const std::string_view line = options.substr(0, std::min(options.find('\n'), options.size() - 1) + 1);
        // The minimum keeps substr within a line that is shorter than the setting, where it would
        // throw.
        const std::string_view end = line.substr(std::min(line.size(), ONBOARDING_ON.size()));
        // Only a line ending may follow the setting, so a longer value stays untouched. The ending
        // found is put back, be it "\n", "\r\n" or none.
        if (line.starts_with(ONBOARDING_ON) && (end.empty() || end == "\n" || end == "\r\n"))
            edited.append(ONBOARDING_OFF).append(end);
        else
            edited.append(line);
        options.remove_prefix(line.size());
    }
    return edited;
}

Result<> set_switch(Json& settings, const char* section_name, const char* key, bool value) {
    // An existing section is kept with its other keys, and a missing one is added empty. The
    // caller must have checked that `settings` is an object, because emplace throws on a list or a
    // text.
    Json& section = *settings.emplace(section_name, Json::object()).first;
    if (!section.is_object()) return fail("Invalid WorldWeaver client config section");
    section[key] = value;
    return {};
}

}  // namespace

Result<> prepare_quick_play_options(const Path& game_folder) {
    const auto options = TRY(read_if_present(game_folder, OPTIONS));
    if (!options) return write_metadata(game_folder, OPTIONS, std::string{ONBOARDING_OFF} + '\n');
    // The file is refused before anything is edited, so text in another encoding stays as it is.
    if (!is_utf8(*options)) return os_failure(EILSEQ);

    const std::string edited = without_onboarding(*options);
    if (edited == *options) return {};
    return write_metadata(game_folder, OPTIONS, edited);
}

Result<> prepare_quick_play_mod_settings(const Path& game_folder) {
    const auto stored = TRY(read_if_present(game_folder, MOD_SETTINGS));
    Json settings = TRY(parse_json(stored.value_or("{}")));
    // This mark stands for both switches. Once it is set, the update check is not looked at again,
    // so a later choice of the player's stays.
    if (is_true(member(settings, "internal", WELCOMED))) return {};
    if (!settings.is_object()) return fail("Invalid WorldWeaver client config");

    // Both switches change the settings in memory before the single write, so a failure in the
    // second leaves the file as it was.
    TRY(set_switch(settings, "internal", WELCOMED, true));
    TRY(set_switch(settings, "general", "check_for_new_versions", false));
    return write_metadata(game_folder, MOD_SETTINGS, pretty_json(settings));
}

}  // namespace corvela::installer::olvarin
