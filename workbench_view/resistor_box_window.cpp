/*
 * Shows a resistor box as five digit dials and lets clicks change its resistance.
 * `resistorBoxDigits` splits a value into digits by tenths and `resistorBoxValue` joins them back.
 * A click finds the box by the name in `resistorBoxWindowComponent`, turns one digit and writes
 * the new resistance into its record. It then redraws the dials, passes the record to the panel
 * updater when one is installed, and analyses the circuit again. Opening loads the ten dial
 * pictures and closing releases them.
 */
#include "workbench_view/resistor_box_window.h"

#include <algorithm>
#include <cmath>

#include "analysis/analyze.h"
#include "app/tables/kinds.h"
#include "app/tables/text.h"
#include "app/tables/workbench_tables.h"
#include "platform/canvas.h"
#include "platform/pictures.h"
#include "workbench_view/instrument_windows.h"
#include "workbench_view/workbench_pictures.h"

namespace {

constexpr int CanvasWidth = 560, CanvasHeight = 180;
std::array<int, 10> dialPictures{};
// One label per dial, thousands first, in the same order as the digits.
const char* const multiplierTexts[5] = {"×1000", "×100", "×10", "×1", "×0.1"};

platform::Canvas& canvas() { return instrumentWindowCanvas(ResistorBoxWindow); }

}  // namespace

std::array<int, 5> resistorBoxDigits(double value)
{
    // For 123.46 the value becomes 1234.6 tenths, rounded to 1235, giving digits {0, 1, 2, 3, 5}
    // and the value 123.5. Negative values become all zeros, and anything above 9999.9 becomes all
    // nines.
    long tenths = std::lround(std::clamp(value, 0.0, 9999.9) * 10.0);
    return {int(tenths / 10000), int(tenths / 1000 % 10), int(tenths / 100 % 10), int(tenths / 10 % 10),
            int(tenths % 10)};
}

double resistorBoxValue(const std::array<int, 5>& d)
{
    // The digits are summed as tenths by place value: {0, 1, 2, 3, 5} gives 1235, which is 123.5
    // ohms.
    long tenths = d[0] * 10000L + d[1] * 1000L + d[2] * 100L + d[3] * 10L + d[4];
    return double(tenths) / 10.0;
}

std::function<void(const ComponentRecord&)>& resistorBoxPanelUpdater()
{
    static std::function<void(const ComponentRecord&)> updater;
    return updater;
}

void openResistorBoxWindow(double panelValue)
{
    resistorBoxWindowOpen = 1;
    WindowFrame& frame = instrumentWindowFrame(ResistorBoxWindow);
    frame.height = 214 - windowHeightCorrection;
    canvas().resize(CanvasWidth, CanvasHeight);
    for (int d = 0; d < 10; ++d)
        dialPictures[d] = loadEmbeddedPicture("resistor_dial_" + text::fromInt(d));
    // The dials are drawn before the window is shown, so it first appears with the panel's value.
    drawResistorBoxDials(panelValue);
    if (instrumentWindowShell().show)
        instrumentWindowShell().show(ResistorBoxWindow);
}

void closeResistorBoxWindow()
{
    resistorBoxWindowOpen = 0;
    for (int& picture : dialPictures) {
        platform::releasePicture(picture);
        picture = 0;
    }
    if (instrumentWindowShell().destroy)
        instrumentWindowShell().destroy(ResistorBoxWindow);
}

void drawResistorBoxDials(double value)
{
    platform::Canvas& c = canvas();
    c.setBackgroundColor(platform::rgb(61, 75, 94));
    c.clear();
    std::array<int, 5> digits = resistorBoxDigits(value);
    c.setFontName("Arial");
    c.setFontSize(11);
    c.setTextColor(platform::rgb(230, 236, 243));
    for (int i = 0; i < 5; ++i) {
        int left = DialLeft + i * DialPitch;
        // Digits are always 0 to 9, so any of them indexes a loaded picture.
        int picture = dialPictures[digits[i]];
        if (picture)
            c.drawPicture(picture, left, DialTop, DialSize, DialSize);
        platform::TextSize size = c.measureText(multiplierTexts[i]);
        // The multiplier label is centred under its dial, 6 pixels below it.
        c.drawText(left + (DialSize - size.width) / 2, DialTop + DialSize + 6, multiplierTexts[i]);
    }
    c.setFontSize(12);
    c.setTextColor(platform::rgb(255, 236, 140));
    c.drawText(DialLeft, DialTop + DialSize + 32,
               "电阻箱阻值：" + text::fromDouble(resistorBoxValue(digits)) + " Ω（单击旋钮右半边增大，左半边减小）");
    // The canvas is drawn even while the window is closed; only an open window is told to update.
    if (resistorBoxWindowOpen && instrumentWindowShell().update)
        instrumentWindowShell().update(ResistorBoxWindow);
}

void onResistorBoxDialClick(int x, int y)
{
    // Only clicks within the row of dials and right of the first dial's left edge go on.
    if (!resistorBoxWindowOpen || y < DialTop || y >= DialTop + DialSize || x < DialLeft)
        return;
    // For x = 345, the offset is 335, so the dial is 3 (ones) and the position in it is 5. That is
    // the left half, so the digit steps down. Offsets of 100 to 109 fall in the gap between dials
    // and are ignored.
    int dial = (x - DialLeft) / DialPitch;
    int within = (x - DialLeft) % DialPitch;
    if (dial > 4 || within >= DialSize)
        return;
    ComponentRecord* box = nullptr;
    // Without a `break`, the last record with this name and the resistor-box kind is the one
    // changed.
    for (int i = 1; i <= componentTable.size(); ++i)
        if (componentTable[i].name == resistorBoxWindowComponent && componentTable[i].kind == kind::ResistorBox)
            box = &componentTable[i];
    if (!box)
        return;
    std::array<int, 5> digits = resistorBoxDigits(box->resistance);
    int step = within >= DialSize / 2 ? 1 : -1;
    // Adding 10 keeps 0 - 1 at 9, and 9 + 1 wraps to 0.
    digits[dial] = (digits[dial] + step + 10) % 10;
    box->resistance = resistorBoxValue(digits);
    drawResistorBoxDials(box->resistance);
    if (resistorBoxPanelUpdater())
        resistorBoxPanelUpdater()(*box);
    analyzeCircuit();
}
