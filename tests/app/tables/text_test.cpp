/*
 * Tests the UTF-8 text helpers. Slicing, counting and dropping work by whole characters, the
 * GBK-style width counts two per non-ASCII character, node member lists are split on '|', member
 * matching is by whole member, and numbers are formatted and parsed. The broken-text cases fix how
 * lead and continuation bytes are grouped when the input is not valid UTF-8. One test checks
 * memberViews and nodeHolds against splitMembers over every pairing of a set of texts and
 * terminals.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "app/tables/text.h"

namespace {

struct DropCase {
    const char* in;
    const char* out;
};

TEST(TextTest, DropLastCharDropsOneWholeCharacter)
{
    // Each case keeps everything before the last whole character: "电源1∧" loses the three-byte ∧
    // and keeps "电源1", and the empty text stays empty.
    const DropCase cases[] = {
        {"", ""},
        {"a", ""},
        {"电", ""},
        {"ab", "a"},
        {"电源1∧", "电源1"},
        {"变阻器2◎", "变阻器2"},
        {"拟组件12", "拟组件1"},
        {"Ⅴ", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dropLastChar(c.in), c.out) << c.in;
}

TEST(TextTest, GbkLengthCountsTwoForEveryNonAsciiCharacter)
{
    // Example: "电源1" has two non-ASCII characters at 2 each plus "1", giving 5; "ˊ@" gives 2 + 1 =
    // 3.
    const std::pair<const char*, int> cases[] = {
        {"", 0}, {"abc", 3}, {"电源1", 5}, {"∧", 2}, {"Ⅴ", 2}, {"—", 2}, {"ˊ@", 3}, {"拟组件12∨", 10},
    };
    for (const auto& [in, n] : cases)
        EXPECT_EQ(text::gbkLength(in), n) << in;
}

TEST(TextTest, LookAlikeCharactersAreTheirOwnCodePoints)
{
    // Fixes the source bytes, so the look-alike characters used in other tests cannot turn into
    // ASCII letters or other code points.
    EXPECT_EQ(std::string("Ⅴ"), "\xE2\x85\xA4");  // U+2164
    EXPECT_EQ(std::string("Ν"), "\xCE\x9D");      // U+039D
    EXPECT_EQ(std::string("—"), "\xE2\x80\x94");  // U+2014
    EXPECT_FALSE(text::contains("ˊ", "@"));
}

TEST(TextTest, IsAsciiText)
{
    EXPECT_EQ(isAsciiText(""), 1);
    EXPECT_EQ(isAsciiText("Lamp 1"), 1);
    EXPECT_EQ(isAsciiText("L电"), 0);
    EXPECT_EQ(isAsciiText("\x7f"), 1);
    EXPECT_EQ(isAsciiText("\x80"), 0);
}

TEST(TextTest, SplitMembersFollowsTheNodeRules)
{
    using V = std::vector<std::string>;
    // A trailing '|' ends the last member instead of opening an empty one. A doubled '|' gives an
    // empty member, and a last member without '|' still counts, so "|" alone is one empty member.
    EXPECT_EQ(splitMembers(""), V{});
    EXPECT_EQ(splitMembers("a|"), V{"a"});
    EXPECT_EQ(splitMembers("a|b|"), (V{"a", "b"}));
    EXPECT_EQ(splitMembers("a||b|"), (V{"a", "", "b"}));
    EXPECT_EQ(splitMembers("a|b"), (V{"a", "b"}));
    EXPECT_EQ(splitMembers("|"), V{""});
}

TEST(TextTest, NodeHoldsMatchesWholeMembersOnly)
{
    // Matches whole members only: "开关1∨" inside "双掷开关1∨" is not a hit, and neither is an empty
    // terminal.
    EXPECT_TRUE(nodeHolds("开关1∨|电灯1∧|", "开关1∨"));
    EXPECT_FALSE(nodeHolds("双掷开关1∨|电灯1∧|", "开关1∨"));
    EXPECT_FALSE(nodeHolds("理想电流表1∧|", "电流表1∧"));
    EXPECT_FALSE(nodeHolds("a|b|", ""));
}

TEST(TextTest, MemberWalksSplitLikeSplitMembers)
{
    // The texts cover empty, lone and doubled separators and a missing trailing '|'. The terminals
    // include near-misses and strings holding '|', so nodeHolds must agree exactly with membership
    // in the split.
    const char* texts[] = {"", "|", "a|", "a|b|", "a||b|", "a|b", "|a|", "||", "开关1∨|双掷开关1∨|电灯1∧"};
    const char* terminals[] = {"a", "b", "开关1∨", "双掷开关1∨", "电灯1∧", "电灯1", "∨", "a|", "|"};
    for (const char* t : texts) {
        const std::vector<std::string> split = splitMembers(t);
        const std::vector<std::string_view> views = memberViews(t);
        EXPECT_EQ(std::vector<std::string>(views.begin(), views.end()), split) << t;
        for (const char* terminal : terminals) {
            const bool member = std::find(split.begin(), split.end(), terminal) != split.end();
            EXPECT_EQ(nodeHolds(t, terminal), member) << t << " / " << terminal;
        }
    }
}

TEST(TextTest, CharacterHelpersWalkBrokenTextByLeadBytes)
{
    // A lead byte claims its whole sequence even when that runs past the end
    // or over other bytes; a stray continuation byte is a character of its own.
    struct Case {
        const char* in;
        int count;
        const char* last;
        const char* dropped;
        const char* fromSecond;
    };
    // In "a\xE2\x88" the truncated three-byte sequence is one character, so the count is 2. In
    // "\xE2\xE2\x88\xA7" the first lead byte takes the next two bytes, and \xA7 stands alone. In
    // "\xE2" "b" the lead byte takes the 'b'.
    const Case cases[] = {
        {"a\xE2\x88", 2, "\xE2\x88", "a", "\xE2\x88"},
        {"\x88" "b", 2, "b", "\x88", "b"},
        {"\xE2" "b", 1, "\xE2" "b", "", ""},
        {"\xE2\xE2\x88\xA7", 2, "\xA7", "\xE2\xE2\x88", "\xA7"},
        {"电\xF0", 2, "\xF0", "电", "\xF0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text::charCount(c.in), c.count) << c.in;
        EXPECT_EQ(text::lastChar(c.in), c.last) << c.in;
        EXPECT_EQ(dropLastChar(c.in), c.dropped) << c.in;
        EXPECT_EQ(text::midChars(c.in, 1), c.fromSecond) << c.in;
        // leftChars and midChars at the same index split the text with nothing lost and nothing
        // repeated.
        EXPECT_EQ(text::leftChars(c.in, 1) + c.fromSecond, c.in) << c.in;
        EXPECT_EQ(text::characters(c.in).size(), static_cast<std::size_t>(c.count)) << c.in;
    }
}

TEST(TextTest, FromDoubleUsesAtMostThirteenSignificantDigits)
{
    // Thirteen significant digits round 1/3 to 0.3333333333333 and hide the error in 0.1 + 0.2.
    // Very large or very small values switch to exponent form (1.5E+20, 1E-12), while 1e-7 still
    // prints in full.
    const std::pair<double, const char*> cases[] = {
        {0.0, "0"},          {3.0, "3"},          {-2.5, "-2.5"},       {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.3333333333333"}, {2.0 / 3.0, "0.6666666666667"}, {123456.789, "123456.789"},
        {1e-7, "0.0000001"}, {9999.9, "9999.9"},  {91929394959.0, "91929394959"},
        {-91929394959.0, "-91929394959"},         {1.5e20, "1.5E+20"},  {1e-12, "1E-12"},
        {1234567890123456.0, "1.234567890123E+15"},
    };
    for (const auto& [v, s] : cases)
        EXPECT_EQ(text::fromDouble(v), s) << v;
    EXPECT_EQ(text::fromInt(-12), "-12");
}

TEST(TextTest, LeadingNumberReadsThePrefixAndIgnoresTheRest)
{
    // Parsing stops at the first character that cannot continue a number, so "1e" reads 1 and "3."
    // reads 3. An out-of-range value such as "1e999", or text with no digits, gives 0.
    const std::pair<const char*, double> cases[] = {
        {"", 0.0},     {"abc", 0.0},   {"12", 12.0},    {" 12.5 V", 12.5}, {"-3", -3.0},
        {".5", 0.5},   {"2.5节", 2.5}, {"1e3", 1000.0}, {"1e", 1.0},      {"∞", 0.0},
        {"+7x", 7.0},  {"-", 0.0},     {"3.", 3.0},     {"1e999", 0.0},
    };
    for (const auto& [t, v] : cases)
        EXPECT_DOUBLE_EQ(text::leadingNumber(t), v) << t;
}

TEST(TextTest, CharacterHelpersNeverSplitACharacter)
{
    EXPECT_EQ(text::charCount("电源1∧"), 4);
    EXPECT_EQ(text::lastChar("电源1∧"), "∧");
    // Counts are in characters, so 3 takes the three Chinese characters (nine bytes); asking for
    // more characters than exist returns the whole text.
    EXPECT_EQ(text::leftChars("拟组件12", 3), "拟组件");
    EXPECT_EQ(text::midChars("拟组件12", 3), "12");
    EXPECT_EQ(text::leftChars("ab", 5), "ab");
    EXPECT_EQ(text::trim("  a b  "), "a b");
    EXPECT_EQ(text::removeBlanks(" a b "), "ab");
}

}  // namespace
