/*
 * Tests the steps that turn wires and components into node texts. copyDiagramWires joins
 * slider-bar ends in a copy, and dropBindingPosts removes binding posts.
 * renameThreeTerminalMarkers maps 左/右 terminal names to ○, ◎ and ●. keepSourceConnectedNodes drops
 * nodes the source cannot reach, and normalizeThreeTerminalComponents classifies each three-post
 * part's use and rewrites it with ∧/∨ ends. Tables are 1-based.
 */
#include <gtest/gtest.h>

#include "diagram/reduce/prepare.h"

namespace {

// Only the end names matter to these tests; the geometry is fixed.
WireRecord wire(const std::string& a, const std::string& b)
{
    return WireRecord{a, b, {{0, 0}, {5, 5}}, 0xFF};
}

ComponentRecord component(const std::string& name, const std::string& kind)
{
    ComponentRecord c;
    c.name = name;
    c.kind = kind;
    return c;
}

TEST(CopyDiagramWiresTest, JoinsTheSliderBarEndsAndDropsWiresThatBecomeLoops)
{
    // 变阻器1右∧ becomes 变阻器1左∨ in the copy, so the middle wire joins a terminal to itself and is
    // dropped.
    WireTable wires{
        wire("电源1∧", "变阻器1右∧"),
        wire("变阻器1左∨", "变阻器1右∧"),  // slider bar to slider bar: one terminal now
        wire("变阻器1右∨", "电源1∨"),
    };
    WireTable copy = copyDiagramWires(wires);
    ASSERT_EQ(copy.size(), 2);
    EXPECT_EQ(copy[1].endA, "电源1∧");
    EXPECT_EQ(copy[1].endB, "变阻器1左∨");
    EXPECT_EQ(copy[1].points, wires[1].points);
    EXPECT_EQ(copy[2].endA, "变阻器1右∨");
    EXPECT_EQ(wires[1].endB, "变阻器1右∧");  // the workbench's wires stay as they were
}

TEST(DropBindingPostsTest, APostIsAPlainJunction)
{
    // A node left empty, like the second, leaves the list.
    NodeList nodes{"接线柱1∧|电灯1∧|电阻1∨|电源1∧|", "接线柱2∧|", "电灯1∨|电源1∨|"};
    dropBindingPosts(nodes);
    EXPECT_EQ(nodes, (NodeList{"电灯1∧|电阻1∨|电源1∧|", "电灯1∨|电源1∨|"}));
}

TEST(RenameThreeTerminalMarkersTest, GivesThePostsTheirDiagramMarkers)
{
    // 左∧ becomes ○, 左∨ becomes ◎ and 右∨ becomes ●.
    NodeList nodes{"变阻器1左∧|双掷开关1左∨|", "变阻器1左∨|双掷开关1右∨|电源1∧|"};
    renameThreeTerminalMarkers(nodes);
    EXPECT_EQ(nodes, (NodeList{"变阻器1○|双掷开关1◎|", "变阻器1◎|双掷开关1●|电源1∧|"}));
}

TEST(KeepSourceConnectedNodesTest, KeepsWhatTheSourceReachesInTheOrderReached)
{
    NodeList nodes{
        "电阻2∨|电灯2∧|",   // reached only through 电阻2, listed before it
        "电灯3∧|电灯4∧|",   // never reached
        "电源1∧|电阻1∧|",
        "电阻1∨|电阻2∧|",
        "电灯2∨|电源1∨|",
        "电灯3∨|电灯4∨|",
    };
    keepSourceConnectedNodes(nodes);
    // The 电阻2∨ node, listed first but reached only through 电阻2, comes last. The nodes tied only to
    // 电灯3 and 电灯4 are dropped.
    EXPECT_EQ(nodes, (NodeList{"电源1∧|电阻1∧|", "电阻1∨|电阻2∧|", "电灯2∨|电源1∨|", "电阻2∨|电灯2∧|"}));
}

TEST(KeepSourceConnectedNodesTest, ComparesWholeNamesNotPrefixes)
{
    // "电源11" is not the source.
    NodeList nodes{"电源11∧|电灯1∧|", "电源1∧|电灯2∧|"};
    keepSourceConnectedNodes(nodes);
    EXPECT_EQ(nodes, (NodeList{"电源1∧|电灯2∧|"}));
}

TEST(NormalizeThreeTerminalComponentsTest, ClassifiesEachUseOfTheThreePosts)
{
    struct Case {
        const char* what;
        NodeList before;
        NodeList after;
        ThreeTerminalCase record;
    };
    const std::string x = "变阻器1";
    // The second number is the case code. The third is checked only for codes 2 and 4, the fourth
    // only for code 5. Joined posts collapse to one terminal.
    const Case cases[] = {
        {"three separate nodes", {"x○|a∧|", "x◎|b∧|", "x●|c∧|"}, {"x○|a∧|", "x◎|b∧|", "x●|c∧|"}, {x, 0, 0, 0}},
        {"all on one node", {"a∧|x○|x◎|x●|", "a∨|"}, {"a∧|x∧|", "a∨|"}, {x, 1, 0, 0}},
        {"slider with the left end", {"x○|x◎|a∧|", "x●|b∧|"}, {"x∧|a∧|", "x∨|b∧|"}, {x, 2, 1, 0}},
        {"slider with the right end", {"x○|a∧|", "b∧|x◎|x●|"}, {"x∨|a∧|", "b∧|x∧|"}, {x, 2, 0, 0}},
        {"ends joined", {"x○|x●|a∧|", "x◎|b∧|"}, {"x∧|a∧|", "x∨|b∧|"}, {x, 3, 0, 0}},
        {"used as a plain resistor", {"x○|a∧|", "x●|b∧|"}, {"x∧|a∧|", "x∨|b∧|"}, {x, 4, 1, 0}},
        {"slider and left end", {"x◎|a∧|", "x○|b∧|"}, {"x∧|a∧|", "x∨|b∧|"}, {x, 5, 0, 1}},
        {"slider and right end", {"x●|a∧|", "x◎|b∧|"}, {"x∨|a∧|", "x∧|b∧|"}, {x, 5, 0, 0}},
        {"only the slider", {"x◎|a∧|"}, {"x∧|a∧|"}, {x, 6, 0, 0}},
        {"only the left end", {"x○|a∧|"}, {"x∧|a∧|"}, {x, 4, 1, 0}},
        {"only the right end", {"x●|a∧|"}, {"x∧|a∧|"}, {x, 4, 0, 0}},
    };
    // Scanning bytes is sound because no byte of a multibyte UTF-8 character equals the ASCII x.
    auto expand = [&](NodeList nodes) {
        for (auto& node : nodes) {
            std::string out;
            for (std::size_t i = 0; i < node.size(); ++i) {
                if (node[i] == 'x')
                    out += x;
                else
                    out += node[i];
            }
            node = out;
        }
        return nodes;
    };
    ComponentTable components{component("电源1", "电源"), component(x, "变阻器")};
    for (const Case& c : cases) {
        NodeList nodes = expand(c.before);
        ThreeTerminalCaseTable table;
        int separate = normalizeThreeTerminalComponents(nodes, table, components);
        EXPECT_EQ(nodes, expand(c.after)) << c.what;
        ASSERT_EQ(table.size(), 1) << c.what;
        EXPECT_EQ(table[1].terminalCase, c.record.terminalCase) << c.what;
        if (c.record.terminalCase == 2 || c.record.terminalCase == 4) {
            EXPECT_EQ(table[1].leftEndFirst, c.record.leftEndFirst) << c.what;
        }
        if (c.record.terminalCase == 5) {
            EXPECT_EQ(table[1].leftEndUsed, c.record.leftEndUsed) << c.what;
        }
        // The return counts parts left in case 0, three separate nodes.
        EXPECT_EQ(separate, c.record.terminalCase == 0 ? 1 : 0) << c.what;
    }
}

TEST(NormalizeThreeTerminalComponentsTest, RecordsInComponentOrderAndSkipsAbsentOnes)
{
    ComponentTable components{component("双掷开关1", "双掷"), component("电灯1", "电灯"),
                              component("变阻器2", "变阻器"), component("变阻器1", "变阻器")};
    NodeList nodes{"变阻器1○|电源1∧|", "变阻器1●|双掷开关1◎|", "双掷开关1○|电源1∨|"};
    ThreeTerminalCaseTable table;
    normalizeThreeTerminalComponents(nodes, table, components);
    ASSERT_EQ(table.size(), 2);  // 变阻器2 is in no node: no record
    // Records follow component order, not node order. 双掷开关1's ◎ and ○ become ∧ and ∨.
    EXPECT_EQ(table[1], (ThreeTerminalCase{"双掷开关1", 5, 0, 1}));
    EXPECT_EQ(table[2], (ThreeTerminalCase{"变阻器1", 4, 1, 0}));
    EXPECT_EQ(nodes, (NodeList{"变阻器1∧|电源1∧|", "变阻器1∨|双掷开关1∧|", "双掷开关1∨|电源1∨|"}));
}

TEST(NormalizeThreeTerminalComponentsTest, APostOfALongerNameIsNotThisComponentsPost)
{
    // "变阻器1○" is no member of a node holding "变阻器11○".
    ComponentTable components{component("变阻器1", "变阻器"), component("变阻器11", "变阻器")};
    // Whole-name matching gives 变阻器1 only ○ and ●, and 变阻器11 only ◎ and ○.
    NodeList nodes{"变阻器11◎|电源1∧|", "变阻器1○|变阻器11○|", "变阻器1●|电源1∨|"};
    ThreeTerminalCaseTable table;
    normalizeThreeTerminalComponents(nodes, table, components);
    ASSERT_EQ(table.size(), 2);
    EXPECT_EQ(table[1].terminalCase, 4);  // 变阻器1: both ends, no slider
    EXPECT_EQ(table[2].terminalCase, 5);  // 变阻器11: slider and left end
}

}  // namespace
