#pragma once
// Joins the loaded main window to the subsystems that own what its
// controls do and show.
#include "platform/window.h"

// The tool box, component box, colour bar and workbench press (editing),
// the settings panel, and the workbench canvases and hint box (drawing).
void bindMainWindow(platform::Window w);

// Gives the component-box buttons the pictures of the kinds they offer,
// once those are loaded.
void showComponentBoxPictures(platform::Window w);
