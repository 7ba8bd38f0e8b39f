/*
 * Builds the argument list for a game's JVM and the text of an argument file. A table of
 * placeholder values is made first, then the templates of the plan are rendered with it and joined
 * to the hub's own options. Quoting is left to argument_file, which works on finished arguments,
 * so the rendered list holds the plain values.
 */
#include "installer/launch/arguments.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "config/application.hpp"
#include "support/text.hpp"

namespace corvela::installer {
namespace {

Result<std::vector<Placeholder>> placeholder_table(const LaunchPlan& plan, const SessionFolder& folder,
                                                   const GameCredentials& credentials) {
    // A path may hold any bytes, so each is checked before it becomes part of an argument's text.
    if (!is_utf8(plan.game_folder.native())) return fail("Neplatná cesta hry");
    if (!is_utf8(folder.natives().native())) return fail("Neplatná cesta knihoven");
    if (!is_utf8(plan.classpath)) return fail("Neplatná classpath");
    if (!is_utf8(plan.assets_folder.native())) return fail("Neplatná cesta zdrojů");
    return std::vector<Placeholder>{
        {"natives_directory", folder.natives().string()},
        {"launcher_name", "CORVELA Hub"},
        {"launcher_version", config::application().version},
        {"classpath", plan.classpath},
        {"auth_player_name", credentials.name},
        {"auth_uuid", credentials.uuid},
        {"auth_access_token", credentials.access_token},
        {"auth_xuid", credentials.xuid},
        {"clientid", credentials.client_id},
        {"user_type", "msa"},
        {"version_type", "release"},
        {"version_name", fmt::format("fabric-loader-{}-{}", plan.check.fabric, plan.check.minecraft)},
        {"game_directory", plan.game_folder.string()},
        {"assets_root", plan.assets_folder.string()},
        {"assets_index_name", plan.asset_index_id},
    };
}

std::vector<std::string> hub_options(const LaunchPlan& plan, const SessionFolder& folder) {
    // The heap options come first, and game_arguments appends the plan's JVM arguments after
    // everything added here.
    auto options = heap_arguments(plan.check.ram_mb);
    // Each of these keeps the access token out of a file: the JVM's crash report, the game's own logs, and the JVM's
    // performance counters in the temporary folder, which hold the program's arguments.
    options.emplace_back("-XX:ErrorFile=/dev/null");
    options.push_back("-Dlog4j.configurationFile=" + folder.logging_configuration().string());
    options.emplace_back("-XX:+PerfDisableSharedMem");
    return options;
}

/// U+0000 to U+001F, and U+007F to U+009F.
bool has_control_character(std::string_view text) {
    // The bytes are taken as unsigned, since with a signed char those from 0x80 up would be
    // negative and count as below 0x20.
    const auto is_ascii_control = [](unsigned char byte) { return byte < 0x20 || byte == 0x7F; };
    // UTF-8 encodes U+0080 to U+009F as 0xC2 followed by 0x80 to 0x9F. The pair 0xC2 0xA0, a
    // no-break space, therefore passes.
    const auto is_c1_control = [](unsigned char lead, unsigned char next) { return lead == 0xC2 && next <= 0x9F; };
    return std::ranges::any_of(text, is_ascii_control) || std::ranges::adjacent_find(text, is_c1_control) != text.end();
}

}  // namespace

std::vector<std::string> heap_arguments(std::uint32_t ram_mb) {
    // 4096 gives "-Xmx4096m", while the initial heap stays the same for any maximum.
    return {"-Xms256m", fmt::format("-Xmx{}m", ram_mb)};
}

Result<std::string> render_argument(std::string_view argument_template, std::span<const Placeholder> placeholders) {
    std::string argument{argument_template};
    // Doubled braces stand for single ones in the format, so the name "classpath" searches for
    // "${classpath}". The entries are applied one after another to the whole text, so an inserted
    // value is also searched for the names that come later in the table.
    for (const auto& [name, value] : placeholders)
        argument = replace_all(argument, fmt::format("${{{}}}", name), value);
    // Catches names that the table does not know, which Java would otherwise receive literally.
    if (argument.contains("${")) return fail("Nepodporovaný spouštěcí argument");
    return argument;
}

Result<std::vector<std::string>> game_arguments(const LaunchPlan& plan, const SessionFolder& folder,
                                                const GameCredentials& credentials,
                                                const std::optional<std::string>& quick_play_address) {
    const auto placeholders = TRY(placeholder_table(plan, folder, credentials));
    auto arguments = hub_options(plan, folder);
    for (const auto& argument : plan.jvm) arguments.push_back(TRY(render_argument(argument, placeholders)));
    // Java takes what precedes the main class as its own options and what follows as the
    // program's, so this position separates the two groups.
    arguments.push_back(plan.check.main_class);
    for (const auto& argument : plan.game) arguments.push_back(TRY(render_argument(argument, placeholders)));
    // An option of the game, so it has to stand after the main class.
    if (quick_play_address) arguments.insert(arguments.end(), {"--quickPlayMultiplayer", *quick_play_address});
    return arguments;
}

Result<std::string> argument_file(std::span<const std::string> arguments) {
    std::string file;
    for (const auto& argument : arguments) {
        // Each argument takes one line of the file, which a line break inside it would split.
        if (has_control_character(argument)) return fail("Neplatný spouštěcí argument");
        // Backslashes are doubled before quotes are escaped; the other way round, the backslashes
        // added for the quotes would be doubled too. The argument say "hi" is written as "say
        // \"hi\"".
        file += fmt::format("\"{}\"\n", replace_all(replace_all(argument, R"(\)", R"(\\)"), R"(")", R"(\")"));
    }
    return file;
}

}  // namespace corvela::installer
