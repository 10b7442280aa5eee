#pragma once
// The right button on the workbench canvas: pressing it cancels the wire
// being drawn or returns to the select tool; releasing it with the select
// tool over an instrument opens its enlarged window.
#include <functional>

#include "workbench_view/instrument_windows.h"

void onWorkbenchRightButtonDown(int x, int y, int keys);
void onWorkbenchRightButtonUp(int x, int y, int keys);

// Where the workbench stands on the screen, for placing the resistor-box
// and multimeter windows: the screen rectangle of "显示画板" and the top of
// the main window, in screen pixels. The main window installs both; unset,
// the canvas counts as 1024 x 768 at the origin and the top as 0.
struct WorkbenchScreenGeometry {
    std::function<ScreenRect()> canvasRect;
    std::function<int()> mainWindowTop;
};
WorkbenchScreenGeometry& workbenchScreenGeometry();
