#include <gtest/gtest.h>

#include "diagram/reduce/stub_passes.h"

namespace {

VirtualComponentTable sourceOnly()
{
    return {{"拟电源1", "*电源1∧*", 0.0, 1.0, 1.0, "*"}};
}

TEST(ClassifyFarEndTest, TellsPostsFreeEndsAndJoinedEnds)
{
    const NodeList nodes{"电灯1∧|电阻1∧|拟电源1∧|", "电灯1∨|", "电阻1∨|电阻2∧|", "变阻器1○|拟电源1∨|"};
    struct Case {
        const char* terminal;
        int expected;
    };
    const Case cases[] = {
        {"变阻器1○", 3}, {"变阻器9◎", 3}, {"拟组件4●", 3},  // posts, whatever the nodes hold
        {"电灯1∧", 1},  // far end alone in its node
        {"电阻2∧", 1},  // far end in no node
        {"电源", 1},    // no marker: its opposite is in no node
        {"电阻1∧", 2},  // far end joined to 电阻2
        {"电阻1∨", 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(classifyFarEnd(nodes, c.terminal), c.expected) << c.terminal;
}

TEST(ClassifyFarEndTest, AFarEndInsideALongerNameIsNotJoined)
{
    // 开关1∨ is free although the node of 双掷开关1∨ holds those bytes.
    const NodeList nodes{"开关1∧|拟电源1∧|", "双掷开关1∨|拟电源1∨|"};
    EXPECT_EQ(classifyFarEnd(nodes, "开关1∧"), 1);
}

TEST(ReduceSelfLoopTest, FoldsEveryElementWithBothEndsOnOneNode)
{
    NodeList nodes{"拟电源1∧|电灯2∧|电灯2∨|电阻1∧|", "电阻1∨|电阻3∨|电阻3∧|拟电源1∨|"};
    VirtualComponentTable table = sourceOnly();
    int counter = 1;
    EXPECT_EQ(reduceSelfLoop(nodes, table, counter), 1);
    EXPECT_EQ(counter, 3);
    ASSERT_EQ(table.size(), 3);
    EXPECT_EQ(table[2], (VirtualComponent{"拟组件2", "电灯2∧@", 0.0, 1.25, 1.125, "@"}));
    EXPECT_EQ(table[3], (VirtualComponent{"拟组件3", "电阻3∧@", 0.0, 1.25, 1.125, "@"}));
    EXPECT_EQ(nodes, (NodeList{"拟电源1∧|拟组件2∧|电阻1∧|", "电阻1∨|拟组件3∧|拟电源1∨|"}));
    // Nothing left to fold.
    EXPECT_EQ(reduceSelfLoop(nodes, table, counter), 0);
    EXPECT_EQ(counter, 3);
}

TEST(ReduceSelfLoopTest, UsesTheVirtualMembersSize)
{
    VirtualComponentTable table = sourceOnly();
    table.append({"拟组件2", "电灯1∨-电灯2∧", 0.0, 2.0, 1.5, "-"});
    NodeList nodes{"拟电源1∧|拟组件2∨|拟组件2∧|拟电源1∨|"};
    int counter = 2;
    EXPECT_EQ(reduceSelfLoop(nodes, table, counter), 1);
    EXPECT_EQ(table[3], (VirtualComponent{"拟组件3", "拟组件2∧@", 0.0, 2.25, 1.625, "@"}));
    // The virtual source with both ends on one node stays.
    EXPECT_EQ(nodes, (NodeList{"拟电源1∧|拟组件3∧|拟电源1∨|"}));
}

TEST(ReduceSelfLoopTest, LeavesTheSourcePostsAndLookalikeNamesAlone)
{
    // 开关1's ends are not on one node: the node holds the ends of 双掷开关1.
    NodeList nodes{"拟电源1∧|拟电源1∨|开关1∧|变阻器1○|变阻器1●|双掷开关1∧|双掷开关1∨|", "开关1∨|变阻器1◎|"};
    VirtualComponentTable table = sourceOnly();
    int counter = 1;
    EXPECT_EQ(reduceSelfLoop(nodes, table, counter), 1);
    EXPECT_EQ(table.size(), 2);
    EXPECT_EQ(table[2].formula, "双掷开关1∧@");
    EXPECT_EQ(nodes, (NodeList{"拟电源1∧|拟电源1∨|开关1∧|变阻器1○|变阻器1●|拟组件2∧|", "开关1∨|变阻器1◎|"}));
}

TEST(ReduceStubGroupTest, FoldsTheDanglingMembersOfOneNode)
{
    NodeList nodes{"拟电源1∧|电灯1∧|电阻1∨|电阻2∧|", "电灯1∨|", "电阻1∧|", "电阻2∨|拟电源1∨|"};
    VirtualComponentTable table = sourceOnly();
    int counter = 1;
    EXPECT_EQ(reduceStubGroup(nodes, table, counter), 1);
    EXPECT_EQ(counter, 2);
    EXPECT_EQ(table[2], (VirtualComponent{"拟组件2", "电灯1∧&电阻1∨&", 0.0, 1.25, 2.0, "&"}));
    EXPECT_EQ(nodes, (NodeList{"拟电源1∧|拟组件2∧|电阻2∧|", "", "", "电阻2∨|拟电源1∨|"}));
}

TEST(ReduceStubGroupTest, TakesTheEarliestOfEquallyWideMembersAndRepeats)
{
    VirtualComponentTable table = sourceOnly();
    table.append({"拟组件2", "a", 0.0, 2.0, 1.0, "-"});
    table.append({"拟组件3", "b", 0.0, 2.00000005, 3.0, "-"});
    NodeList nodes{
        "拟组件2∧|拟组件3∨|电灯1∧|电灯2∧|",  // 电灯1, 电灯2 joined at their far ends: not stubs
        "电灯1∨|电灯2∨|",
        "电阻1∧|电阻2∧|拟电源1∧|",  // a second group on another node
        "电阻1∨|",
    };
    int counter = 3;
    EXPECT_EQ(reduceStubGroup(nodes, table, counter), 1);
    ASSERT_EQ(table.size(), 5);
    EXPECT_EQ(table[4].formula, "拟组件2∧&拟组件3∨&");
    EXPECT_DOUBLE_EQ(table[4].width, 2.25);
    EXPECT_DOUBLE_EQ(table[4].height, 4.0);
    // 电阻2's far end stands in no node, 电阻1's alone: both are stubs.
    EXPECT_EQ(table[5].formula, "电阻1∧&电阻2∧&");
    EXPECT_EQ(nodes, (NodeList{"拟组件4∧|电灯1∧|电灯2∧|", "电灯1∨|电灯2∨|", "拟组件5∧|拟电源1∧|", ""}));
}

TEST(ReduceStubGroupTest, NeedsThreeMembersAndTwoStubs)
{
    const NodeList cases[] = {
        {"电灯1∧|电灯2∧|", "电灯1∨|", "电灯2∨|"},                    // two members only
        {"拟电源1∧|电灯1∧|变阻器1○|", "电灯1∨|", "变阻器1●|"},        // one stub, one post
        {"拟电源1∧|拟电源1∨|电灯1∧|", "电灯1∨|"},                    // the source is no stub
    };
    for (const NodeList& before : cases) {
        NodeList nodes = before;
        VirtualComponentTable table = sourceOnly();
        int counter = 1;
        EXPECT_EQ(reduceStubGroup(nodes, table, counter), 0);
        EXPECT_EQ(nodes, before);
        EXPECT_EQ(counter, 1);
    }
}

}  // namespace
