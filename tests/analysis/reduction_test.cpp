/*
 * Unit tests for the reduction steps on a NodeList, where each node is a string of terminal names
 * each ended by "|". reduceSeries, reduceParallel and reduceBridge each rewrite the list, append a
 * VirtualComponent record (name, formula, value, width, height, separator) to a table that starts
 * at index 1, and raise the counter. pruneDanglingComponents drops hanging members and, in Diagram
 * mode, lists them as floating parts. Each mode protects one element: the virtual source, the
 * source or the multimeter. The non-Diagram modes also compute equivalent resistances from
 * componentTable.
 */
#include <gtest/gtest.h>

#include "analysis/network_text.h"
#include "analysis/reduction.h"
#include "app/tables/workbench_tables.h"

namespace {

NodeList nodesOf(std::initializer_list<std::string> texts)
{
    NodeList nodes;
    for (const std::string& t : texts)
        nodes.append(t);
    return nodes;
}

// A diagram run's table after the virtual source was made.
VirtualComponentTable diagramTable()
{
    VirtualComponentTable table;
    table.append({"拟电源1", "*电源1∧*", 0.0, 1.0, 1.0, "*"});
    return table;
}

TEST(ReductionTest, SeriesOfTwoLampsBecomesComponentTwo)
{
    // Node 1 holds only the two lamp ends, so the lamps merge. The formula joins the members with
    // "-", and the size is the widths summed (2) by the taller height (1).
    NodeList nodes = nodesOf({"拟电源1∧|电灯1∧|", "电灯1∨|电灯2∧|", "电灯2∨|拟电源1∨|"});
    VirtualComponentTable table = diagramTable();
    int counter = 1;
    EXPECT_EQ(reduceSeries(nodes, ReductionMode::Diagram, table, counter), 1);
    EXPECT_EQ(counter, 2);
    ASSERT_EQ(table.size(), 2);
    EXPECT_EQ(table[2], (VirtualComponent{"拟组件2", "电灯1∧-电灯2∧", 0.0, 2.0, 1.0, "-"}));
    // The emptied middle node stays in the list as an empty string rather than being removed.
    EXPECT_EQ(nodes, nodesOf({"拟电源1∧|拟组件2∧|", "", "拟组件2∨|拟电源1∨|"}));
    // Only the protected source is left in two-member nodes.
    EXPECT_EQ(reduceSeries(nodes, ReductionMode::Diagram, table, counter), 0);
    EXPECT_EQ(counter, 2);
}

TEST(ReductionTest, SeriesWritesTheFirstMemberByItsOuterEndAndTakesTheTallerHeight)
{
    // The earlier record is turned round: its "∨" faces the source. The formula names it by that
    // outer end and names 电阻1 by its end on the shared node. The size is 1.5 + 1 by max(2, 1).
    NodeList nodes = nodesOf({"拟电源1∧|拟组件2∨|", "拟组件2∧|电阻1∨|", "电阻1∧|拟电源1∨|"});
    VirtualComponentTable table = diagramTable();
    table.append({"拟组件2", "x", 0.0, 1.5, 2.0, "|"});
    int counter = 2;
    ASSERT_EQ(reduceSeries(nodes, ReductionMode::Diagram, table, counter), 1);
    EXPECT_EQ(table[3], (VirtualComponent{"拟组件3", "拟组件2∨-电阻1∨", 0.0, 2.5, 2.0, "-"}));
    EXPECT_EQ(nodes, nodesOf({"拟电源1∧|拟组件3∧|", "", "拟组件3∨|拟电源1∨|"}));
}

TEST(ReductionTest, SeriesSkipsPostsAndAnElementLoopedOnItself)
{
    // Node 0 holds a "◎" terminal, node 1 joins one resistor to itself, and node 2 holds the
    // protected source, so no node qualifies.
    NodeList nodes = nodesOf({"变阻器1◎|电阻1∧|", "电阻2∧|电阻2∨|", "拟电源1∧|电阻1∨|"});
    VirtualComponentTable table = diagramTable();
    int counter = 1;
    EXPECT_EQ(reduceSeries(nodes, ReductionMode::Diagram, table, counter), 0);
    EXPECT_EQ(table.size(), 1);
}

TEST(ReductionTest, ParallelGroupPutsLaterMembersInFront)
{
    // Three members share both nodes. The formula lists them last to first, each by its end on the
    // first node. The width is the widest (2) plus 0.5 and the height is the heights summed, 1 + 1
    // + 1.5 = 3.5.
    NodeList nodes = nodesOf({"拟电源1∧|电阻1∧|电阻2∨|拟组件2∧|", "电阻1∨|电阻2∧|拟组件2∨|拟电源1∨|"});
    VirtualComponentTable table = diagramTable();
    table.append({"拟组件2", "x", 0.0, 2.0, 1.5, "-"});
    int counter = 2;
    EXPECT_EQ(reduceParallel(nodes, ReductionMode::Diagram, table, counter), 1);
    ASSERT_EQ(table.size(), 3);
    EXPECT_EQ(table[3], (VirtualComponent{"拟组件3", "拟组件2∧|电阻2∨|电阻1∧|", 0.0, 2.5, 3.5, "|"}));
    EXPECT_EQ(nodes, nodesOf({"拟电源1∧|拟组件3∧|", "拟组件3∨|拟电源1∨|"}));
    // Only the protected source is left across these nodes, so nothing merges.
    EXPECT_EQ(reduceParallel(nodes, ReductionMode::Diagram, table, counter), 0);
}

TEST(ReductionTest, ParallelMergesOneGroupPerCallAndNeedsTheSameTwoNodes)
{
    // A triangle has no parallel pair; two pairs on different node pairs
    // are merged one per call.
    NodeList triangle = nodesOf({"A∧|C∨|", "A∨|B∧|", "B∨|C∧|"});
    VirtualComponentTable table = diagramTable();
    int counter = 1;
    EXPECT_EQ(reduceParallel(triangle, ReductionMode::Diagram, table, counter), 0);

    // A-B and C-D are both parallel pairs; the first call merges only A-B, and the next call
    // merges C-D into the next record.
    NodeList nodes = nodesOf({"拟电源1∧|A∧|B∧|", "A∨|B∨|C∧|D∧|", "C∨|D∨|拟电源1∨|"});
    ASSERT_EQ(reduceParallel(nodes, ReductionMode::Diagram, table, counter), 1);
    EXPECT_EQ(table[2].formula, "B∧|A∧|");
    EXPECT_EQ(nodes, nodesOf({"拟电源1∧|拟组件2∧|", "拟组件2∨|C∧|D∧|", "C∨|D∨|拟电源1∨|"}));
    ASSERT_EQ(reduceParallel(nodes, ReductionMode::Diagram, table, counter), 1);
    EXPECT_EQ(table[3].formula, "D∧|C∧|");
    EXPECT_EQ(nodes, nodesOf({"拟电源1∧|拟组件2∧|", "拟组件2∨|拟组件3∧|", "拟组件3∨|拟电源1∨|"}));
}

TEST(ReductionTest, ParallelNeverTakesTheProtectedSource)
{
    NodeList nodes = nodesOf({"拟电源1∧|电阻1∧|", "拟电源1∨|电阻1∨|"});
    VirtualComponentTable table = diagramTable();
    int counter = 1;
    EXPECT_EQ(reduceParallel(nodes, ReductionMode::Diagram, table, counter), 0);
}

TEST(ReductionTest, PruneRecordsEveryDanglingPartByTheEndThatHangs)
{
    // 电阻1 and 拟组件2 each have a single terminal present; 电阻2 is alone on node 3. The empty node 1
    // and the emptied node 3 are dropped.
    NodeList nodes = nodesOf({"拟电源1∧|电阻1∧|电灯1∧|电阻2∧|", "", "电灯1∨|拟电源1∨|拟组件2∨|", "电阻2∨|"});
    VirtualComponentTable table = diagramTable();
    table.append({"拟组件2", "x", 0.0, 2.0, 1.5, "-"});
    int counter = 2;
    FloatingPartList parts;
    parts.append({"earlier∧", 3.0, 3.0});
    // The whole pass counts as 1 although three members go, and the counter stays put because
    // pruning makes no record.
    EXPECT_EQ(pruneDanglingComponents(nodes, ReductionMode::Diagram, table, counter, &parts), 1);
    EXPECT_EQ(nodes, nodesOf({"拟电源1∧|电灯1∧|", "电灯1∨|拟电源1∨|"}));
    FloatingPartList expected;
    expected.append({"earlier∧", 3.0, 3.0});
    expected.append({"电阻1∧", 1.0, 1.0});
    // New entries are appended after the existing ones, each named by the terminal still on a
    // node. Real components are recorded as 1 by 1, and the virtual one with its table sizes.
    expected.append({"电阻2∧", 1.0, 1.0});
    expected.append({"拟组件2∨", 2.0, 1.5});
    EXPECT_EQ(parts, expected);
    EXPECT_EQ(counter, 2);
    EXPECT_EQ(pruneDanglingComponents(nodes, ReductionMode::Diagram, table, counter, &parts), 0);
    EXPECT_EQ(parts.size(), 4);
}

TEST(ReductionTest, PruneKeepsTheProtectedElementOfEachMode)
{
    struct Case {
        ReductionMode mode;
        NodeList in;
        NodeList out;
    };
    const Case cases[] = {
        {ReductionMode::Diagram, nodesOf({"拟电源1∧|电阻1∧|", "拟电源1∨|"}), nodesOf({"拟电源1∧|", "拟电源1∨|"})},
        {ReductionMode::SourceCircuit, nodesOf({"电源1∧|电阻1∧|", "电源1∨|"}), nodesOf({"电源1∧|", "电源1∨|"})},
        {ReductionMode::OhmmeterCircuit, nodesOf({"多用表1∧|电阻1∧|", "多用表1∨|"}), nodesOf({"多用表1∧|", "多用表1∨|"})},
        // Only ideal meters, the multimeter and virtual components go.
        {ReductionMode::IdealMeterCurrents, nodesOf({"电源1∧|理想电流表1∧|电阻1∧|多用表1∧|拟组件2∧|", "电源1∨|电阻1∨|"}),
         nodesOf({"电源1∧|电阻1∧|", "电源1∨|电阻1∨|"})},
        {ReductionMode::IdealMeterCurrents, nodesOf({"电源1∧|电阻2∧|", "电源1∨|电阻1∨|"}),
         nodesOf({"电源1∧|电阻2∧|", "电源1∨|电阻1∨|"})},
    };
    for (const auto& c : cases) {
        NodeList nodes = c.in;
        VirtualComponentTable table = diagramTable();
        table.append({"拟组件2", "x", 0.0, 1.0, 1.0, "-"});
        int counter = 2;
        FloatingPartList parts;
        pruneDanglingComponents(nodes, c.mode, table, counter, &parts);
        EXPECT_EQ(nodes, c.out) << static_cast<int>(c.mode) << " " << c.in[1];
        // Only Diagram mode lists floating parts.
        EXPECT_EQ(parts.empty(), c.mode != ReductionMode::Diagram);
    }
}

TEST(ReductionTest, PruneTakesAChainFromItsOuterEndInward)
{
    // 电阻1 hangs on the circuit; 电阻2 and 电阻3 hang on 电阻1's far end.
    NodeList nodes = nodesOf({"拟电源1∧|电灯1∧|电阻1∧|", "电灯1∨|拟电源1∨|", "电阻1∨|电阻2∧|电阻3∧|"});
    VirtualComponentTable table = diagramTable();
    int counter = 1;
    FloatingPartList parts;
    // One call removes one level. 电阻2 and 电阻3 go first, which leaves 电阻1's far end alone on its
    // node for the second call.
    EXPECT_EQ(pruneDanglingComponents(nodes, ReductionMode::Diagram, table, counter, &parts), 1);
    EXPECT_EQ(nodes, nodesOf({"拟电源1∧|电灯1∧|电阻1∧|", "电灯1∨|拟电源1∨|", "电阻1∨|"}));
    EXPECT_EQ(pruneDanglingComponents(nodes, ReductionMode::Diagram, table, counter, &parts), 1);
    EXPECT_EQ(nodes, nodesOf({"拟电源1∧|电灯1∧|", "电灯1∨|拟电源1∨|"}));
    ASSERT_EQ(parts.size(), 3);
    EXPECT_EQ(parts[1].terminal, "电阻2∧");
    EXPECT_EQ(parts[2].terminal, "电阻3∧");
    EXPECT_EQ(parts[3].terminal, "电阻1∧");
}

TEST(ReductionTest, PruneReportsDroppingEmptyNodesAlone)
{
    NodeList nodes = nodesOf({"", "拟电源1∧|电阻1∧|", "", "电阻1∨|拟电源1∨|"});
    VirtualComponentTable table = diagramTable();
    int counter = 1;
    FloatingPartList parts;
    // Dropping empty nodes alone counts as a change, and it records no part.
    EXPECT_EQ(pruneDanglingComponents(nodes, ReductionMode::Diagram, table, counter, &parts), 1);
    EXPECT_EQ(nodes, nodesOf({"拟电源1∧|电阻1∧|", "电阻1∨|拟电源1∨|"}));
    EXPECT_TRUE(parts.empty());
}

TEST(ReductionTest, BridgeOfFiveResistors)
{
    // Node 1 holds 电阻3's "∧", so 电阻1 and 电阻2 form the top row. The formula lists top-left,
    // top-right, bridging member, bottom-left and bottom-right, each by "∧", joined by "#". The
    // two middle nodes are emptied.
    NodeList nodes = nodesOf({"拟电源1∧|电阻1∧|电阻4∧|", "电阻1∨|电阻2∧|电阻3∧|", "电阻4∨|电阻5∧|电阻3∨|",
                              "电阻2∨|电阻5∨|拟电源1∨|"});
    VirtualComponentTable table = diagramTable();
    int counter = 1;
    EXPECT_EQ(reduceSeries(nodes, ReductionMode::Diagram, table, counter), 0);
    EXPECT_EQ(reduceParallel(nodes, ReductionMode::Diagram, table, counter), 0);
    ASSERT_EQ(reduceBridge(nodes, ReductionMode::Diagram, table, counter), 1);
    EXPECT_EQ(table[2], (VirtualComponent{"拟组件2", "电阻1∧#电阻2∧#电阻3∧#电阻4∧#电阻5∧", 0.0, 4.0, 3.0, "#"}));
    EXPECT_EQ(nodes, nodesOf({"拟电源1∧|拟组件2∧|", "", "", "拟组件2∨|拟电源1∨|"}));
}

TEST(ReductionTest, BridgeTakesTheRowAtTheBridgingMembersUpperEndAsTheTopRow)
{
    // The bridging resistor turned round: its "∧" end is on the lower node.
    NodeList nodes = nodesOf({"拟电源1∧|电阻1∧|电阻4∧|", "电阻1∨|电阻2∧|电阻3∨|", "电阻4∨|电阻5∧|电阻3∧|",
                              "电阻2∨|电阻5∨|拟电源1∨|"});
    VirtualComponentTable table = diagramTable();
    table.append({"拟组件2", "x", 0.0, 2.0, 2.0, "|"});
    int counter = 2;
    ASSERT_EQ(reduceBridge(nodes, ReductionMode::Diagram, table, counter), 1);
    // With 电阻3's "∧" on node 2, the 电阻4-电阻5 row becomes the top row and is written first.
    EXPECT_EQ(table[3].formula, "电阻4∧#电阻5∧#电阻3∧#电阻1∧#电阻2∧");
    EXPECT_EQ(nodes, nodesOf({"拟电源1∧|拟组件3∧|", "", "", "拟组件3∨|拟电源1∨|"}));
}

TEST(ReductionTest, BridgeSizeMakesTheLayoutFillItsBox)
{
    // Unit members: a 4 x 3 box.
    EXPECT_EQ(bridgeLayoutWidth(1, 1, 1, 1, 1), 4.0);
    EXPECT_EQ(bridgeLayoutHeight(1, 1, 1, 1, 1), 3.0);
    // A tall top-left arm: the bridging member hangs from the middle of the
    // top row, so the box grows by half of the extra height.
    EXPECT_EQ(bridgeLayoutWidth(2, 1, 1, 1, 1), 5.0);
    EXPECT_EQ(bridgeLayoutHeight(2, 1, 1, 1, 1), 3.5);
    // Tall arm rows and a flat bridging member: the rows themselves decide.
    EXPECT_EQ(bridgeLayoutHeight(4, 1, 1, 1, 4), 8.0);
    // Check the layout's own positions: the bridging member ends half a unit
    // above the bottom row's wire, and every member lies inside the box.
    const double sizes[][5] = {{1, 1, 1, 1, 1}, {2, 1, 3, 1, 1}, {1, 3, 1, 2, 2.5}, {4, 1, 1, 1, 4}};
    for (const auto& h : sizes) {
        double hu = bridgeLayoutHeight(h[0], h[1], h[2], h[3], h[4]);
        double top = std::max(h[0], h[1]), bottom = std::max(h[3], h[4]);
        // Unit example: 3 - 0.5 - (0.5 + 0.5 + 1) = 0.5, so the bound holds exactly.
        EXPECT_GE(hu - bottom / 2.0 - (top / 2.0 + 0.5 + h[2]), 0.5 - 1e-12);
        EXPECT_GE(hu - bottom, top - 1e-12);
    }
}

TEST(ReductionTest, BridgeNeedsFourNodesAndFreeMembers)
{
    VirtualComponentTable table = diagramTable();
    int counter = 1;
    NodeList three = nodesOf({"A∧|B∧|C∧|", "A∨|B∨|", "C∨|"});
    EXPECT_EQ(reduceBridge(three, ReductionMode::Diagram, table, counter), 0);
    // A bridge with the protected source as its top-left arm.
    NodeList sourceBridge = nodesOf({"拟电源1∧|R4∧|", "拟电源1∨|R2∧|R3∧|", "R4∨|R5∧|R3∨|", "R2∨|R5∨|"});
    EXPECT_EQ(reduceBridge(sourceBridge, ReductionMode::Diagram, table, counter), 0);
    EXPECT_EQ(counter, 1);
}

// Seeds componentTable with resistors of 1 to 5 ohm, a switch and an ideal voltmeter, whose values
// the non-Diagram modes read. TearDown clears the table again so that later tests start empty.
class SolverModeValues : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetProgramTables();
        add("电阻1", "电阻", 1.0);
        add("电阻2", "电阻", 2.0);
        add("电阻3", "电阻", 3.0);
        add("电阻4", "电阻", 4.0);
        add("电阻5", "电阻", 5.0);
        add("开关1", "开关", 0.0);
        add("理想电压表1", "双压表", 0.0);
    }
    void TearDown() override { resetProgramTables(); }
    void add(const char* name, const char* kindText, double r)
    {
        ComponentRecord c;
        c.name = name;
        c.kind = kindText;
        c.resistance = r;
        componentTable.append(c);
    }
};

TEST_F(SolverModeValues, ValuesAreEquivalentResistances)
{
    VirtualComponentTable table;
    // The table is empty and the counter is 0, so the first record is table[1].
    int counter = 0;
    NodeList series = nodesOf({"电源1∧|电阻1∧|", "电阻1∨|电阻2∧|", "电阻2∨|电源1∨|"});
    ASSERT_EQ(reduceSeries(series, ReductionMode::SourceCircuit, table, counter), 1);
    // 1 + 2 = 3 ohm in series.
    EXPECT_DOUBLE_EQ(table[1].value, 3.0);

    NodeList parallel = nodesOf({"电源1∧|电阻3∧|拟组件1∧|", "电阻3∨|拟组件1∨|电源1∨|"});
    ASSERT_EQ(reduceParallel(parallel, ReductionMode::SourceCircuit, table, counter), 1);
    // The 3 ohm resistor in parallel with the 3 ohm record just made gives 1.5 ohm.
    EXPECT_DOUBLE_EQ(table[2].value, 1.5);

    // Bridge 1, 2 over 4, 5 with 3 across: 159/71 ohm (checked by a
    // delta-star transformation).
    NodeList bridge = nodesOf({"多用表1∧|电阻1∧|电阻4∧|", "电阻1∨|电阻2∧|电阻3∧|", "电阻4∨|电阻5∧|电阻3∨|",
                               "电阻2∨|电阻5∨|多用表1∨|"});
    ASSERT_EQ(reduceBridge(bridge, ReductionMode::OhmmeterCircuit, table, counter), 1);
    // 159/71 is about 2.239 ohm.
    EXPECT_NEAR(table[3].value, 159.0 / 71.0, 1e-12);
    EXPECT_EQ(table[3].width, 4.0);  // sizes are written in every mode

    // An open switch or an ideal voltmeter in series is an open path.
    NodeList open = nodesOf({"电源1∧|开关1∧|", "开关1∨|理想电压表1∧|", "理想电压表1∨|电源1∨|"});
    ASSERT_EQ(reduceSeries(open, ReductionMode::SourceCircuit, table, counter), 1);
    EXPECT_EQ(table[4].value, InfiniteSentinel);

    // The diagram mode leaves the value at 0.
    NodeList diagram = nodesOf({"拟电源1∧|电阻1∧|", "电阻1∨|电阻2∧|", "电阻2∨|拟电源1∨|"});
    ASSERT_EQ(reduceSeries(diagram, ReductionMode::Diagram, table, counter), 1);
    EXPECT_EQ(table[5].value, 0.0);
}

TEST(ReductionLoopTest, ALadderWithABridgeFoldsToTwoNodes)
{
    // Source, a series lamp, a bridge, a parallel pair and one hanging resistor.
    NodeList nodes = nodesOf({"拟电源1∧|电灯1∧|", "电灯1∨|R1∧|R4∧|电阻9∧|", "R1∨|R2∧|R3∧|", "R4∨|R5∧|R3∨|",
                              "R2∨|R5∨|P1∧|P2∧|", "P1∨|P2∨|拟电源1∨|"});
    VirtualComponentTable table = diagramTable();
    int counter = 1;
    FloatingPartList parts;
    // Series and parallel run every round. Pruning runs only when neither changed, and the bridge
    // only when pruning did not either. The guard caps the loop at 50 rounds.
    for (int changed = 1, guard = 0; changed && guard < 50; ++guard) {
        changed = reduceSeries(nodes, ReductionMode::Diagram, table, counter);
        changed |= reduceParallel(nodes, ReductionMode::Diagram, table, counter);
        if (!changed)
            changed = pruneDanglingComponents(nodes, ReductionMode::Diagram, table, counter, &parts);
        if (!changed)
            changed = reduceBridge(nodes, ReductionMode::Diagram, table, counter);
    }
    ASSERT_EQ(nodes.size(), 2);
    // Only 电阻9 hangs, so it is the single floating part.
    EXPECT_EQ(parts.size(), 1);
    EXPECT_EQ(parts[1].terminal, "电阻9∧");
    // The last record holds the whole circuit: lamp, bridge and pair in series.
    const VirtualComponent& whole = table.last();
    EXPECT_EQ(nodes, nodesOf({"拟电源1∧|" + whole.name + "∧|", whole.name + "∨|拟电源1∨|"}));
    // Lamp 1, bridge box 4, and the pair 1 + 0.5, all in series.
    EXPECT_EQ(whole.width, 1.0 + 4.0 + 1.5);
    EXPECT_EQ(whole.height, 3.0);
    // Every record made has taken the next counter value, so the counter ends equal to the table
    // size.
    EXPECT_EQ(counter, table.size());
}

}  // namespace
