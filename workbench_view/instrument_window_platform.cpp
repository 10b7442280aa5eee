// The instrument windows on screen, built with the platform's window
// toolkit: each shows the canvas that instrument_windows draws on.
#include <algorithm>
#include <string>
#include <string_view>

#include "app/tables/workbench_tables.h"
#include "platform/window.h"
#include "workbench_view/instrument_windows.h"
#include "workbench_view/multimeter_window.h"
#include "workbench_view/resistor_box_window.h"

namespace {

using platform::ControlForm;
using platform::ControlKind;

// Indexed by InstrumentWindow, with entry 0 unused. Windows are looked up by these names on each
// use, and no handle is kept.
const char* const windowNames[] = {"", "电表窗口1", "电表窗口2", "电阻箱窗口", "多用表窗口"};
constexpr const char* CanvasName = "仪表画板";

// The window the instrument windows belong to (the main window).
std::string& ownerName()
{
    // Set by installInstrumentWindows; every window that show creates is owned by it.
    static std::string name;
    return name;
}

platform::Window windowOf(InstrumentWindow w) { return platform::findWindow(windowNames[w]); }

bool isOpen(InstrumentWindow w)
{
    switch (w) {
    case MeterWindow1: return meterWindow1Open;
    case MeterWindow2: return meterWindow2Open;
    case ResistorBoxWindow: return resistorBoxWindowOpen;
    case MultimeterWindow: return multimeterWindowOpen;
    }
    return false;
}

// The user closed the window: run its closing handler unless the program
// closed it (and so already did).
void onDestroyed(InstrumentWindow w)
{
    // closeMeterWindow clears its open flag before asking for the destroy, so the destroy it
    // causes returns here without closing again.
    if (!isOpen(w))
        return;
    switch (w) {
    case MeterWindow1: closeMeterWindow(1); break;
    case MeterWindow2: closeMeterWindow(2); break;
    case ResistorBoxWindow: closeResistorBoxWindow(); break;
    case MultimeterWindow: closeMultimeterWindow(); break;
    }
}

void copyCanvas(InstrumentWindow w)
{
    platform::Window window = windowOf(w);
    platform::Canvas* shown = window.canvas(CanvasName);
    if (!shown)
        return;
    const platform::Canvas& drawn = instrumentWindowCanvas(w);
    // Meter dials are two pixels wider than the window's client area: the
    // dial keeps its middle.
    int offset = (drawn.width() - shown->width()) / 2;
    shown->copyRect(drawn, offset > 0 ? offset : 0, 0, shown->width(), shown->height(), 0, 0);
}

void follow(InstrumentWindow w)
{
    platform::Window window = windowOf(w);
    // Does nothing for a window not yet created. Title and position always follow the frame,
    // height changes only when it is positive and different, and width never changes.
    if (!window.exists())
        return;
    const WindowFrame& f = instrumentWindowFrame(w);
    window.setTitle(f.title);
    window.setLeft(f.left);
    window.setTop(f.top);
    if (f.height > 0 && window.height() != f.height)
        window.setHeight(f.height);
    copyCanvas(w);
}

void show(InstrumentWindow w)
{
    // An existing window is only brought up to date, never recreated.
    if (windowOf(w).exists()) {
        follow(w);
        return;
    }
    const WindowFrame& f = instrumentWindowFrame(w);
    const platform::Canvas& drawn = instrumentWindowCanvas(w);
    platform::WindowForm form;
    form.name = windowNames[w];
    form.caption = f.title;
    form.left = f.left;
    form.top = f.top;
    form.width = f.width;
    form.height = f.height;
    form.resizable = false;
    form.maximizeButton = false;
    form.toolWindow = true;
    form.owner = ownerName();
    form.on.destroyed = [w] { onDestroyed(w); };
    // The canvas is no wider than the client area or the drawing, and exactly as tall as the
    // drawing.
    int clientWidth = f.width - platform::FrameWidth;
    ControlForm canvas =
        platform::controlForm(ControlKind::Canvas, CanvasName, 0, 0, std::min(clientWidth, drawn.width()), drawn.height());
    canvas.backgroundColor = platform::rgb(47, 58, 70);
    // Only the resistor box and multimeter canvases take clicks.
    if (w == ResistorBoxWindow)
        canvas.on.mouseDown = [](const platform::MouseEvent& e) { onResistorBoxDialClick(e.x, e.y); };
    if (w == MultimeterWindow)
        canvas.on.mouseDown = [](const platform::MouseEvent& e) { onMultimeterWindowClick(e.x, e.y); };
    form.controls = {canvas};
    platform::loadWindow(form);
    copyCanvas(w);
}

}  // namespace

// Until this runs, every shell function is empty, so the model in instrument_windows draws without
// any window.
void installInstrumentWindows(std::string_view owner)
{
    ownerName() = std::string(owner);
    InstrumentWindowShell& shell = instrumentWindowShell();
    shell.show = show;
    shell.update = follow;
    shell.destroy = [](InstrumentWindow w) { windowOf(w).close(); };
    shell.focus = [](InstrumentWindow w) { windowOf(w).bringToFront(); };
    shell.screenWidth = [] { return platform::screenWidth(); };
}
