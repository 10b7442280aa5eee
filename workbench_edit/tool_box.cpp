/*
 * Carries out the tool box, component box and colour bar actions on one model, toolBox(), and on
 * shared editor globals such as currentTool, kindPageOffset and currentWireColor. Each handler
 * sets the radio-style check states, then the tool, pointers and hint, and ends with notify, so
 * the installed observer copies the model into the window. An empty currentTool means the select
 * tool; other values are the delete, wire or dye tool names or a component kind.
 */
#include "workbench_edit/tool_box.h"

#include <algorithm>

#include "app/tables/upcalls.h"
#include "app/tables/workbench_tables.h"
#include "settings_panel/focus.h"
#include "settings_panel/settings_panel.h"
#include "workbench_edit/edit_state.h"
#include "workbench_edit/tool_box_pictures.h"

namespace toolbox {
const std::string PlacingHint =
    " 放置元件： 如果该元件按钮未按下，则先单击此元件按钮， 如果该元件按钮已按下，在实验区点击即可在点击处放置此元件。\r\n"
    " 停止放置： 右击实验区可停止放置，并切换到选择工具。 移动元件： 将实验区某元件直接拖放到目标处。";
const std::string WiringHint =
    " 连接导线：  点击导线工具，在一接线柱上点击，移动鼠标到另一接线柱再次点击即完成导线连接。在连线途中单击空白区可生成游离导线。\r\n"
    " 取消连接：  在连线途中右击鼠标可取消连线，在非连线时右击鼠标可切换到选择工具。 移动导线：  用选择工具单击导线易分辨处，再拖动导线任意部位到目标处放开鼠标即可。";
const std::string DeletingHint =
    " 删除工具用法：  点击工具箱中的删除工具，在某元件上点击，可删除此元件及与之相连的导线。在导线上点击则只删除该导线。\r\n"
    " 取消删除工具：  在实验区空白处右击鼠标可切换到选择工具。";
const std::string SelectingHint =
    " 选择工具用途：  用于在实验区选择元件、操作元件、移动元件或导线等。元件操作见元件说明。\r\n"
    " 快速切换到选择工具：  在实验区空白处右击鼠标可切换到选择工具并同时终止放置元件、连导线、删除等状态。";
const std::string ColorBarWireHint =
    " 画彩色导线：  在画线状态下点击右下角彩条可画相应色彩导线。在非画线状态下点击彩条再点击现有导线可修改导线颜色。";
const std::string ColorBarBrushHint =
    " 颜料刷子用法：  非画线状态下用刷子尖点击彩条取色，再用颜料刷子点击现有的导线可更改导线的色彩。\r\n"
    " 取消颜料刷子：  在空白区右击鼠标可切换到选择工具。";
const std::string ResetHint =
    " 放置元件： 如果该元件按钮未按下，则先单击此元件按钮， 如果该元件按钮已按下，在实验区点击即可在点击处放置此元件。\r\n"
    " 停止放置： 右击实验区可停止放置，并切换到选择工具。";
}  // namespace toolbox

namespace {

using namespace toolbox;

// Does nothing until an observer is installed, so the handlers also run with no window bound.
void notify()
{
    if (toolBoxObserver())
        toolBoxObserver()();
}

// Turns one button on and every other tool and slot button off (or all off
// for an empty name), as the radio group does.
void checkOnly(std::string_view button)
{
    ToolBoxControls& t = toolBox();
    for (std::string_view b : {SelectButton, DeleteButton, WireButton})
        t.checked[std::string(b)] = b == button;
    // An empty name turns all seventeen buttons off, which is what the colour bar does when it
    // starts the dye tool.
    for (std::string_view b : SlotButtons)
        t.checked[std::string(b)] = b == button;
}

void setTool(std::string_view tool, PointerShape canvas, PointerShape colorBar, const std::string& hint)
{
    ToolBoxControls& t = toolBox();
    currentTool = std::string(tool);
    t.canvasPointer = canvas;
    t.colorBarPointer = colorBar;
    t.hintBox = hint;
    // Raising the count is what makes the observer rewrite the hint box; changing hintBox alone
    // does not reach the window.
    ++t.hintWrites;
}

void showSlotPictures()
{
    ToolBoxControls& t = toolBox();
    for (int tag = 1; tag <= 14; ++tag) {
        // kindPageOffset is 0 or 1, so the second page shifts every slot one entry on, and slot 14
        // shows entry 15. An entry with no picture stores 0, which the window mirror skips, so
        // that button keeps its old picture.
        const int entry = tag + kindPageOffset;
        t.slotPictures[static_cast<std::size_t>(tag)] = kindButtonPictures.valid(entry) ? kindButtonPictures[entry] : 0;
    }
}

}  // namespace

bool ToolBoxControls::isChecked(std::string_view button) const
{
    auto it = checked.find(button);
    return it != checked.end() && it->second;
}

ToolBoxControls& toolBox()
{
    static ToolBoxControls controls;
    return controls;
}

std::function<void()>& toolBoxObserver()
{
    static std::function<void()> observer;
    return observer;
}

void onSelectToolClick()
{
    checkOnly(SelectButton);
    // The empty tool name stands for the select tool.
    setTool("", PointerShape::Default, PointerShape::Brush, SelectingHint);
    notify();
}

void onDeleteToolClick()
{
    checkOnly(DeleteButton);
    setTool(DeleteTool, PointerShape::Delete, PointerShape::Brush, DeletingHint);
    notify();
}

void onWireToolClick()
{
    checkOnly(WireButton);
    setTool(WireTool, PointerShape::Cross, PointerShape::Cross, WiringHint);
    notify();
}

void onWireColorLabelLeftButtonDown() { onWireToolClick(); }

void switchToSelectTool()
{
    checkOnly(SelectButton);
    // Unlike the button handler, this writes hintText into the hint box rather than SelectingHint.
    setTool("", PointerShape::Default, PointerShape::Brush, hintText);
    notify();
}

void showPlacementHint()
{
    ToolBoxControls& t = toolBox();
    t.hintBox = PlacingHint;
    ++t.hintWrites;
    t.colorBarPointer = PointerShape::Brush;
    t.canvasPointer = PointerShape::Cross;
    notify();
}

void onComponentSlotClick(int slot)
{
    // A slot outside 1 to 14 is ignored completely: no button, tool or hint changes.
    if (slot < 1 || slot > 14)
        return;
    checkOnly(SlotButtons[static_cast<std::size_t>(slot - 1)]);
    const int entry = slot + kindPageOffset;
    // An entry outside kindNames leaves currentTool as it was, while the slot button still turns
    // on.
    if (kindNames.valid(entry))
        currentTool = kindNames[entry];
    showPlacementHint();
}

void onPageLabelLeftButtonDown()
{
    switchToSelectTool();
    // The select tool is chosen first, so paging also ends placing. The offset then toggles
    // between the two pages.
    kindPageOffset = kindPageOffset == 0 ? 1 : 0;
    toolBox().pageLabelUp = kindPageOffset == 1;
    showSlotPictures();
    notify();
}

void onColorBarLeftButtonDown(int x, int y)
{
    ToolBoxControls& t = toolBox();
    currentWireColor = colorBarColorAt(x, y);
    t.wireColorLabel = currentWireColor;
    // The dye tool starts only while the wire tool is off and at least one wire exists. Otherwise
    // the click just sets the colour for the next wire drawn.
    if (!t.isChecked(WireButton) && (!wireTable.empty() || !freeWireTable.empty())) {
        currentTool = std::string(DyeTool);
        t.canvasPointer = PointerShape::Brush;
        checkOnly("");
    }
    notify();
    // Focus moves to the back canvas whether or not the dye tool started.
    moveFocusTo("后台画板");
}

void onColorBarMouseMove()
{
    ToolBoxControls& t = toolBox();
    t.hintBox = t.isChecked(WireButton) ? ColorBarWireHint : ColorBarBrushHint;
    ++t.hintWrites;
    notify();
}

void abortWorkbenchActivity()
{
    canvasButtonDown = 0;
    grabbedProbe = 0;
    // Only an unfinished wire needs the connection state refreshed and a redraw; the other flags
    // are cleared without either.
    if (wireInProgress == 1) {
        wireInProgress = 0;
        wireStartTerminal.clear();
        wireInProgressPoints.clear();
        refreshConnectionState();
        redrawWorkbench(0);
    }
    componentDragActive = 0;
    wireEndDragActive = 0;
    if (grabbedPointIndex > 0) {
        // A reshape that moved the wire also drops the wire selection; a press that never moved
        // keeps the wire selected.
        if (wireReshapeMoved == 1) {
            wireReshapeMoved = 0;
            grabbedWireList.clear();
            grabbedWireIndex = 0;
        }
        grabbedPointIndex = 0;
        reshapePoints.clear();
    }
}

void resetToolBox()
{
    kindPageOffset = 0;
    ToolBoxControls& t = toolBox();
    t.pageLabelUp = false;
    showSlotPictures();
    checkOnly(SlotButtons[0]);
    // The colour bar keeps whatever pointer it already had.
    setTool("电源", PointerShape::Cross, t.colorBarPointer, ResetHint);
    t.wireColorLabel = currentWireColor;
    notify();
    moveFocusTo("后台画板");
}

Color colorBarColorAt(int x, int y)
{
    const platform::Image& bar = colorBarPicture();
    // Clamping lets points off the bar pick its edge colours: x = -5 reads column 0 and x = 200
    // reads column 129.
    x = std::clamp(x, 0, bar.width - 1);
    y = std::clamp(y, 0, bar.height - 1);
    return bar.at(x, y);
}
