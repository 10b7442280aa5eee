/*
 * Checks absorbAcrossThreeTerminal, which folds an element wired between two posts of a
 * three-terminal element into a new virtual component that takes the posts' places in the node
 * list. Most cases build one rheostat on the virtual source with a lamp on ◎, add resistors across
 * its posts, and then compare the new record, the counter and the rewritten nodes. Tables start
 * with the source record alone and the counter at 1, so the first new component is 拟组件2.
 */
#include <gtest/gtest.h>

#include "diagram/reduce/three_terminal_passes.h"

namespace {

// Fields run name, formula, value, width, height, kind, the order the expected records below use.
VirtualComponentTable sourceOnly()
{
    return {{"拟电源1", "*电源1∧*", 0.0, 1.0, 1.0, "*"}};
}

// 变阻器1 with 电阻1 across ○-● (its ∧ at ○), 电阻2 across ○-◎ (its ∨ at
// ○) and 电阻3 across ●-◎ (its ∧ at ◎), each only when asked for.
NodeList acrossNodes(bool a, bool b, bool c)
{
    std::string left = "变阻器1○|拟电源1∧|", right = "变阻器1●|拟电源1∨|", middle = "变阻器1◎|电灯1∧|";
    if (a) {
        left += "电阻1∧|";
        right += "电阻1∨|";
    }
    if (b) {
        left += "电阻2∨|";
        middle += "电阻2∧|";
    }
    if (c) {
        right += "电阻3∨|";
        middle += "电阻3∧|";
    }
    return {left, right, middle, "电灯1∨|"};
}

TEST(AbsorbAcrossThreeTerminalTest, FoldsEachOfTheSevenForms)
{
    struct Case {
        bool a, b, c;
        const char* formula;
        double width;
        double height;
    };
    // All seven non-empty choices of across elements. In every row the formula lists them in the
    // order 电阻1, 电阻2, 电阻3, whichever are present, and the kind is 左.
    const Case cases[] = {
        {true, false, false, "变阻器1○┿电阻1∧", 1.5, 2.0},
        {false, true, false, "变阻器1○┾电阻2∨", 2.5, 2.375},
        {false, false, true, "变阻器1○╆电阻3∧", 2.5, 2.375},
        {false, true, true, "变阻器1○╀电阻2∨╀电阻3∧", 3.5, 2.375},
        {true, true, false, "变阻器1○╁电阻1∧╁电阻2∨", 2.5, 3.375},
        {true, false, true, "变阻器1○╉电阻1∧╉电阻3∧", 2.5, 3.375},
        {true, true, true, "变阻器1○╂电阻1∧╂电阻2∨╂电阻3∧", 3.5, 3.375},
    };
    for (const Case& c : cases) {
        NodeList nodes = acrossNodes(c.a, c.b, c.c);
        VirtualComponentTable table = sourceOnly();
        int counter = 1;
        EXPECT_EQ(absorbAcrossThreeTerminal(nodes, table, counter), 1) << c.formula;
        ASSERT_EQ(table.size(), 2) << c.formula;
        EXPECT_EQ(table[2], (VirtualComponent{"拟组件2", c.formula, 0.0, c.width, c.height, "左"}));
        EXPECT_EQ(nodes, (NodeList{"拟组件2○|拟电源1∧|", "拟组件2●|拟电源1∨|", "拟组件2◎|电灯1∧|", "电灯1∨|"}))
            << c.formula;
    }
}

TEST(AbsorbAcrossThreeTerminalTest, UsesVirtualSizesLeftToRight)
{
    VirtualComponentTable table = sourceOnly();
    // Form 5 in numbers, with 电阻2 real at 1 by 1: max(1.5, 2.5 + 1.0) + 0.5 = 4.0 and 2.25 + 2.0 +
    // 1.0 + 0.375 = 5.625. The counter at 3 matches the three records, so the new component is
    // 拟组件4, and the ◎ node is left with only its post.
    table.append({"拟组件2", "x", 0.0, 2.5, 2.25, "≡"});
    table.append({"拟组件3", "y", 0.0, 1.5, 2.0, "|"});
    NodeList nodes{"拟组件2○|拟组件3∧|电阻2∨|拟电源1∧|", "拟组件2●|拟组件3∨|拟电源1∨|", "拟组件2◎|电阻2∧|"};
    int counter = 3;
    EXPECT_EQ(absorbAcrossThreeTerminal(nodes, table, counter), 1);
    // Form 5: max(w(a), w(T) + w(b)) + 0.5 and h(T) + h(a) + h(b) + 0.375.
    EXPECT_EQ(table[4], (VirtualComponent{"拟组件4", "拟组件2○╁拟组件3∧╁电阻2∨", 0.0, 4.0, 5.625, "左"}));
    EXPECT_EQ(nodes, (NodeList{"拟组件4○|拟电源1∧|", "拟组件4●|拟电源1∨|", "拟组件4◎|"}));
}

TEST(AbsorbAcrossThreeTerminalTest, TwoAcrossTheSamePostsFoldOneAfterTheOther)
{
    NodeList nodes{"变阻器1○|电阻1∧|电阻2∧|拟电源1∧|", "变阻器1●|电阻1∨|电阻2∨|拟电源1∨|", "变阻器1◎|电灯1∧|",
                   "电灯1∨|"};
    VirtualComponentTable table = sourceOnly();
    int counter = 1;
    // Both elements fold in one call, which still returns 1. The second fold wraps 拟组件2 and takes
    // its place on the posts, so the size grows from 1.5 by 2.0 to 2.0 by 3.0.
    EXPECT_EQ(absorbAcrossThreeTerminal(nodes, table, counter), 1);
    ASSERT_EQ(table.size(), 3);
    // The later name in first-appearance order goes first.
    EXPECT_EQ(table[2], (VirtualComponent{"拟组件2", "变阻器1○┿电阻2∧", 0.0, 1.5, 2.0, "左"}));
    EXPECT_EQ(table[3], (VirtualComponent{"拟组件3", "拟组件2○┿电阻1∧", 0.0, 2.0, 3.0, "左"}));
    EXPECT_EQ(nodes, (NodeList{"拟组件3○|拟电源1∧|", "拟组件3●|拟电源1∨|", "拟组件3◎|电灯1∧|", "电灯1∨|"}));
}

TEST(AbsorbAcrossThreeTerminalTest, ChangesNothingWithoutSomethingAcross)
{
    const NodeList cases[] = {
        // No three-terminal element.
        {"拟电源1∧|电灯1∧|", "电灯1∨|拟电源1∨|"},
        // The virtual source joins ○ and ● but is never absorbed.
        {"变阻器1○|拟电源1∧|", "变阻器1●|拟电源1∨|", "变阻器1◎|电灯1∧|", "电灯1∨|"},
        // Each element runs from a post to a node that is no post.
        {"变阻器1○|电阻1∧|拟电源1∧|", "变阻器1●|拟电源1∨|电阻4∧|", "变阻器1◎|电灯1∧|", "电阻1∨|电阻4∨|电灯1∨|"},
    };
    for (const NodeList& before : cases) {
        NodeList nodes = before;
        VirtualComponentTable table = sourceOnly();
        int counter = 1;
        // When nothing folds, the call returns 0 and leaves the nodes and the counter exactly as
        // they were.
        EXPECT_EQ(absorbAcrossThreeTerminal(nodes, table, counter), 0);
        EXPECT_EQ(nodes, before);
        EXPECT_EQ(counter, 1);
    }
}

}  // namespace
