/*
 * Models the instrument windows without any window: open flags, the component each meter window
 * shows, and a frame and a canvas per window, indexed by InstrumentWindow. Changes reach the
 * screen through the function set of instrumentWindowShell, and each call is skipped while its
 * function is empty. askForMeterWindow routes a meter to a window, and placeMeterWindows lays the
 * two meter windows out side by side. drawEnlargedMeter paints a dial and pushes it, while
 * refreshInstrumentWindows repaints the open meter windows from their components and redraws the
 * multimeter window.
 */
#include "workbench_view/instrument_windows.h"

#include <array>

#include "app/tables/kinds.h"
#include "app/tables/text.h"
#include "app/tables/workbench_tables.h"
#include "platform/canvas.h"
#include "platform/pictures.h"
#include "workbench_view/meter_pointer.h"
#include "workbench_view/multimeter_window.h"
#include "workbench_view/resistor_box_window.h"
#include "workbench_view/workbench_pictures.h"

// Open flags are 0 or 1. lastMeterWindow is 0 when no meter window is in use, otherwise the window
// last given a meter.
int meterWindow1Open = 0;
int meterWindow2Open = 0;
std::string meterWindow1Component;
std::string meterWindow2Component;
int lastMeterWindow = 0;
int resistorBoxWindowOpen = 0;
std::string resistorBoxWindowComponent;
int multimeterWindowOpen = 0;

namespace {

// The meter dial pictures are 460 x 300; the window is 6 pixels wider
// with its border, which the placement arithmetic counts in.
constexpr int FaceWidth = 460, FaceHeight = 300;
// The pointer's pivot and length, in dial pixels.
constexpr int FacePivotX = 230, FacePivotY = 272, FacePointerLength = 210;

std::array<WindowFrame, 5>& frames()
{
    // Entry 0 is unused; titles stay empty and positions stay zero until a window is opened or
    // placed.
    static std::array<WindowFrame, 5> f = [] {
        std::array<WindowFrame, 5> init;
        // Outer sizes: the drawing plus the window frame (8 x 34).
        init[MeterWindow1] = {"", 0, 0, 466, 334};
        init[MeterWindow2] = {"", 0, 0, 466, 334};
        init[ResistorBoxWindow] = {"", 0, 0, 568, 214};
        init[MultimeterWindow] = {"", 0, 0, 328, 554};
        return init;
    }();
    return f;
}

std::array<platform::Canvas, 5>& canvases()
{
    static std::array<platform::Canvas, 5> c = [] {
        std::array<platform::Canvas, 5> init;
        // Only the two meter canvases are sized here.
        init[MeterWindow1].resize(FaceWidth, FaceHeight);
        init[MeterWindow2].resize(FaceWidth, FaceHeight);
        return init;
    }();
    return c;
}

int screenWidth()
{
    const auto& source = instrumentWindowShell().screenWidth;
    // Without an installed source, the screen counts as 1024 px wide.
    return source ? source() : 1024;
}

void notify(const std::function<void(InstrumentWindow)>& f, InstrumentWindow w)
{
    if (f)
        f(w);
}

// Any window number other than 1 maps to window 2, so callers check the range first.
int& openFlag(int window) { return window == 1 ? meterWindow1Open : meterWindow2Open; }
std::string& meterName(int window) { return window == 1 ? meterWindow1Component : meterWindow2Component; }

const ComponentRecord* findComponent(std::string_view name)
{
    for (int i = 1; i <= componentTable.size(); ++i)
        if (componentTable[i].name == name)
            return &componentTable[i];
    return nullptr;
}

void moveWindow(int window, int left, int top)
{
    WindowFrame& f = frames()[window];
    f.left = left;
    f.top = top;
    // The shell's update runs on every move, so an open window follows at once.
    notify(instrumentWindowShell().update, InstrumentWindow(window));
}

std::string unitText(std::string_view k)
{
    return (k == kind::DualVoltmeter || k == kind::Voltmeter) ? " V" : " A";
}

}  // namespace

WindowFrame& instrumentWindowFrame(InstrumentWindow window) { return frames()[window]; }
platform::Canvas& instrumentWindowCanvas(InstrumentWindow window) { return canvases()[window]; }

void setInstrumentWindowTitle(InstrumentWindow window, const std::string& title)
{
    frames()[window].title = title;
    notify(instrumentWindowShell().update, window);
}

void moveInstrumentWindow(InstrumentWindow window, int left, int top) { moveWindow(window, left, top); }

void focusInstrumentWindow(InstrumentWindow window) { notify(instrumentWindowShell().focus, window); }

InstrumentWindowShell& instrumentWindowShell()
{
    static InstrumentWindowShell shell;
    return shell;
}

// The window named by first goes on the left. Example, 1024 px screen (half 512): with both open,
// first sits at 40 and the other at 518, each 466 wide with a 12 px gap. Alone, first is centred
// at 279 and keeps its top.
void placeMeterWindows(int first)
{
    if (first != 1 && first != 2)
        return;
    int other = 3 - first;
    int half = screenWidth() / 2;
    if (openFlag(other)) {
        moveWindow(first, half - 472, 0);
        moveWindow(other, half + 6, 0);
    } else {
        moveWindow(first, half - 233, frames()[first].top);
    }
}

void openMeterWindow(int window)
{
    if (window != 1 && window != 2)
        return;
    openFlag(window) = 1;
    // A name that no component has gives an empty title.
    const ComponentRecord* meter = findComponent(meterName(window));
    frames()[window].title = meter ? meter->label : std::string();
    frames()[window].top = 0;
    placeMeterWindows(window);
    notify(instrumentWindowShell().show, InstrumentWindow(window));
}

void closeMeterWindow(int window)
{
    if (window != 1 && window != 2)
        return;
    int other = 3 - window;
    openFlag(window) = 0;
    meterName(window).clear();
    // The remaining window is recentred, and it becomes last used if this one was.
    if (openFlag(other)) {
        moveWindow(other, screenWidth() / 2 - 233, 0);
        if (lastMeterWindow == window)
            lastMeterWindow = other;
    } else {
        lastMeterWindow = 0;
    }
    notify(instrumentWindowShell().destroy, InstrumentWindow(window));
}

void askForMeterWindow(const ComponentRecord& meter)
{
    // A meter already shown only becomes last used and has its window placed again; it is not
    // redrawn here.
    if (meter.name == meterWindow1Component) {
        lastMeterWindow = 1;
        placeMeterWindows(1);
        return;
    }
    if (meter.name == meterWindow2Component) {
        lastMeterWindow = 2;
        placeMeterWindows(2);
        return;
    }
    // A new meter goes to the window not last used: last 1 gives window 2, and last 0 or 2 gives
    // window 1. Successive meters therefore alternate, and a third one replaces the first.
    int window = lastMeterWindow == 1 ? 2 : 1;
    lastMeterWindow = window;
    meterName(window) = meter.name;
    if (openFlag(window)) {
        frames()[window].title = meter.label;
        placeMeterWindows(window);
        notify(instrumentWindowShell().focus, InstrumentWindow(window));
    } else {
        openMeterWindow(window);
    }
    bool voltmeter = meter.kind == kind::DualVoltmeter;
    drawEnlargedMeter(window, meter.kind, voltmeter ? meter.ratedVoltage : meter.ratedCurrent,
                      voltmeter ? meter.measuredVoltage : meter.measuredCurrent);
}

void drawEnlargedMeter(int window, std::string_view k, double fullScale, double reading)
{
    if (window != 1 && window != 2)
        return;
    // Galvanometers get their own face, both voltmeter kinds get the voltmeter face, and every
    // other kind gets the ammeter face.
    const char* face = k == kind::Galvanometer                            ? "meter_face_galvanometer"
                       : (k == kind::DualVoltmeter || k == kind::Voltmeter) ? "meter_face_voltmeter"
                                                                            : "meter_face_ammeter";
    platform::Canvas& canvas = canvases()[window];
    canvas.setBackgroundColor(platform::rgb(47, 58, 70));
    canvas.clear();
    int picture = workbenchPicture(face);
    // A missing picture leaves only the background colour.
    if (picture)
        canvas.drawPicture(picture, 0, 0, FaceWidth, FaceHeight);

    // The range in use: for the dual-range dials, the black (low) or red
    // (high) scale; the full scale is written under the dial.
    bool high = (k == kind::DualAmmeter && fullScale > 0.6 + Tolerance) ||
                (k == kind::DualVoltmeter && fullScale > 3.0 + Tolerance);
    canvas.setTextColor(high ? platform::rgb(198, 40, 40) : platform::rgb(30, 30, 30));
    canvas.setFontName("Arial");
    canvas.setFontSize(11);
    canvas.drawText(24, 262, "量程 " + text::fromDouble(fullScale) + unitText(k));

    int ex = 0, ey = 0;
    pointerEnd(FacePivotX, FacePivotY, meterPointerAngle(k, reading, fullScale), FacePointerLength, ex, ey);
    canvas.setPenColor(platform::rgb(20, 20, 20));
    canvas.setPenWidth(3);
    canvas.drawLine(FacePivotX, FacePivotY, ex, ey);
    canvas.setPenColor(platform::rgb(198, 40, 40));
    canvas.setPenWidth(9);
    canvas.drawLine(FacePivotX, FacePivotY, FacePivotX, FacePivotY);
    // Whoever draws, the window on screen shows it at once.
    if (openFlag(window))
        notify(instrumentWindowShell().update, InstrumentWindow(window));
}

void refreshInstrumentWindows()
{
    for (int window = 1; window <= 2; ++window) {
        if (!openFlag(window))
            continue;
        // A window whose component is gone keeps its last drawing.
        const ComponentRecord* m = findComponent(meterName(window));
        if (!m)
            continue;
        bool voltmeter = m->kind == kind::DualVoltmeter || m->kind == kind::Voltmeter;
        drawEnlargedMeter(window, m->kind, voltmeter ? m->ratedVoltage : m->ratedCurrent,
                          voltmeter ? m->measuredVoltage : m->measuredCurrent);
    }
    if (multimeterWindowOpen)
        drawMultimeterWindow();
}

void closeAllInstrumentWindows()
{
    // Meter windows are destroyed through the shell directly, while the resistor box and
    // multimeter windows go through their own close functions. All state is reset afterwards.
    if (meterWindow1Open)
        notify(instrumentWindowShell().destroy, MeterWindow1);
    if (meterWindow2Open)
        notify(instrumentWindowShell().destroy, MeterWindow2);
    if (resistorBoxWindowOpen)
        closeResistorBoxWindow();
    if (multimeterWindowOpen)
        closeMultimeterWindow();
    meterWindow1Open = meterWindow2Open = 0;
    meterWindow1Component.clear();
    meterWindow2Component.clear();
    lastMeterWindow = 0;
    resistorBoxWindowComponent.clear();
}
