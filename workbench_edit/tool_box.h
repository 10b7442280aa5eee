#pragma once
// The tool box (select, delete and wire tools), the component box with its
// page label, the wire-colour label and the colour bar: what each control
// does to `currentTool`, to the pointers of the workbench canvas and the
// colour bar, and to the hint box. The controls' state is kept here; the main
// window mirrors it through the observer, so the logic runs without windows.
#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "app/tables/records.h"

enum class PointerShape { Default, Cross, Brush, Delete };

namespace toolbox {
inline constexpr std::string_view SelectButton = "单选框_选择";
inline constexpr std::string_view DeleteButton = "单选框_删除";
inline constexpr std::string_view WireButton = "单选框_导线";
// The fourteen component-box buttons, slots 1 to 14 (tags "1" to "14").
inline constexpr std::array<std::string_view, 14> SlotButtons = {
    "单选框_电源", "单选框_开关", "单选框_双掷", "单选框_电灯", "单选框_电铃", "单选框_电阻", "单选框_电阻箱",
    "单选框_变阻器", "单选框_电动机", "单选框_电流计", "单选框_电流表", "单选框_电压表", "单选框_多用表",
    "单选框_二极管"};

inline constexpr std::string_view DeleteTool = "删除元件及导线";
inline constexpr std::string_view WireTool = "导线";
inline constexpr std::string_view DyeTool = "导线染色";

// The hint box texts of the tools.
extern const std::string PlacingHint;
extern const std::string WiringHint;
extern const std::string DeletingHint;
extern const std::string SelectingHint;
extern const std::string ColorBarWireHint;
extern const std::string ColorBarBrushHint;
// What an emptied workbench shows.
extern const std::string ResetHint;
}  // namespace toolbox

struct ToolBoxControls {
    // Check state of the three tool buttons and the fourteen slot buttons.
    std::map<std::string, bool, std::less<>> checked;
    PointerShape canvasPointer = PointerShape::Cross;
    PointerShape colorBarPointer = PointerShape::Brush;
    // The text the tools last wrote into the hint box "提示编辑框", and a
    // count of those writes (the redraw writes the box too, so only a new
    // write of the tools goes into it).
    std::string hintBox;
    int hintWrites = 0;
    // Background of "导线色标签".
    Color wireColorLabel = 0;
    // "上下标签": false shows the down triangle (first page), true the up one.
    bool pageLabelUp = false;
    // Picture number shown by slot k (entry k, 1 to 14; entry 0 unused).
    std::array<int, 15> slotPictures{};

    bool isChecked(std::string_view button) const;
};

ToolBoxControls& toolBox();

// Called after every change of the controls above; the main window installs
// the function that copies them into its controls.
std::function<void()>& toolBoxObserver();

// Tool handlers.
void onSelectToolClick();
void onDeleteToolClick();
void onWireToolClick();
void onWireColorLabelLeftButtonDown();
// Slot button k (1 to 14) clicked.
void onComponentSlotClick(int slot);
void onPageLabelLeftButtonDown();
// x and y are the pointer's position on the colour bar.
void onColorBarLeftButtonDown(int x, int y);
void onColorBarMouseMove();

void switchToSelectTool();
void showPlacementHint();

// Ends whatever the left button started on the workbench; the main window's
// other controls call it when the pointer moves over them.
void abortWorkbenchActivity();

// The tool box of an emptied workbench: first page, "电源" chosen with its
// button on, cross pointer on the canvas, the reset hint.
void resetToolBox();

// The colour bar's own picture (130 x 24) and the colour of its pixel at
// (x, y), the point clamped into the picture.
Color colorBarColorAt(int x, int y);
