/*
 * Tests the text form of circuit nodes, where a node is a string of terminal names each closed by
 * "|" and a terminal is a component name followed by one marker. Node lists are numbered from 1,
 * and a lookup that finds nothing gives 0. buildNodeList turns a wire table into such a list, and
 * the rename and lookup functions are checked member by member, so that one name never matches a
 * longer name that contains it. The NodeMembers index and replaceTerminalsInNodes are checked
 * against the one-node functions over a crowded list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/network_text.h"
#include "app/tables/text.h"

namespace {

// A wire with only its two ends and no points, which is all the node builder reads here.
WireRecord wire(const char* a, const char* b)
{
    WireRecord w;
    w.endA = a;
    w.endB = b;
    return w;
}

// Only the final ∧ or ∨ is swapped, as "A∧∨" shows; a terminal ending in ○, ◎ or ●, or an empty
// one, gives "※§※".
TEST(NetworkTextTest, OppositeTerminalSwapsOnlyTheLastMarker)
{
    const std::pair<const char*, const char*> cases[] = {
        {"电阻1∧", "电阻1∨"},     {"电阻1∨", "电阻1∧"},   {"拟组件12∧", "拟组件12∨"},
        {"变阻器1左∧", "变阻器1左∨"}, {"A∧∨", "A∧∧"},       {"变阻器1○", "※§※"},
        {"变阻器1◎", "※§※"},      {"双掷开关1●", "※§※"}, {"", "※§※"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(getOppositeTerminal(in), out) << in;
}

TEST(NetworkTextTest, ReplaceTerminalsMatchesWholeMembersOnly)
{
    // "开关1∨" is a substring of "双掷开关1∨" but not the same terminal.
    EXPECT_EQ(replaceTerminalsInNode("双掷开关1∨|开关1∨|", "开关1∨", "拟组件2∧"), "双掷开关1∨|拟组件2∧|");
    // The old text matches no whole member, so nothing is dropped even though the new text is
    // empty.
    EXPECT_EQ(replaceTerminalsInNode("理想电流表1∧|电阻1∨|", "电流表1∧", ""), "理想电流表1∧|电阻1∨|");
}

// Each member takes the first pair whose old text equals it, and an empty new text drops the
// member. In the third row "A∧" becomes "P∧", and the second pair for "A∧" is never used. Every
// written member gets its closing bar.
TEST(NetworkTextTest, ReplaceTerminalsTakesTheFirstMatchingPairAndDropsEmptyMembers)
{
    struct Case {
        const char* node;
        const char* o1; const char* n1; const char* o2; const char* n2; const char* o3; const char* n3;
        const char* out;
    };
    const Case cases[] = {
        {"A∧|B∨|C∧|", "A∧", "X∧", "B∨", "", "C∧", "Y∨", "X∧|Y∨|"},
        {"A∧|B∨|", "A∧", "", "B∨", "", "", "", ""},
        {"A∧|B∨|", "A∧", "P∧", "A∧", "Q∧", "", "", "P∧|B∨|"},
        {"A∧||B∨|", "", "Z∧", "", "", "", "", "A∧|B∨|"},  // an empty old text replaces nothing
        {"A∧|A∧|", "A∧", "B∧", "", "", "", "", "B∧|B∧|"},
        {"", "A∧", "B∧", "", "", "", "", ""},
        {"A∧|B∨", "B∨", "C∨", "", "", "", "", "A∧|C∨|"},  // a missing closing bar is written
    };
    for (const auto& c : cases)
        EXPECT_EQ(replaceTerminalsInNode(c.node, c.o1, c.n1, c.o2, c.n2, c.o3, c.n3), c.out) << c.node;
}

// Wires are read in order: the first three start nodes 1 to 3, the fourth adds 电阻1∧ to node 2 and
// the fifth starts node 4. The sixth finds its ends in nodes 4 and 3, so node 4's members move to
// node 3 and node 4 is removed. The list's old content is dropped first.
TEST(NetworkTextTest, BuildNodeListStartsJoinsAndMergesNodes)
{
    WireTable wires;
    wires.append(wire("电源1∧", "开关1∧"));
    wires.append(wire("开关1∨", "电灯1∧"));
    wires.append(wire("电灯1∨", "电源1∨"));
    wires.append(wire("电阻1∧", "电灯1∧"));   // joins node 2
    wires.append(wire("电阻1∨", "电灯2∧"));   // a node of its own
    wires.append(wire("电灯2∧", "电源1∨"));   // merges node 4 into node 3
    NodeList nodes;
    nodes.append("left over|");
    buildNodeList(wires, nodes);
    ASSERT_EQ(nodes.size(), 3);
    EXPECT_EQ(nodes[1], "电源1∧|开关1∧|");
    EXPECT_EQ(nodes[2], "开关1∨|电灯1∧|电阻1∧|");
    EXPECT_EQ(nodes[3], "电灯1∨|电源1∨|电阻1∨|电灯2∧|");
}

// Each of the four wires starts its own node, because no terminal equals a whole member of an
// earlier node.
TEST(NetworkTextTest, BuildNodeListKeepsLookAlikeTerminalsApart)
{
    WireTable wires;
    wires.append(wire("双掷开关1∨", "电阻1∧"));
    wires.append(wire("开关1∨", "电阻2∧"));
    wires.append(wire("理想电流表1∧", "电阻3∧"));
    wires.append(wire("电流表1∧", "电阻4∧"));
    NodeList nodes;
    buildNodeList(wires, nodes);
    ASSERT_EQ(nodes.size(), 4);
    EXPECT_EQ(nodes[2], "开关1∨|电阻2∧|");
    EXPECT_EQ(nodes[4], "电流表1∧|电阻4∧|");
}

// A repeated wire and a wire to itself add no terminal a second time.
TEST(NetworkTextTest, BuildNodeListWritesEachTerminalOnce)
{
    WireTable wires;
    wires.append(wire("A∧", "B∧"));
    wires.append(wire("B∧", "A∧"));   // a second wire between the same terminals
    wires.append(wire("C∧", "C∧"));   // a wire from a terminal to itself
    NodeList nodes;
    buildNodeList(wires, nodes);
    ASSERT_EQ(nodes.size(), 2);
    EXPECT_EQ(nodes[1], "A∧|B∧|");
    EXPECT_EQ(nodes[2], "C∧|");
}

// Names not starting with the prefix get 1.0. For 拟组件7, record 7 gives 1.5 * 7 = 10.5 wide and
// 0.25 * 7 = 1.75 high; a marker after the number is ignored, and a number with no record gives
// 1.0.
TEST(NetworkTextTest, LayoutSizesComeFromTheNumberedRecord)
{
    VirtualComponentTable table;
    table.append({"拟电源1", "*电源1∧*", 0.0, 3.0, 1.0, "*"});
    for (int i = 2; i <= 12; ++i)
        table.append({"拟组件" + std::to_string(i), "", 0.0, 1.5 * i, 0.25 * i, "-"});
    EXPECT_EQ(getLayoutWidth("电阻1", table), 1.0);
    EXPECT_EQ(getLayoutHeight("变阻器1", table), 1.0);
    EXPECT_EQ(getLayoutWidth("拟电源1", table), 3.0);
    EXPECT_EQ(getLayoutWidth("拟组件7", table), 10.5);
    EXPECT_EQ(getLayoutHeight("拟组件7", table), 1.75);
    EXPECT_EQ(getLayoutWidth("拟组件12∧", table), 18.0);  // a marker behind the number
    EXPECT_EQ(getLayoutHeight("拟组件12◎", table), 3.0);
    EXPECT_EQ(getLayoutWidth("拟组件99", table), 1.0);   // no such record
    EXPECT_EQ(getLayoutWidth("电阻拟组件2", table), 1.0);
}

// A difference of 5e-8 counts as a tie and the first argument is returned; 2e-7 does not.
TEST(NetworkTextTest, MaxWithToleranceGivesTiesToTheFirstArgument)
{
    EXPECT_EQ(maxWithTolerance(2.0, 2.00000005), 2.0);
    EXPECT_EQ(maxWithTolerance(2.00000005, 2.0), 2.00000005);
    EXPECT_EQ(maxWithTolerance(2.0, 2.0000002), 2.0000002);
    EXPECT_EQ(maxWithTolerance(-1.0, 3.0), 3.0);
    EXPECT_EQ(maxWithTolerance(3.0, -1.0), 3.0);
}

// The old content is dropped, empty nodes and members are skipped, the marker is cut off and each
// name is kept once, in order of first appearance.
TEST(NetworkTextTest, CollectComponentNamesInOrderOfFirstAppearance)
{
    NodeList nodes;
    nodes.append("拟电源1∧|电阻1∧|变阻器1○|");
    nodes.append("");
    nodes.append("电阻1∨||变阻器1◎|拟组件3∨|");
    nodes.append("拟组件3∧|拟电源1∨|");
    TextList names;
    names.append("stale");
    collectComponentNames(nodes, names);
    TextList expected;
    for (const char* n : {"拟电源1", "电阻1", "变阻器1", "拟组件3"})
        expected.append(n);
    EXPECT_EQ(names, expected);
}

// Gives the number of the first node holding the terminal as a whole member, or 0 when none does
// or the terminal is empty.
TEST(NetworkTextTest, FindNodeHoldingUsesWholeMembers)
{
    NodeList nodes;
    nodes.append("双掷开关1∨|电阻1∧|");
    nodes.append("开关1∨|电阻2∧|");
    EXPECT_EQ(findNodeHolding(nodes, "开关1∨"), 2);
    EXPECT_EQ(findNodeHolding(nodes, "电阻1∧"), 1);
    EXPECT_EQ(findNodeHolding(nodes, "电阻3∧"), 0);
    EXPECT_EQ(findNodeHolding(nodes, ""), 0);
}

// A list where terminals lie on several nodes, twice on one node, beside
// empty members and look-alike names, with many terminals so that the
// index's probe paths run long: every answer must be that of nodeHolds.
NodeList crowdedNodes()
{
    NodeList nodes;
    // Node k gets k % 7 resistor terminals whose numbers repeat across nodes. Every fifth node
    // adds an empty member and "开关1∨" twice. Nodes 3, 14, 25, 36, 47 and 58 end with an empty
    // member and an unbarred 拟组件 member.
    for (int k = 0; k < 60; ++k) {
        std::string node;
        for (int m = 0; m < k % 7; ++m)
            node += "电阻" + std::to_string((k * 13 + m * 7) % 90) + (m % 2 ? "∧|" : "∨|");
        if (k % 5 == 0)
            node += "双掷开关1∨||开关1∨|开关1∨|";
        if (k % 11 == 3)
            node += "|拟组件" + std::to_string(k) + "◎";  // no closing bar
        nodes.append(node);
    }
    return nodes;
}

// For every node and terminal, the index must answer as the one-node functions do. text(k) must be
// the list's own string, not a copy.
TEST(NetworkTextTest, NodeMembersAnswersAsNodeHoldsDoes)
{
    const NodeList nodes = crowdedNodes();
    const NodeMembers index(nodes);
    ASSERT_EQ(index.size(), nodes.size());
    // Besides the resistor terminals, this includes an empty name, a name without a marker, a
    // look-alike and a name on no node.
    std::vector<std::string> terminals = {"", "开关1∨", "双掷开关1∨", "开关1", "电阻1", "拟组件3◎", "拟组件14◎", "※§※"};
    for (int n = 0; n < 90; ++n)
        for (const char* marker : {"∧", "∨"})
            terminals.push_back("电阻" + std::to_string(n) + marker);
    for (int k = 1; k <= nodes.size(); ++k) {
        const std::vector<std::string_view> members(index.members(k).begin(), index.members(k).end());
        EXPECT_EQ(members, memberViews(nodes[k])) << k;
        EXPECT_EQ(&index.text(k), &nodes[k]);
    }
    for (const std::string& t : terminals) {
        std::vector<int> holding;
        for (int k = 1; k <= nodes.size(); ++k) {
            EXPECT_EQ(index.holds(k, t), nodeHolds(nodes[k], t)) << k << " " << t;
            if (nodeHolds(nodes[k], t))
                holding.push_back(k);
        }
        EXPECT_EQ(index.nodesHolding(t), holding) << t;
        EXPECT_EQ(index.first(t), findNodeHolding(nodes, t)) << t;
        // firstHoldingBoth must give the first node holding both terminals, or 0.
        for (const std::string& other : {std::string("开关1∨"), std::string("电阻21∧"), std::string("电阻34∨")}) {
            int both = 0;
            for (int k = 1; k <= nodes.size() && both == 0; ++k)
                if (nodeHolds(nodes[k], t) && nodeHolds(nodes[k], other))
                    both = k;
            EXPECT_EQ(index.firstHoldingBoth(t, other), both) << t << " " << other;
        }
    }
}

// Rewriting the whole list must give, node by node, what replaceTerminalsInNode gives. The list
// includes odd nodes: empty, a lone bar, a missing bar and a bare member.
TEST(NetworkTextTest, ReplacingInAllNodesRewritesAsEachNodeAlone)
{
    NodeList nodes = crowdedNodes();
    for (const char* odd : {"", "|", "a||b|", "|a|", "a|b", "开关1∨", "双掷开关1∨|"})
        nodes.append(odd);
    struct Renames {
        const char* o1; const char* n1; const char* o2; const char* n2; const char* o3; const char* n3;
    };
    const Renames renames[] = {
        {"开关1∨", "拟组件2∧", "", "", "", ""},
        {"电阻21∧", "", "电阻34∨", "X∧", "a", "b"},
        {"", "Z", "", "", "", ""},  // changes nothing but the form of each node
        {"电阻9", "Q", "关1∨", "P", "", ""},  // substrings of members only
    };
    for (const Renames& r : renames) {
        NodeList expected = nodes;
        for (NodeText& node : expected)
            node = replaceTerminalsInNode(node, r.o1, r.n1, r.o2, r.n2, r.o3, r.n3);
        NodeList rewritten = nodes;
        replaceTerminalsInNodes(rewritten, r.o1, r.n1, r.o2, r.n2, r.o3, r.n3);
        EXPECT_EQ(rewritten, expected) << r.o1;
    }
}

// A merge keeps the earlier node in place and appends the later node's members. H∧ to C∧ gives
// node 2 as C, D, G, H, and the last wire moves node 3's I∧ onto node 1, which leaves two nodes.
TEST(NetworkTextTest, BuildNodeListKeepsNodeOrderThroughMerges)
{
    WireTable wires;
    wires.append(wire("A∧", "B∧"));  // node 1
    wires.append(wire("C∧", "D∧"));  // node 2
    wires.append(wire("E∧", "F∧"));  // node 3
    wires.append(wire("G∧", "H∧"));  // node 4
    wires.append(wire("F∧", "B∧"));  // node 3 joins node 1
    wires.append(wire("H∧", "C∧"));  // node 4 joins node 2
    wires.append(wire("I∧", ""));    // an empty end starts a node with one member
    wires.append(wire("D∧", "J∧"));  // joins what is now node 2
    wires.append(wire("", ""));      // starts nothing
    wires.append(wire("I∧", "A∧"));  // the later node joins the earlier
    NodeList nodes;
    buildNodeList(wires, nodes);
    EXPECT_EQ(nodes, (NodeList{"A∧|B∧|E∧|F∧|I∧|", "C∧|D∧|G∧|H∧|J∧|"}));
}

}  // namespace
