#pragma once
// The resistor-box window "<label>设置面板": five dials for 0 to 9999.9 ohms
// (thousands, hundreds, tens, ones, tenths) and a status line. A click on
// the right half of a dial turns it one step up, on the left half one step
// down (9 wraps to 0 and 0 to 9); the box named by
// `resistorBoxWindowComponent` takes the new value, the settings panel is
// told, and the circuit is analysed again.
#include <array>
#include <functional>

struct ComponentRecord;

// The digits the five dials show for a value, thousands first; the value
// is rounded to tenths and kept within 0 .. 9999.9.
std::array<int, 5> resistorBoxDigits(double value);
// The value the five digits stand for.
double resistorBoxValue(const std::array<int, 5>& digits);

// Creation: sets the flag, takes `windowHeightCorrection` off the window's
// height, loads the dial pictures and draws the dials for panelValue, the
// number shown in the settings panel's field "电阻值编辑框".
void openResistorBoxWindow(double panelValue);
// Destruction: clears the flag and releases the dial pictures.
void closeResistorBoxWindow();

// Draws the five dials of the open window for value and its status text.
void drawResistorBoxDials(double value);

// A click at (x, y) on the window's drawing.
void onResistorBoxDialClick(int x, int y);

// Shows a resistor box's new resistance in the settings panel (installed
// by the settings panel; nothing when unset).
std::function<void(const ComponentRecord&)>& resistorBoxPanelUpdater();

// Where the dials stand on the window's drawing.
inline constexpr int DialLeft = 10, DialTop = 10, DialSize = 100, DialPitch = 110;
