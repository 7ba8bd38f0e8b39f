/*
 * Checks which symbolic links in a Java bundle's licences folder are accepted. `java_legal_link`
 * takes the link's path and its target and returns the path it leads to, or a message telling why
 * it is refused.
 */
#include "olvarin/java_licences.hpp"

#include "helpers/matchers.hpp"

namespace corvela::installer::olvarin {
namespace {

const std::string LEGAL = "jre.bundle/Contents/Home/legal/";

TEST(JavaLicences, ALinkLeadsOnlyToTheSameTextOfAnotherModule) {
    // The target is taken from the link's own folder: ".." leaves "jdk.localedata", and
    // "java.base/cldr.md" is then added to `LEGAL`.
    EXPECT_THAT(java_legal_link(LEGAL + "jdk.localedata/cldr.md", "../java.base/cldr.md"),
                Gives(LEGAL + "java.base/cldr.md"));

    // Each row is a link, its target and the message. Some differ from an acceptable pair in one
    // detail, such as the hyphen in "x-y" or a target with another file name.
    const std::vector<std::array<std::string, 3>> refusals{
        {"bin/keytool", "../lib/keytool", "Unexpected Java link outside the licences directory"},
        {LEGAL + "LICENSE", "../a/LICENSE", "Invalid Java licence path"},
        {LEGAL + "x/LICENSE", "/etc/LICENSE", "Invalid Java licence link"},
        {LEGAL + "x/LICENSE", "../LICENSE", "Invalid Java licence target"},
        {LEGAL + "x/LICENSE", "../../LICENSE", "Unrecognized Java licence link"},
        {LEGAL + "../LICENSE", "../a/LICENSE", "Unrecognized Java licence link"},
        {LEGAL + "x-y/LICENSE", "../a/LICENSE", "Unrecognized Java licence link"},
        {LEGAL + "x/LICENSE", "../a/cldr.md", "Unrecognized Java licence link"},
        {LEGAL + "x/NOTICE", "../a/NOTICE", "Unrecognized Java licence link"},
    };
    for (const auto& [link, target, message] : refusals)
        EXPECT_THAT(java_legal_link(link, target), FailsWith(message)) << link << " -> " << target;
}

}  // namespace
}  // namespace corvela::installer::olvarin
