#pragma once
// The main window: its form (controls under their Chinese names), the
// handlers of its own events, of its toolbars and of the menu "文件&F".
#include <string_view>

#include "platform/window.h"

namespace mainform {
inline constexpr std::string_view Window = "主窗体";
inline constexpr std::string_view Caption = "Zirkelow V4.5";
inline constexpr int MinimumWidth = 850;
inline constexpr int MinimumHeight = 655;

inline constexpr std::string_view MenuToolbar = "菜单工具条";
inline constexpr std::string_view Toolbar = "工具条1";
inline constexpr std::string_view DisplayCanvas = "显示画板";
inline constexpr std::string_view BackCanvas = "后台画板";
inline constexpr std::string_view HintBox = "提示编辑框";
inline constexpr std::string_view SettingsPanel = "分组框1";
inline constexpr std::string_view ColorBar = "彩条框";

inline constexpr std::string_view SelectTool = "单选框_选择";
inline constexpr std::string_view DeleteTool = "单选框_删除";
inline constexpr std::string_view WireTool = "单选框_导线";
inline constexpr std::string_view WireColorLabel = "导线色标签";
inline constexpr std::string_view ToolBoxTop = "工具箱顶标签";
inline constexpr std::string_view ToolBoxBottom = "工具箱底标签";
inline constexpr std::string_view ComponentBoxTop = "元件箱顶标签";
inline constexpr std::string_view ComponentBoxBottom = "元件箱底标签";
inline constexpr std::string_view PageLabel = "上下标签";
inline constexpr std::string_view FocusBox = "焦点编辑框";
// The fourteen component-box buttons, slots 1 to 14 from the top.
inline constexpr std::string_view Slots[14] = {
    "单选框_电源", "单选框_开关", "单选框_双掷", "单选框_电灯", "单选框_电铃", "单选框_电阻", "单选框_电阻箱",
    "单选框_变阻器", "单选框_电动机", "单选框_电流计", "单选框_电流表", "单选框_电压表", "单选框_多用表", "单选框_二极管"};

// The menu and its items.
inline constexpr std::string_view FileMenu = "文件&F";
inline constexpr std::string_view MenuNew = "新建实验";
inline constexpr std::string_view MenuOpen = "打开实验";
inline constexpr std::string_view MenuSave = "保存实验";
inline constexpr std::string_view MenuSavePicture = "保存实验区图片";
inline constexpr std::string_view MenuDrawDiagram = "画出电路图";
inline constexpr std::string_view MenuSourceDirection = "电路图中电源方向";
inline constexpr std::string_view MenuSourceLeft = "电源正极在左侧";
inline constexpr std::string_view MenuSourceRight = "电源正极在右侧";
inline constexpr std::string_view MenuSourceActual = "电源实际方向";
inline constexpr std::string_view MenuWireThickness = "导线粗细";
inline constexpr std::string_view MenuWireThin = "细导线";
inline constexpr std::string_view MenuWireMedium = "中等导线";
inline constexpr std::string_view MenuWireThick = "粗导线";
inline constexpr std::string_view MenuShowLabels = "显示元件名称";
inline constexpr std::string_view MenuShowFire = "显示短路火花";
inline constexpr std::string_view MenuHelp = "使用帮助";
inline constexpr std::string_view MenuAbout = "关于Zirkelow";
inline constexpr std::string_view MenuExit = "退出";

// Toolbar buttons, numbered from 1; the eleventh, "退出", is added at start-up.
inline constexpr int ToolbarStart = 1;
inline constexpr int ToolbarDiagram = 6;
inline constexpr int ToolbarExit = 11;
}  // namespace mainform

// The form the main window is loaded from.
platform::WindowForm mainWindowForm();

// The main window once loaded (a null handle before and after).
platform::Window mainWindow();

// The window's own events.
void onMainWindowCreated();
void onMainWindowFirstActivated();
void onMainWindowResized();
bool onMainWindowCloseQuery();
void onMainWindowDestroyed();

// The whole program: tables, upcalls, the main window and the event loop
// until no window is left. Returns the exit code.
int runZirkelow();

// Toolbars and menu.
void onToolbarButtonClick(int index);
void onMenuToolbarButtonClick(int index);
void onMenuNew();
void onMenuOpen();
void onMenuSave();
void onMenuSavePicture();
void onMenuDrawDiagram();
void onMenuSourcePositiveLeft();
void onMenuSourcePositiveRight();
void onMenuSourceActualDirection();
void onMenuWireWidth(int width);
void onMenuShowLabels();
void onMenuShowFire();
void onMenuHelp();
void onMenuAbout();
void onMenuExit();
