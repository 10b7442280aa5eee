#pragma once
// The left press on the workbench canvas "显示画板": records the press and
// chooses the branch by `currentTool`.
#include <string_view>

// x, y: the press point in canvas pixels; keys: the modifier keys (unused).
void onWorkbenchLeftButtonDown(int x, int y, int keys);

// The placing branch: places a component of the kind at the press point,
// shows it in the settings panel, or refuses a second source, multimeter or
// diode with a message and makes the select tool current.
void placingPress(std::string_view kind, int x, int y);
