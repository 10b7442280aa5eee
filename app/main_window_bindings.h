#pragma once
// Joins the main window's controls to the subsystems that own what they do.
#include "platform/forms.h"

// Sets the event handlers of the tool box, component box, colour bar,
// settings panel and workbench canvas in the form, and the handlers that
// end workbench activity when the pointer moves over other controls.
void attachControlHandlers(platform::WindowForm& form);

// Installs the mirrors that copy the tool-box and settings-panel models into
// the loaded window's controls, and the focus mover; shows them once.
void installMainWindowMirrors();

// Copies the tool-box model into the window again (after the kind names
// and button pictures are loaded).
void mirrorToolBoxNow();
