#pragma once
// The enlarged instrument windows: two meter windows, the resistor-box
// window and the multimeter window. Their state is kept here, in
// program-wide variables; each window draws on a canvas of its own, which
// the window on screen shows. The on-screen side (creating, showing,
// moving and focusing the real windows) is reached through
// instrumentWindowShell(), which the application fills in.
#include <functional>
#include <string>
#include <string_view>

struct ComponentRecord;

namespace platform {
class Canvas;
}

enum InstrumentWindow { MeterWindow1 = 1, MeterWindow2 = 2, ResistorBoxWindow = 3, MultimeterWindow = 4 };

// Open flags (0/1), the names of the meters shown (empty when closed) and
// the meter window that received a meter or was asked for last (0 none).
extern int meterWindow1Open;
extern int meterWindow2Open;
extern std::string meterWindow1Component;
extern std::string meterWindow2Component;
extern int lastMeterWindow;
extern int resistorBoxWindowOpen;
extern std::string resistorBoxWindowComponent;
extern int multimeterWindowOpen;

// A rectangle on the screen, in screen pixels (right and bottom are the
// first pixels outside it): where the workbench canvas stands, for placing
// the instrument windows beside it.
struct ScreenRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// Title and position in screen pixels, and the size of the window's
// drawing; the screen window follows them through the shell.
struct WindowFrame {
    std::string title;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};
WindowFrame& instrumentWindowFrame(InstrumentWindow window);
platform::Canvas& instrumentWindowCanvas(InstrumentWindow window);

// Title and position set by the program (the right button places the
// resistor-box and multimeter windows); the window on screen follows.
void setInstrumentWindowTitle(InstrumentWindow window, const std::string& title);
void moveInstrumentWindow(InstrumentWindow window, int left, int top);
void focusInstrumentWindow(InstrumentWindow window);

struct InstrumentWindowShell {
    std::function<void(InstrumentWindow)> show;     // create and show the window
    std::function<void(InstrumentWindow)> destroy;  // close and destroy it
    std::function<void(InstrumentWindow)> update;   // its frame changed
    std::function<void(InstrumentWindow)> focus;    // bring it forward
    std::function<int()> screenWidth;               // in pixels; 1024 when not set
};
InstrumentWindowShell& instrumentWindowShell();

// Meter windows (1 or 2). Opening sets the flag, takes the title from the
// label of the meter named in the window's variable (set it first) and
// places the windows; closing clears the flag and the name, moves the other
// window (if open) back to the middle and hands `lastMeterWindow` over.
void openMeterWindow(int window);
void closeMeterWindow(int window);
// Places the meter windows with `first` as the window just asked for:
// side by side when the other one is open (first on the left), else the
// first one in the middle of the screen with its top unchanged.
void placeMeterWindows(int first);

// A meter asked for with the right button (its record): the window that
// shows it already becomes the last one and the windows are placed with it
// first; otherwise it goes to window 1 when `lastMeterWindow` is 0 or 2,
// else to window 2, which is titled and placed (and focused) when open or
// opened otherwise, and the meter's dial is drawn there.
void askForMeterWindow(const ComponentRecord& meter);

// Draws the dial of a galvanometer ("单流计"), ammeter or voltmeter in
// meter window 1 or 2 (other numbers draw nothing), with the pointer at
// reading / fullScale; a reversed or over-range reading stops the pointer
// at the end of the scale, a full scale of 0 leaves it at rest.
void drawEnlargedMeter(int window, std::string_view kind, double fullScale, double reading);

// Called by the redraw: redraws the open meter windows from the meters
// they show, and the open multimeter window.
void refreshInstrumentWindows();

// Fills instrumentWindowShell() with the platform's windows, which belong
// to the window named `owner` (the main window: they stay above it and go
// with it); the application calls it at start-up.
void installInstrumentWindows(std::string_view owner);

// Clears every window flag and name and closes the open windows (used
// when the workbench is emptied).
void closeAllInstrumentWindows();
