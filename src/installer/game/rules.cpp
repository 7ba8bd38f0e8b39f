/*
 * Evaluates the "rules" of a library or an argument for one fixed kind of system. The list is
 * walked in order, each rule is tested against the system and the features, and the last one that
 * applies decides. Malformed rules are failures, kept apart from a plain "no".
 */
#include "installer/game/rules.hpp"

#include <re2/re2.h>

#include <algorithm>
#include <initializer_list>

#include "installer/files/metadata.hpp"
#include "platform/system.hpp"
#include "support/text.hpp"

namespace corvela::installer {
namespace {

/// Whether a pattern is found in any of the subjects. One that is no string does not restrict.
Result<bool> admits(const Json& pattern, std::initializer_list<std::string_view> subjects) {
    const auto source = as_text(pattern);
    if (!source) return true;
    // Quiet stops RE2 from logging a bad pattern, which is reported through the result instead.
    const RE2 expression{*source, RE2::Quiet};
    if (!expression.ok()) return fail("Invalid regular expression: " + lossy_utf8(expression.error()));
    // The match is unanchored: "arm" is found in "arm64", and a pattern must bring its own "^" to
    // bind to the start.
    return std::ranges::any_of(subjects,
                               [&](std::string_view subject) { return RE2::PartialMatch(subject, expression); });
}

/// Every condition is evaluated, so a broken pattern fails whichever system its rule is for.
Result<bool> system_applies(const Json& os, std::string_view macos) {
    // A rule that names no system counts as one for "osx".
    const bool name = as_text(member(os, "name")).value_or("osx") == "osx";
    // Both common names of the architecture are offered, so a rule may use either.
    const bool arch = TRY(admits(member(os, "arch"), {"aarch64", "arm64"}));
    const bool version = TRY(admits(member(os, "version"), {macos}));
    return name && arch && version;
}

Result<bool> features_apply(const Json& rule) {
    const Json* features = find_member(rule, {"features"});
    if (features == nullptr) return true;
    if (!features->is_object()) return fail("Neplatné features");
    // Every feature counts as off, so a rule applies if it wants false throughout. One wanted
    // true, or a value that is no boolean, rules it out, and an empty object applies.
    return std::ranges::all_of(*features, [](const Json& wanted) { return wanted.is_boolean() && !is_true(wanted); });
}

}  // namespace

Result<std::string> macos_version(std::string_view failure) {
    const std::string reported = TRY(or_fail(TRY(platform::macos_version()), failure));
    return std::string{trim(lossy_utf8(reported))};
}

Result<bool> rules(const Json& entry, std::string_view macos) {
    const Json* all = find_member(entry, {"rules"});
    if (all == nullptr) return true;
    if (!all->is_array()) return fail("Neplatná pravidla");

    // An empty list, or one in which no rule applies, refuses. "allow" without conditions followed
    // by "disallow" for "osx" sets true, then false; had the second named "windows", true would
    // stand.
    bool allowed = false;
    for (const Json& rule : *all) {
        const std::string action = TRY(text(rule, "action"));
        if (action != "allow" && action != "disallow") return fail("Neplatná akce pravidla");
        const bool system = TRY(system_applies(member(rule, "os"), macos));
        // Evaluated even if the system does not match, so malformed features fail on any system.
        const bool features = TRY(features_apply(rule));
        if (system && features) allowed = action == "allow";
    }
    return allowed;
}

}  // namespace corvela::installer
