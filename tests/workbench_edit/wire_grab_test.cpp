/*
 * Checks how a left press on the workbench, with no tool chosen, treats wires on a bench of two
 * resistors joined by one wire. A press on an unselected wire selects it. A press near an end of
 * the selected wire moves it into the free wire table with that end emptied and starts an end
 * drag. A press near one of its inner points starts a reshape. Free wires are searched before
 * connected ones, and a selection whose index no longer fits its table is dropped before use.
 */
#include <gtest/gtest.h>

#include "edit_fixture.h"
#include "workbench_edit/press_dispatch.h"
#include "workbench_edit/wire_grab.h"

namespace {

// Two resistors far apart joined by a straight wire; nothing else on the
// bench, so a press off the pictures reaches only the wire step.
class WireGrabTest : public EditFixture {
protected:
    void SetUp() override
    {
        EditFixture::SetUp();
        place("电阻", 100, 100);  // "∨" centre (218, 110)
        place("电阻", 500, 100);  // "∧" centre (501, 112)
        // The straight run from line() is bracketed by the two terminal centres, so the wire's
        // ends lie exactly on them.
        wireTable.append(wire("电阻1∨", "电阻2∧", line(218, 498, 300), 0x00FF00));
        wireTable[1].points.insertAt(1, {218, 110});
        wireTable[1].points.append({501, 112});
        // The call record and the modified flag are reset so the checks see only what a press
        // does.
        calls.clear();
        experimentModified = 0;
    }
    static void press(int x, int y)
    {
        // An empty tool is the select tool, the state in which a press reaches the wire step.
        currentTool.clear();
        onWorkbenchLeftButtonDown(x, y, 0);
    }
};

TEST_F(WireGrabTest, FirstPressSelectsSecondPressNearEndAPullsItOff)
{
    const WireRecord before = wireTable[1];
    press(300, 305);
    EXPECT_EQ(grabbedWireList, "导线");
    EXPECT_EQ(grabbedWireIndex, 1);
    EXPECT_EQ(wireEndDragActive, 0);
    EXPECT_TRUE(calls.empty());

    freeWireTable.append(wire("电阻2∨", "", {{900, 900}, {990, 990}}));
    // End A moves out. The connected table empties, and the free copy keeps the points and colour
    // but has a blank end A. It lands after the free wire already there, at index 2.
    press(230, 120);  // within 15 of end A (218, 110)
    EXPECT_TRUE(wireTable.empty());
    ASSERT_EQ(freeWireTable.size(), 2);
    EXPECT_EQ(freeWireTable[2], (WireRecord{"", "电阻2∧", before.points, 0x00FF00}));
    EXPECT_EQ(grabbedWireList, "半导线");
    EXPECT_EQ(grabbedWireIndex, 2);
    EXPECT_EQ(wireEndDragActive, 1);
    EXPECT_EQ(reshapePoints, before.points);
    EXPECT_EQ(calls, std::vector<int>{1});
    EXPECT_EQ(componentDragActive, 0);  // the press ended at the wire
    EXPECT_EQ(experimentModified, 0);
}

TEST_F(WireGrabTest, SelectedWireTable)
{
    struct Case {
        const char* what;
        std::vector<WirePoint> points;
        int x, y;
        const char* list;
        int index, endDrag, point;
        std::string endA, endB;  // of the last free wire afterwards
    };
    // Each case preselects wire 1. End A is checked before end B. Failing both, the first inner
    // point within 10 pixels, taken in order, starts a reshape: in the third case point 2 wins
    // although point 3 is nearer. Missing everything drops the selection.
    const Case cases[] = {
        {"both ends within 15: end A", {{300, 300}, {310, 300}}, 305, 300, "半导线", 1, 1, 0, "", "电阻2∧"},
        {"end B", {{300, 300}, {350, 300}, {400, 300}}, 412, 290, "半导线", 1, 1, 0, "电阻1∨", ""},
        {"first point within 10", {{300, 300}, {330, 300}, {335, 300}, {400, 300}}, 333, 308, "导线", 1, 0, 2, "", ""},
        {"12 px off every point, 20 off both ends", {{300, 300}, {320, 300}, {340, 300}, {350, 300}}, 330, 312, "", 0, 0, 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetEditState();
        freeWireTable.clear();
        wireTable.clear();
        wireTable.append(wire("电阻1∨", "电阻2∧", c.points));
        grabbedWireList = "导线";
        grabbedWireIndex = 1;
        press(c.x, c.y);
        EXPECT_EQ(grabbedWireList, c.list);
        EXPECT_EQ(grabbedWireIndex, c.index);
        EXPECT_EQ(wireEndDragActive, c.endDrag);
        EXPECT_EQ(grabbedPointIndex, c.point);
        if (c.endDrag) {
            ASSERT_EQ(freeWireTable.size(), 1);
            EXPECT_EQ(freeWireTable[1].endA, c.endA);
            EXPECT_EQ(freeWireTable[1].endB, c.endB);
        } else if (c.point) {
            EXPECT_EQ(reshapePoints, wireTable[1].points);
        }
    }
}

TEST_F(WireGrabTest, SelectedFreeWireFreeEndIsTakenAttachedEndDeletesIt)
{
    wireTable.clear();
    freeWireTable.append(wire("", "电阻1∨", {{300, 300}, {260, 200}, {218, 110}}));
    grabbedWireList = "半导线";
    grabbedWireIndex = 1;
    // Near the free end, the wire is taken for dragging without any call.
    press(310, 310);
    EXPECT_EQ(wireEndDragActive, 1);
    EXPECT_EQ(reshapePoints, freeWireTable[1].points);
    EXPECT_TRUE(calls.empty());

    resetEditState();
    grabbedWireList = "半导线";
    grabbedWireIndex = 1;
    // Pressing the attached end deletes the free wire and clears the selection. The press still
    // goes on and starts a component drag on the resistor.
    press(215, 100);  // the attached end; also on the resistor's picture
    EXPECT_TRUE(freeWireTable.empty());
    EXPECT_EQ(grabbedWireList, "");
    EXPECT_EQ(grabbedWireIndex, 0);
    EXPECT_EQ(wireEndDragActive, 0);
    EXPECT_EQ(calls, std::vector<int>{0});
    EXPECT_EQ(componentDragActive, 1);  // the press goes on to the components
    EXPECT_EQ(experimentModified, 0);
}

TEST_F(WireGrabTest, FreeWireIsFoundBeforeAConnectedWire)
{
    freeWireTable.append(wire("电阻2∨", "", {{700, 700}}));
    // The press is within reach of both free wire 2 and the connected wire, and the free one is
    // chosen.
    freeWireTable.append(wire("电阻2∨", "", {{305, 295}}));
    press(300, 300);
    EXPECT_EQ(grabbedWireList, "半导线");
    EXPECT_EQ(grabbedWireIndex, 2);
}

TEST_F(WireGrabTest, StaleSelectionIsDroppedBeforeUse)
{
    // An index past the end (the delete tool shortened the table), and one
    // on a probe contact without points (the analysis shifted the table).
    struct Case {
        const char* list;
        int index;
    };
    // A second connected wire with no points, from a multimeter terminal.
    wireTable.append(wire("多用表1∧", "电阻1∨", {}));
    for (const Case c : {Case{"导线", 5}, Case{"半导线", 1}, Case{"导线", 2}}) {
        SCOPED_TRACE(std::string(c.list) + std::to_string(c.index));
        resetEditState();
        grabbedWireList = c.list;
        grabbedWireIndex = c.index;
        press(300, 305);  // on the wire of wireTable[1]
        EXPECT_EQ(grabbedWireList, "导线");
        EXPECT_EQ(grabbedWireIndex, 1);
        EXPECT_EQ(wireEndDragActive, 0);
        EXPECT_EQ(wireTable.size(), 2);
    }
    // Free wire 3 does not exist, so the check fails and clears the selection.
    grabbedWireList = "半导线";
    grabbedWireIndex = 3;
    EXPECT_FALSE(grabbedWireStillValid());
    EXPECT_EQ(grabbedWireList, "");
    EXPECT_EQ(grabbedWireIndex, 0);
}

}  // namespace
