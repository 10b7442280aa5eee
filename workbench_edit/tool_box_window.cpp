/*
 * Ties the window-free tool box model to a real window. bindToolBox creates the platform pictures
 * and pointers, installs control handlers that call the tool box and workbench handlers, and sets
 * mirrorToolBox as the model's observer. From then on, every notify from the model copies check
 * states, pointers, hint, colour label and pictures into the controls of the bound window. All
 * state lives in file-level statics, so one window is bound at a time and a later bind replaces
 * it.
 */
#include "workbench_edit/tool_box_window.h"

#include <string>

#include "platform/pictures.h"
#include "workbench_edit/double_click.h"
#include "workbench_edit/pointer_move.h"
#include "workbench_edit/press_dispatch.h"
#include "workbench_edit/release.h"
#include "workbench_edit/right_button.h"
#include "workbench_edit/tool_box.h"
#include "workbench_edit/tool_box_pictures.h"
#include "workbench_edit/wire_tool.h"
#include "workbench_view/workbench_pictures.h"

namespace {

platform::Window boundWindow;
// The hint write count last copied into the hint box; -1 until a window is bound.
int hintWritesShown = -1;

// Platform picture and pointer handles; 0 means not created yet.
struct Pictures {
    int colorBar = 0;
    int pageDown = 0;
    int pageUp = 0;
    int brushPointer = 0;
    int deletePointer = 0;
};
Pictures pictures;

// Brush and Delete map to the custom pointers made in bindToolBox; the other shapes are platform
// pointers.
int pointerOf(PointerShape shape)
{
    switch (shape) {
    case PointerShape::Default: return platform::PointerDefault;
    case PointerShape::Cross: return platform::PointerCross;
    case PointerShape::Brush: return pictures.brushPointer;
    case PointerShape::Delete: return pictures.deletePointer;
    }
    return platform::PointerDefault;
}

void mirrorToolBox()
{
    platform::Window w = boundWindow;
    // Without a live window, mirroring is skipped and the model keeps its state for the next bind.
    if (!w.exists())
        return;
    const ToolBoxControls& t = toolBox();
    for (const auto& [name, on] : t.checked)
        w.control(name).setChecked(on);
    w.control("显示画板").setPointer(pointerOf(t.canvasPointer));
    w.control("彩条框").setPointer(pointerOf(t.colorBarPointer));
    // The hint box is rewritten only for a new tool write, so text the redraw put there since then
    // stays until the tools write again.
    if (t.hintWrites != hintWritesShown) {
        w.control("提示编辑框").setText(t.hintBox);
        hintWritesShown = t.hintWrites;
    }
    w.control("导线色标签").setBackgroundColor(t.wireColorLabel);
    w.control("上下标签").setPicture(t.pageLabelUp ? pictures.pageUp : pictures.pageDown);
    // A slot whose picture is 0 is skipped and keeps what it showed.
    for (int slot = 1; slot <= 14; ++slot)
        if (const int picture = t.slotPictures[static_cast<std::size_t>(slot)])
            w.control(toolbox::SlotButtons[static_cast<std::size_t>(slot - 1)]).setPicture(picture);
}

void forwardMoves(std::string_view control)
{
    // Moving over such a control ends any press, drag or wire begun on the canvas.
    boundWindow.control(control).on().mouseMove = [](const platform::MouseEvent&) { abortWorkbenchActivity(); };
}

}  // namespace

void bindToolBox(platform::Window w)
{
    boundWindow = w;
    // Pictures and pointers are created on the first bind, while pictures.colorBar is still 0;
    // later binds reuse the handles.
    if (pictures.colorBar == 0) {
        pictures.colorBar = platform::addPicture(colorBarPicture());
        pictures.pageDown = loadEmbeddedPicture("page_down");
        pictures.pageUp = loadEmbeddedPicture("page_up");
        pictures.brushPointer = platform::makePointer(loadEmbeddedPicture("cursor_brush"), BrushHotSpotX,
                                                      BrushHotSpotY, PointerTransparentColor);
        pictures.deletePointer = platform::makePointer(loadEmbeddedPicture("cursor_delete"), DeleteHotSpotX,
                                                       DeleteHotSpotY, PointerTransparentColor);
    }
    w.control("彩条框").setPicture(pictures.colorBar);

    w.control(toolbox::SelectButton).on().click = onSelectToolClick;
    w.control(toolbox::DeleteButton).on().click = onDeleteToolClick;
    w.control(toolbox::WireButton).on().click = onWireToolClick;
    // Each lambda captures its own slot number, 1 to 14.
    for (int slot = 1; slot <= 14; ++slot)
        w.control(toolbox::SlotButtons[static_cast<std::size_t>(slot - 1)]).on().click = [slot] {
            onComponentSlotClick(slot);
        };
    w.control("上下标签").on().mouseDown = [](const platform::MouseEvent& e) {
        if (e.button == platform::LeftButton)
            onPageLabelLeftButtonDown();
    };
    w.control("导线色标签").on().mouseDown = [](const platform::MouseEvent& e) {
        if (e.button == platform::LeftButton)
            onWireColorLabelLeftButtonDown();
    };
    platform::Control bar = w.control("彩条框");
    bar.on().mouseDown = [](const platform::MouseEvent& e) {
        if (e.button == platform::LeftButton)
            onColorBarLeftButtonDown(e.x, e.y);
    };
    bar.on().mouseMove = [](const platform::MouseEvent&) { onColorBarMouseMove(); };
    // The workbench canvas's five handlers.
    platform::ControlEvents& canvas = w.control("显示画板").on();
    canvas.mouseDown = [](const platform::MouseEvent& e) {
        if (e.button == platform::LeftButton)
            onWorkbenchLeftButtonDown(e.x, e.y, e.keys);
        else if (e.button == platform::RightButton)
            onWorkbenchRightButtonDown(e.x, e.y, e.keys);
    };
    canvas.mouseUp = [](const platform::MouseEvent& e) {
        if (e.button == platform::LeftButton)
            onWorkbenchLeftButtonUp(e.x, e.y, e.keys);
        else if (e.button == platform::RightButton)
            onWorkbenchRightButtonUp(e.x, e.y, e.keys);
    };
    canvas.mouseMove = [](const platform::MouseEvent& e) { onWorkbenchMouseMove(e.x, e.y, e.keys); };
    // A double-click with any button but the right one goes to the workbench.
    canvas.doubleClick = [](const platform::MouseEvent& e) {
        if (e.button != platform::RightButton)
            onWorkbenchDoubleClick(e.x, e.y, e.keys);
    };

    // Moving over the window's own background also ends workbench activity, just as the listed
    // controls do.
    w.on().mouseMove = [](const platform::MouseEvent&) { abortWorkbenchActivity(); };
    for (std::string_view c : {"工具条1", "提示编辑框", "工具箱顶标签", "工具箱底标签", "元件箱顶标签", "元件箱底标签",
                               "单选框_选择", "单选框_删除", "单选框_导线", "单选框_电源", "单选框_开关", "单选框_电灯",
                               "单选框_电阻", "单选框_电阻箱", "单选框_变阻器", "单选框_电动机", "单选框_电流计",
                               "单选框_电流表", "单选框_电压表", "分组框1", "标签_设置", "名称标签", "类别标签",
                               "电压标签", "额流标签", "额压标签", "触点位标签", "标签_说明", "元件说明标签"})
        forwardMoves(c);
    // This label ends workbench activity on a right-button release only, not on pointer moves.
    w.control("电阻值标签").on().mouseUp = [](const platform::MouseEvent& e) {
        if (e.button == platform::RightButton)
            abortWorkbenchActivity();
    };

    // The rubber band of a wire being drawn, and where the bench stands on
    // the screen for the resistor-box and multimeter windows.
    wireDrawingCanvases() = [w] { return WireDrawingCanvases{w.canvas("后台画板"), w.canvas("显示画板")}; };
    workbenchScreenGeometry().canvasRect = [w] {
        platform::Control c = w.control("显示画板");
        // Example: window at (100, 50) and canvas at (10, 20), sized 400 x 300, gives the screen
        // rect (110, 70, 510, 370).
        const int left = w.left() + c.left(), top = w.top() + c.top();
        return ScreenRect{left, top, left + c.width(), top + c.height()};
    };
    workbenchScreenGeometry().mainWindowTop = [w] { return w.top(); };

    toolBoxObserver() = mirrorToolBox;
    // Starting from the current count keeps the hint the window already shows during this first
    // mirror; only later tool writes replace it.
    hintWritesShown = toolBox().hintWrites;  // the window keeps the hint it shows
    mirrorToolBox();
}
