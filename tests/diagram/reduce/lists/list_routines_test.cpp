#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diagram/reduce/lists/list_routines.h"

namespace {

using Members = std::vector<std::string>;

TEST(GetOtherOfPairTest, GivesTheOtherMemberOrTheFirstWhenTIsAbsent)
{
    struct Case {
        Members members;
        std::string expected;
    };
    const Case cases[] = {
        {{"X", "Y"}, "Y"},
        {{"Y", "X"}, "Y"},
        {{"Z", "Y"}, "Z"},  // t is no member: member 1
        {{"X", "X"}, "X"},
        {{"X"}, ""},        // too short: no other member
        {{}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(getOtherOfPair("X", c.members), c.expected) << c.members.size();
        TextList table;
        for (const auto& m : c.members)
            table.append(m);
        EXPECT_EQ(getOtherOfPair("X", table), c.expected);
    }
}

TEST(FindThirdMemberTest, NeedsBothGivenMembersAndTakesTheLastOther)
{
    struct Case {
        Members members;
        std::string expected;
    };
    const Case cases[] = {
        {{"P", "Q", "Z"}, "Z"},
        {{"Z", "Q", "P"}, "Z"},
        {{"P", "Z1", "Q", "Z2"}, "Z2"},
        {{"P", "Q"}, ""},
        {{"P", "Z"}, ""},
        {{"P", "Q", ""}, ""},
        {{"P", "P", "Z"}, ""},
        {{}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findThirdMember("P", "Q", c.members), c.expected);
    // With p equal to q one occurrence of it is enough.
    EXPECT_EQ(findThirdMember("P", "P", Members{"P", "Z"}), "Z");
    TextList table{"电阻1∧", "变阻器1○", "电灯2∨"};
    EXPECT_EQ(findThirdMember("变阻器1○", "电阻1∧", table), "电灯2∨");
}

TEST(MaxOfFiveTest, ALaterValueWinsOnlyBeyondTheTolerance)
{
    EXPECT_DOUBLE_EQ(maxOfFive(1.0, 1.00000005, 0.5), 1.0);
    // Each value is compared with the running maximum, not with the first.
    EXPECT_DOUBLE_EQ(maxOfFive(1.0, 1.00000006, 1.00000012), 1.00000012);
    EXPECT_DOUBLE_EQ(maxOfFive(2.0, 3.0, 1.0), 3.0);
    EXPECT_DOUBLE_EQ(maxOfFive(1.0, 1.0, 1.0, 1.0, 1.0), 1.0);
    EXPECT_DOUBLE_EQ(maxOfFive(1.0, 2.0, 1.5, 4.25, 3.0), 4.25);
    EXPECT_DOUBLE_EQ(maxOfFive(1.0, 1.0, 1.0, 1.0, 7.5), 7.5);
    // Omitted values count as 0.0 and never beat a layout size.
    EXPECT_DOUBLE_EQ(maxOfFive(1.5, 0.5), 1.5);
    // Equal within the tolerance: the earliest is kept, to the last bit.
    double earliest = 2.00000001;
    EXPECT_EQ(maxOfFive(earliest, 2.00000005, 2.0), earliest);
}

TEST(IsPostTerminalTest, FindsOnlyTheThreePostMarkers)
{
    const std::pair<const char*, bool> cases[] = {
        {"变阻器1○", true}, {"变阻器1◎", true}, {"双掷开关1●", true}, {"○拟组件2", true},
        {"电阻1∧|变阻器1◎|", true},  // a whole node text
        {"电阻1∧", false}, {"电阻1∨", false}, {"◉", false}, {"◍", false}, {"◌", false},
        {"\xE2\x97", false},  // a marker cut short
        {"", false},
    };
    for (const auto& [text, post] : cases)
        EXPECT_EQ(isPostTerminal(text), post) << text;
}

TEST(ListThreeTerminalComponentsTest, ListsEachPostOwnerOnceInFirstAppearanceOrder)
{
    NodeList nodes{
        "拟电源1∧|变阻器2●|",
        "电灯1∨|双掷1◎|变阻器2○|",
        "",
        "拟组件5◎|电阻1∧|双掷1●|",
        "变阻器2◎|拟组件5○|拟组件5●|",
    };
    TextList out;
    listThreeTerminalComponents(nodes, out);
    EXPECT_EQ(out, (TextList{"变阻器2", "双掷1", "拟组件5"}));

    // It appends to what the caller hands it.
    TextList more{"双掷1"};
    listThreeTerminalComponents(nodes, more);
    EXPECT_EQ(more, (TextList{"双掷1", "变阻器2", "拟组件5"}));

    TextList none;
    listThreeTerminalComponents(NodeList{"电源1∧|电灯1∧|", "电灯1∨|电源1∨|"}, none);
    EXPECT_TRUE(none.empty());
}

}  // namespace
