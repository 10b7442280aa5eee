#include <gtest/gtest.h>

#include "app/tables/workbench_tables.h"
#include "diagram/reduce/driver.h"

// Whole workbenches through the real passes of the reduction loop.
namespace {

WireRecord wire(const std::string& a, const std::string& b)
{
    return WireRecord{a, b, {{0, 0}}, 0};
}

ComponentRecord component(const std::string& name, const std::string& kind)
{
    ComponentRecord c;
    c.name = name;
    c.kind = kind;
    return c;
}

TEST(ReductionFixtureTest, SwitchLampsInParallelAndAResistorInSeries)
{
    WireTable wires{wire("电源1∧", "开关1∨"), wire("开关1∧", "电灯1∧"), wire("电灯1∧", "电灯2∧"),
                    wire("电灯1∨", "电灯2∨"), wire("电灯2∨", "电阻1∧"), wire("电阻1∨", "电源1∨")};
    ThreeTerminalCaseTable cases{{"old", 0, 0, 0}};
    DiagramReduction r = reduceForDiagram(wires, {}, cases, defaultDiagramPasses());
    EXPECT_TRUE(cases.empty());
    EXPECT_EQ(r.preparedNodes, (NodeList{"电源1∧|开关1∨|", "开关1∧|电灯1∧|电灯2∧|", "电灯1∨|电灯2∨|电阻1∧|",
                                         "电阻1∨|电源1∨|"}));
    EXPECT_EQ(r.nodes, (NodeList{"拟电源1∧|拟组件3∧|", "拟组件3∨|拟电源1∨|"}));
    ASSERT_EQ(r.table.size(), 3);
    EXPECT_EQ(r.counter, 3);
    EXPECT_EQ(r.table[1], (VirtualComponent{"拟电源1", "开关1∧*电源1∧*", 0.0, 2.0, 1.0, "*"}));
    EXPECT_EQ(r.table[2].kind, "|");
    EXPECT_EQ(r.table[3].kind, "-");
    EXPECT_DOUBLE_EQ(r.table[3].width, 2.5);
    EXPECT_DOUBLE_EQ(r.table[3].height, 2.0);
    EXPECT_TRUE(r.floatingParts.empty());
}

// Two lamps in series: the first virtual component of the run is number 2.
TEST(ReductionFixtureTest, TheFirstFoldOfARunIsNumberTwo)
{
    WireTable wires{wire("电源1∧", "电灯1∧"), wire("电灯1∨", "电灯2∧"), wire("电灯2∨", "电源1∨")};
    ThreeTerminalCaseTable cases;
    DiagramReduction r = reduceForDiagram(wires, {}, cases, defaultDiagramPasses());
    ASSERT_EQ(r.table.size(), 2);
    EXPECT_EQ(r.table[1], (VirtualComponent{"拟电源1", "*电源1∧*", 0.0, 1.0, 1.0, "*"}));
    EXPECT_EQ(r.table[2].name, "拟组件2");
    EXPECT_EQ(r.table[2].kind, "-");
    EXPECT_DOUBLE_EQ(r.table[2].width, 2.0);
    EXPECT_DOUBLE_EQ(r.table[2].height, 1.0);
    EXPECT_EQ(r.counter, 2);
    EXPECT_EQ(r.nodes, (NodeList{"拟电源1∧|拟组件2∧|", "拟组件2∨|拟电源1∨|"}));
}

// A bridge with a lamp dangling from an inner node: the bridge is found only
// after a quiet iteration has pruned the lamp.
TEST(ReductionFixtureTest, PruningComesBeforeTheBridge)
{
    WireTable wires{wire("电源1∧", "电阻1∧"), wire("电阻1∧", "电阻2∧"), wire("电阻1∨", "电阻3∧"),
                    wire("电阻3∧", "电阻5∧"), wire("电阻2∨", "电阻4∧"), wire("电阻4∧", "电阻5∨"),
                    wire("电阻3∨", "电阻4∨"), wire("电阻4∨", "电源1∨"), wire("电阻5∧", "电灯1∧")};
    ThreeTerminalCaseTable cases;
    DiagramReduction r = reduceForDiagram(wires, {}, cases, defaultDiagramPasses());
    EXPECT_EQ(r.nodes, (NodeList{"拟电源1∧|拟组件2∧|", "拟组件2∨|拟电源1∨|"}));
    ASSERT_EQ(r.table.size(), 2);
    EXPECT_EQ(r.table[2].kind, "#");
    EXPECT_EQ(r.floatingParts, (FloatingPartList{{"电灯1∧", 1.0, 1.0}}));
}

// A plain switch beside a double-throw switch whose name ends in the
// switch's name. The double-throw switch, wired by its outer posts only,
// counts as two-terminal "双掷开关1∧"/"双掷开关1∨" and shares a node with
// "开关1∧": that node does not hold "开关1∨", so 开关1 is no self loop.
TEST(ReductionFixtureTest, ASwitchBesideADoubleThrowSwitchOfTheSameNumber)
{
    ComponentTable components{component("电源1", "电源"), component("开关1", "开关"),
                              component("双掷开关1", "双掷"), component("电灯1", "电灯"), component("电灯2", "电灯")};
    WireTable wires{wire("电源1∧", "开关1∧"), wire("开关1∧", "双掷开关1右∨"), wire("开关1∨", "电灯1∧"),
                    wire("电灯1∧", "电灯2∧"), wire("电灯1∨", "电灯2∨"), wire("电灯2∨", "电源1∨"),
                    wire("电源1∨", "双掷开关1左∧")};
    ThreeTerminalCaseTable cases;
    DiagramReduction r = reduceForDiagram(wires, components, cases, defaultDiagramPasses());
    EXPECT_EQ(cases, (ThreeTerminalCaseTable{{"双掷开关1", 4, 1, 0}}));
    EXPECT_EQ(r.preparedNodes, (NodeList{"电源1∧|开关1∧|双掷开关1∨|", "开关1∨|电灯1∧|电灯2∧|",
                                         "电灯1∨|电灯2∨|电源1∨|双掷开关1∧|"}));
    // The lamps in parallel, the switch in series with them, that in
    // parallel with the double-throw switch.
    ASSERT_EQ(r.table.size(), 4);
    EXPECT_EQ(r.table[2].kind, "|");
    EXPECT_EQ(r.table[3].kind, "-");
    EXPECT_EQ(r.table[3].formula, "开关1∧-拟组件2∧");
    EXPECT_EQ(r.table[4].kind, "|");
    EXPECT_EQ(r.nodes.size(), 2);
}

// A rheostat as a potential divider: the source across the coil, a lamp
// from the slider to the right end.
TEST(ReductionFixtureTest, APotentialDividerWithALampOnTheSlider)
{
    ComponentTable components{component("电源1", "电源"), component("变阻器1", "变阻器"), component("电灯1", "电灯")};
    WireTable wires{wire("电源1∧", "变阻器1左∧"), wire("变阻器1右∨", "电源1∨"), wire("变阻器1左∨", "电灯1∧"),
                    wire("电灯1∨", "变阻器1右∨")};
    ThreeTerminalCaseTable cases;
    DiagramReduction r = reduceForDiagram(wires, components, cases, defaultDiagramPasses());
    EXPECT_EQ(cases, (ThreeTerminalCaseTable{{"变阻器1", 0, 0, 0}}));
    ASSERT_EQ(r.table.size(), 2);
    EXPECT_EQ(r.table[2], (VirtualComponent{"拟组件2", "变阻器1○ε电灯1∧", 0.0, 2.5, 2.0, "左"}));
    EXPECT_EQ(r.nodes, (NodeList{"拟电源1∧|拟组件2∧|", "拟组件2∨|拟电源1∨|"}));
}

// A double-throw switch whose common post is fed by the source chooses
// between two lamps that return to the source.
TEST(ReductionFixtureTest, ADoubleThrowSwitchChoosingBetweenTwoLamps)
{
    ComponentTable components{component("电源1", "电源"), component("双掷开关1", "双掷"), component("电灯1", "电灯"),
                              component("电灯2", "电灯")};
    WireTable wires{wire("电源1∧", "双掷开关1左∨"), wire("双掷开关1左∧", "电灯1∧"), wire("双掷开关1右∨", "电灯2∧"),
                    wire("电灯1∨", "电源1∨"), wire("电灯2∨", "电源1∨")};
    ThreeTerminalCaseTable cases;
    DiagramReduction r = reduceForDiagram(wires, components, cases, defaultDiagramPasses());
    EXPECT_EQ(cases, (ThreeTerminalCaseTable{{"双掷开关1", 0, 0, 0}}));
    ASSERT_EQ(r.table.size(), 2);
    EXPECT_EQ(r.table[2], (VirtualComponent{"拟组件2", "双掷开关1◎β电灯1∨β电灯2∧", 0.0, 3.75, 1.25, "左"}));
    EXPECT_EQ(r.nodes, (NodeList{"拟电源1∧|拟组件2∧|", "拟组件2∨|拟电源1∨|"}));
}

// The multimeter's probe contacts are wires like any other: across the lamp
// it is in parallel with it.
TEST(ReductionFixtureTest, ProbeContactsConnectTheMultimeter)
{
    WireTable wires{wire("电源1∧", "电灯1∧"), wire("电灯1∨", "电源1∨"), wire("多用表1∧", "电灯1∧"),
                    wire("电灯1∨", "多用表1∨")};
    ThreeTerminalCaseTable cases;
    DiagramReduction r = reduceForDiagram(wires, {}, cases, defaultDiagramPasses());
    ASSERT_EQ(r.table.size(), 2);
    EXPECT_EQ(r.table[2].kind, "|");
    EXPECT_NE(r.table[2].formula.find("多用表1"), std::string::npos) << r.table[2].formula;
    EXPECT_EQ(r.nodes.size(), 2);
}

// A lamp hanging on one pole only becomes floating part 1; the source keeps
// the node of its wired terminal, alone.
TEST(ReductionFixtureTest, APartOnOnePoleFloats)
{
    WireTable wires{wire("电源1∧", "电灯1∧")};
    ThreeTerminalCaseTable cases;
    DiagramReduction r = reduceForDiagram(wires, {}, cases, defaultDiagramPasses());
    EXPECT_EQ(r.nodes, (NodeList{"拟电源1∧|"}));
    EXPECT_EQ(r.floatingParts, (FloatingPartList{{"电灯1∧", 1.0, 1.0}}));
}

}  // namespace
