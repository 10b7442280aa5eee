#pragma once
// The workbench's picture handles. The main window loads them once, at its
// first activation, and they live until the program ends; a picture that
// is not loaded (or failed to load) draws nothing.
#include <string>
#include <string_view>

#include "app/tables/records.h"

// Loads every workbench picture (components in all their states, slider,
// probes, knobs, screws, fire) from the embedded bytes; loading again
// keeps the pictures already loaded.
void loadWorkbenchPictures();
void releaseWorkbenchPictures();

// The handle of a loaded workbench picture, 0 when it is not loaded.
int workbenchPicture(std::string_view name);

// The picture that shows the component in its current state: by kind,
// `state`, `flipped` and, for the diode, its colour (`voltage`); the motor's
// animation frame (1 to 4) and the bell's ringing come from their
// MotorRecord and BellRecord. Empty when no picture fits (a source sub-type
// out of range).
std::string componentPictureName(const ComponentRecord& c, int motorFrame, int bellRinging);

// Loads one embedded picture for a window that releases it itself; 0 when
// it fails.
int loadEmbeddedPicture(std::string_view name);
