/*
 * Checks reduceJoinedTerminals, which folds two three-post members whose ◎, ○ and ● posts share
 * nodes into a new virtual component. The new component is appended to the 1-based table, and the
 * members' terminals in the node texts are renamed to it. The counter holds the number of the
 * latest virtual name, so counter 1 yields 拟组件2. The call returns 1 when it folded anything, and 0
 * with nodes and table untouched otherwise.
 */
#include <gtest/gtest.h>

#include "diagram/reduce/joined_terminals.h"

namespace {

// Every table starts with this one source row, so the first fold lands at index 2.
VirtualComponentTable sourceOnly()
{
    return {{"拟电源1", "*电源1∧*", 0.0, 1.0, 1.0, "*"}};
}

TEST(ReduceJoinedTerminalsTest, MergesTwoRheostatsPostOnPost)
{
    struct Case {
        const char* what;
        NodeList before;
        const char* formula;
        NodeList after;
    };
    // Crossed puts 变阻器2● on 变阻器1○'s node, and the formula then names 变阻器2● to keep the second
    // member's orientation. Both cases give the same node texts.
    const Case cases[] = {
        {"straight",
         {"拟电源1∧|变阻器1◎|变阻器2◎|", "变阻器1○|变阻器2○|电灯1∧|", "变阻器1●|变阻器2●|拟电源1∨|", "电灯1∨|"},
         "变阻器1○≡变阻器2○",
         {"拟电源1∧|拟组件2◎|", "拟组件2○|电灯1∧|", "拟组件2●|拟电源1∨|", "电灯1∨|"}},
        {"crossed",
         {"拟电源1∧|变阻器1◎|变阻器2◎|", "变阻器1○|变阻器2●|电灯1∧|", "变阻器1●|变阻器2○|拟电源1∨|", "电灯1∨|"},
         "变阻器1○≡变阻器2●",
         {"拟电源1∧|拟组件2◎|", "拟组件2○|电灯1∧|", "拟组件2●|拟电源1∨|", "电灯1∨|"}},
    };
    for (const Case& c : cases) {
        NodeList nodes = c.before;
        VirtualComponentTable table = sourceOnly();
        int counter = 1;
        EXPECT_EQ(reduceJoinedTerminals(nodes, table, counter), 1) << c.what;
        EXPECT_EQ(counter, 2);
        ASSERT_EQ(table.size(), 2);
        // Two real members give width 2.5, height 2.25 and kind ≡, the full three-post form.
        EXPECT_EQ(table[2], (VirtualComponent{"拟组件2", c.formula, 0.0, 2.5, 2.25, "≡"})) << c.what;
        EXPECT_EQ(nodes, c.after) << c.what;
    }
}

TEST(ReduceJoinedTerminalsTest, ThreeRheostatsInParallelMergeTwiceInOneCall)
{
    NodeList nodes{"拟电源1∧|变阻器1◎|变阻器2◎|变阻器3◎|", "变阻器1○|变阻器2○|变阻器3○|电灯1∧|",
                   "变阻器1●|变阻器2●|变阻器3●|拟电源1∨|", "电灯1∨|"};
    VirtualComponentTable table = sourceOnly();
    int counter = 1;
    // The first fold joins 拟组件2 and 变阻器3 on all three nodes, so the same call folds again. The
    // return stays 1, the 拟组件2 row stays at index 2, and its formula is inlined into 拟组件3's.
    EXPECT_EQ(reduceJoinedTerminals(nodes, table, counter), 1);
    ASSERT_EQ(table.size(), 3);
    EXPECT_EQ(table[3], (VirtualComponent{"拟组件3", "变阻器1○≡变阻器2○≡变阻器3○", 0.0, 3.5, 3.25, "≡"}));
    EXPECT_EQ(nodes, (NodeList{"拟电源1∧|拟组件3◎|", "拟组件3○|电灯1∧|", "拟组件3●|拟电源1∨|", "电灯1∨|"}));
}

TEST(ReduceJoinedTerminalsTest, WritesVirtualMembersByTheirFormulas)
{
    struct Case {
        const char* what;
        const char* second;  // the member in the second place
        bool crossed;
        const char* formula;
        double width;
        double height;
    };
    // 拟组件2 is a three-terminal fold; 变阻器1 comes first in the node list.
    const Case cases[] = {
        {"real, virtual straight", "拟组件2", false, "变阻器1○≡变阻器5○┿电阻1∧★", 3.5, 3.0},
        {"real, virtual crossed", "拟组件2", true, "变阻器1○≡变阻器5●┿电阻1∧★", 3.5, 3.0},
    };
    for (const Case& c : cases) {
        std::string j = c.second;
        // With crossed set, the virtual member's ● sits on 变阻器1○'s node, and its inlined formula
        // is expected with ○ and ● exchanged.
        std::string jLeft = j + (c.crossed ? "●" : "○");
        std::string jRight = j + (c.crossed ? "○" : "●");
        NodeList nodes{"拟电源1∧|变阻器1◎|" + j + "◎|", "变阻器1○|" + jLeft + "|电灯1∧|", "变阻器1●|" + jRight + "|拟电源1∨|"};
        VirtualComponentTable table = sourceOnly();
        // The counter starts at 2 because 拟组件2 already exists; a virtual member is written by its
        // formula in place of its name.
        table.append({"拟组件2", "变阻器5○┿电阻1∧★", 0.0, 2.5, 2.0, "左"});
        int counter = 2;
        EXPECT_EQ(reduceJoinedTerminals(nodes, table, counter), 1) << c.what;
        ASSERT_EQ(table.size(), 3);
        EXPECT_EQ(table[3].formula, c.formula) << c.what;
        EXPECT_DOUBLE_EQ(table[3].width, c.width);
        EXPECT_DOUBLE_EQ(table[3].height, c.height);
    }

    // Virtual first, real second; both virtual, crossed.
    NodeList nodes{"拟电源1∧|拟组件2◎|拟组件3◎|变阻器1◎|", "拟组件2○|拟组件3●|电灯2∧|", "拟组件2●|拟组件3○|拟电源1∨|",
                   "变阻器1○|电灯1∧|", "变阻器1●|电灯1∨|"};
    VirtualComponentTable table = sourceOnly();
    table.append({"拟组件2", "甲○┿乙∧", 0.0, 2.5, 2.0, "左"});
    table.append({"拟组件3", "丙○╂丁∧╂戊●", 0.0, 3.0, 4.0, "左"});
    int counter = 3;
    EXPECT_EQ(reduceJoinedTerminals(nodes, table, counter), 1);
    ASSERT_EQ(table.size(), 4);
    // Both formulas are inlined, and the crossed second one is swapped. Widths 2.5 and 3.0 with
    // heights 2.0 and 4.0 give 5.0 by 5.75.
    EXPECT_EQ(table[4].formula, "甲○┿乙∧○≡丙●╂丁∧╂戊○");
    EXPECT_DOUBLE_EQ(table[4].width, 5.0);
    EXPECT_DOUBLE_EQ(table[4].height, 5.75);
}

TEST(ReduceJoinedTerminalsTest, AVirtualFirstMemberWithARealSecond)
{
    NodeList nodes{"拟电源1∧|拟组件2◎|变阻器1◎|", "拟组件2○|变阻器1○|电灯1∧|", "拟组件2●|变阻器1●|拟电源1∨|",
                   "电灯1∨|"};
    VirtualComponentTable table = sourceOnly();
    table.append({"拟组件2", "甲○┿乙∧", 0.0, 2.5, 2.0, "左"});
    int counter = 2;
    EXPECT_EQ(reduceJoinedTerminals(nodes, table, counter), 1);
    // A 2.5 by 2.0 virtual member with a real one gives 3.5 by 3.0, the same as in the reverse
    // order.
    EXPECT_EQ(table[3], (VirtualComponent{"拟组件3", "甲○┿乙∧≡变阻器1○", 0.0, 3.5, 3.0, "≡"}));
}

TEST(ReduceJoinedTerminalsTest, OpenPostsTurnTheMergeIntoASmallerForm)
{
    struct Case {
        const char* what;
        NodeList before;  // the pair's ◎, ○ and ● nodes, then others
        const char* formula;
        const char* kind;
        double width;
        double height;
        NodeList after;
    };
    // A post whose node holds only the pair's terminals is dropped, and its node is emptied but
    // not removed. The used posts become 拟组件2∧ and ∨, the ∧ going to the earlier kept node. The
    // separator and kind record what was dropped. Dropping an end while the slider stays gives
    // 2.75 by 2.375.
    const Case cases[] = {
        {"slider alone", {"变阻器1◎|变阻器2◎|", "变阻器1○|变阻器2○|拟电源1∧|", "变阻器1●|变阻器2●|拟电源1∨|"},
         "变阻器1○\\变阻器2○", "左", 2.5, 2.25, {"", "拟组件2∧|拟电源1∧|", "拟组件2∨|拟电源1∨|"}},
        {"left end alone", {"变阻器1◎|变阻器2◎|拟电源1∧|", "变阻器1○|变阻器2○|", "变阻器1●|变阻器2●|拟电源1∨|"},
         "变阻器1○/变阻器2○", "左", 2.75, 2.375, {"拟组件2∧|拟电源1∧|", "", "拟组件2∨|拟电源1∨|"}},
        {"right end alone", {"变阻器1◎|变阻器2◎|拟电源1∧|", "变阻器1○|变阻器2○|拟电源1∨|", "变阻器1●|变阻器2●|"},
         "变阻器1○/变阻器2○", "右", 2.75, 2.375, {"拟组件2∧|拟电源1∧|", "拟组件2∨|拟电源1∨|", ""}},
        {"slider and left end alone", {"变阻器1◎|变阻器2◎|", "变阻器1○|变阻器2○|", "变阻器1●|变阻器2●|拟电源1∨|"},
         "变阻器1○∴变阻器2○", "右", 2.5, 2.25, {"", "", "拟组件2∧|拟电源1∨|"}},
        {"slider and right end alone", {"变阻器1◎|变阻器2◎|", "变阻器1○|变阻器2○|拟电源1∧|", "变阻器1●|变阻器2●|"},
         "变阻器1○∴变阻器2○", "左", 2.5, 2.25, {"", "拟组件2∧|拟电源1∧|", ""}},
        {"both ends alone", {"变阻器1◎|变阻器2◎|拟电源1∧|", "变阻器1○|变阻器2○|", "变阻器1●|变阻器2●|"},
         "变阻器1○∵变阻器2○", "左", 2.75, 2.375, {"拟组件2∧|拟电源1∧|", "", ""}},
        {"all alone", {"变阻器1◎|变阻器2◎|", "变阻器1○|变阻器2○|", "变阻器1●|变阻器2●|"},
         "变阻器1○≡变阻器2○", "≡", 2.5, 2.25, {"拟组件2◎|", "拟组件2○|", "拟组件2●|"}},
    };
    for (const Case& c : cases) {
        NodeList nodes = c.before;
        VirtualComponentTable table = sourceOnly();
        int counter = 1;
        EXPECT_EQ(reduceJoinedTerminals(nodes, table, counter), 1) << c.what;
        ASSERT_EQ(table.size(), 2);
        EXPECT_EQ(table[2], (VirtualComponent{"拟组件2", c.formula, 0.0, c.width, c.height, c.kind})) << c.what;
        EXPECT_EQ(nodes, c.after) << c.what;
    }
}

TEST(ReduceJoinedTerminalsTest, ChangesNothingWithoutAJoinedPair)
{
    // A fold needs all three posts shared. Sharing only ◎ and ○, or only the ends, changes
    // nothing.
    const NodeList cases[] = {
        {"拟电源1∧|变阻器1◎|", "变阻器1○|拟电源1∨|", "变阻器1●|"},
        // ◎ and ○ shared, ● not.
        {"变阻器1◎|变阻器2◎|拟电源1∧|", "变阻器1○|变阻器2○|拟电源1∨|", "变阻器1●|电灯1∧|", "变阻器2●|电灯1∨|"},
        // Ends shared straight, sliders apart.
        {"变阻器1◎|拟电源1∧|", "变阻器2◎|拟电源1∨|", "变阻器1○|变阻器2○|", "变阻器1●|变阻器2●|"},
    };
    for (const NodeList& before : cases) {
        NodeList nodes = before;
        VirtualComponentTable table = sourceOnly();
        int counter = 1;
        EXPECT_EQ(reduceJoinedTerminals(nodes, table, counter), 0);
        EXPECT_EQ(nodes, before);
        EXPECT_EQ(table.size(), 1);
    }
}

TEST(SwapTerminalMarkersTest, ExchangesOnlyTheEndMarkers)
{
    // Only ○ and ● trade places; other markers pass through, and empty stays empty.
    EXPECT_EQ(swapTerminalMarkers("变阻器1○☆电阻1∨★变阻器2●◎"), "变阻器1●☆电阻1∨★变阻器2○◎");
    EXPECT_EQ(swapTerminalMarkers(""), "");
}

}  // namespace
