#pragma once
// The wire tool: a press on a terminal starts a wire, pointer moves draw its
// path, a press on another terminal stores it in wireTable, and a press on
// empty space leaves it as a free wire.

#include <functional>
#include <string>
#include <string_view>

namespace platform {
class Canvas;
}

// The canvases the rubber band of a wire being drawn is drawn on: the back
// canvas "后台画板" and the display canvas "显示画板" it is copied to. The
// main window installs a function that looks them up on every use (either
// may be null, for instance once the window is gone).
struct WireDrawingCanvases {
    platform::Canvas* back = nullptr;
    platform::Canvas* display = nullptr;
};
std::function<WireDrawingCanvases()>& wireDrawingCanvases();

// Draws one piece of the wire being drawn on the back canvas in the current
// wire colour and thickness and copies the back canvas onto the display.
void drawWireSegment(int x1, int y1, int x2, int y2);

// Ends the wire being drawn without storing it, redraws and refreshes the
// panel's wiring-dependent fields.
void cancelWireInProgress();

// Stores the wire being drawn from its start terminal to endTerminal, whose
// centre is (centreX, centreY), unless it would join a terminal to itself or
// two terminals already joined, or its start names no component any more (a
// meter renamed meanwhile by the parameter dialog); then it is cancelled.
void finishWireAtTerminal(const std::string& endTerminal, int centreX, int centreY);

// Stores the wire being drawn as a free wire whose loose end is (x, y); a
// wire whose start names no component any more is cancelled instead.
void finishFreeWire(int x, int y);

// Shown instead of starting a wire when the bench holds as many wires, or
// wire points, as an experiment file may hold.
inline constexpr std::string_view WiresFullMessage = "实验区的导线已经达到上限，不能再连接导线。";

// Writes a text into the hint box "提示编辑框".
void showInHintBox(const std::string& text);
