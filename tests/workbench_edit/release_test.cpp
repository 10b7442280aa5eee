/*
 * Checks what releasing the left button does at the end of each kind of drag. A free wire end may
 * be dropped on a terminal, a meter post, a probe or empty space; component, slider, reshape and
 * pan drags end without drawing. The fixture places a resistor, a lamp, a two-range ammeter and a
 * multimeter, in that order, as rows 1 to 4. Each case rebuilds the drag state by hand before
 * calling onWorkbenchLeftButtonUp. removePointsNear is also pinned at its boundary.
 */
#include <gtest/gtest.h>

#include "edit_fixture.h"
#include "workbench_edit/release.h"

namespace {

class ReleaseTest : public EditFixture {
protected:
    void SetUp() override
    {
        EditFixture::SetUp();
        place("电阻", 100, 100);     // "∨" centre (218, 110)
        lamp = place("电灯", 100, 300);      // "∧" (122, 396), "∨" (228, 396)
        ammeter = place("双流表", 500, 300);  // posts (538|567|597, 431)
        place("多用表", 800, 50);    // tips (799, 398), (877, 398)
        calls.clear();
    }
    int lamp = 0, ammeter = 0;
};

struct DropCase {
    const char* what;
    WireRecord dragged;
    std::vector<WireRecord> wiresBefore;
    int ammeterState;
    int x, y;
    std::vector<WireRecord> wiresAfter;
    std::vector<WireRecord> freeAfter;
    std::vector<int> calls;
    // A nonzero count also checks the first message's text and caption.
    std::size_t messages;
    int selected;  // 0: unchanged (1)
};

TEST_F(ReleaseTest, DropOutcomes)
{
    const std::vector<WirePoint> path = {{218, 110}, {300, 250}, {560, 420}, {590, 430}};
    const WireRecord fromResistor = wire("电阻1∨", "", path);
    const WireRecord joined = wire("电灯1∧", "电阻1∨", {{122, 396}, {218, 110}});
    const WireRecord lowPost = wire("电阻1∧", "理想电流表1∧", {{101, 112}, {567, 431}});
    // Builds the expected joined wire: the drop terminal becomes end B and its centre is appended
    // as the last point.
    auto plus = [&](WireRecord w, std::string endB, WirePoint centre) {
        w.endB = std::move(endB);
        w.points.append(centre);
        return w;
    };
    // An expected selection of 2 or 3 is the lamp or ammeter row, because a connection selects the
    // component dropped onto. In the short-wire case the ends differ by 69 px on each axis. In the
    // pushed-off and probe-tip cases, only the first two points survive and the wire stays free.
    const DropCase cases[] = {
        {"its own fixed terminal: removed", fromResistor, {}, 0, 218, 110, {}, {}, {0}, 0, 0},
        {"a terminal already joined to it: removed", fromResistor, {joined}, 0, 122, 396, {joined}, {}, {0}, 0, 0},
        {"another terminal: connected", fromResistor, {}, 0, 228, 396,
         {plus(fromResistor, "电灯1∨", {228, 396})}, {}, {1}, 0, 2},
        {"free end A onto a terminal: centre goes first",
         wire("", "电阻1∨", {{590, 430}, {218, 110}}), {}, 0, 230, 400,
         {wire("电灯1∨", "电阻1∨", {{228, 396}, {590, 430}, {218, 110}})}, {}, {1}, 0, 2},
        {"0.6 A post, other post free: connected, low range", fromResistor, {}, 0, 567, 431,
         {plus(fromResistor, "理想电流表1∧", {567, 431})}, {}, {1}, 0, 3},
        {"3 A post while 0.6 A is wired: pushed off", fromResistor, {lowPost}, 1, 597, 431, {lowPost},
         {wire("电阻1∨", "", {{218, 110}, {300, 250}})}, {0}, 0, 0},
        {"empty space: stays free", fromResistor, {}, 0, 700, 700, {}, {fromResistor}, {0}, 0, 0},
        {"empty space, ends less than 70 px apart: removed", wire("电阻1∨", "", {{218, 110}, {287, 179}}), {}, 0,
         700, 700, {}, {}, {0}, 0, 0},
        {"held by a probe, empty space: removed", wire("多用表1∧", "", path), {}, 0, 700, 700, {}, {}, {0}, 0, 0},
        {"onto a probe tip: pulled back, message", wire("电阻1∨", "", {{218, 110}, {500, 200}, {780, 380}, {795, 395}}),
         {}, 0, 795, 395, {}, {wire("电阻1∨", "", {{218, 110}, {500, 200}})}, {0}, 1, 0},
    };
    // Every case restarts from one free wire grabbed at row 1 of "半导线", with its points copied
    // into reshapePoints and the button held down.
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.what);
        wireTable.clear();
        for (const WireRecord& w : c.wiresBefore)
            wireTable.append(w);
        freeWireTable.clear();
        freeWireTable.append(c.dragged);
        componentTable[ammeter].state = c.ammeterState;
        selectedComponent = 1;
        calls.clear();
        desktop.messages.clear();
        grabbedWireList = "半导线";
        grabbedWireIndex = 1;
        wireEndDragActive = 1;
        canvasButtonDown = 1;
        reshapePoints = c.dragged.points;

        onWorkbenchLeftButtonUp(c.x, c.y, 0);

        EXPECT_EQ(wireTable.items(), c.wiresAfter);
        EXPECT_EQ(freeWireTable.items(), c.freeAfter);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(desktop.messages.size(), c.messages);
        EXPECT_EQ(selectedComponent, c.selected ? c.selected : 1);
        // Whatever the outcome, the release clears the end drag, the grabbed list and index, and
        // reshapePoints.
        EXPECT_EQ(wireEndDragActive, 0);
        EXPECT_EQ(grabbedWireList, "");
        EXPECT_EQ(grabbedWireIndex, 0);
        EXPECT_TRUE(reshapePoints.empty());
        if (c.messages) {
            EXPECT_EQ(desktop.messages[0].text, "程序只支持用表笔去接触导线端头，不支持用导线去连接表笔。");
            EXPECT_EQ(desktop.messages[0].caption, "提示：");
        }
    }
    EXPECT_EQ(experimentModified, 1);  // from placing only: dropping never sets it
}

TEST_F(ReleaseTest, LowPostDropSetsTheRangeAndRating)
{
    // Dropping on the 0.6 A post (567, 431) while the 3 A post is unwired switches the ammeter to
    // state 1 with a 0.6 rating.
    freeWireTable.append(wire("电阻1∨", "", {{218, 110}, {560, 420}}));
    grabbedWireList = "半导线";
    grabbedWireIndex = 1;
    wireEndDragActive = 1;
    onWorkbenchLeftButtonUp(567, 431, 0);
    EXPECT_EQ(componentTable[ammeter].state, 1);
    EXPECT_DOUBLE_EQ(componentTable[ammeter].ratedCurrent, 0.6);
}

TEST_F(ReleaseTest, OtherDragsEndWithoutDrawing)
{
    struct Case {
        const char* what;
        int component, slider, point, moved;
        const char* listAfter;
    };
    // Reshape cases set grabbedPointIndex. Only a reshape that actually moved clears the wire
    // selection; component, slider, pan and unmoved reshape drags keep "导线" selected.
    for (const Case c : {Case{"component", 1, 0, 0, 0, "导线"}, Case{"slider", 0, 1, 0, 0, "导线"},
                         Case{"reshape moved", 0, 0, 3, 1, ""}, Case{"reshape not moved", 0, 0, 3, 0, "导线"},
                         Case{"pan", 0, 0, 0, 0, "导线"}}) {
        SCOPED_TRACE(c.what);
        resetEditState();
        canvasButtonDown = 1;
        componentDragActive = c.component;
        componentDragFirstMove = c.component;
        attachedWiresEndA.append(AttachedWire{1, "a∧", "b∨", {}});
        sliderDragActive = c.slider;
        grabbedWireList = "导线";
        grabbedWireIndex = 1;
        grabbedPointIndex = c.point;
        wireReshapeMoved = c.moved;
        reshapePoints.append({1, 1});
        calls.clear();

        onWorkbenchLeftButtonUp(0, 0, 0);

        EXPECT_TRUE(calls.empty());
        EXPECT_EQ(canvasButtonDown, 0);
        EXPECT_EQ(componentDragActive, 0);
        EXPECT_EQ(componentDragFirstMove, 0);
        EXPECT_EQ(sliderDragActive, 0);
        EXPECT_EQ(grabbedPointIndex, 0);
        EXPECT_EQ(wireReshapeMoved, 0);
        EXPECT_EQ(grabbedWireList, c.listAfter);
        // Only a component drag discards the attached-wire list built at its press.
        EXPECT_EQ(attachedWiresEndA.empty(), c.component == 1);
        if (c.point) {
            EXPECT_TRUE(reshapePoints.empty());
        }
    }
}

TEST(RemovePointsNear, BorderCountsAsInside)
{
    Table<WirePoint> pts{{100, 100}, {110, 90}, {111, 100}, {89, 111}, {90, 110}};
    // Input and output are the same table here. The nearness test is a square with its border
    // inside: (110, 90) and (90, 110) lie exactly 10 px off on both axes and are removed. (111,
    // 100) and (89, 111) are 11 px out on one axis and stay.
    removePointsNear(pts, 100, 100, 10, pts);
    EXPECT_EQ(pts, (Table<WirePoint>{{111, 100}, {89, 111}}));
}

}  // namespace
