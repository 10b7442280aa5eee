#pragma once
// Emptying the workbench.

// Empties the workbench: the tables, counters, selection, source copies,
// flags and the editing state; closes the instrument windows and stops the
// bell; empties the settings panel; makes the source the current tool;
// clears both canvases and shows the placing hint. Installed as the upcall
// `resetWorkbench`. Cannot fail.
void resetWorkbenchNow();

// The part of resetWorkbenchNow that needs no window: the tables and the
// flags of the frame and of the subsystems beside it.
void resetWorkbenchData();
