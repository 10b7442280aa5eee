/*
 * Shows the enlarged multimeter whose record sits at `multimeterIndex` and handles clicks on it.
 * Opening loads the face, the 20 knob pictures and the 4 screw pictures, then draws and shows the
 * window; closing releases them all. Drawing takes the knob picture from the record's `state`, the
 * screw frame from `flipped` and the pointer's rest angle from `voltage`, then asks the shell to
 * update the screen. A click on the range knob steps the range, redraws and analyses again. A
 * click on a zero knob turns the screw and asks for a workbench redraw.
 */
#include "workbench_view/multimeter_window.h"

#include <array>
#include <cmath>

#include "analysis/analyze.h"
#include "app/tables/kinds.h"
#include "app/tables/text.h"
#include "app/tables/upcalls.h"
#include "app/tables/workbench_tables.h"
#include "platform/canvas.h"
#include "platform/pictures.h"
#include "workbench_view/instrument_windows.h"
#include "workbench_view/meter_pointer.h"
#include "workbench_view/workbench_pictures.h"

namespace {

constexpr int FaceWidth = 320, FaceHeight = 520;
constexpr int PivotX = 160, PivotY = 214, PointerLength = 170;
// The true zero equals the scale's start angle. At 0.6 degrees a step and 6 degrees either way,
// the screw allows at most 10 steps on each side of it.
constexpr double TrueZero = 225.0, ZeroStep = 0.6, ZeroLimit = 6.0;

int facePicture = 0;
// Only slots 1 to 20 (knobs) and 1 to 4 (screws) are filled; slot 0 stays 0 and is never drawn.
std::array<int, 21> knobPictures{};
std::array<int, 5> screwPictures{};

platform::Canvas& canvas() { return instrumentWindowCanvas(MultimeterWindow); }

// Looked up anew on every call. It gives null when the index is outside the table or the record
// there is not a multimeter, and drawing and clicks then leave the face out.
ComponentRecord* multimeter()
{
    if (multimeterIndex < 1 || multimeterIndex > componentTable.size() ||
        componentTable[multimeterIndex].kind != kind::Multimeter)
        return nullptr;
    return &componentTable[multimeterIndex];
}

bool within(int x, int y, int cx, int cy, int r) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; }

}  // namespace

int steppedRange(int position, int step)
{
    int p = position + step;
    // Wraps past the last milliampere range back to off, and below off to that last range.
    if (p > DcMilliamps1000)
        p = MultimeterOff;
    if (p < MultimeterOff)
        p = DcMilliamps1000;
    return p;
}

void turnZeroScrew(double& restAngle, int& frame, int step)
{
    double turned = restAngle + step * ZeroStep;
    // A rest angle of 231.0 turned one step further becomes 231.6, which is 6.6 from zero, so the
    // turn is refused and the frame stays. The tolerance lets angles built up from repeated 0.6
    // steps still reach exactly 6.
    if (std::fabs(turned - TrueZero) > ZeroLimit + Tolerance)
        return;
    restAngle = turned;
    // The screw frame cycles over 1 to 4 in the direction of the turn, as the motor frames do.
    frame = ((frame - 1 + step) % 4 + 4) % 4 + 1;
}

void openMultimeterWindow()
{
    facePicture = loadEmbeddedPicture("multimeter_face");
    for (int k = 1; k <= 20; ++k)
        knobPictures[k] = loadEmbeddedPicture("multimeter_big_knob_" + text::fromInt(k));
    for (int k = 1; k <= 4; ++k)
        screwPictures[k] = loadEmbeddedPicture("multimeter_big_screw_" + text::fromInt(k));
    // The canvas is sized and the flag set before drawing, because drawing reads the window's
    // canvas.
    canvas().resize(FaceWidth, FaceHeight);
    multimeterWindowOpen = 1;
    drawMultimeterWindow();
    if (instrumentWindowShell().show)
        instrumentWindowShell().show(MultimeterWindow);
}

void closeMultimeterWindow()
{
    multimeterWindowOpen = 0;
    platform::releasePicture(facePicture);
    facePicture = 0;
    for (int& p : knobPictures) {
        platform::releasePicture(p);
        p = 0;
    }
    for (int& p : screwPictures) {
        platform::releasePicture(p);
        p = 0;
    }
    if (instrumentWindowShell().destroy)
        instrumentWindowShell().destroy(MultimeterWindow);
}

namespace {

void drawFace(platform::Canvas& c, const ComponentRecord& m)
{
    if (facePicture)
        c.drawPicture(facePicture, 0, 0, FaceWidth, FaceHeight);
    // A range outside 1 to 20 shows the first knob picture.
    int knob = m.state >= 1 && m.state <= 20 ? m.state : 1;
    if (knobPictures[knob])
        c.drawPicture(knobPictures[knob], MultimeterKnobCentreX - 60, MultimeterKnobCentreY - 60, 120, 120,
                      0xFF00FF);
    // `flipped` holds the screw frame here and is folded into 1 to 4 before it indexes the
    // pictures.
    int screw = ((m.flipped - 1) % 4 + 4) % 4 + 1;
    if (screwPictures[screw])
        c.drawPicture(screwPictures[screw], PivotX - 15, 232, 30, 30, 0xFF00FF);
    int ex = 0, ey = 0;
    // The record's `voltage` is the rest angle and `state` is the knob position; the three
    // measured values are kept for whichever range is chosen.
    double angle = multimeterPointerAngle(m.voltage, m.state, m.measuredVoltage, m.measuredCurrent,
                                          m.measuredResistance);
    pointerEnd(PivotX, PivotY, angle, PointerLength, ex, ey);
    c.setPenColor(platform::rgb(20, 20, 20));
    c.setPenWidth(2);
    c.drawLine(PivotX, PivotY, ex, ey);
}

}  // namespace

void drawMultimeterWindow()
{
    platform::Canvas& c = canvas();
    c.setBackgroundColor(platform::rgb(44, 49, 56));
    c.clear();
    // With no multimeter, only the cleared background is left on the canvas.
    const ComponentRecord* m = multimeter();
    if (m)
        drawFace(c, *m);
    // Whoever draws, the window on screen shows it at once (the emptied
    // face too).
    if (instrumentWindowShell().update)
        instrumentWindowShell().update(MultimeterWindow);
}

void onMultimeterWindowClick(int x, int y)
{
    ComponentRecord* m = multimeter();
    if (!multimeterWindowOpen || !m)
        return;
    // The knob is tested first. A click on its right half (x at or past the centre) steps the
    // range up, and the left half steps it down.
    if (within(x, y, MultimeterKnobCentreX, MultimeterKnobCentreY, MultimeterKnobRadius)) {
        m->state = steppedRange(m->state, x >= MultimeterKnobCentreX ? 1 : -1);
        drawMultimeterWindow();
        // Drawn before the analysis, so the knob turns at once. The pointer's new reading comes
        // from whatever the analysis stores in the record.
        analyzeCircuit();
        return;
    }
    // The left zero knob turns the screw back (-1) and the right one forward (+1); clicks anywhere
    // else do nothing.
    int step = within(x, y, ZeroKnobLeftX, ZeroKnobY, ZeroKnobRadius)    ? -1
               : within(x, y, ZeroKnobRightX, ZeroKnobY, ZeroKnobRadius) ? 1
                                                                          : 0;
    if (step == 0)
        return;
    turnZeroScrew(m->voltage, m->flipped, step);
    redrawWorkbench(0);
}
