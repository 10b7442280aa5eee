/*
 * Tests the workbench's wire tool through its press and move handlers. A first press on a terminal
 * starts a wire, and each pointer move adds a point and draws one rubber-band segment. A second
 * press then stores a wire between two terminals, stores a free wire with one open end, or ends
 * the drawing without storing anything. The fixture places a resistor and a lamp, picks the wire
 * tool, and then clears experimentModified and calls, so each test sees only what its own presses
 * cause.
 */
#include <gtest/gtest.h>

#include "edit_fixture.h"
#include "platform/canvas.h"
#include "settings_panel/panel_controls.h"
#include "workbench_edit/pointer_move.h"
#include "workbench_edit/press_dispatch.h"
#include "workbench_edit/right_button.h"
#include "workbench_edit/wire_tool.h"

namespace {

class WireToolTest : public EditFixture {
protected:
    void SetUp() override
    {
        EditFixture::SetUp();
        // place returns the component's index; the first resistor is named 电阻1, and the terminal
        // names in the expectations depend on that.
        resistor = place("电阻", 100, 100);  // "∧" centre (101, 112), "∨" centre (218, 110)
        lamp = place("电灯", 100, 300);      // "∧" centre (122, 396), "∨" centre (228, 396)
        // The tool is picked before the flags are cleared, so picking it leaves nothing in
        // experimentModified or calls.
        onWireToolClick();
        experimentModified = 0;
        calls.clear();
    }
    static void press(int x, int y) { onWorkbenchLeftButtonDown(x, y, 0); }

    int resistor = 0;
    int lamp = 0;
};

TEST_F(WireToolTest, StartMovesAndFinishStoreTheResampledPathAndAnalyse)
{
    // The point list starts with the terminal centre and then the pressed point, so the stored
    // wire begins exactly on the post.
    press(105, 115);  // inside the resistor's "∧" box
    EXPECT_EQ(wireInProgress, 1);
    EXPECT_EQ(wireStartTerminal, "电阻1∧");
    EXPECT_EQ(wireInProgressPoints, (Table<WirePoint>{{101, 112}, {105, 115}}));
    EXPECT_EQ(selectedComponent, resistor);
    EXPECT_TRUE(calls.empty());

    // One move adds one point, so two points become three.
    onWorkbenchMouseMove(120, 115, 0);
    EXPECT_EQ(wireInProgressPoints.size(), 3);
    // The colour set between start and finish is the one stored with the wire.
    currentWireColor = 0x0000FF;
    press(220, 112);  // the resistor's "∨"

    EXPECT_EQ(wireInProgress, 0);
    ASSERT_EQ(wireTable.size(), 1);
    const WireRecord& w = wireTable[1];
    EXPECT_EQ(w.endA, "电阻1∧");
    EXPECT_EQ(w.endB, "电阻1∨");
    EXPECT_EQ(w.color, 0x0000FF);
    // (105, 115) is 5 pixels from the centre and kept; (120, 115) lies 15
    // away and is cut into 5-pixel steps; the end centre comes last.
    EXPECT_EQ(w.points, (Table<WirePoint>{{101, 112}, {105, 115}, {110, 115}, {115, 115}, {120, 115}, {218, 110}}));
    EXPECT_TRUE(wireInProgressPoints.empty());
    EXPECT_EQ(experimentModified, 1);
    EXPECT_EQ(calls, std::vector<int>{1});
}

// One second-press case: where the press lands, the wire and free-wire counts expected afterwards,
// and the calls expected.
struct SecondPress {
    const char* what;
    int x, y;
    int wires, freeWires;
    std::vector<int> calls;
};

TEST_F(WireToolTest, SecondPressOutcomes)
{
    // Each case starts from one stored wire 电阻1∨–电灯1∧ and a wire begun at the lamp's ∧ centre
    // (122, 396). A press off any terminal 49 px away on both axes is dropped, while one 50 px
    // away on either axis makes a free wire, even over a component body.
    const SecondPress cases[] = {
        {"the start terminal itself: refused", 130, 400, 1, 0, {0}},
        {"a terminal already joined, other order: refused", 218, 110, 1, 0, {0}},
        {"49 px right and down of the start centre: dropped", 171, 445, 1, 0, {0}},
        {"50 px right of the start centre, on the resistor body: free wire", 172, 396, 1, 1, {}},
        {"50 px down, off every terminal: free wire", 122, 446, 1, 1, {}},
        {"another terminal: stored", 101, 112, 2, 0, {1}},
    };
    for (const SecondPress& c : cases) {
        SCOPED_TRACE(c.what);
        wireTable.clear();
        freeWireTable.clear();
        // The existing wire makes the "already joined" case possible and is why every wire count
        // starts at 1.
        wireTable.append(wire("电阻1∨", "电灯1∧", {{218, 110}, {122, 396}}));
        // The hint is set beforehand so the free-wire case can check that it is copied into the
        // tool box.
        hintText = " 提示：电路畅通。";
        toolBox().hintBox = "tool text";
        press(122, 396);  // start on the lamp's "∧"
        ASSERT_EQ(wireInProgress, 1);
        calls.clear();
        experimentModified = 0;

        press(c.x, c.y);

        EXPECT_EQ(wireInProgress, 0);
        EXPECT_EQ(wireTable.size(), c.wires);
        EXPECT_EQ(freeWireTable.size(), c.freeWires);
        EXPECT_EQ(calls, c.calls);
        // The flag goes to 1 only when a press stored something beyond the one existing wire.
        EXPECT_EQ(experimentModified, c.wires + c.freeWires > 1 ? 1 : 0);
        if (c.freeWires == 1) {
            EXPECT_EQ(freeWireTable[1], wire("电灯1∧", "", {{122, 396}, {c.x, c.y}}));
            EXPECT_EQ(toolBox().hintBox, hintText);
        }
        if (c.wires == 2) {
            EXPECT_EQ(wireTable[2].endB, "电阻1∧");
        }
        // A refused press also forgets the start terminal.
        if (c.calls == std::vector<int>{0}) {
            EXPECT_TRUE(wireStartTerminal.empty());
        }
    }
}

TEST_F(WireToolTest, FreeWireBetweenTheTerminalsDoesNotCountAsAConnection)
{
    // A free wire that leaves the resistor's ∧ does not pair that terminal with anything, so the
    // first terminal-to-terminal wire below is still stored.
    freeWireTable.append(wire("电阻1∧", "", {{101, 112}, {300, 112}}));
    press(101, 112);
    press(228, 396);
    ASSERT_EQ(wireTable.size(), 1);
    press(228, 396);
    press(101, 112);  // the same pair the other way round
    EXPECT_EQ(wireTable.size(), 1);
}

TEST_F(WireToolTest, DualRangePostsSetTheRangeOrRefuseTheOtherPost)
{
    const int volt = place("双压表", 500, 300);  // posts 0, 1, 2 centred at (538|567|597, 431)
    const int amp = place("双流表", 800, 300);   // (838|867|897, 431)
    calls.clear();

    // Pressing post 1 of an unwired dual voltmeter picks its range (state 1, 3.0 V), starts the
    // wire under the "∧" name, and disables the category field.
    press(567, 431);  // post 1 of the unwired voltmeter
    EXPECT_EQ(componentTable[volt].state, 1);
    EXPECT_DOUBLE_EQ(componentTable[volt].ratedVoltage, 3.0);
    EXPECT_EQ(wireStartTerminal, "理想电压表1∧");
    EXPECT_FALSE(settingsPanel().at(panel::CategoryField).enabled);
    onWorkbenchRightButtonDown(0, 0, 0);

    // The ammeter's low post is wired: its high post refuses a start and a finish.
    wireTable.append(wire("电阻1∨", "理想电流表1∧", {{218, 110}, {867, 431}}));
    // State 1 with 0.6 A matches the wired low post at (867, 431). The high post at 897 then
    // refuses: the range stays, the meter is selected, and calls is {0}.
    componentTable[amp].state = 1;
    componentTable[amp].ratedCurrent = 0.6;
    calls.clear();
    press(897, 431);
    EXPECT_EQ(wireInProgress, 0);
    EXPECT_EQ(componentTable[amp].state, 1);
    EXPECT_DOUBLE_EQ(componentTable[amp].ratedCurrent, 0.6);
    EXPECT_EQ(selectedComponent, amp);
    EXPECT_EQ(calls, std::vector<int>{0});

    press(122, 396);
    press(897, 431);
    EXPECT_EQ(wireInProgress, 0);
    EXPECT_EQ(wireTable.size(), 1);
    press(122, 396);
    // Post 0, named "∨", is not blocked by the range and is accepted as the finish.
    press(838, 431);  // the "∨" post is free to take
    ASSERT_EQ(wireTable.size(), 2);
    EXPECT_EQ(wireTable[2].endB, "理想电流表1∨");
}

TEST_F(WireToolTest, PressOnAProbeTipCancelsShowsTheMessageAndSelects)
{
    const int meter = place("多用表", 600, 50);  // tips at (599, 398) and (677, 398)
    for (bool drawing : {true, false}) {
        SCOPED_TRACE(drawing);
        // The tool is picked again on each pass because a tip press empties currentTool.
        onWireToolClick();
        desktop.messages.clear();
        if (drawing)
            press(122, 396);
        // 20 px off the tip on both axes still counts as the tip; the 21 px press below does not.
        press(677 + 20, 398 - 20);
        EXPECT_EQ(wireInProgress, 0);
        EXPECT_TRUE(wireTable.empty() && freeWireTable.empty());
        EXPECT_EQ(currentTool, "");
        EXPECT_EQ(selectedComponent, meter);
        ASSERT_EQ(desktop.messages.size(), 1u);
        EXPECT_EQ(desktop.messages[0].text, "程序只允许用表笔去接触导线端头，不支持用导线去连接表笔。");
        EXPECT_EQ(desktop.messages[0].caption, "提示");
    }
    onWireToolClick();
    press(599 - 21, 398);  // 21 px off: an ordinary empty press
    EXPECT_EQ(desktop.messages.size(), 1u);
}

// With no components, a press changes nothing, not even canvasButtonDown.
TEST_F(WireToolTest, EmptyWorkbenchIgnoresThePress)
{
    componentTable.clear();
    press(101, 112);
    EXPECT_EQ(wireInProgress, 0);
    EXPECT_EQ(canvasButtonDown, 0);
    EXPECT_TRUE(calls.empty());
}

TEST_F(WireToolTest, RubberBandGrowsOneSegmentPerMoveOnTheBackCanvas)
{
    platform::Canvas back(400, 300), display(400, 300);
    back.setBackgroundColor(platform::White);
    back.clear();
    // The hook hands the tool a back canvas and a display canvas that the test can read; it is
    // reset at the end so no later test draws into these local canvases.
    wireDrawingCanvases() = [&] { return WireDrawingCanvases{&back, &display}; };
    currentWireColor = platform::rgb(255, 0, 0);
    press(105, 115);
    const std::vector<WirePoint> moves = {{140, 115}, {140, 160}, {200, 160}};
    for (std::size_t k = 0; k < moves.size(); ++k) {
        onWorkbenchMouseMove(moves[k].x, moves[k].y, 0);
        // Start plus pressed point make two, so after move k there are k + 3 points.
        EXPECT_EQ(wireInProgressPoints.size(), static_cast<int>(k) + 3);
        EXPECT_EQ(wireInProgressPoints.last(), moves[k]);
        // pressX and pressY follow the pointer, which is why each segment starts where the last
        // one ended.
        EXPECT_EQ(pressX, moves[k].x);
        EXPECT_EQ(pressY, moves[k].y);
    }
    EXPECT_TRUE(calls.empty());  // no redraw while drawing
    // Each segment starts where the last one ended and shows on the display.
    EXPECT_EQ(back.pixel(120, 115), currentWireColor);
    EXPECT_EQ(back.pixel(140, 140), currentWireColor);
    EXPECT_EQ(display.pixel(170, 160), currentWireColor);
    EXPECT_EQ(display.pixel(170, 140), platform::White);
    wireDrawingCanvases() = nullptr;
}

}  // namespace
