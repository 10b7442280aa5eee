#pragma once
// The diagram window "电路图": its handlers, the openers that the main window
// calls, and what the diagram driver uses of the window while it draws.
//
// The window is reached through a `DiagramWindowPort` (the real one builds
// the window with the platform's window toolkit; tests use a fake), so that
// the handlers and their order of events can be checked without a screen.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "diagram/render/diagram_canvas.h"

namespace platform {
class Canvas;
}

// ---- program-wide state ------------------------------------------------------

extern int diagramShown;            // 1 while the window is open and its last drawing succeeded
extern int diagramCellWidth;        // pixels per layout width unit (96 once the window opened)
extern int diagramCellHeight;       // pixels per layout height unit (56)
extern std::string diagramSnapshot; // the last drawn diagram as BMP bytes, empty after a refusal
extern int diagramWindowMinimized;  // the window was found minimized and not yet given the snapshot

// ---- the main window's openers -------------------------------------------------

// Toolbar button "电路图": opens the window, or, when it is open, restores it
// from the minimized state, brings it to the front and draws again.
void diagramToolbarButtonPressed();
// Menu item "画出电路图": opens the window, or draws again and brings it to
// the front (a minimized window stays minimized).
void diagramMenuItemChosen();
// The tail of the three source-direction menu handlers, after they have set
// diagramSourceDirection, the check marks and the stored setting: only while
// the diagram is shown, selects the matching combo box item (no handler runs)
// and draws again.
void redrawDiagramForSourceDirection();

// Installed by the main window: sets the check mark of the source-direction
// menu item of `direction` (0, 1, 2) and clears the other two. The combo box
// handler calls it.
extern std::function<void(int direction)> diagramSourceDirectionCheckMarks;

// ---- the window's handlers -----------------------------------------------------

void onDiagramWindowCreated();
void onDiagramWindowDestroyed();
void onDiagramRefreshClick();
void onDiagramSaveClick();
void onDiagramSourceDirectionSelected();
void onDiagramWindowPositionChanged();
void onDiagramWindowResized();

// ---- what the driver uses while the window exists --------------------------------

bool diagramWindowExists();
void setDiagramWindowVisible(bool visible);
// Outer width and height; the window is laid out once, after both, so the
// canvas is resized once and has its new size when the call returns.
void setDiagramWindowSize(int width, int height);
// Closes the window once the running handler has returned to the event loop.
void queueDiagramWindowClose();
// A plain white canvas: a snapshot put back after minimizing is dropped too.
void clearDiagramCanvas();
int diagramCanvasWidth();
int diagramCanvasHeight();
// The canvas to draw the diagram on (a dummy canvas while no window exists).
DiagramCanvas& diagramDrawingCanvas();
// diagramSnapshot := the whole canvas as BMP bytes / empty bytes.
void storeDiagramSnapshot();
void clearDiagramSnapshot();

// ---- the toolkit seam ------------------------------------------------------------

// What the diagram window needs of the window toolkit. Names of controls are
// those of the window's form ("电路图画板", "刷新按钮", "保存按钮",
// "电源方向标签", "电源方向组合框").
class DiagramWindowPort {
public:
    virtual ~DiagramWindowPort() = default;
    // Builds the window hidden, centred on the screen at 447 x 381, fixed
    // border, minimize button only; runs onDiagramWindowCreated, then, while
    // the window exists, onDiagramWindowPositionChanged and
    // onDiagramWindowResized; then returns.
    virtual void load() = 0;
    virtual bool exists() const = 0;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual void setWidth(int width) = 0;   // runs onDiagramWindowResized before returning
    virtual void setHeight(int height) = 0; // likewise
    virtual int state() const = 0;          // 0 normal, 2 minimized, 3 maximized
    virtual void setState(int state) = 0;
    virtual void bringToFront() = 0;
    virtual void setVisible(bool visible) = 0;
    virtual void close() = 0;               // queued
    virtual void setControlLeft(std::string_view control, int value) = 0;
    virtual void setControlTop(std::string_view control, int value) = 0;
    virtual void setControlWidth(std::string_view control, int value) = 0; // the canvas keeps its picture's top-left
    virtual void setControlHeight(std::string_view control, int value) = 0;
    // Both at once, so that a canvas is resized once.
    virtual void setControlSize(std::string_view control, int width, int height)
    {
        setControlWidth(control, width);
        setControlHeight(control, height);
    }
    virtual int comboIndex() const = 0;
    virtual void setComboIndex(int index) = 0; // runs no handler
    virtual platform::Canvas* canvas() = 0;    // nullptr while no window exists
};

// Installs a replacement port (tests); nullptr goes back to the real window,
// which is used unless a replacement is installed. Returns the previous one.
DiagramWindowPort* installDiagramWindowPort(DiagramWindowPort* port);

// The real diagram window, built with the platform's window toolkit.
DiagramWindowPort& platformDiagramWindowPort();
// Makes the real window current again (what the program starts with).
void installDiagramWindow();
