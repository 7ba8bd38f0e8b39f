/*
 * Checks how strict the JSON readers are: which documents parse_json refuses, where a repeated key
 * is an error, and which numbers as_unsigned takes.
 */
#include "support/json.hpp"

#include "helpers/matchers.hpp"

namespace corvela {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::Not;

std::string nested(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST(Json, RefusesHostileDocuments) {
    // The limit is 128 levels, and a million would exhaust the stack of a parser that recursed
    // without one. The `s` suffix keeps the null character and what follows it in the string.
    for (const auto& text : {nested(129), nested(1'000'000), "{}\0junk"s, "{} {}"s, "\"\xFF\""s, "1e999"s, ""s})
        EXPECT_THAT(parse_json(text), Not(Succeeds())) << text.substr(0, 20);
    EXPECT_THAT(parse_json(nested(128)), Succeeds());
    // Brackets in a string are not nesting, even after an escaped quote, which a careless count
    // would take for the string's end.
    EXPECT_THAT(parse_json(R"("\")" + std::string(200, '[') + '"'), Succeeds());
}

TEST(Json, KeepsTheInputOutOfItsErrors) {
    EXPECT_THAT(parse_json(R"({"token":"secret)"), FailsWith(Not(HasSubstr("secret"))));
}

TEST(Json, RefusesRepeatedKeysWhereTheyMatter) {
    EXPECT_THAT(parse_record(R"({"a":1,"a":2})", {"a"}), FailsWith(HasSubstr("`a`")));
    // Only the keys named in the call, and only at the top level, must not repeat here.
    EXPECT_THAT(parse_record(R"({"a":1,"b":1,"b":{"a":1,"a":2}})", {"a"}), Succeeds());
    EXPECT_THAT(parse_json_without_repeats(R"({"files":[{"a":1,"a":2}]})"), FailsWith(HasSubstr("`a`")));
    EXPECT_THAT(parse_json_without_repeats(R"({"a":[{"a":1},{"a":2}]})"), Succeeds());
}

TEST(Json, TakesOnlyIntegersAsUnsigned) {
    EXPECT_EQ(as_unsigned(must(parse_json("2048"))), 2048U);
    // The last number is 2^64, one too large for 64 bits.
    for (const auto* text : {"2048.0", "-1", "\"1\"", "18446744073709551616"})
        EXPECT_FALSE(as_unsigned(must(parse_json(text)))) << text;
}

}  // namespace
}  // namespace corvela
