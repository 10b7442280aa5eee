#pragma once
// Connects the settings panel model to the main window's controls: the
// model is mirrored into the controls of the same names after every change,
// the panel's events reach their handlers, focus moves reach the window, and
// the parameter dialog is shown as a real modal window.
#include "platform/window.h"

void bindSettingsPanel(platform::Window mainWindow);
