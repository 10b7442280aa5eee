/*
 * Tests onWorkbenchDoubleClick on the EditFixture bench. A rule table covers what a double-click
 * does to each kind and state. A stacked-components test shows that components without an action
 * let the search continue in table order, and a further test shows that any tool but select, or a
 * wire being drawn, blocks it. Toggling switches and lamps is followed by an analysis, converting
 * meters and sources by a redraw, and the clicked component always becomes the selected one.
 */
#include <gtest/gtest.h>

#include "edit_fixture.h"
#include "workbench_edit/double_click.h"
#include "workbench_edit/wire_tool.h"

namespace {

class DoubleClickTest : public EditFixture {};

struct RuleCase {
    const char* what;
    const char* kind;
    std::string name;  // "" keeps the placed name
    int stateBefore;
    int dx;  // the click, from the picture's corner (100, 100)
    const char* kindAfter;
    std::string nameAfter;
    int stateAfter;
    double rated;  // ratedCurrent or ratedVoltage after, 0: not checked
    int call;      // 1 analysed, 0 redrawn
};

// Each row rebuilds the fixture and marks the fresh component flipped and hidden, with resistance
// 5 and voltage 9, shown in the second enlarged meter window, so conversion rows can check those
// are reset. The double-throw rows put the split between the halves between 103 and 104 pixels
// from the picture's corner. Converted meters end up named with the 理想 prefix and take 3 A or 15 V
// when dual, 1 A or 10 V when single.
TEST_F(DoubleClickTest, RuleTable)
{
    const RuleCase cases[] = {
        {"switch closes", "开关", "", 0, 10, "开关", "开关1", 1, 0, 1},
        {"switch opens", "开关", "", 1, 10, "开关", "开关1", 0, 0, 1},
        {"double-throw left half at +103", "双掷", "", 0, 103, "双掷", "双掷开关1", 1, 0, 1},
        {"double-throw left contact opens", "双掷", "", 1, 103, "双掷", "双掷开关1", 0, 0, 1},
        {"double-throw right half at +104", "双掷", "", 1, 104, "双掷", "双掷开关1", 3, 0, 1},
        {"double-throw right contact opens", "双掷", "", 3, 104, "双掷", "双掷开关1", 2, 0, 1},
        {"lamp breaks", "电灯", "", 2, 10, "电灯", "电灯1", 5, 0, 1},
        {"lamp is repaired", "电灯", "", 5, 10, "电灯", "电灯1", 0, 0, 1},
        {"ammeter to dual range", "单流表", "电流表2", 0, 10, "双流表", "理想电流表2", 0, 3.0, 0},
        {"dual ammeter to single range", "双流表", "理想电流表2", 2, 10, "单流表", "理想电流表2", 0, 1.0, 0},
        {"voltmeter to dual range", "单压表", "", 0, 10, "双压表", "理想电压表1", 0, 15.0, 0},
        {"dual voltmeter to single range", "双压表", "电压表1", 1, 10, "单压表", "理想电压表1", 0, 10.0, 0},
        {"general source to dry cells", "电源", "", 0, 10, "电源", "电源1", 4, 0, 0},
        {"dry cells to storage cells", "电源", "", 2, 10, "电源", "电源1", 7, 0, 0},
        {"storage cells to general source", "电源", "", 6, 10, "电源", "电源1", 0, 0, 0},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        const int i = place(c.kind, 100, 100);
        ComponentRecord& r = componentTable[i];
        if (!c.name.empty())
            r.name = c.name;
        r.state = c.stateBefore;
        r.flipped = 1;
        r.valuesHidden = 1;
        r.resistance = 5;
        r.voltage = 9;
        meterWindow2Open = 1;
        meterWindow2Component = r.name;
        calls.clear();

        onWorkbenchDoubleClick(100 + c.dx, 130, 0);

        EXPECT_EQ(r.kind, c.kindAfter);
        EXPECT_EQ(r.name, c.nameAfter);
        EXPECT_EQ(r.state, c.stateAfter);
        EXPECT_EQ(calls, std::vector<int>{c.call});
        EXPECT_EQ(selectedComponent, i);
        const bool converted = std::string(c.kind) != c.kindAfter;
        if (converted) {
            EXPECT_EQ(r.valuesHidden, 0);
            EXPECT_EQ(r.resistance, 0);
            // Kinds containing 压 are the voltmeters here, whose range sits in ratedVoltage.
            const bool volts = std::string(c.kindAfter).find("压") != std::string::npos;
            EXPECT_DOUBLE_EQ(volts ? r.ratedVoltage : r.ratedCurrent, c.rated);
            // A dual-range meter shown in an enlarged window loses it.
            EXPECT_EQ(meterWindow2Open, std::string(c.kind).starts_with("双") ? 0 : 1);
        }
        // Every source row expects 6 volts, no flip, zero resistance, and the sourceEmf and
        // sourceSubtype mirrors updated.
        if (r.kind == "电源") {
            EXPECT_EQ(r.flipped, 0);
            EXPECT_EQ(r.voltage, 6.0);
            EXPECT_EQ(r.resistance, 0);
            EXPECT_EQ(sourceEmf, 6.0);
            EXPECT_EQ(sourceSubtype, c.stateAfter);
        }
    }
}

// Five components lie stacked under the click. The resistor has no action. The source is wired and
// the ammeter has a free wire on its terminal, so neither is converted. The first switch toggles
// and the second is left, so the search stops at the first component that acts.
TEST_F(DoubleClickTest, ComponentsWithoutAnActionLetTheVisitGoOn)
{
    place("电阻", 100, 100);
    const int source = place("电源", 100, 100);
    const int meter = place("单流表", 100, 100);
    const int sw = place("开关", 100, 100);
    place("开关", 100, 100);
    wireTable.append(wire("电源1∧", "电阻1∨", {{1, 1}}));
    freeWireTable.append(wire("", "理想电流表1∨", {{1, 1}}));
    onWorkbenchDoubleClick(110, 110, 0);
    EXPECT_EQ(componentTable[source].state, 0);  // wired: not converted
    EXPECT_EQ(componentTable[meter].kind, "单流表");
    EXPECT_EQ(componentTable[sw].state, 1);  // the first switch in table order
    EXPECT_EQ(componentTable[sw + 1].state, 0);
    EXPECT_TRUE(analysed());
}

// Each case restores the select tool and clears any wire in progress before applying its one
// blocker; the switch must stay open and nothing be logged.
TEST_F(DoubleClickTest, OnlyTheSelectToolWithoutAWireActs)
{
    const int sw = place("开关", 100, 100);
    struct Case {
        const char* what;
        std::function<void()> setup;
    };
    const Case cases[] = {
        {"wire being drawn", [] { wireInProgress = 1; }},
        {"delete tool", [] { onDeleteToolClick(); }},
        {"dye tool", [] { currentTool = "导线染色"; }},
        {"placing tool", [] { onComponentSlotClick(2); }},
        {"select button off", [] { toolBox().checked[std::string(toolbox::SelectButton)] = false; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        onSelectToolClick();
        wireInProgress = 0;
        c.setup();
        calls.clear();
        onWorkbenchDoubleClick(110, 110, 0);
        EXPECT_EQ(componentTable[sw].state, 0);
        EXPECT_TRUE(calls.empty());
    }
}

}  // namespace
