#pragma once
// Inside the frame: start-up pieces and the links to the diagram window.
#include <functional>
#include <string>
#include <vector>

#include "platform/window.h"

// Where start-up finds its command line (tests put their own in).
extern std::function<std::vector<std::string>()> commandLineSource;

// Reads the four display settings (the source direction last) and applies
// them with their check marks.
void applyStoredSettings(platform::Window w);

// Checks the source-direction item of the direction (0 left, 1 right,
// 2 actual) first, then clears the other two in menu order.
void showSourceDirectionCheck(platform::Window w, int direction);

// Toolbar button "电路图" and menu item "画出电路图": open the diagram window,
// or draw again in the open one.
void openDiagramFromToolbar();
void openDiagramFromMenu();

// "退出" and the menu's exit: asks to save, then closes the main window.
void leaveProgram();

// Empties every program-wide table; registered to run at program end.
void freeProgramTables();

// The calls from the lower layers: resetWorkbench, and those the other
// subsystems provide.
void installApplicationUpcalls();
