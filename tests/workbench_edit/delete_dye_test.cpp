/*
 * Tests the delete and wire-dye tools through onWorkbenchLeftButtonDown on the EditFixture bench,
 * where place returns a 1-based component index and calls logs the follow-up actions. Deleting a
 * component removes it with every wire, connected or free, that ends on one of its terminals. It
 * also shifts later indexes, and the mirrors holding them, down by one and closes windows tied to
 * the component. A click that hits no component searches wire points in a square around it, 10
 * pixels for delete and 15 for dye, trying the two wire tables in a different order for each tool.
 * Deleting the last component resets the bench.
 */
#include <gtest/gtest.h>

#include "edit_fixture.h"
#include "settings_panel/panel_controls.h"
#include "settings_panel/settings_panel.h"
#include "workbench_edit/delete_dye.h"
#include "workbench_edit/press_dispatch.h"

namespace {

// deleteAt selects the tool through its button handler, as a user would; dyeAt sets the tool name
// and wire colour directly.
class DeleteDyeTest : public EditFixture {
protected:
    static void deleteAt(int x, int y)
    {
        onDeleteToolClick();
        onWorkbenchLeftButtonDown(x, y, 0);
    }
    static void dyeAt(int x, int y, Color color)
    {
        currentTool = "导线染色";
        currentWireColor = color;
        onWorkbenchLeftButtonDown(x, y, 0);
    }
};

// Resistor 1 has a connected wire at ∨, a probe contact at ∧ and a free wire at ∧; all three go,
// and the other two wires keep their order. The lamp, selected at 3, becomes 2. Only one
// follow-up, 1, is logged although the click is also near wire points, and the delete tool stays
// chosen.
TEST_F(DeleteDyeTest, ComponentGoesWithEveryWireOnItOthersKeepTheirOrder)
{
    place("电阻", 100, 100);
    place("电阻", 100, 400);
    place("电灯", 500, 100);
    const WireRecord w1 = wire("电阻2∧", "电灯1∧", {{101, 412}, {522, 196}});
    const WireRecord w3 = wire("电灯1∨", "电阻2∨", {{628, 196}, {218, 410}});
    wireTable.append(w1);
    wireTable.append(wire("电阻1∨", "电灯1∨", {{218, 110}, {628, 196}}));
    wireTable.append(w3);
    wireTable.append(wire("多用表1∧", "电阻1∧", {}));  // a probe touching it
    freeWireTable.append(wire("电阻1∧", "", {{101, 112}, {50, 300}}));
    const WireRecord f2 = wire("", "电灯1∧", {{400, 300}, {522, 196}});
    freeWireTable.append(f2);
    selectedComponent = 3;
    experimentModified = 0;
    calls.clear();

    deleteAt(110, 110);  // on the first resistor, within 10 px of its wires too

    ASSERT_EQ(componentTable.size(), 2);
    EXPECT_EQ(componentTable[1].name, "电阻2");
    EXPECT_EQ(wireTable.items(), (std::vector<WireRecord>{w1, w3}));
    EXPECT_EQ(freeWireTable.items(), std::vector<WireRecord>{f2});
    EXPECT_EQ(selectedComponent, 2);  // the lamp moved up by one
    EXPECT_EQ(experimentModified, 1);
    EXPECT_EQ(calls, std::vector<int>{1});
    EXPECT_EQ(currentTool, "删除元件及导线");
    EXPECT_EQ(canvasButtonDown, 0);
}

// The lamp, placed later over the resistor, is found first. Deleting the remaining resistor
// empties the table through one bench reset, with no follow-up logged.
TEST_F(DeleteDyeTest, LaterOfTwoOverlappingComponentsGoesFirst)
{
    place("电阻", 100, 100);
    place("电灯", 50, 50);
    deleteAt(110, 110);
    ASSERT_EQ(componentTable.size(), 1);
    EXPECT_EQ(componentTable[1].name, "电阻1");
    calls.clear();
    deleteAt(110, 110);  // the last component: the bench is emptied
    EXPECT_TRUE(componentTable.empty());
    EXPECT_EQ(resets, 1);
    EXPECT_TRUE(calls.empty());
}

// Both wires pass through (100, 100), and the resistor sits far off at (700, 700), so only wires
// are hit. Worked: (110, 90) is 10 off in x and y and deletes; (111, 100) is 11 off and misses.
// Delete tries the connected wire first and logs 1. Dye tries the free wire first, and dyeing or
// deleting a free wire logs 0.
TEST_F(DeleteDyeTest, WireSearchSquaresAndOrders)
{
    struct Case {
        const char* what;
        bool dye;
        int x, y;
        int wiresLeft, freeLeft;
        Color wireColor, freeColor;
        std::vector<int> calls;
    };
    const Case cases[] = {
        {"delete at the corner of the 10 px square", false, 110, 90, 0, 1, 1, 2, {1}},
        {"delete 11 px off", false, 111, 100, 1, 1, 1, 2, {}},
        {"delete near the free wire only", false, 300, 300, 1, 0, 1, 2, {0}},
        {"dye at the corner of the 15 px square: the free wire first", true, 115, 115, 1, 1, 1, 9, {0}},
        {"dye 16 px off", true, 100, 116, 1, 1, 1, 2, {}},
        {"dye near the wire only", true, 200, 50, 1, 1, 9, 2, {0}},
    };
    place("电阻", 700, 700);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wireTable.clear();
        freeWireTable.clear();
        wireTable.append(wire("电阻1∧", "电阻1∨", {{200, 50}, {100, 100}}, 1));
        freeWireTable.append(wire("电阻1∧", "", {{300, 300}, {100, 100}}, 2));
        calls.clear();
        if (c.dye)
            dyeAt(c.x, c.y, 9);
        else
            deleteAt(c.x, c.y);
        ASSERT_EQ(wireTable.size(), c.wiresLeft);
        ASSERT_EQ(freeWireTable.size(), c.freeLeft);
        if (c.wiresLeft) {
            EXPECT_EQ(wireTable[1].color, c.wireColor);
        }
        if (c.freeLeft) {
            EXPECT_EQ(freeWireTable[1].color, c.freeColor);
        }
        EXPECT_EQ(calls, c.calls);
    }
}

// Both wires end on the multimeter, one as a probe contact, so neither survives. Its index,
// grabbed probe and window flag are cleared and its window destroyed once. Placing a new
// multimeter then succeeds, and it is recorded as index 3, behind the resistor and lamp.
TEST_F(DeleteDyeTest, MultimeterTakesItsProbesWindowAndPresenceFlag)
{
    place("电阻", 100, 100);
    const int m = place("多用表", 600, 50);
    place("电灯", 300, 300);
    wireTable.append(wire("多用表1∧", "电阻1∧", {}));
    wireTable.append(wire("电阻1∨", "多用表1∨", {{218, 110}, {300, 300}}));
    grabbedProbe = 2;
    multimeterWindowOpen = 1;
    int destroyed = 0;
    instrumentWindowShell().destroy = [&](InstrumentWindow w) { destroyed += w == MultimeterWindow; };
    deleteAt(650, 100);
    EXPECT_TRUE(wireTable.empty());
    EXPECT_EQ(multimeterIndex, 0);
    EXPECT_EQ(grabbedProbe, 0);
    EXPECT_EQ(kindCounters[11], 0);
    EXPECT_EQ(multimeterWindowOpen, 0);
    EXPECT_EQ(destroyed, 1);
    EXPECT_NE(placeComponent("多用表", 700, 100), 0);
    EXPECT_EQ(multimeterIndex, 3);
    (void)m;
}

// Deleting the selected dual ammeter closes its enlarged window and empties the panel. Removing
// the motor and bell empties their tables and moves multimeterIndex up. After the source goes, its
// emf is cleared, the multimeter is index 1, and another source can be placed.
TEST_F(DeleteDyeTest, IndexesMirrorsAndWindowsFollowTheDeletion)
{
    const int source = place("电源", 100, 100);
    place("电动机", 300, 100);
    place("电铃", 600, 100);
    const int m = place("多用表", 800, 100);
    const int ammeter = place("双流表", 100, 400);
    meterWindow1Component = componentTable[ammeter].name;
    meterWindow1Open = 1;
    lastMeterWindow = 1;

    fillSettingsPanel(ammeter);
    deleteAt(150, 450);  // the ammeter: its window closes, the panel empties
    EXPECT_EQ(meterWindow1Open, 0);
    EXPECT_EQ(meterWindow1Component, "");
    EXPECT_EQ(selectedComponent, 0);
    EXPECT_EQ(settingsPanel().answerBox, AnswerPicture::None);
    EXPECT_EQ(settingsPanel().at(panel::NameField).text, "");

    deleteAt(350, 150);  // the motor: its record goes, the multimeter moves up
    EXPECT_TRUE(motorTable.empty());
    EXPECT_EQ(multimeterIndex, m - 1);
    deleteAt(650, 150);
    EXPECT_TRUE(bellTable.empty());
    EXPECT_EQ(bellTable.size(), 0);
    deleteAt(110, 110);  // the source
    EXPECT_EQ(sourceEmf, 0.0);
    EXPECT_EQ(kindCounters[1], 0);
    EXPECT_EQ(multimeterIndex, 1);
    EXPECT_NE(placeComponent("电源", 400, 400), 0);
    (void)source;
}

}  // namespace
