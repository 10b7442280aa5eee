#include <gtest/gtest.h>

#include "diagram/reduce/three_terminal_passes.h"

namespace {

VirtualComponentTable sourceOnly()
{
    return {{"拟电源1", "*电源1∧*", 0.0, 1.0, 1.0, "*"}};
}

struct FoldCase {
    const char* what;
    NodeList before;
    VirtualComponent record;
    NodeList after;
};

// The six stub forms on rheostat 变阻器1 with real lamps: 电灯1 on ◎, 电灯2
// on ○, 电灯3 on ●; a post without a stub holds a source terminal.
TEST(ReduceThreeTerminalStubsTest, FoldsEachOfTheSixForms)
{
    const FoldCase cases[] = {
        {"form 1: stub on ○",
         {"变阻器1◎|拟电源1∧|", "变阻器1○|电灯2∧|", "电灯2∨|", "变阻器1●|拟电源1∨|"},
         {"拟组件2", "变阻器1◎!电灯2∧", 0.0, 2.0, 2.25, "左"},
         {"拟组件2∧|拟电源1∧|", "", "", "拟组件2∨|拟电源1∨|"}},
        {"form 2: stub on ●",
         {"变阻器1◎|拟电源1∧|", "变阻器1○|拟电源1∨|", "变阻器1●|电灯3∧|", "电灯3∨|"},
         {"拟组件2", "变阻器1◎!电灯3∧", 0.0, 2.0, 2.25, "右"},
         {"拟组件2∧|拟电源1∧|", "拟组件2∨|拟电源1∨|", "", ""}},
        {"form 3: stub on ◎",
         {"变阻器1◎|电灯1∧|", "电灯1∨|", "变阻器1○|拟电源1∧|", "变阻器1●|拟电源1∨|"},
         {"拟组件2", "变阻器1○$电灯1∧", 0.0, 2.75, 2.0, "左"},
         {"", "", "拟组件2∧|拟电源1∧|", "拟组件2∨|拟电源1∨|"}},
        {"form 4: stubs on ○ and ●",
         {"变阻器1◎|拟电源1∧|", "变阻器1○|电灯2∧|", "电灯2∨|", "变阻器1●|电灯3∧|", "电灯3∨|"},
         {"拟组件2", "变阻器1◎^电灯2∧^电灯3∧", 0.0, 2.5, 2.125, "左"},
         {"拟组件2∧|拟电源1∧|", "", "", "", ""}},
        {"form 5: stubs on ◎ and ●",
         {"变阻器1◎|电灯1∧|", "电灯1∨|", "变阻器1○|拟电源1∧|", "变阻器1●|电灯3∧|", "电灯3∨|"},
         {"拟组件2", "变阻器1○~电灯1∧~电灯3∧", 0.0, 2.25, 2.0, "左"},
         {"", "", "拟组件2∧|拟电源1∧|", "", ""}},
        {"form 6: stubs on ◎ and ○",
         {"变阻器1◎|电灯1∧|", "电灯1∨|", "变阻器1○|电灯2∧|", "电灯2∨|", "变阻器1●|拟电源1∧|"},
         {"拟组件2", "变阻器1●~电灯1∧~电灯2∧", 0.0, 2.25, 2.0, "右"},
         {"", "", "", "", "拟组件2∧|拟电源1∧|"}},
    };
    for (const FoldCase& c : cases) {
        NodeList nodes = c.before;
        VirtualComponentTable table = sourceOnly();
        int counter = 1;
        EXPECT_EQ(reduceThreeTerminalStubs(nodes, table, counter), 1) << c.what;
        EXPECT_EQ(counter, 2) << c.what;
        ASSERT_EQ(table.size(), 2) << c.what;
        EXPECT_EQ(table[2], c.record) << c.what;
        EXPECT_EQ(nodes, c.after) << c.what;
    }
}

TEST(ReduceThreeTerminalStubsTest, UsesTheSizesOfVirtualElementsAndStubs)
{
    VirtualComponentTable table = sourceOnly();
    table.append({"拟组件2", "x", 0.0, 2.5, 2.0, "左"});  // the three-terminal element
    table.append({"拟组件3", "电灯5∧@", 0.0, 1.25, 1.125, "@"});  // a one-terminal stub
    NodeList nodes{"拟组件2◎|拟电源1∧|", "拟组件2○|拟组件3∧|", "拟组件2●|拟电源1∨|"};
    int counter = 3;
    EXPECT_EQ(reduceThreeTerminalStubs(nodes, table, counter), 1);
    // max(2.5, 1.25) + 1.0 and 2.0 + 1.125 + 0.25.
    EXPECT_EQ(table[4], (VirtualComponent{"拟组件4", "拟组件2◎!拟组件3∧", 0.0, 3.5, 3.375, "左"}));
    EXPECT_EQ(nodes, (NodeList{"拟组件4∧|拟电源1∧|", "", "拟组件4∨|拟电源1∨|"}));
}

TEST(ReduceThreeTerminalStubsTest, LeavesElementsThatFitNoForm)
{
    const NodeList cases[] = {
        // Stubs on all three posts.
        {"变阻器1◎|电灯1∧|", "电灯1∨|", "变阻器1○|电灯2∧|", "电灯2∨|", "变阻器1●|电灯3∧|", "电灯3∨|"},
        // A dangling lamp in a three-member post node is no stub.
        {"变阻器1◎|拟电源1∧|", "变阻器1○|电灯2∧|电阻1∧|", "电灯2∨|", "变阻器1●|拟电源1∨|电阻1∨|"},
        // A lamp whose far end is joined to something is no stub.
        {"变阻器1◎|拟电源1∧|", "变阻器1○|电灯2∧|", "电灯2∨|电阻1∧|", "变阻器1●|拟电源1∨|电阻1∨|"},
        // The virtual source on a post is no stub, even dangling.
        {"变阻器1◎|拟电源1∧|", "变阻器1○|电阻1∧|", "变阻器1●|电阻1∨|"},
        // No three-terminal element at all.
        {"拟电源1∧|电灯1∧|", "电灯1∨|"},
    };
    for (const NodeList& before : cases) {
        NodeList nodes = before;
        VirtualComponentTable table = sourceOnly();
        int counter = 1;
        EXPECT_EQ(reduceThreeTerminalStubs(nodes, table, counter), 0);
        EXPECT_EQ(nodes, before);
        EXPECT_EQ(counter, 1);
    }
}

struct ExtendCase {
    const char* what;
    const char* formula;  // the one-stub record 拟组件2
    const char* kind;
    bool stubAtUp;  // the new stub 电灯4 hangs at 拟组件2∧ (else at 拟组件2∨)
    const char* newFormula;
    const char* newKind;
    double width;
    double height;
};

TEST(ExtendThreeTerminalStubsTest, RewritesAOneStubRecordInPlace)
{
    const ExtendCase cases[] = {
        {"A", "变阻器1◎!电灯2∧", "左", false, "变阻器1◎^电灯2∧^电灯4∧", "左", 2.5, 2.125},
        {"B", "变阻器1◎!电灯3∧", "右", false, "变阻器1◎^电灯4∧^电灯3∧", "左", 2.5, 2.125},
        // Widths of C to F carry no added constant (form 5 and 6 add 0.25).
        {"C", "变阻器1○$电灯1∧", "左", false, "变阻器1○~电灯1∧~电灯4∧", "左", 2.0, 2.0},
        {"D", "变阻器1◎!电灯2∧", "左", true, "变阻器1●~电灯4∧~电灯2∧", "右", 2.0, 2.0},
        {"E", "变阻器1◎!电灯3∧", "右", true, "变阻器1○~电灯4∧~电灯3∧", "左", 2.0, 2.0},
        {"F", "变阻器1○$电灯1∧", "左", true, "变阻器1●~电灯1∧~电灯4∧", "右", 2.0, 2.0},
    };
    for (const ExtendCase& c : cases) {
        VirtualComponentTable table = sourceOnly();
        table.append({"拟组件2", c.formula, 0.0, 9.0, 9.0, c.kind});
        NodeList nodes = c.stubAtUp ? NodeList{"拟组件2∧|电灯4∧|", "电灯4∨|", "拟组件2∨|拟电源1∨|"}
                                    : NodeList{"拟组件2∧|拟电源1∧|", "拟组件2∨|电灯4∧|", "电灯4∨|"};
        int counter = 2;
        EXPECT_EQ(extendThreeTerminalStubs(nodes, table, counter), 1) << c.what;
        EXPECT_EQ(counter, 2) << c.what;
        ASSERT_EQ(table.size(), 2) << c.what;
        EXPECT_EQ(table[2], (VirtualComponent{"拟组件2", c.newFormula, 0.0, c.width, c.height, c.newKind})) << c.what;
        // Either way the record keeps the single terminal 拟组件2∧.
        const NodeList after = c.stubAtUp ? NodeList{"", "", "拟组件2∧|拟电源1∨|"}
                                          : NodeList{"拟组件2∧|拟电源1∧|", "", ""};
        EXPECT_EQ(nodes, after) << c.what;
    }
}

TEST(ExtendThreeTerminalStubsTest, WidensByTheMembersAsWritten)
{
    // Case C with a wide new stub: max(w(q), w(v)) + w(p) = max(1, 3) + 2.
    VirtualComponentTable table = sourceOnly();
    table.append({"拟组件2", "x", 0.0, 2.0, 1.5, "左"});
    table.append({"拟组件3", "拟组件2○$电灯1∧", 0.0, 9.0, 9.0, "左"});
    table.append({"拟组件4", "y", 0.0, 3.0, 0.5, "&"});
    NodeList nodes{"拟组件3∧|拟电源1∧|", "拟组件3∨|拟组件4∧|"};
    int counter = 4;
    EXPECT_EQ(extendThreeTerminalStubs(nodes, table, counter), 1);
    EXPECT_EQ(table[3].formula, "拟组件2○~电灯1∧~拟组件4∧");
    EXPECT_DOUBLE_EQ(table[3].width, 5.0);
    EXPECT_DOUBLE_EQ(table[3].height, 2.5);  // h(q) + max(h(v), h(p)) = 1 + 1.5
    EXPECT_EQ(nodes, (NodeList{"拟组件3∧|拟电源1∧|", ""}));
}

TEST(ExtendThreeTerminalStubsTest, LeavesRecordsThatDoNotQualify)
{
    struct Case {
        const char* what;
        const char* formula;
        const char* kind;
        NodeList nodes;
    };
    const Case cases[] = {
        {"stubs at both terminals", "变阻器1◎!电灯2∧", "左", {"拟组件2∧|电灯4∧|", "电灯4∨|", "拟组件2∨|电灯5∧|", "电灯5∨|"}},
        {"no stub", "变阻器1◎!电灯2∧", "左", {"拟组件2∧|拟电源1∧|", "拟组件2∨|拟电源1∨|"}},
        {"a $ record of kind 右", "变阻器1○$电灯1∧", "右", {"拟组件2∧|拟电源1∧|", "拟组件2∨|电灯4∧|", "电灯4∨|"}},
        {"no form mark", "变阻器1○┿电阻1∧", "左", {"拟组件2∧|拟电源1∧|", "拟组件2∨|电灯4∧|", "电灯4∨|"}},
        // 拟电源1∨'s other end is in no node, yet the source is never a stub.
        {"the source is no stub", "变阻器1◎!电灯2∧", "左", {"拟组件2∧|电阻1∧|电阻2∧|", "拟组件2∨|拟电源1∨|"}},
    };
    for (const Case& c : cases) {
        VirtualComponentTable table = sourceOnly();
        table.append({"拟组件2", c.formula, 0.0, 2.0, 2.25, c.kind});
        const VirtualComponentTable tableBefore = table;
        NodeList nodes = c.nodes;
        int counter = 2;
        EXPECT_EQ(extendThreeTerminalStubs(nodes, table, counter), 0) << c.what;
        EXPECT_EQ(table, tableBefore) << c.what;
        EXPECT_EQ(nodes, c.nodes) << c.what;
    }
}

}  // namespace
