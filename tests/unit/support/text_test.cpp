/*
 * Checks the text and encoding helpers with tables of input and expected output, giving most
 * weight to damaged, empty and overflowing input.
 */
#include "support/text.hpp"

#include "helpers/matchers.hpp"
#include "support/encoding.hpp"

namespace corvela {
namespace {

using testing::ElementsAre;

TEST(Text, ReplacesEachInvalidUtf8SequenceOnce) {
    // A character cut short, such as E6 97, is replaced as one sequence. C0 can never start a
    // character and A0 may not follow ED, so there each byte gets its own replacement.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"žluť 日本 😀", "žluť 日本 😀"},
        {"a\xFFz", "a\uFFFDz"},
        {"cut \xE6\x97", "cut \uFFFD"},
        {"\xC0\xAF", "\uFFFD\uFFFD"},                      // an overlong slash
        {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},            // a surrogate
        {"\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(lossy_utf8(bytes), text);
        // Only valid input comes through the conversion unchanged, so comparing the two texts
        // gives the expected verdict.
        EXPECT_EQ(is_utf8(bytes), bytes == text) << text;
    }
}

TEST(Text, CutsLinesAndWords) {
    EXPECT_THAT(lines("a\r\n\nb\n"), ElementsAre("a", "", "b"));
    EXPECT_THAT(lines(""), ElementsAre());
    EXPECT_THAT(words(" a \t bc\n"), ElementsAre("a", "bc"));
    // Three separators make four fields, because split keeps the empty ones that words drops.
    EXPECT_THAT(split("/a//", '/'), ElementsAre("", "a", "", ""));
}

TEST(Text, ParsesOnlyWholeUnsignedNumbers) {
    EXPECT_EQ(parse_unsigned("18446744073709551615"), UINT64_MAX);
    // The last number is one past UINT64_MAX and must not wrap round to 0.
    for (const auto* text : {"", "-1", " 1", "1k", "18446744073709551616"}) EXPECT_FALSE(parse_unsigned(text)) << text;
}

TEST(Encoding, Base64GoesBothWaysAndRefusesDamage) {
    // The last case covers both special digits: FB FF FE splits into the six-bit values 62, 63,
    // 63, 62.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF\xFE", "+//+"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(to_base64(bytes), text);
        EXPECT_EQ(from_base64(text), bytes);
    }
    for (const auto* text : {"Z", "Zg=", "Z===", "Zg==Zg==", "Zm 9v"}) EXPECT_FALSE(from_base64(text)) << text;
}

TEST(Encoding, KeepsAPercentSignThatStartsNoEscape) {
    EXPECT_EQ(percent_decode("%41%2b%zz%4"), "A+%zz%4");
}

}  // namespace
}  // namespace corvela
