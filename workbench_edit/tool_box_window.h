#pragma once
// Connects the tool box, the component box, the colour bar and the
// workbench canvas's handlers (left and right press and release, pointer
// move, double-click) to the main window's controls: the tool box model is
// mirrored into the controls after every change, and their events reach
// the handlers. The forwarding controls end any workbench activity when the
// pointer moves over them.
#include "platform/window.h"

void bindToolBox(platform::Window mainWindow);
