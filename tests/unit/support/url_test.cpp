/*
 * Parses addresses and checks the normalised parts, the flags that record how the address was
 * written, and the refusal of text that is no absolute address.
 */
#include "support/url.hpp"

#include "helpers/matchers.hpp"

namespace corvela {
namespace {

using namespace std::string_view_literals;

TEST(Url, NormalisesTheHostAndKeepsEscapes) {
    // The leading slash replaces /x/, then /a/.. cancels out, while %2B must not turn into a plus
    // sign.
    const Url url = must(must(Url::parse("HTTPS://Example.ORG/x/")).join("/a/../b%2Bc.jar"));
    EXPECT_EQ(url.scheme, "https");
    EXPECT_EQ(url.host, "example.org");
    EXPECT_EQ(url.port, 443U);
    EXPECT_EQ(url.path, "/b%2Bc.jar");
}

TEST(Url, SeesPartsThatAreEmpty) {
    EXPECT_TRUE(must(Url::parse("https://a.test/?")).has_query);
    EXPECT_TRUE(must(Url::parse("https://a.test/#")).has_fragment);
    EXPECT_TRUE(must(Url::parse("https://:secret@a.test/")).has_credentials);
}

TEST(Url, SaysWhenTheAddressAsWrittenHasDotSegments) {
    for (const auto* text : {"https://a.test/./b", "https://a.test/a/../b", "https://a.test/a/.", "https://a.test/..",
                             "https://a.test/a/..?q"})
        EXPECT_TRUE(must(Url::parse(text)).has_dot_segments) << text;
    // Dots count only when they fill a whole path segment, not inside a longer name or after the
    // question mark.
    for (const auto* text :
         {"https://a.test", "https://a.test/", "https://a.test/a..b/.c/d./...", "https://a.test/?./.."})
        EXPECT_FALSE(must(Url::parse(text)).has_dot_segments) << text;
    EXPECT_EQ(must(Url::parse("https://a.test/a/../b/./c")).path, "/b/c");
}

TEST(Url, RefusesWhatIsNoAbsoluteAddress) {
    // The sv suffix keeps the bytes after \0, where a plain C string would end at a valid address.
    for (const auto text : {""sv, "a.test"sv, "/path"sv, "https://a.test\0.evil/"sv, "https://a.test/\r\nX: y"sv})
        EXPECT_FALSE(Url::parse(text)) << text;
}

}  // namespace
}  // namespace corvela
