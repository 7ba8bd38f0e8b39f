/*
 * Covers three steps towards a start: filling placeholders, writing an argument file for Java and
 * putting together the game's arguments from a LaunchPlan. The argument file is judged by a real
 * JVM, so these tests need a `java` that can be run.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "helpers/temp_folder.hpp"
#include "installer/launch/arguments.hpp"
#include "support/environment.hpp"
#include "support/process.hpp"
#include "test_game.hpp"

namespace corvela::installer {
namespace {

TEST(RenderArgument, FillsEveryPlaceholderInTheOrderOfTheTable) {
    // The table is gone through once. `${later}` becomes `${b}`, whose turn is still to come and
    // which then becomes nothing; `${earlier}` leaves an `${a}` whose turn has passed, and that is
    // an error.
    const std::vector<Placeholder> table{{"a", "1"}, {"later", "${b}"}, {"b", ""}, {"earlier", "${a}"}};
    EXPECT_THAT(render_argument("$a {a} ${a}${b}-${a}${later}", table), Gives("$a {a} 1-1"));
    for (const auto* unfilled : {"${user_properties}", "${earlier}", "${a"})
        EXPECT_THAT(render_argument(unfilled, table), FailsWith("Nepodporovaný spouštěcí argument")) << unfilled;
}

TEST(ArgumentFile, ComesBackUnchangedFromARealJvm) {
    std::vector<std::string> arguments{"exit",    "",          " two  words ",  "a\"b", "c\\d", "ends\\",     "\\n",
                                       "'single", "# comment", "@another-file", "@@",   "*",    "žluť\u00a0ý"};
    // Java reads the file in blocks of 4096 bytes; an odd period puts each kind of byte at the end of some block.
    std::string escapes;
    for (int count = 0; count < 5000; ++count) escapes += "\\\"#";
    arguments.push_back(escapes);

    const TempFolder folder;
    const Path file = folder.write("arguments", test_game_file(arguments));
    // The locale makes the JVM print UTF-8; otherwise the accented argument could come back
    // different although the file was right.
    const auto ran = must(run_process(
        {.program = "java", .arguments = {"@" + file.string()}, .environment = environment_with("LC_ALL", "C.UTF-8")}));
    EXPECT_EQ(ran.output, fmt::format("{}\n", fmt::join(arguments, "\n"))) << ran.error;
}

TEST(ArgumentFile, RefusesControlCharacters) {
    // The null needs the counted constructor, as a literal would end before it. The last two are
    // U+0080 and U+009F, the ends of the second control range.
    const std::vector<std::string> controls{"\n", "\r", "\t", std::string(1, '\0'), "\x7f", "\xc2\x80", "\xc2\x9f"};
    for (const auto& control : controls)
        EXPECT_THAT(argument_file(std::vector<std::string>{"fine", "-Da=" + control + "-javaagent:x"}),
                    FailsWith("Neplatný spouštěcí argument"));
}

TEST(GameArguments, RefusePathsThatAreNotText) {
    const auto arguments_of = [](const LaunchPlan& plan, const char* folder = "logs") {
        return game_arguments(plan, SessionFolder{folder}, {}, std::nullopt);
    };
    const auto plan_with = [](auto LaunchPlan::* field) {
        LaunchPlan plan;
        // The byte 0xFF occurs nowhere in UTF-8. The other fields keep their defaults, so the
        // message has to come from this one.
        plan.*field = "\xff";
        return plan;
    };
    EXPECT_THAT(arguments_of(plan_with(&LaunchPlan::game_folder)), FailsWith("Neplatná cesta hry"));
    EXPECT_THAT(arguments_of({}, "\xff"), FailsWith("Neplatná cesta knihoven"));
    EXPECT_THAT(arguments_of(plan_with(&LaunchPlan::classpath)), FailsWith("Neplatná classpath"));
    EXPECT_THAT(arguments_of(plan_with(&LaunchPlan::assets_folder)), FailsWith("Neplatná cesta zdrojů"));
}

}  // namespace
}  // namespace corvela::installer
