/*
 * Checks reduceThreeTerminalAttachments, which folds a three-terminal element and the branches
 * hung on its posts into a two-terminal virtual component whose formula carries a block code such
 * as ◎α. The pass tests start from the source record alone with the counter at 1, then compare the
 * new record and the rewritten node list. The block tests evaluate each block's width and height
 * text through evaluateSizeExpression, using a callback that supplies each member's size.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "diagram/reduce/attachments.h"

namespace {

VirtualComponentTable sourceOnly()
{
    return {{"拟电源1", "*电源1∧*", 0.0, 1.0, 1.0, "*"}};
}

struct Example {
    const char* what;
    NodeList before;
    VirtualComponent record;
    NodeList after;
};

TEST(ReduceThreeTerminalAttachmentsTest, FoldsTheWorkedExamplesAndTheirMirrorTwins)
{
    // Each row folds into 拟组件2 at index 2, and nodes the fold empties stay as "" in place. A
    // mirror twin swaps ○ and ● of the rheostat: it has the same members and size, its formula
    // starts at ○ instead of ●, and its kind is 左 instead of 右.
    const Example examples[] = {
        {"◎α #1",
         {"拟电源1∧|变阻器1◎|", "变阻器1○|电阻1∧|", "变阻器1●|电阻1∨|拟电源1∨|"},
         {"拟组件2", "变阻器1◎α电阻1∧", 0.0, 2.75, 1.25, "右"},
         {"拟电源1∧|拟组件2∧|", "", "拟组件2∨|拟电源1∨|"}},
        {"◎β",
         {"拟电源1∧|变阻器1◎|", "变阻器1○|电阻1∧|", "变阻器1●|电阻2∧|", "电阻1∨|电阻2∨|拟电源1∨|"},
         {"拟组件2", "变阻器1◎β电阻1∨β电阻2∧", 0.0, 3.75, 1.25, "左"},
         {"拟电源1∧|拟组件2∧|", "", "", "拟组件2∨|拟电源1∨|"}},
        {"○☆ #1",
         {"变阻器1◎|电阻1∧|电阻2∧|", "变阻器1○|电阻1∨|拟电源1∧|", "变阻器1●|电阻2∨|拟电源1∨|"},
         {"拟组件2", "变阻器1○☆电阻1∨☆电阻2∧", 0.0, 3.5, 2.0, "左"},
         {"", "拟组件2∧|拟电源1∧|", "拟组件2∨|拟电源1∨|"}},
        {"○◆ #1",
         {"变阻器1◎|电阻1∧|", "电阻1∨|电阻2∧|电阻3∧|", "变阻器1○|电阻4∧|", "电阻4∨|电阻2∨|拟电源1∧|",
          "变阻器1●|电阻5∧|", "电阻5∨|电阻3∨|拟电源1∨|"},
         {"拟组件2", "变阻器1○◆电阻1∨◆电阻4∨◆电阻5∧◆电阻2∨◆电阻3∧", 0.0, 4.5, 3.0, "左"},
         {"", "", "", "拟组件2∧|拟电源1∧|", "", "拟组件2∨|拟电源1∨|"}},
        {"●≮ #1",
         {"变阻器1○|电阻1∧|电灯1∨|", "变阻器1◎|电阻1∨|拟电源1∧|", "变阻器1●|电灯1∧|拟电源1∨|"},
         {"拟组件2", "变阻器1●≮电灯1∧≮电阻1∧", 0.0, 2.5, 2.125, "右"},
         {"", "拟组件2∨|拟电源1∧|", "拟组件2∧|拟电源1∨|"}},
        {"○≮ #1, the mirror twin",
         {"变阻器1●|电阻1∧|电灯1∨|", "变阻器1◎|电阻1∨|拟电源1∧|", "变阻器1○|电灯1∧|拟电源1∨|"},
         {"拟组件2", "变阻器1○≮电灯1∧≮电阻1∧", 0.0, 2.5, 2.125, "左"},
         {"", "拟组件2∨|拟电源1∧|", "拟组件2∧|拟电源1∨|"}},
        {"●≯ #1",
         {"变阻器1○|电阻3∧|", "电阻3∨|电阻1∧|电灯1∨|", "变阻器1◎|电阻1∨|拟电源1∧|", "变阻器1●|电灯1∧|拟电源1∨|"},
         {"拟组件2", "变阻器1●≯电阻3∨≯电灯1∧≯电阻1∧", 0.0, 3.5, 3.125, "右"},
         {"", "", "拟组件2∨|拟电源1∧|", "拟组件2∧|拟电源1∨|"}},
        {"○≯ #1, the mirror twin",
         {"变阻器1●|电阻3∧|", "电阻3∨|电阻1∧|电灯1∨|", "变阻器1◎|电阻1∨|拟电源1∧|", "变阻器1○|电灯1∧|拟电源1∨|"},
         {"拟组件2", "变阻器1○≯电阻3∨≯电灯1∧≯电阻1∧", 0.0, 3.5, 3.125, "左"},
         {"", "", "拟组件2∨|拟电源1∧|", "拟组件2∧|拟电源1∨|"}},
    };
    for (const Example& e : examples) {
        NodeList nodes = e.before;
        VirtualComponentTable table = sourceOnly();
        int counter = 1;
        // Exactly one component is made per row: the call returns 1 and the counter moves from 1
        // to 2.
        EXPECT_EQ(reduceThreeTerminalAttachments(nodes, table, counter), 1) << e.what;
        EXPECT_EQ(counter, 2) << e.what;
        ASSERT_EQ(table.size(), 2) << e.what;
        EXPECT_EQ(table[2], e.record) << e.what;
        EXPECT_EQ(nodes, e.after) << e.what;
    }
}

TEST(ReduceThreeTerminalAttachmentsTest, UsesTheVirtualElementsSizes)
{
    // ◎α #2 on a virtual T: w(L●) + w(T) + 0.75 and max(h(L●), h(T)) + 0.25.
    VirtualComponentTable table = sourceOnly();
    table.append({"拟组件2", "x", 0.0, 2.5, 2.25, "≡"});
    table.append({"拟组件3", "y", 0.0, 1.5, 3.0, "-"});
    // In numbers: the ● branch is 拟组件3, so 1.5 + 2.5 + 0.75 = 4.75 wide and max(3.0, 2.25) + 0.25
    // = 3.25 high. The counter at 3 makes the new component 拟组件4.
    NodeList nodes{"拟电源1∧|拟组件2◎|", "拟组件2●|拟组件3∨|", "拟组件2○|拟组件3∧|拟电源1∨|"};
    int counter = 3;
    EXPECT_EQ(reduceThreeTerminalAttachments(nodes, table, counter), 1);
    EXPECT_EQ(table[4], (VirtualComponent{"拟组件4", "拟组件2◎α拟组件3∨", 0.0, 4.75, 3.25, "左"}));
    EXPECT_EQ(nodes, (NodeList{"拟电源1∧|拟组件4∧|", "", "拟组件4∨|拟电源1∨|"}));
}

TEST(ReduceThreeTerminalAttachmentsTest, KeepsMergingAfterARestart)
{
    // Two rheostats, each with a ◎α shape; the first listed goes first.
    NodeList nodes{"拟电源1∧|变阻器2◎|", "变阻器2○|电阻1∧|", "变阻器2●|电阻1∨|变阻器1◎|", "变阻器1○|电阻2∧|",
                   "变阻器1●|电阻2∨|拟电源1∨|"};
    VirtualComponentTable table = sourceOnly();
    int counter = 1;
    // One call folds both rheostats and still returns 1. 变阻器2 becomes 拟组件2, then 变阻器1 becomes
    // 拟组件3, and the shared middle node ends as 拟组件2∨|拟组件3∧|.
    EXPECT_EQ(reduceThreeTerminalAttachments(nodes, table, counter), 1);
    ASSERT_EQ(table.size(), 3);
    EXPECT_EQ(table[2].formula, "变阻器2◎α电阻1∧");
    EXPECT_EQ(table[3].formula, "变阻器1◎α电阻2∧");
    EXPECT_EQ(nodes, (NodeList{"拟电源1∧|拟组件2∧|", "", "拟组件2∨|拟组件3∧|", "", "拟组件3∨|拟电源1∨|"}));
}

TEST(ReduceThreeTerminalAttachmentsTest, LeavesShapesThatMatchNoBlock)
{
    const NodeList cases[] = {
        // No post terminals at all.
        {"拟电源1∧|电灯1∧|", "电灯1∨|拟电源1∨|"},
        // Both branches reach only the ○ side.
        {"变阻器1◎|电阻1∧|电阻2∧|", "变阻器1○|电阻1∨|电阻2∨|拟电源1∧|", "变阻器1●|拟电源1∨|"},
        // A branch that is a virtual-source terminal leaves the scan.
        {"变阻器1◎|电阻1∧|拟电源1∧|", "变阻器1○|电阻1∨|电灯1∧|电灯2∧|", "变阻器1●|电灯1∨|电灯2∨|拟电源1∨|"},
        // The node of T◎ has four members.
        {"变阻器1◎|电阻1∧|电阻2∧|电灯3∧|", "变阻器1○|电阻1∨|拟电源1∧|", "变阻器1●|电阻2∨|拟电源1∨|电灯3∨|"},
        // A post's only companion is a post of another element: no lone partner.
        {"拟电源1∧|变阻器1◎|", "变阻器1○|变阻器2○|", "变阻器1●|变阻器2●|拟电源1∨|", "变阻器2◎|电灯1∧|", "电灯1∨|"},
        // "开关1∨" is no member of the node holding "双掷开关1∨".
        {"拟电源1∧|变阻器1◎|", "变阻器1○|开关1∧|", "变阻器1●|双掷开关1∨|拟电源1∨|", "开关1∨|双掷开关1∧|"},
    };
    for (const NodeList& before : cases) {
        NodeList nodes = before;
        VirtualComponentTable table = sourceOnly();
        int counter = 1;
        // A shape matching no block returns 0 and leaves nodes and counter untouched.
        EXPECT_EQ(reduceThreeTerminalAttachments(nodes, table, counter), 0) << before[1];
        EXPECT_EQ(nodes, before);
        EXPECT_EQ(counter, 1);
    }
}

// Every block's size with real members, as the shapes list them.
TEST(AttachmentBlocksTest, RealMemberSizesOfEveryCode)
{
    // Expected size for each block code with every member real. Every block's code must be here
    // and every entry must be used, so the 57 blocks share these 32 codes and blocks with one code
    // must give one size.
    const std::map<std::string, std::pair<double, double>> sizes{
        {"◎α", {2.75, 1.25}}, {"○ε", {2.5, 2.0}},  {"●ε", {2.5, 2.0}},  {"●γ", {2.25, 1.25}},
        {"○γ", {2.25, 1.25}}, {"◎β", {3.75, 1.25}}, {"●ζ", {2.5, 2.0}},  {"○ζ", {2.5, 2.0}},
        {"○☆", {3.5, 2.0}},   {"○△", {3.5, 2.0}},   {"●△", {3.5, 2.0}},  {"○◇", {3.5, 2.0}},
        {"○★", {4.5, 3.0}},   {"○▲", {4.5, 3.0}},   {"●▲", {4.5, 3.0}},  {"○◆", {4.5, 3.0}},
        {"●≮", {2.5, 2.125}}, {"●∝", {2.5, 3.0}},   {"●∪", {3.5, 2.125}}, {"●≌", {3.5, 3.0}},
        {"●≯", {3.5, 3.125}}, {"●∞", {3.5, 4.0}},   {"●∩", {3.5, 3.125}}, {"●∽", {3.5, 4.0}},
        {"○≮", {2.5, 2.125}}, {"○∝", {2.5, 3.0}},   {"○∪", {3.5, 2.125}}, {"○≌", {3.5, 3.0}},
        {"○≯", {3.5, 3.125}}, {"○∞", {3.5, 4.0}},   {"○∩", {3.5, 3.125}}, {"○∽", {3.5, 4.0}},
    };
    // Answers 1.0 for every width and height, as for a real member.
    auto real = [](const std::string&, bool) { return 1.0; };
    std::set<std::string> codes;
    for (const AttachmentBlock& block : attachmentBlocks()) {
        auto it = sizes.find(block.code);
        ASSERT_NE(it, sizes.end()) << block.code;
        EXPECT_DOUBLE_EQ(evaluateSizeExpression(block.width, real), it->second.first) << block.code;
        EXPECT_DOUBLE_EQ(evaluateSizeExpression(block.height, real), it->second.second) << block.code;
        codes.insert(block.code);
    }
    EXPECT_EQ(attachmentBlocks().size(), 57u);
    EXPECT_EQ(codes.size(), sizes.size());
}

TEST(AttachmentBlocksTest, SizeExpressionsAddLeftToRightAndKeepTheFirstOfATie)
{
    std::map<std::string, double> w{{"A", 1.00000005}, {"B", 1.0}, {"T", 2.5}};
    // Widths come from the map and every height is 0.5. w[s] would insert a 0 entry for a name the
    // map lacks.
    auto size = [&](const std::string& s, bool wide) { return wide ? w[s] : 0.5; };
    // 1.00000005 and 1.0 count as a tie, so max keeps whichever comes first rather than the larger
    // value.
    EXPECT_EQ(evaluateSizeExpression("max(w(B), w(A))", size), 1.0);
    EXPECT_EQ(evaluateSizeExpression("max(w(A), w(B))", size), 1.00000005);
    // 2.5 + max(0.5, 1.0) + 0.125 = 3.625, taking A's height and B's width.
    EXPECT_DOUBLE_EQ(evaluateSizeExpression("w(T) + max(h(A), w(B)) + 0.125", size), 3.625);
    // A missing operand or missing comma gives NaN rather than a partial result.
    EXPECT_TRUE(std::isnan(evaluateSizeExpression("w(T) +", size)));
    EXPECT_TRUE(std::isnan(evaluateSizeExpression("max(w(T) w(A))", size)));
}

}  // namespace
