/*
 * Drives the tool box handlers directly, with no window, and checks the state they leave in
 * currentTool, toolBox(), the wire colour and the edit flags. The fixture rebuilds the program
 * tables and edit state, gives the first fifteen kinds pictures 101 upward, and records redraw
 * upcalls and focus moves in its own vectors. The tests cover the tool buttons, the two-page
 * component slots, reset, the colour bar and its dye tool, and how abortWorkbenchActivity clears a
 * wire, drag or reshape in progress.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tables/kinds.h"
#include "app/tables/upcalls.h"
#include "app/tables/workbench_tables.h"
#include "platform/color.h"
#include "settings_panel/focus.h"
#include "workbench_edit/edit_state.h"
#include "workbench_edit/tool_box.h"
#include "workbench_edit/tool_box_pictures.h"

namespace {

using namespace toolbox;

class ToolBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetProgramTables();
        resetEditState();
        // There are fifteen kinds but fourteen slots. Kind i gets picture 101 + i, so slot s shows
        // picture 100 + s on the first page and 101 + s after the page turns.
        for (int i = 0; i < 15; ++i) {
            kindNames.append(std::string(AllKinds[static_cast<std::size_t>(i)]));
            kindButtonPictures.append(101 + i);
        }
        // Each redraw request and each focus move is kept, so tests can check how many happened
        // and with what argument.
        upcalls().redrawWorkbench = [this](int a) { redraws.push_back(a); };
        focusMover() = [this](std::string_view c) { focusMoves.emplace_back(c); };
        // resetToolBox itself moves focus to the back canvas. The list is cleared afterwards so a
        // test sees only the moves its own calls cause.
        resetToolBox();
        focusMoves.clear();
    }
    void TearDown() override
    {
        // The upcall and the focus mover capture this fixture, so they are emptied before it is
        // destroyed.
        upcalls() = Upcalls{};
        focusMover() = nullptr;
        resetProgramTables();
        resetEditState();
    }

    // The buttons that are on.
    static std::vector<std::string> buttonsOn()
    {
        std::vector<std::string> on;
        for (const auto& [name, checked] : toolBox().checked)
            if (checked)
                on.push_back(name);
        return on;
    }

    std::vector<int> redraws;
    std::vector<std::string> focusMoves;
};

// One tool handler, with the tool text, pointer shapes, hint and single checked button it must
// leave.
struct ToolCase {
    const char* what;
    void (*handler)();
    const char* tool;
    PointerShape canvas, colorBar;
    const std::string* hint;  // nullptr: hintText
    const char* buttonOn;
};

TEST_F(ToolBoxTest, EachToolSetsItsTextPointersHintAndButtons)
{
    const ToolCase cases[] = {
        {"select", onSelectToolClick, "", PointerShape::Default, PointerShape::Brush, &SelectingHint, "单选框_选择"},
        {"delete", onDeleteToolClick, "删除元件及导线", PointerShape::Delete, PointerShape::Brush, &DeletingHint,
         "单选框_删除"},
        {"wire", onWireToolClick, "导线", PointerShape::Cross, PointerShape::Cross, &WiringHint, "单选框_导线"},
        {"wire colour label", onWireColorLabelLeftButtonDown, "导线", PointerShape::Cross, PointerShape::Cross,
         &WiringHint, "单选框_导线"},
        {"switch to select", switchToSelectTool, "", PointerShape::Default, PointerShape::Brush, nullptr,
         "单选框_选择"},
    };
    // A distinctive hint text lets the last case prove that switchToSelectTool shows hintText in
    // the hint box rather than the selecting hint.
    hintText = " 错误：电源正负极短接！";
    for (const ToolCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Slot 4 chooses the lamp, so every handler must really change the tool, the pointers and
        // the buttons.
        onComponentSlotClick(4);  // start from a placing tool each time
        c.handler();
        EXPECT_EQ(currentTool, c.tool);
        EXPECT_EQ(toolBox().canvasPointer, c.canvas);
        EXPECT_EQ(toolBox().colorBarPointer, c.colorBar);
        EXPECT_EQ(toolBox().hintBox, c.hint ? *c.hint : hintText);
        EXPECT_EQ(buttonsOn(), std::vector<std::string>{c.buttonOn});
    }
}

TEST_F(ToolBoxTest, SlotsFollowThePageAndShowThePlacingHint)
{
    // Starting from the wire tool shows that a slot click sets the colour bar pointer back to the
    // brush.
    onWireToolClick();
    onComponentSlotClick(1);
    EXPECT_EQ(currentTool, "电源");
    EXPECT_EQ(toolBox().hintBox, PlacingHint);
    EXPECT_EQ(toolBox().canvasPointer, PointerShape::Cross);
    EXPECT_EQ(toolBox().colorBarPointer, PointerShape::Brush);
    EXPECT_EQ(buttonsOn(), std::vector<std::string>{"单选框_电源"});
    onComponentSlotClick(14);
    EXPECT_EQ(currentTool, "二极管");

    // Page offset 1 shifts every slot one kind along: slot 1 becomes 开关 and slot 14 becomes the
    // fifteenth kind, 接线柱.
    onPageLabelLeftButtonDown();
    EXPECT_EQ(kindPageOffset, 1);
    EXPECT_TRUE(toolBox().pageLabelUp);
    EXPECT_EQ(currentTool, "");  // turning the page makes the select tool current
    EXPECT_EQ(buttonsOn(), std::vector<std::string>{"单选框_选择"});
    for (int slot = 1; slot <= 14; ++slot)
        EXPECT_EQ(toolBox().slotPictures[static_cast<std::size_t>(slot)], 101 + slot) << slot;
    onComponentSlotClick(1);
    EXPECT_EQ(currentTool, "开关");
    onComponentSlotClick(14);
    EXPECT_EQ(currentTool, "接线柱");

    onPageLabelLeftButtonDown();
    EXPECT_EQ(kindPageOffset, 0);
    EXPECT_FALSE(toolBox().pageLabelUp);
    EXPECT_EQ(toolBox().slotPictures[1], 101);
    EXPECT_EQ(toolBox().slotPictures[14], 114);
    onComponentSlotClick(14);
    EXPECT_EQ(currentTool, "二极管");
}

// Reset undoes both the page turn and the delete tool. It ends with the first slot's kind chosen
// and exactly one focus move.
TEST_F(ToolBoxTest, ResetReturnsToTheFirstPageWithTheSourceChosen)
{
    onPageLabelLeftButtonDown();
    onDeleteToolClick();
    resetToolBox();
    EXPECT_EQ(kindPageOffset, 0);
    EXPECT_FALSE(toolBox().pageLabelUp);
    EXPECT_EQ(toolBox().slotPictures[1], 101);
    EXPECT_EQ(currentTool, "电源");
    EXPECT_EQ(buttonsOn(), std::vector<std::string>{"单选框_电源"});
    EXPECT_EQ(toolBox().canvasPointer, PointerShape::Cross);
    EXPECT_EQ(toolBox().hintBox, ResetHint);
    EXPECT_EQ(focusMoves, std::vector<std::string>{"后台画板"});
}

// The bar is 130 by 24. colorBarColorAt reads the picture's pixel and clamps coordinates outside
// it to the nearest edge, so (-5, 100) reads (0, 23).
TEST_F(ToolBoxTest, ColourBarGivesThePicturesColourUnderThePointer)
{
    const platform::Image& bar = colorBarPicture();
    ASSERT_EQ(bar.width, 130);
    ASSERT_EQ(bar.height, 24);
    EXPECT_EQ(colorBarColorAt(2, 5), platform::Black);
    EXPECT_EQ(colorBarColorAt(127, 5), platform::White);
    EXPECT_EQ(colorBarColorAt(8, 3), platform::rgb(255, 0, 0));
    EXPECT_EQ(colorBarColorAt(60, 20), bar.at(60, 20));
    EXPECT_EQ(colorBarColorAt(-5, 100), bar.at(0, 23));  // clamped into the picture

    // With the lamp tool and empty wire tables, the click only sets the colour. The wire colour
    // label takes the same colour.
    onComponentSlotClick(4);
    onColorBarLeftButtonDown(60, 20);
    EXPECT_EQ(currentWireColor, bar.at(60, 20));
    EXPECT_EQ(toolBox().wireColorLabel, currentWireColor);
    EXPECT_EQ(currentTool, "电灯");  // no wire to dye: the tool stays
    EXPECT_EQ(focusMoves, std::vector<std::string>{"后台画板"});
}

TEST_F(ToolBoxTest, ColourBarTakesTheDyeToolOnlyWithAWireAndWithoutTheWireTool)
{
    // One free wire is enough to make dyeing possible.
    freeWireTable.append(WireRecord{"", "电阻1∧", {{1, 1}}, 0});

    // While the wire tool is on, a click only changes the colour used for the next wire.
    onWireToolClick();
    onColorBarLeftButtonDown(40, 3);
    EXPECT_EQ(currentTool, "导线");
    EXPECT_EQ(currentWireColor, colorBarColorAt(40, 3));

    // From the select tool, a click switches to 导线染色 with the brush pointer and unchecks every
    // radio button.
    onSelectToolClick();
    onColorBarLeftButtonDown(90, 3);
    EXPECT_EQ(currentTool, "导线染色");
    EXPECT_EQ(toolBox().canvasPointer, PointerShape::Brush);
    EXPECT_TRUE(buttonsOn().empty());
    EXPECT_EQ(toolBox().hintBox, SelectingHint);  // the hint box is left alone
}

// The hover hint names the wire colour when the wire tool is on, and the brush when the delete
// tool is on.
TEST_F(ToolBoxTest, HoveringTheColourBarExplainsItByTheWireButton)
{
    onWireToolClick();
    onColorBarMouseMove();
    EXPECT_EQ(toolBox().hintBox, ColorBarWireHint);
    onDeleteToolClick();
    onColorBarMouseMove();
    EXPECT_EQ(toolBox().hintBox, ColorBarBrushHint);
}

TEST_F(ToolBoxTest, AbortDropsTheWireInProgressAndRefreshesTheWiring)
{
    // A dual-range ammeter in state 1 with no wire. The wiring refresh after an abort puts its
    // state back to 0, which shows that the refresh ran.
    ComponentRecord meter;
    meter.name = "电流表1";
    meter.kind = "双流表";
    meter.state = 1;
    meter.ratedCurrent = 0.6;
    componentTable.append(meter);
    // A wire is being drawn and several drag flags are set. The abort clears all of them except
    // sliderDragActive and componentDragFirstMove, and it asks for exactly one redraw, with
    // argument 0.
    wireInProgress = 1;
    wireStartTerminal = "电流表1∧";
    wireInProgressPoints = {{1, 2}, {3, 4}};
    canvasButtonDown = 1;
    grabbedProbe = 2;
    componentDragActive = 1;
    wireEndDragActive = 1;
    sliderDragActive = 1;
    componentDragFirstMove = 1;

    abortWorkbenchActivity();

    EXPECT_EQ(wireInProgress, 0);
    EXPECT_EQ(wireStartTerminal, "");
    EXPECT_TRUE(wireInProgressPoints.empty());
    EXPECT_EQ(componentTable[1].state, 0);  // the refresh reset the unwired meter
    EXPECT_EQ(redraws, std::vector<int>{0});
    EXPECT_EQ(canvasButtonDown, 0);
    EXPECT_EQ(grabbedProbe, 0);
    EXPECT_EQ(componentDragActive, 0);
    EXPECT_EQ(wireEndDragActive, 0);
    EXPECT_EQ(sliderDragActive, 1);
    EXPECT_EQ(componentDragFirstMove, 1);

    redraws.clear();
    abortWorkbenchActivity();  // nothing in progress: no redraw
    EXPECT_TRUE(redraws.empty());
}

TEST_F(ToolBoxTest, AbortLetsAMovedReshapeGoButKeepsAWireOnlyPressed)
{
    // Both passes clear the grabbed point, the reshape points and the moved flag. Only a reshape
    // that moved also drops the wire selection.
    for (int moved : {0, 1}) {
        SCOPED_TRACE(moved);
        grabbedWireList = "导线";
        grabbedWireIndex = 2;
        grabbedPointIndex = 3;
        reshapePoints = {{1, 1}, {2, 2}};
        wireReshapeMoved = moved;
        abortWorkbenchActivity();
        EXPECT_EQ(grabbedPointIndex, 0);
        EXPECT_TRUE(reshapePoints.empty());
        EXPECT_EQ(wireReshapeMoved, 0);
        EXPECT_EQ(grabbedWireList, moved ? "" : "导线");
        EXPECT_EQ(grabbedWireIndex, moved ? 0 : 2);
    }
}

}  // namespace

namespace {

// Both pointer pictures are 32 by 32 with corners in the transparent colour, and the two page
// triangles differ.
TEST(ToolBoxPictures, EmbeddedPicturesHaveTheirSizesAndSeeThroughCorners)
{
    EXPECT_EQ(pageDownTrianglePicture().width, 12);
    EXPECT_EQ(pageUpTrianglePicture().height, 12);
    EXPECT_NE(pageDownTrianglePicture(), pageUpTrianglePicture());
    for (const platform::Image* pointer : {&brushPointerPicture(), &deletePointerPicture()}) {
        ASSERT_EQ(pointer->width, 32);
        ASSERT_EQ(pointer->height, 32);
        EXPECT_EQ(pointer->at(0, 0), PointerTransparentColor);
        EXPECT_EQ(pointer->at(31, 31), PointerTransparentColor);
    }
}

}  // namespace
