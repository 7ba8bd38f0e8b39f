/*
 * Checks how the game's version JSON is read for a Mac running 14.5: whether a rule list applies,
 * which jar path a library coordinate gives and which launch arguments remain. Most cases are
 * tables of JSON text that go through the real parser, so the rows show the shapes a vendor's
 * document may take.
 */
#include "installer/game/rules.hpp"

#include "helpers/matchers.hpp"
#include "installer/game/libraries.hpp"
#include "installer/plan/argument_templates.hpp"

namespace corvela::installer {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// `must` covers the parsing alone, so broken JSON in a row is a mistake in the test, while a
// failure of `rules` itself is returned for checking.
Result<bool> decide(const std::string& rule_list) {
    return rules(must(parse_json(R"({"rules": )" + rule_list + "}")), "14.5");
}

TEST(Rules, TheLastOneThatAppliesDecides) {
    // A list in which no rule matches gives false, and a later match overrides an earlier one. A
    // name of 7 is not a string and sets no condition, but a feature of 0 is not taken for false.
    // Both "^aarch64$" and "arm" match, and "arm" is not part of "aarch64", so the architecture is
    // known by more than one name.
    const std::vector<std::pair<std::string, bool>> cases{
        {R"([])", false},
        {R"([{"action": "allow"}, {"action": "disallow", "os": {"name": "osx"}}])", false},
        {R"([{"action": "disallow", "os": {"name": "osx"}}, {"action": "allow"}])", true},
        {R"([{"action": "allow"}, {"action": "disallow", "os": {"name": "linux"}}])", true},
        {R"([{"action": "allow", "os": {"name": 7}}])", true},
        {R"([{"action": "allow", "os": {"arch": "x86"}}])", false},
        {R"([{"action": "allow", "os": {"arch": "^aarch64$"}}])", true},
        {R"([{"action": "allow", "os": {"arch": "arm"}}])", true},
        {R"([{"action": "allow", "os": {"name": "osx", "version": "^10\\."}}])", false},
        {R"([{"action": "allow", "os": {"name": "osx", "version": "^14\\.\\d$"}}])", true},
        {R"([{"action": "allow", "features": {"a": false}}])", true},
        {R"([{"action": "allow", "features": {"a": false, "b": true}}])", false},
        {R"([{"action": "allow", "features": {"a": 0}}])", false},
    };
    for (const auto& [rule_list, applies] : cases) EXPECT_THAT(decide(rule_list), Gives(applies)) << rule_list;
    // With no "rules" member the item applies, whereas an empty list, the first row above, does
    // not.
    EXPECT_THAT(rules(Json::object(), "14.5"), Gives(true));
}

TEST(Rules, MalformedOnesFailEvenForAnotherSystem) {
    // The Linux rows cannot match here and still fail, so a rule's shape is checked even where its
    // system differs. The last pattern is well formed but its nested repeats multiply to 999 * 999
    // * 999, which is refused as well.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"(null)", "Neplatná pravidla"},
        {R"([7])", "Chybí metadata: action"},
        {R"([{"action": "Allow"}])", "Neplatná akce pravidla"},
        {R"([{"action": "allow", "os": {"name": "linux"}, "features": []}])", "Neplatné features"},
        {R"([{"action": "allow", "os": {"name": "linux", "arch": "("}}])", "Invalid regular expression"},
        {R"([{"action": "allow", "os": {"version": "((a{999}){999}){999}"}}])", "Invalid regular expression"},
    };
    for (const auto& [rule_list, message] : cases)
        EXPECT_THAT(decide(rule_list), FailsWith(StartsWith(message))) << rule_list;
}

TEST(Coordinate, NamesAJarAndNothingElse) {
    EXPECT_THAT(coordinate("net.fabricmc:fabric-loader:0.16.14"),
                Gives("net/fabricmc/fabric-loader/0.16.14/fabric-loader-0.16.14.jar"));
    // Dots become folders in the group only: "a.b" gives "a/b", while "c.d" stays whole. A fourth
    // part is appended to the file name after a hyphen.
    EXPECT_THAT(coordinate("a.b:c.d:1+x_y:natives"), Gives("a/b/c.d/1+x_y/c.d-1+x_y-natives.jar"));
    for (const auto* name : {"a:b", "a:b:c:d:e", "a::c", "a:b:c:", "a:..:c", "a:b/c:d", "a:b c:d", "a:ž:c"})
        EXPECT_THAT(coordinate(name), FailsWith("Neplatná Maven souřadnice")) << name;
}

TEST(LaunchArguments, TakeTheValuesThatApplyAndRefuseOtherShapes) {
    const auto jvm = [](const std::string& arguments) {
        return launch_arguments(must(parse_json(R"({"arguments": {"jvm": )" + arguments + "}}")), "jvm", "14.5");
    };
    // The value 1 would be refused as an argument, but its empty rule list does not apply, so it
    // is passed over unchecked.
    EXPECT_THAT(jvm(R"(["a", {"value": "b"}, {"rules": [], "value": 1}, {"value": ["c", "d"]}])"),
                Gives(ElementsAre("a", "b", "c", "d")));
    EXPECT_THAT(launch_arguments(Json::object(), "jvm", "14.5"), Gives(IsEmpty()));
    EXPECT_THAT(jvm(R"("a")"), FailsWith("Neplatný seznam argumentů"));
    EXPECT_THAT(jvm(R"([7])"), FailsWith("Chybí argument"));
    EXPECT_THAT(jvm(R"([{"value": ["a", 7]}])"), FailsWith("Neplatný argument"));
    EXPECT_THAT(jvm(R"([{"value": null}])"), FailsWith("Neplatné argumenty"));
}

}  // namespace
}  // namespace corvela::installer
