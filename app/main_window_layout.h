#pragma once
// Where the main window's controls stand for a given client size. The left
// column (tool box and component box) keeps its place; the workbench grows
// with the window, the settings panel keeps to the right edge and the hint
// box to the bottom.
#include <string_view>

#include "platform/color.h"

namespace layout {

inline constexpr int MenuToolbarHeight = 26;
inline constexpr int ToolbarHeight = 36;
inline constexpr int Top = 64;  // below the two toolbars
inline constexpr int LeftColumnWidth = 112;
inline constexpr int PanelWidth = 132;
inline constexpr int HintHeight = 44;
inline constexpr int ToolButtonsTop = 86;
inline constexpr int ToolButtonHeight = 26;
inline constexpr int ComponentBoxTop = 182;
inline constexpr int SlotWidth = 52;
inline constexpr int SlotHeight = 40;
inline constexpr std::string_view ToolGroup = "工具";
inline constexpr platform::Color BoxCaptionColor = platform::rgb(64, 96, 128);

// Component-box slot 0..13 in two columns; slot 14 is the row below the last.
constexpr int slotLeft(int slot) { return 4 + (slot % 2) * (SlotWidth + 2); }
constexpr int slotTop(int slot) { return ComponentBoxTop + 22 + (slot / 2) * (SlotHeight + 2); }

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct MainLayout {
    Rect menuToolbar;
    Rect toolbar;
    Rect workbench;  // the display canvas and, under it, the back canvas
    Rect panel;
    Rect hint;
};

MainLayout mainLayout(int clientWidth, int clientHeight);

}  // namespace layout
