#include <gtest/gtest.h>

#include <string>

#include "diagram/resolve/rule_notation.h"
#include "diagram/resolve/terminal_resolution.h"

namespace {

VirtualComponent record(int number, std::string formula, std::string kind)
{
    return {"拟组件" + std::to_string(number), std::move(formula), 0.0, 1.0, 1.0, std::move(kind)};
}

// Record n at index n, as the reduction numbers them.
VirtualComponentTable numbered(std::initializer_list<VirtualComponent> records)
{
    VirtualComponentTable table;
    table.append({"拟电源1", "*电源1∧*", 0.0, 1.0, 1.0, "*"});
    for (const VirtualComponent& r : records)
        table.append(r);
    return table;
}

TEST(ResolveTerminal, RealTerminalsAndTheVirtualSourceComeBackUnchanged)
{
    auto table = numbered({record(2, "电灯1∧-电灯2∧", "-")});
    for (const char* terminal : {"电灯1∧", "变阻器1◎", "拟电源1∧", "拟电源1∨", ""})
        EXPECT_EQ(resolveTerminal(terminal, table), terminal);
}

TEST(ResolveTerminal, SeriesGroupEndsAtItsOuterTerminals)
{
    // Lamp 1 then lamp 2, lamp 2 entered at its ∨ end: the group's ∨ end is
    // lamp 2's ∧ terminal.
    auto table = numbered({record(2, "电灯1∧-电灯2∨", "-")});
    EXPECT_EQ(resolveTerminal("拟组件2∧", table), "电灯1∧");
    EXPECT_EQ(resolveTerminal("拟组件2∨", table), "电灯2∧");
}

TEST(ResolveTerminal, ParallelGroupOfThreeEndsAtFirstAndOppositeOfLastMember)
{
    auto table = numbered({record(2, "电阻3∧|电灯2∨|电铃1∧|", "|")});
    EXPECT_EQ(resolveTerminal("拟组件2∧", table), "电阻3∧");
    EXPECT_EQ(resolveTerminal("拟组件2∨", table), "电铃1∨");
}

TEST(ResolveTerminal, FollowsNestedGroupsDownToARealTerminal)
{
    // 4 = 3 in series with lamp 3; 3 = 2 parallel to lamp 2;
    // 2 = lamp 1 in series with resistor 1. 4∧ → 3∧ → 2∨ → resistor 1.
    auto table = numbered({
        record(2, "电灯1∨-电阻1∧", "-"),
        record(3, "拟组件2∨|电灯2∧|", "|"),
        record(4, "拟组件3∧-电灯3∧", "-"),
    });
    EXPECT_EQ(resolveTerminal("拟组件4∧", table), "电阻1∨");
    EXPECT_EQ(resolveTerminal("拟组件4∨", table), "电灯3∨");
    EXPECT_EQ(resolveTerminal("拟组件3∨", table), "电灯2∨");
}

TEST(ResolveTerminal, ThreeTerminalMembersAreResolvedThroughTheirPostSections)
{
    // 2 = two rheostats with joined posts; 3 = a θ pair of 2 and a switch.
    auto table = numbered({
        record(2, "变阻器1○≡变阻器2●", "≡"),
        record(3, "拟组件2●θ双掷1○", "右+右"),
    });
    EXPECT_EQ(resolveTerminal("拟组件3∧", table), "变阻器1●");
    EXPECT_EQ(resolveTerminal("拟组件3∨", table), "双掷1○");
}

TEST(ResolveTerminal, DeadEndsGiveTheirOwnTexts)
{
    auto table = numbered({
        record(2, "电灯1∧-电灯2∧", "-"),
        record(3, "电灯3∧&电灯4∧&", "&"),
        record(4, "变阻器1◎∴电阻1∧", "右"),
        record(5, "电灯5∧-变阻器2○", "-"),
        record(6, "电阻2∧μ电阻3∧", "左+左"),
        record(7, "电灯6∧-电灯7∧", "-"),
    });
    struct Case {
        const char* terminal;
        const char* expected;
    } cases[] = {
        {"拟组件2◎", ""},        // a series group has no post
        {"拟组件3∨", ""},        // a stub group keeps only its ∧ end
        {"拟组件4∧", ""},        // swap of a middle post
        {"拟组件5∨", "※§※"},    // opp of a post terminal
        {"拟组件6∨", ""},        // a formula with fewer fields than the rule reads
        {"拟组件9∧", ""},        // no record of that name
        {"拟组件2※", ""},        // not one of the five markers
        {"拟组件7", ""},         // the marker is part of the number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.terminal);
        EXPECT_EQ(resolveTerminal(c.terminal, table), c.expected);
    }
}

TEST(ResolveTerminal, JoinedPostFormThereforeOnTheRightSwapsTheEndPost)
{
    auto table = numbered({
        record(2, "变阻器1○∴变阻器2○", "右"),
        record(3, "变阻器1○∴变阻器2○", "左"),
    });
    EXPECT_EQ(resolveTerminal("拟组件2∧", table), "变阻器1●");
    EXPECT_EQ(resolveTerminal("拟组件3∧", table), "变阻器1○");
}

TEST(ResolveTerminal, JoinedPostFormsWithAnOpenPostEndWhereTheyHang)
{
    // "\": middle posts open, the two end posts are the terminals.
    // "/" 左: the ○ posts open, ∧ at the middle posts, ∨ at the ● posts;
    // "/" 右: the ● posts open, ∨ at the ○ posts.
    auto table = numbered({
        record(2, "变阻器1○\\变阻器2●", "左"),
        record(3, "变阻器1○/变阻器2○", "左"),
        record(4, "变阻器1○/变阻器2○", "右"),
    });
    EXPECT_EQ(resolveTerminal("拟组件2∧", table), "变阻器1○");
    EXPECT_EQ(resolveTerminal("拟组件2∨", table), "变阻器1●");
    EXPECT_EQ(resolveTerminal("拟组件3∧", table), "变阻器1◎");
    EXPECT_EQ(resolveTerminal("拟组件3∨", table), "变阻器1●");
    EXPECT_EQ(resolveTerminal("拟组件4∧", table), "变阻器1◎");
    EXPECT_EQ(resolveTerminal("拟组件4∨", table), "变阻器1○");
}

TEST(ResolveTerminal, AttachmentAndBoxKindsOnRealThreeTerminalComponents)
{
    auto table = numbered({
        record(2, "变阻器1◎α电灯1∧", "左"),
        record(3, "变阻器1◎α电灯1∧", "右"),
        record(4, "变阻器2●γ电灯2∧", "右"),
        record(5, "变阻器3○┐电灯3∧┐双掷1●", "左+左"),
        record(6, "变阻器4○┴电阻1∧┴双掷2○", "左+右"),
        record(7, "变阻器5●┢电灯4∧┢电灯5∨┢电灯6∧┢电灯7∨┢双掷3●", "右+左"),
        record(8, "变阻器5●┫电灯4∧┫电灯5∨┫电灯6∧┫电灯7∨┫双掷3●", "右+左"),
        record(9, "变阻器6○б电灯8∨б电灯9∧б双掷4●", "左+左"),
    });
    EXPECT_EQ(resolveTerminal("拟组件2∧", table), "变阻器1◎");
    EXPECT_EQ(resolveTerminal("拟组件2∨", table), "变阻器1○");
    EXPECT_EQ(resolveTerminal("拟组件3∨", table), "变阻器1●");
    EXPECT_EQ(resolveTerminal("拟组件4∨", table), "变阻器2◎");
    EXPECT_EQ(resolveTerminal("拟组件5∧", table), "变阻器3◎");
    EXPECT_EQ(resolveTerminal("拟组件5∨", table), "双掷1◎");
    EXPECT_EQ(resolveTerminal("拟组件6∧", table), "变阻器4○");
    EXPECT_EQ(resolveTerminal("拟组件6∨", table), "双掷2○");
    for (const char* marker : {"∧", "∨"})
        EXPECT_EQ(resolveTerminal(std::string("拟组件7") + marker, table),
                  resolveTerminal(std::string("拟组件8") + marker, table));
    EXPECT_EQ(resolveTerminal("拟组件7∨", table), "双掷3●");
    EXPECT_EQ(resolveTerminal("拟组件9∨", table), "电灯9∨");
}

TEST(ResolveTerminal, SectionOrderDecidesBetweenTwoKindCharacters)
{
    // The ∧ section tests θ before κ, the ∨ section κ before θ.
    auto table = numbered({record(2, "变阻器1◎κ双掷1○θ变阻器2●", "左+左")});
    EXPECT_EQ(resolveTerminal("拟组件2∧", table), "变阻器1◎κ双掷1○");  // F1 at θ
    EXPECT_EQ(resolveTerminal("拟组件2∨", table), "双掷1○θ变阻器2●");  // F2 at κ
}

TEST(ResolveTerminal, ToneMarkIsNeverTakenForTheSelfLoopCharacter)
{
    // In the two-byte encoding the program once used, the tone mark "ˊ"
    // ends in the byte of "@", and the self-loop rule is tested first.
    auto table = numbered({record(2, "双掷1○ˊ电灯1∧ˊ电灯2∨ˊ电阻1∧ˊ变阻器1●", "左+右")});
    EXPECT_EQ(resolveTerminal("拟组件2∧", table), "双掷1○");
    EXPECT_EQ(resolveTerminal("拟组件2∨", table), "电灯2∧");
    EXPECT_EQ(splitFormula("双掷1○ˊ电灯1∧", "@").size(), 1u);
}

TEST(ResolveTerminal, AChainThatRefersBackToItselfStopsWithTheEmptyText)
{
    auto selfLoop = numbered({record(2, "拟组件2∧-电灯1∧", "-")});
    EXPECT_EQ(resolveTerminal("拟组件2∧", selfLoop), "");

    auto cycle = numbered({
        record(2, "拟组件3∧-电灯1∧", "-"),
        record(3, "拟组件2∧-电灯2∧", "-"),
    });
    EXPECT_EQ(resolveTerminal("拟组件3∧", cycle), "");
    // The ∨ ends leave the cycle at once.
    EXPECT_EQ(resolveTerminal("拟组件3∨", cycle), "电灯2∨");
}

TEST(ResolveTerminal, ADeepButSoundChainUsesEveryRecord)
{
    // 2..6 each put one more lamp behind the previous group; the ∧ end walks
    // down all five records (the table holds six, the source included).
    VirtualComponentTable table = numbered({record(2, "电灯1∧-电灯2∧", "-")});
    for (int n = 3; n <= 6; ++n)
        table.append(record(n, "拟组件" + std::to_string(n - 1) + "∧-电灯" + std::to_string(n) + "∧", "-"));
    EXPECT_EQ(resolveTerminal("拟组件6∧", table), "电灯1∧");

    // Without the source record the table is one shorter but still deep enough.
    VirtualComponentTable bare;
    for (int n = 2; n <= 6; ++n)
        bare.append(table[n]);
    EXPECT_EQ(resolveTerminal("拟组件6∧", bare), "电灯1∧");
}

TEST(SwapTrailingTerminalMarker, ExchangesOnlyTheTwoEndPosts)
{
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"变阻器1○", "变阻器1●"}, {"变阻器1●", "变阻器1○"}, {"变阻器○1○", "变阻器○1●"},
        {"变阻器1◎", ""},         {"电灯1∧", ""},           {"电灯1∨", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(swapTrailingTerminalMarker(c.in), c.out) << c.in;
}

TEST(RuleNotation, RejectsTextsOutsideTheNotation)
{
    for (const char* bad : {"", "F", "F0", "opp(F2", "swap(F1)x", "base(F1)+", "base(F1)+○●",
                            "F1[○●◎]", "F1[→◎]", "左:F1", "左:F1;右:G1", "G2"})
        EXPECT_FALSE(parseResolutionRule(bad).has_value()) << bad;
    for (const char* good : {"F12", "last", "lastField", "opp(last)", "F1[○●→◎]", "左:F1;右:swap(F1)"})
        EXPECT_TRUE(parseResolutionRule(good).has_value()) << good;
}

TEST(RuleNotation, SidedRuleNeedsASingleSideInTheKindText)
{
    auto rule = parseResolutionRule("左:base(F1)+○;右:base(F1)+●");
    ASSERT_TRUE(rule.has_value());
    EXPECT_EQ(applyResolutionRule(*rule, "变阻器1◎α电灯1∧", "α", "左"), "变阻器1○");
    EXPECT_EQ(applyResolutionRule(*rule, "变阻器1◎α电灯1∧", "α", "右"), "变阻器1●");
    for (const char* other : {"", "左+左", "≡", "左右"})
        EXPECT_EQ(applyResolutionRule(*rule, "变阻器1◎α电灯1∧", "α", other), "") << other;
}

TEST(RuleNotation, SplitDropsOnlyAnEmptyLastField)
{
    EXPECT_EQ(splitFormula("a|b|", "|"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(splitFormula("|a||b", "|"), (std::vector<std::string>{"", "a", "", "b"}));
    EXPECT_EQ(splitFormula("", "|"), (std::vector<std::string>{}));
    EXPECT_EQ(splitFormula("ab", "|"), (std::vector<std::string>{"ab"}));
}

}  // namespace
