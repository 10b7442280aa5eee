/*
 * Tests onWorkbenchMouseMove after a press made through onWorkbenchLeftButtonDown with an empty
 * tool. The cases cover hint text, the rheostat slider, dragging a component with its wires,
 * moving the multimeter or a lamp that a probe touches, dragging a free wire's loose end,
 * reshaping a wire, and panning the whole bench. The fixture records each redraw: 0 for a plain
 * redraw and 1 after an analysis. Several drags are checked for path independence. Each move works
 * from the press point and the press-time state, so one move straight to the final point must
 * leave the same bench as the whole path.
 */
#include <gtest/gtest.h>

#include <functional>

#include "edit_fixture.h"
#include "settings_panel/panel_controls.h"
#include "workbench_edit/pointer_move.h"
#include "workbench_edit/press_dispatch.h"
#include "workbench_edit/release.h"
#include "workbench_edit/wire_path.h"

namespace {

// The four tables a move can change, compared whole through the defaulted equality.
struct Bench {
    ComponentTable components;
    WireTable wires;
    WireTable freeWires;
    MotorTable motors;
    friend bool operator==(const Bench&, const Bench&) = default;
};

// The tables are stored in the Bench by value, so later moves cannot alter a bench already taken.
Bench bench() { return {componentTable, wireTable, freeWireTable, motorTable}; }

class PointerMoveTest : public EditFixture {
protected:
    // Clearing the tool first makes the press select or grab instead of placing a kind.
    static void press(int x, int y)
    {
        currentTool.clear();
        onWorkbenchLeftButtonDown(x, y, 0);
    }
    static void move(int x, int y) { onWorkbenchMouseMove(x, y, 0); }

    // Runs setup, then the moves; returns the bench and the calls made.
    std::pair<Bench, std::vector<int>> drag(const std::function<void()>& setup, const std::vector<WirePoint>& moves)
    {
        // Restarting the fixture gives every drag the same empty start. The calls are cleared
        // after setup so that only the moves' redraws are returned.
        TearDown();
        SetUp();
        setup();
        calls.clear();
        for (const WirePoint& p : moves)
            move(p.x, p.y);
        return {bench(), calls};
    }

    // N moves end where one move to the same point ends.
    void expectPathIndependent(const std::function<void()>& setup, const std::vector<WirePoint>& moves)
    {
        const auto many = drag(setup, moves);
        // The path's detour, such as (-40, 900), must leave no trace once the final move is made.
        const auto one = drag(setup, {moves.back()});
        EXPECT_EQ(many.first, one.first);
    }
};

TEST_F(PointerMoveTest, EmptyBenchOnlyShowsThePlacingHint)
{
    // Even with the slider and canvas flags set, an empty component table makes a move do nothing
    // but reset the hint, with no redraw.
    sliderDragActive = 1;
    canvasButtonDown = 1;
    toolBox().hintBox = "x";
    move(10, 10);
    EXPECT_EQ(toolBox().hintBox, toolbox::ResetHint);
    EXPECT_TRUE(calls.empty());
}

TEST_F(PointerMoveTest, HintBoxFollowsTheWireTool)
{
    place("电阻", 100, 100);
    hintText = " 提示：电路畅通。";
    // While the wire tool is chosen and no wire is in progress, the hint box shows the wiring
    // hint.
    onWireToolClick();
    toolBox().hintBox.clear();
    move(500, 500);
    EXPECT_EQ(toolBox().hintBox, toolbox::WiringHint);
    wireTable.append(wire("电阻1∧", "电阻1∨", {{1, 1}}));
    // With a wire in progress and at least one wire on the bench, the hint offers cancelling but
    // not moving wires, and it ends in a space.
    wireInProgress = 1;
    move(500, 500);
    EXPECT_NE(toolBox().hintBox.find("取消连接"), std::string::npos);
    EXPECT_EQ(toolBox().hintBox.find("移动导线"), std::string::npos);
    EXPECT_EQ(toolBox().hintBox.back(), ' ');
    wireInProgress = 0;
    // Once wiring stops, the hint box goes back to hintText.
    move(500, 500);
    EXPECT_EQ(toolBox().hintBox, hintText);
}

TEST_F(PointerMoveTest, SliderStopsAtTheEndsAndAnalysesEveryMove)
{
    const int r = place("变阻器", 0, 0);
    componentTable[r].state = 80;
    // The rheostat's corner is (0, 0), so the slider press lands at x = 126.
    press(116 + 10, 10);  // on the slider
    ASSERT_EQ(sliderDragActive, 1);
    calls.clear();
    for (int x : {136, 156, 200, 60})
        move(x, 50);
    // The state is the press-time state plus the pointer's travel from the press. The move to 200
    // would give 154 and is clamped to 100, yet the final move to 60 gives 80 + (60 - 126) = 14,
    // not a value worked out from the clamp. The contact field shows 14.
    EXPECT_EQ(componentTable[r].state, 80 + 60 - 126);
    EXPECT_EQ(settingsPanel().at(panel::ContactField).text, "14");
    move(500, 50);
    EXPECT_EQ(componentTable[r].state, 100);
    move(-500, 50);
    EXPECT_EQ(componentTable[r].state, 0);
    // All six moves, clamped ones included, end in an analysis redraw.
    EXPECT_EQ(calls, std::vector<int>(6, 1));
}

// A resistor with a wire by each end, a wire with both ends on it, a free
// wire on it, and a motor elsewhere.
void componentBench()
{
    EditFixture::place("电阻", 100, 200);
    EditFixture::place("电动机", 600, 450);
    wireTable.append(EditFixture::wire("电阻1∧", "电动机1∨", {{101, 212}, {400, 400}, {500, 450}, {563, 531}}));
    wireTable.append(EditFixture::wire("电动机1∧", "电阻1∨", {{639, 545}, {400, 300}, {300, 250}, {218, 210}}));
    wireTable.append(EditFixture::wire("电阻1∧", "电阻1∨", {{101, 212}, {150, 260}, {218, 210}}));
    freeWireTable.append(EditFixture::wire("电阻1∨", "", {{218, 210}, {260, 300}}));
}

TEST_F(PointerMoveTest, ComponentDragCarriesItsWires)
{
    auto setup = [] {
        componentBench();
        currentTool.clear();
        onWorkbenchLeftButtonDown(150, 210, 0);  // on the resistor's body
    };
    const auto [after, madeCalls] = drag(setup, {{160, 215}, {190, 260}, {250, 310}});
    // Dragging a component gives plain redraws only, with no analysis.
    EXPECT_EQ(madeCalls, std::vector<int>(3, 0));
    // The final move (250, 310) minus the press (150, 210) gives the shift of (100, 100).
    const int dx = 100, dy = 100;
    EXPECT_EQ(after.components[1].x, 100 + dx);
    EXPECT_EQ(after.components[1].y, 200 + dy);
    EXPECT_EQ(after.motors[1].x, componentTable[2].x);  // the motor stayed
    // End A follows, end B stays; the path between is smoothed.
    EXPECT_EQ(after.wires[1].points[1], (WirePoint{101 + dx, 212 + dy}));
    EXPECT_EQ(after.wires[1].points.last(), (WirePoint{563, 531}));
    EXPECT_EQ(after.wires[2].points[1], (WirePoint{639, 545}));
    EXPECT_EQ(after.wires[2].points.last(), (WirePoint{218 + dx, 210 + dy}));
    // A wire with both ends on the dragged component moves as a whole, point by point.
    EXPECT_EQ(after.wires[3].points, (Table<WirePoint>{{201, 312}, {250, 360}, {318, 310}}));
    // The free wire's attached end and its loose end both move by the same shift.
    EXPECT_EQ(after.freeWires[1].points, (Table<WirePoint>{{318, 310}, {360, 400}}));

    // The far-off point (-40, 900) must not change where the drag ends.
    expectPathIndependent(setup, {{160, 215}, {-40, 900}, {190, 260}, {250, 310}});
}

TEST_F(PointerMoveTest, MovingTheMultimeterReturnsTheProbesAndBreaksTheirContacts)
{
    const int m = place("多用表", 600, 50);
    place("电灯", 100, 300);
    // Probe 1 rests on the lamp's ∧, joined by a pointless contact record. Probe 2 ends a real
    // coloured wire from the lamp's ∨.
    componentTable[m].probe1X = 122;
    componentTable[m].probe1Y = 396;
    wireTable.append(wire("多用表1∧", "电灯1∧", {}));
    wireTable.append(wire("电灯1∨", "多用表1∨", {{228, 396}, {400, 450}}, 0xFF));
    press(650, 100);
    calls.clear();
    move(651, 100);
    // The probes return to their rest offsets from the meter's new corner (601, 50): (-1, +348)
    // and (+77, +348).
    EXPECT_EQ(componentTable[m].probe1X, 600);
    EXPECT_EQ(componentTable[m].probe1Y, 398);
    EXPECT_EQ(componentTable[m].probe2X, 678);
    EXPECT_TRUE(wireTable.empty());
    ASSERT_EQ(freeWireTable.size(), 1);
    // The contact record goes. The wire that ended on probe 2 becomes a free wire that keeps its
    // lamp end, its points and its colour, with a blank loose end.
    EXPECT_EQ(freeWireTable[1], wire("电灯1∨", "", {{228, 396}, {400, 450}}, 0xFF));
    move(660, 110);
    // Only the first move, the one that breaks the contacts, analyses; the next one redraws
    // plainly.
    EXPECT_EQ(calls, (std::vector<int>{1, 0}));
}

TEST_F(PointerMoveTest, MovingALampThatAProbeTouchesLiftsTheProbeOnce)
{
    struct Case {
        bool tipsTogether;
        WirePoint tip1, tip2;
    };
    // Either probe 1 alone touches the lamp's ∧, or both tips rest together on it, joined by a
    // tip-to-tip record.
    for (const Case c : {Case{false, {122, 376}, {677, 398}}, Case{true, {142, 376}, {102, 376}}}) {
        SCOPED_TRACE(c.tipsTogether);
        TearDown();
        SetUp();
        const int m = place("多用表", 600, 50);
        const int lamp = place("电灯", 100, 300);
        place("电阻", 400, 600);
        componentTable[m].probe1X = 122;
        componentTable[m].probe1Y = 396;
        wireTable.append(wire("电阻1∧", "电灯1∨", {{401, 612}, {228, 396}}));
        wireTable.append(wire("多用表1∧", "电灯1∧", {}));
        if (c.tipsTogether) {
            componentTable[m].probe2X = 122;
            componentTable[m].probe2Y = 396;
            wireTable.append(wire("多用表1∧", "多用表1∨", {}));
        }
        wireTable.append(wire("电灯1∧", "电阻1∨", {{122, 396}, {518, 610}}));
        press(180, 320);
        ASSERT_EQ(selectedComponent, lamp);
        calls.clear();
        move(190, 320);
        move(200, 330);
        // The contacts are lifted once, with an analysis, on the first move; the second move
        // redraws plainly.
        EXPECT_EQ(calls, (std::vector<int>{1, 0}));
        EXPECT_EQ((WirePoint{componentTable[m].probe1X, componentTable[m].probe1Y}), c.tip1);
        EXPECT_EQ((WirePoint{componentTable[m].probe2X, componentTable[m].probe2Y}), c.tip2);
        // The contacts are gone and the lamp's wires, matched again to their
        // new places, still follow it.
        ASSERT_EQ(wireTable.size(), 2);
        // The lamp's wires follow the total shift of (20, 10): (228, 396) becomes (248, 406).
        EXPECT_EQ(wireTable[1].points.last(), (WirePoint{248, 406}));
        EXPECT_EQ(wireTable[2].points[1], (WirePoint{142, 406}));
        EXPECT_EQ(wireTable[2].points.last(), (WirePoint{518, 610}));
    }
}

TEST_F(PointerMoveTest, FreeEndDragMovesOnlyTheLooseEnd)
{
    auto setup = [] {
        placeComponent("电阻", 200, 200);
        freeWireTable.append(EditFixture::wire("电阻1∨", "", {{218, 210}, {260, 230}, {300, 250}, {340, 270}}));
        grabbedWireList = "半导线";
        grabbedWireIndex = 1;
        currentTool.clear();
        // This press is 5 px from the loose end at (340, 270).
        onWorkbenchLeftButtonDown(345, 265, 0);  // the loose end
    };
    const auto [after, madeCalls] = drag(setup, {{400, 265}, {445, 265}});
    EXPECT_EQ(after.freeWires[1].points[1], (WirePoint{218, 210}));
    // The loose end moves by the pointer's travel from the press, (445 - 345, 0) = (100, 0), which
    // brings it to (440, 270). The attached end stays put.
    EXPECT_EQ(after.freeWires[1].points.last(), (WirePoint{440, 270}));
    EXPECT_EQ(madeCalls, (std::vector<int>{0, 0}));
    expectPathIndependent(setup, {{500, 500}, {400, 265}, {445, 265}});
}

TEST_F(PointerMoveTest, ReshapeKeepsTheEndsAndMovesTheGrabbedSegment)
{
    auto setup = [] {
        placeComponent("电阻", 200, 200);
        // A wire along y = 400 from x = 400 to x = 600, with 41 points 5 px apart.
        wireTable.append(EditFixture::wire("电阻1∧", "电阻1∨", EditFixture::line(400, 600, 400)));
        grabbedWireList = "导线";
        grabbedWireIndex = 1;
        currentTool.clear();
        onWorkbenchLeftButtonDown(500, 400, 0);  // point 19 of 41, (490, 400)
    };
    const auto [after, madeCalls] = drag(setup, {{500, 450}, {500, 480}});
    // The flag records that the reshape actually moved the wire.
    EXPECT_EQ(wireReshapeMoved, 1);
    EXPECT_EQ(after.wires[1].points[1], (WirePoint{400, 400}));
    EXPECT_EQ(after.wires[1].points.last(), (WirePoint{600, 400}));
    int lowest = 400;
    for (const WirePoint& p : after.wires[1].points)
        lowest = std::max(lowest, p.y);
    // The grabbed part has followed the 80 px drag downward by at least 70 px, while both ends
    // stay fixed.
    EXPECT_GE(lowest, 470);
    EXPECT_EQ(madeCalls, (std::vector<int>{0, 0}));
    expectPathIndependent(setup, {{500, 450}, {300, 100}, {500, 480}});
}

TEST_F(PointerMoveTest, PanMovesEverythingFromThePressCopies)
{
    auto setup = [] {
        componentBench();
        const int m = placeComponent("多用表", 900, 100);
        (void)m;
        currentTool.clear();
        // A press on empty canvas starts a pan.
        onWorkbenchLeftButtonDown(1000, 700, 0);  // nothing there
    };
    const auto [after, madeCalls] = drag(setup, {{1010, 690}, {1030, 720}});
    EXPECT_EQ(madeCalls, (std::vector<int>{0, 0}));
    // The pan shift of (1030 - 1000, 720 - 700) = (30, 20) is added to the press-time copies of
    // every component, probe and motor.
    EXPECT_EQ(after.components[1].x, pressSnapshotComponents[1].x + 30);
    EXPECT_EQ(after.components[3].probe1Y, pressSnapshotComponents[3].probe1Y + 20);
    EXPECT_EQ(after.motors[1].y, pressSnapshotMotors[1].y + 20);
    // Wire 2's (400, 300) and the free wire's (260, 300) both move by (30, 20).
    EXPECT_EQ(after.wires[2].points[2], (WirePoint{430, 320}));
    EXPECT_EQ(after.freeWires[1].points[2], (WirePoint{290, 320}));
    expectPathIndependent(setup, {{1010, 690}, {0, 0}, {1030, 720}});
    calls.clear();
    // Releasing the button after a pan adds no redraw.
    onWorkbenchLeftButtonUp(1030, 720, 0);
    EXPECT_TRUE(calls.empty());
}

TEST_F(PointerMoveTest, AttachedWireThatNoLongerMatchesItsPlaceIsLeftAlone)
{
    place("电阻", 100, 200);
    place("电灯", 400, 400);
    wireTable.append(wire("多用表1∧", "电灯1∧", {}));
    wireTable.append(wire("电阻1∧", "电灯1∨", {{101, 212}, {300, 300}, {528, 496}}));
    const WireRecord other = wire("电灯1∧", "电灯1∨", {{422, 496}, {528, 496}});
    wireTable.append(other);
    press(150, 210);
    // The press records wire 2, which runs from the resistor's ∧ to the lamp's ∨, as attached to
    // the dragged resistor at end A.
    ASSERT_EQ(attachedWiresEndA.size(), 1);
    ASSERT_EQ(attachedWiresEndA[1].wireIndex, 2);
    // Something after the press (the analysis lifting probe contacts) took
    // the first record out: place 2 now holds another wire, place 3 none.
    wireTable.removeAt(1);
    attachedWiresBothEnds.append(AttachedWire{3, "电阻1∧", "电阻1∨", {{0, 0}}});
    move(170, 230);
    // The wire now at place 2 has other end names, so the move leaves it unchanged, and the
    // missing place 3 is skipped without a wire being added.
    EXPECT_EQ(wireTable[2], other);
    EXPECT_EQ(wireTable.size(), 2);
    // The resistor itself still follows the press-to-move shift of (20, 20).
    EXPECT_EQ(componentTable[1].x, 120);
}

TEST_F(PointerMoveTest, PanAfterAPressThatDeletedAFreeWireMovesTheRightShapes)
{
    place("电阻", 100, 100);
    freeWireTable.append(wire("电阻1∨", "", {{600, 600}, {700, 700}}));
    freeWireTable.append(wire("电阻1∨", "", {{218, 110}, {300, 400}}));
    grabbedWireList = "半导线";
    grabbedWireIndex = 1;
    // This press deletes the grabbed free wire and clears grabbedWireIndex.
    press(595, 605);  // the attached end of the first free wire: deleted
    ASSERT_EQ(freeWireTable.size(), 1);
    ASSERT_EQ(grabbedWireIndex, 0);
    move(605, 615);
    // The one remaining wire moves by (10, 10) from its own points, so it does not take on the
    // deleted wire's shape.
    EXPECT_EQ(freeWireTable[1].points, (Table<WirePoint>{{228, 120}, {310, 410}}));
}

}  // namespace
