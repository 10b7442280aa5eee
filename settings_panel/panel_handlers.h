#pragma once
// The settings panel's field handlers: a press on a value field or its
// caption opens the parameter dialog in the mode that fits the selected
// component (or the resistor-box window), a click on the polarity field
// turns the polarity, and the name and category fields pass the focus on.
#include <functional>

#include "workbench_view/instrument_windows.h"

void onNameFieldLeftButtonDown();
void onNameFieldGotFocus();
void onCategoryFieldLeftButtonDown();
void onCategoryFieldGotFocus();
void onVoltageLabelLeftButtonDown();
void onVoltageFieldLeftButtonDown();
void onResistanceLabelLeftButtonDown();
void onResistanceFieldLeftButtonDown();
void onRatedCurrentLabelLeftButtonDown();
void onRatedCurrentFieldLeftButtonDown();
void onRatedVoltageLabelLeftButtonDown();
void onRatedVoltageFieldLeftButtonDown();
void onContactLabelLeftButtonUp();
void onContactFieldLeftButtonUp();

void openVoltageDialog();
void editResistanceOrOpenResistorBox();
void openRatedCurrentOrPowerDialog();
void openRatedVoltageDialog();
void togglePolarityField();

// The workbench canvas "显示画板" in screen pixels; the main window installs
// it (the resistor-box window is put at its bottom-right corner).
std::function<ScreenRect()>& workbenchCanvasScreenRect();

// Hands the settings panel's own updates to the instrument windows (the
// resistor-box window shows a new resistance in the panel).
void installSettingsPanelHooks();
