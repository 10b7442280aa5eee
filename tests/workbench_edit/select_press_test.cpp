/*
 * Checks what a left press with the select tool picks, and in what order. A multimeter probe pen
 * wins first, then a wire, then the topmost component body or a rheostat slider; empty canvas
 * comes last. The point-in-picture and probe-band hit tests are pinned at their edges.
 * collectAttachedWires is checked for how it sorts wires into end-A, end-B, both-ends and free
 * lists, matching on the name stripTerminalSuffix yields.
 */
#include <gtest/gtest.h>

#include "edit_fixture.h"
#include "workbench_edit/press_dispatch.h"
#include "workbench_edit/select_press.h"
#include "workbench_edit/wire_grab.h"

namespace {

struct BoxCase {
    const char* kind;
    int subType;
    int x, y;  // the point, for a picture at (100, 200)
    int hit;
};

TEST(IsPointInComponent, BoxesIncludeTheirEdges)
{
    // With the picture at (100, 200), a resistor covers x 100..219 and y 200..224 inclusive. A
    // source's box depends on its sub-type, and a sub-type of -1 or 8, or an unknown kind, hits
    // nothing.
    const BoxCase cases[] = {
        {"电阻", 0, 219, 224, 1},  {"电阻", 0, 100, 200, 1}, {"电阻", 0, 220, 224, 0}, {"电阻", 0, 219, 225, 0},
        {"电阻", 0, 99, 210, 0},   {"电阻", 0, 150, 199, 0},
        {"电源", 5, 150, 234, 0},  {"电源", 5, 150, 235, 1}, {"电源", 5, 275, 420, 1}, {"电源", 5, 276, 420, 0},
        {"电源", 6, 150, 219, 0},  {"电源", 6, 150, 220, 1}, {"电源", 4, 388, 234, 1}, {"电源", 1, 173, 210, 0},
        {"电源", 0, 175, 310, 1},  {"电源", 8, 110, 210, 0}, {"电源", -1, 110, 210, 0},
        {"多用表", 0, 240, 451, 1}, {"多用表", 0, 240, 452, 0},
        {"双压表", 2, 277, 365, 1}, {"单流计", 0, 278, 365, 0},
        {"变阻器", 50, 308, 274, 1}, {"接线柱", 0, 240, 275, 1}, {"二极管", 0, 200, 358, 1},
        {"未知", 0, 110, 210, 0},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(isPointInComponent(c.x, c.y, c.kind, c.subType, 100, 200), c.hit);
    }
}

struct PenCase {
    int x, y;
    int hit;
};

TEST(HitTestMultimeterProbe, FortyFiveDegreeBandFromTwelveToEightyPixels)
{
    resetProgramTables();
    ComponentRecord m;
    m.name = "多用表1";
    m.kind = "多用表";
    m.probe1X = 300;  // probe 1 extends up and right from its tip
    m.probe1Y = 400;
    m.probe2X = 500;  // probe 2 up and left
    m.probe2Y = 400;
    componentTable.append(m);
    // Probe 1's band runs up and right from (300, 400) along the 45° line; probe 2's mirrors it up
    // and left from (500, 400). The result is the probe number, or 0 on a miss.
    const PenCase cases[] = {
        {340, 360, 1}, {300, 400, 0}, {350, 360, 0},  // on the axis, the tip, off the band
        {312, 388, 1}, {311, 389, 0},                 // the near corner (px + 15, py - 9) bounds the band
        {376, 316, 1}, {376, 315, 0}, {380, 320, 1}, {381, 320, 0},  // the far corner (px + 76, py - 84)
        {460, 360, 2}, {540, 360, 0}, {485, 389, 2}, {489, 388, 0}, {424, 316, 0}, {423, 316, 2},
    };
    for (const PenCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(hitTestMultimeterProbe(1, c.x, c.y), c.hit);
    }
    // Where the pens cross, probe 1 wins.
    componentTable[1].probe2X = 380;
    // With probe 2 moved to (380, 400), the point (340, 360) is 40 px along both bands, and probe
    // 1 is tested first.
    EXPECT_EQ(hitTestMultimeterProbe(1, 340, 360), 1);
    EXPECT_EQ(hitTestMultimeterProbe(2, 340, 360), 0);  // no such component
    resetProgramTables();
}

class SelectPressTest : public EditFixture {
protected:
    // Clearing currentTool first makes every press a select-tool press.
    static void press(int x, int y)
    {
        currentTool.clear();
        onWorkbenchLeftButtonDown(x, y, 0);
    }
};

TEST_F(SelectPressTest, ProbePenWinsOverWireAndComponentAndClearsTheSelection)
{
    const int meter = place("多用表", 600, 50);  // probe 1's tip at (599, 398)
    place("电阻", 600, 350);                     // under the pen at (639, 358)
    wireTable.append(wire("电阻1∧", "电阻1∨", line(604, 719, 358)));
    grabbedWireList = "导线";
    grabbedWireIndex = 1;
    selectedComponent = 2;
    calls.clear();

    // (639, 358) is 40 px up and right of probe 1's tip, and it also lies on the resistor and the
    // wire.
    press(639, 358);

    EXPECT_EQ(grabbedProbe, 1);
    // Grabbing a probe leaves canvasButtonDown at 0, so no pan starts.
    EXPECT_EQ(canvasButtonDown, 0);
    EXPECT_EQ(grabbedWireList, "");
    EXPECT_EQ(grabbedWireIndex, 0);
    EXPECT_EQ(componentDragActive, 0);
    EXPECT_EQ(selectedComponent, meter);
    EXPECT_EQ(wireTable.size(), 1);
    EXPECT_EQ(componentTable[meter].probe1X, 599);  // the tip has not moved
    EXPECT_TRUE(calls.empty());
}

TEST_F(SelectPressTest, WireIsSelectedBeforeTheTopmostComponentIsTaken)
{
    const int below = place("电阻", 100, 100);
    const int above = place("电阻", 150, 105);
    wireTable.append(wire("电阻2∧", "电阻1∨", {{151, 117}, {160, 160}, {218, 110}}));
    wireTable.append(wire("电阻1∧", "电阻1∨", {{101, 112}, {218, 110}}));
    freeWireTable.append(wire("", "电阻2∨", {{400, 400}, {268, 115}}));
    wireTable.append(wire("电阻3∧", "电灯1∨", {{0, 0}}));  // 电阻3 is not 电阻2
    calls.clear();

    press(155, 115);  // on both pictures and near the first wire's end A

    EXPECT_EQ(grabbedWireList, "导线");
    EXPECT_EQ(grabbedWireIndex, 1);
    EXPECT_EQ(componentDragActive, 1);
    EXPECT_EQ(componentDragFirstMove, 1);
    // Both resistors contain the point; the one placed later is taken. The grab offsets of 5 and
    // 10 are the press minus its corner at (150, 105).
    EXPECT_EQ(selectedComponent, above);
    EXPECT_EQ(grabOffsetX, 5);
    EXPECT_EQ(grabOffsetY, 10);
    // Only wire 1 has an end on 电阻2, since wire 3 names 电阻3. The free wire whose end B is on 电阻2
    // goes to attachedFreeWires with a copy of its points.
    ASSERT_EQ(attachedWiresEndA.size(), 1);
    EXPECT_EQ(attachedWiresEndA[1].wireIndex, 1);
    EXPECT_TRUE(attachedWiresEndB.empty());
    ASSERT_EQ(attachedFreeWires.size(), 1);
    EXPECT_EQ(attachedFreeWires[1].points, freeWireTable[1].points);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(canvasButtonDown, 1);
    (void)below;
}

TEST_F(SelectPressTest, RheostatSliderBoxAndBody)
{
    const int rheostat = place("变阻器", 0, 0);
    componentTable[rheostat].state = 50;
    struct Case {
        int x, y;
        bool slider;
    };
    // With state 50, the slider box covers x 86..119 and y up to 20 inclusive; one pixel left or
    // below lands on the body.
    for (const Case c : {Case{86, 10, true}, Case{119, 20, true}, Case{85, 10, false}, Case{86, 21, false}}) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        resetEditState();
        attachedWiresEndA.append(AttachedWire{7, "x∧", "y∨", {}});
        press(c.x, c.y);
        EXPECT_EQ(sliderDragActive, c.slider ? 1 : 0);
        EXPECT_EQ(componentDragActive, c.slider ? 0 : 1);
        EXPECT_EQ(selectedComponent, rheostat);
        if (c.slider) {
            // A slider press records the slider position and leaves the old attached-wire lists
            // untouched. A body press rebuilds them, empty here because the rheostat has no wires.
            EXPECT_EQ(sliderPositionAtPress, 50);
            EXPECT_EQ(attachedWiresEndA.size(), 1);  // left as it was
        } else {
            EXPECT_TRUE(attachedWiresEndA.empty());
        }
    }
}

TEST_F(SelectPressTest, MultimeterIsMovedWithoutAttachedWiresAndEmptyCanvasKeepsThePanel)
{
    const int meter = place("多用表", 600, 50);
    const int r = place("电阻", 100, 100);
    // Both wires touch the multimeter, yet none is attached for the drag, and the stale free entry
    // is cleared as well.
    wireTable.append(wire("多用表1∧", "电阻1∧", {}));
    wireTable.append(wire("多用表1∨", "电阻1∨", {{218, 110}, {300, 300}}));
    attachedFreeWires.append(AttachedWire{1, "a∧", "", {}});
    press(650, 100);
    EXPECT_EQ(componentDragActive, 1);
    EXPECT_EQ(selectedComponent, meter);
    EXPECT_TRUE(attachedWiresEndA.empty() && attachedWiresEndB.empty() && attachedWiresBothEnds.empty() &&
                attachedFreeWires.empty());

    selectedComponent = r;
    resetEditState();
    // A press on empty canvas keeps the previous selection and only sets canvasButtonDown.
    press(900, 700);
    EXPECT_EQ(selectedComponent, r);
    EXPECT_EQ(componentDragActive, 0);
    EXPECT_EQ(canvasButtonDown, 1);
}

TEST(CollectAttachedWires, SortsByWhichEndLiesOnTheComponent)
{
    resetProgramTables();
    wireTable.append(WireRecord{"变阻器1左∧", "变阻器1右∨", {{1, 1}}, 0});
    wireTable.append(WireRecord{"变阻器1右∧", "电阻1∧", {{2, 2}}, 0});
    wireTable.append(WireRecord{"电阻12∨", "变阻器1左∨", {{3, 3}}, 0});
    wireTable.append(WireRecord{"多用表1∧", "变阻器1左∧", {}, 0});            // a probe's terminal contact
    wireTable.append(WireRecord{"多用表1∨", "变阻器1右∨", {{4, 4}}, 0});      // a probe holding a free wire
    wireTable.append(WireRecord{"电阻12∧", "电阻1∨", {{5, 5}}, 0});
    freeWireTable.append(WireRecord{"", "变阻器1左∨", {{6, 6}}, 0});
    freeWireTable.append(WireRecord{"电阻1∧", "", {{7, 7}}, 0});
    AttachedWireList a, b, both, free;
    // A stale entry in the free list shows that the call replaces the lists instead of appending
    // to them.
    free.append(AttachedWire{});

    // Wire 1 has both ends on 变阻器1, wire 2 has end A on it, and wires 3 and 5 have end B. Wire 4
    // is a probe contact with no points and lands in no list. Wire 5 is held by a probe but has
    // points, so it counts.
    collectAttachedWires("变阻器1", a, b, both, free);
    ASSERT_EQ(both.size(), 1);
    EXPECT_EQ(both[1], (AttachedWire{1, "变阻器1左∧", "变阻器1右∨", {{1, 1}}}));
    ASSERT_EQ(a.size(), 1);
    EXPECT_EQ(a[1].wireIndex, 2);
    ASSERT_EQ(b.size(), 2);
    EXPECT_EQ(b[1].wireIndex, 3);
    EXPECT_EQ(b[2].wireIndex, 5);
    ASSERT_EQ(free.size(), 1);
    EXPECT_EQ(free[1].wireIndex, 1);

    collectAttachedWires("电阻1", a, b, both, free);  // 电阻12's wires are not 电阻1's
    EXPECT_TRUE(a.empty());
    ASSERT_EQ(b.size(), 2);
    // Wire 2's end B 电阻1∧ and wire 6's end B 电阻1∨ match. The free list records row 2, the free
    // wire whose end A is on 电阻1.
    EXPECT_EQ(b[1].wireIndex, 2);
    EXPECT_EQ(b[2].wireIndex, 6);
    EXPECT_EQ(free.size(), 1);
    EXPECT_EQ(free[1].wireIndex, 2);
    EXPECT_TRUE(both.empty());
    resetProgramTables();
}

TEST(StripTerminalSuffix, DropsTheMarkerAndTheSides)
{
    // Both the side word and the end marker go; the trailing number stays part of the name.
    EXPECT_EQ(stripTerminalSuffix("变阻器2右∨"), "变阻器2");
    EXPECT_EQ(stripTerminalSuffix("双掷开关1左∧"), "双掷开关1");
    EXPECT_EQ(stripTerminalSuffix("多用表1∧"), "多用表1");
    EXPECT_EQ(stripTerminalSuffix(""), "");
}

}  // namespace
