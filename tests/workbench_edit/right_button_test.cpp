/*
 * Checks right-button handling on the bench. A press cancels a wire being drawn; with nothing in
 * progress, it returns any tool to the select tool. A right click on a resistor box, two-range
 * meter or multimeter opens its settings window at a computed place. Screen width, canvas
 * rectangle and main window top are given fixed values so window positions are exact numbers. The
 * canvas getter reads the member, so a test can move the canvas edges partway through.
 */
#include <gtest/gtest.h>

#include "edit_fixture.h"
#include "workbench_edit/press_dispatch.h"
#include "workbench_edit/right_button.h"

namespace {

class RightButtonTest : public EditFixture {
protected:
    void SetUp() override
    {
        EditFixture::SetUp();
        instrumentWindowShell().screenWidth = [] { return 1024; };
        workbenchScreenGeometry().canvasRect = [this] { return canvas; };
        workbenchScreenGeometry().mainWindowTop = [] { return 40; };
    }
    void TearDown() override
    {
        // Restores the default geometry so that getters capturing this fixture do not outlive it.
        workbenchScreenGeometry() = WorkbenchScreenGeometry{};
        EditFixture::TearDown();
    }
    static void rightClick(int x, int y)
    {
        onWorkbenchRightButtonDown(x, y, 0);
        onWorkbenchRightButtonUp(x, y, 0);
    }
    ScreenRect canvas{100, 100, 900, 700};
};

TEST_F(RightButtonTest, PressCancelsTheWireOrReturnsToTheSelectTool)
{
    place("电阻", 100, 100);
    onWireToolClick();
    onWorkbenchLeftButtonDown(101, 112, 0);
    ASSERT_EQ(wireInProgress, 1);
    calls.clear();
    // With a wire in progress, the press only cancels it and "导线" stays the tool; a later press
    // with nothing in progress changes the tool.
    onWorkbenchRightButtonDown(500, 500, 0);
    EXPECT_EQ(wireInProgress, 0);
    EXPECT_TRUE(wireInProgressPoints.empty());
    EXPECT_EQ(wireStartTerminal, "");
    EXPECT_EQ(currentTool, "导线");
    EXPECT_EQ(calls, std::vector<int>{0});

    // The choosers include a component slot and "导线染色" set by hand; each must give way to the
    // select tool.
    for (auto choose : {onWireToolClick, onDeleteToolClick, +[] { onComponentSlotClick(3); },
                        +[] { currentTool = "导线染色"; }}) {
        choose();
        onWorkbenchRightButtonDown(500, 500, 0);
        EXPECT_EQ(currentTool, "");
        EXPECT_TRUE(toolBox().isChecked(toolbox::SelectButton));
    }
}

TEST_F(RightButtonTest, ResistorBoxWindowStandsInTheCanvasCorner)
{
    const int box = place("电阻箱", 100, 100);
    const int lamp = place("电灯", 300, 300);
    place("电阻箱", 120, 120);  // overlapping: the first placed is handled
    onComponentSlotClick(1);
    rightClick(150, 150);
    EXPECT_EQ(currentTool, "");
    EXPECT_EQ(resistorBoxWindowOpen, 1);
    EXPECT_EQ(resistorBoxWindowComponent, componentTable[box].name);
    EXPECT_EQ(selectedComponent, box);
    const WindowFrame& f = instrumentWindowFrame(ResistorBoxWindow);
    EXPECT_EQ(f.title, componentTable[box].label + "设置面板");
    // The window's lower right corner sits on the canvas's lower right corner at (900, 700).
    EXPECT_EQ(f.left, 900 - f.width);
    EXPECT_EQ(f.top, 700 - f.height);

    // Shrinking the canvas below the window size would place it at -1, -1; the asserts show it
    // held at 0, 0.
    canvas.right = f.width - 1;
    canvas.bottom = f.height - 1;
    rightClick(150, 150);  // already open: drawn and focused again
    EXPECT_EQ(f.left, 0);
    EXPECT_EQ(f.top, 0);
    (void)lamp;
}

TEST_F(RightButtonTest, WireBeingDrawnOpensNothing)
{
    place("电阻", 500, 500);
    place("电阻箱", 100, 100);
    onWireToolClick();
    onWorkbenchLeftButtonDown(501, 512, 0);
    rightClick(150, 150);
    EXPECT_EQ(currentTool, "导线");
    EXPECT_EQ(resistorBoxWindowOpen, 0);
}

TEST_F(RightButtonTest, MetersAlternateBetweenTheTwoWindows)
{
    const int a = place("单流计", 0, 0);
    const int b = place("双流表", 200, 0);
    const int c = place("双压表", 400, 0);
    place("单流表", 600, 0);
    place("单压表", 800, 0);
    rightClick(650, 50);
    rightClick(850, 50);
    EXPECT_EQ(meterWindow1Open + meterWindow2Open, 0);  // single-range meters have no window

    rightClick(50, 50);
    EXPECT_EQ(meterWindow1Component, componentTable[a].name);
    // With screen width 1024 the middle is 512. A lone meter window sits at 512 - 233. With two
    // open, the one just asked for sits at 512 - 472 and the other at 512 + 6.
    EXPECT_EQ(instrumentWindowFrame(MeterWindow1).left, 512 - 233);
    rightClick(250, 50);
    EXPECT_EQ(meterWindow2Component, componentTable[b].name);
    EXPECT_EQ(instrumentWindowFrame(MeterWindow2).left, 512 - 472);
    EXPECT_EQ(instrumentWindowFrame(MeterWindow1).left, 512 + 6);

    rightClick(250, 50);  // window 2's meter again: it goes left
    EXPECT_EQ(lastMeterWindow, 2);
    EXPECT_EQ(instrumentWindowFrame(MeterWindow2).left, 512 - 472);
    rightClick(50, 50);  // window 1's meter: window 1 goes left
    EXPECT_EQ(instrumentWindowFrame(MeterWindow1).left, 512 - 472);
    EXPECT_EQ(instrumentWindowFrame(MeterWindow2).left, 512 + 6);

    rightClick(450, 50);  // a third meter replaces the one in window 2
    EXPECT_EQ(meterWindow2Component, componentTable[c].name);
    EXPECT_EQ(meterWindow1Component, componentTable[a].name);
    EXPECT_EQ(selectedComponent, c);
}

TEST_F(RightButtonTest, OnlyWindowOneOpenAskedAgainMovesToTheMiddleKeepingItsTop)
{
    const int a = place("单流计", 0, 0);
    rightClick(50, 50);
    instrumentWindowFrame(MeterWindow1).top = 77;
    instrumentWindowFrame(MeterWindow1).left = 5;
    rightClick(50, 50);
    // 279 is 512 - 233, the lone-window place; only the left edge moves.
    EXPECT_EQ(instrumentWindowFrame(MeterWindow1).left, 279);
    EXPECT_EQ(instrumentWindowFrame(MeterWindow1).top, 77);
    EXPECT_EQ(meterWindow2Open, 0);
    (void)a;
}

TEST_F(RightButtonTest, MultimeterWindowBesideTheCanvasAtTheMainWindowTop)
{
    const int m = place("多用表", 100, 100);
    rightClick(150, 150);
    EXPECT_EQ(multimeterWindowOpen, 1);
    const WindowFrame& f = instrumentWindowFrame(MultimeterWindow);
    EXPECT_EQ(f.title, componentTable[m].label + "设置面板");
    EXPECT_EQ(f.left, 900 - f.width);
    // The top comes from the main window top of 40, not from the canvas.
    EXPECT_EQ(f.top, 40);
}

}  // namespace
