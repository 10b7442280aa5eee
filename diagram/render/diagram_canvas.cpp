/*
 * Implements the two DiagramCanvas back ends. PlatformDiagramCanvas passes each call straight on
 * to the wrapped platform canvas. RecordingCanvas appends one text line per call to calls, in call
 * order, writing points as "x,y" and colours as six hex digits. drawing() later filters that
 * record down to the calls that put marks on the canvas.
 */
#include "diagram/render/diagram_canvas.h"

#include <cstdio>

#include "platform/canvas.h"

void PlatformDiagramCanvas::setPenWidth(int width) { canvas_.setPenWidth(width); }
void PlatformDiagramCanvas::setPenColor(Color color) { canvas_.setPenColor(color); }
void PlatformDiagramCanvas::setTextColor(Color color) { canvas_.setTextColor(color); }
void PlatformDiagramCanvas::setFontName(std::string_view name) { canvas_.setFontName(std::string(name)); }
void PlatformDiagramCanvas::setFontSize(int points) { canvas_.setFontSize(points); }
void PlatformDiagramCanvas::line(int x1, int y1, int x2, int y2) { canvas_.drawLine(x1, y1, x2, y2); }
void PlatformDiagramCanvas::ellipse(int left, int top, int right, int bottom)
{
    canvas_.drawEllipse(left, top, right, bottom);
}
void PlatformDiagramCanvas::picture(int handle, int left, int top, int width, int height, Color transparent)
{
    canvas_.drawPicture(handle, left, top, width, height, transparent);
}
void PlatformDiagramCanvas::text(int x, int y, std::string_view value) { canvas_.drawText(x, y, value); }

namespace {

std::string hex(Color c)
{
    char buf[16];
    // The low byte is printed first, so the digits come out in reverse byte order from the stored
    // number: 0x123456 prints "563412". Each masked byte gives exactly two digits, and the six
    // digits plus the terminator fit in buf.
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    return buf;
}

std::string pt(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }

} // namespace

void RecordingCanvas::setPenWidth(int width) { calls.push_back("penWidth " + std::to_string(width)); }
void RecordingCanvas::setPenColor(Color color) { calls.push_back("penColor " + hex(color)); }
void RecordingCanvas::setTextColor(Color color) { calls.push_back("textColor " + hex(color)); }
void RecordingCanvas::setFontName(std::string_view name) { calls.push_back("fontName " + std::string(name)); }
void RecordingCanvas::setFontSize(int points) { calls.push_back("fontSize " + std::to_string(points)); }
void RecordingCanvas::line(int x1, int y1, int x2, int y2) { calls.push_back("line " + pt(x1, y1) + " " + pt(x2, y2)); }
void RecordingCanvas::ellipse(int left, int top, int right, int bottom)
{
    calls.push_back("ellipse " + pt(left, top) + " " + pt(right, bottom));
}
void RecordingCanvas::picture(int handle, int left, int top, int width, int height, Color transparent)
{
    calls.push_back("picture " + std::to_string(handle) + " at " + pt(left, top) + " " + std::to_string(width) + "x" +
                    std::to_string(height) + " transparent " + hex(transparent));
}
void RecordingCanvas::text(int x, int y, std::string_view value)
{
    calls.push_back("text " + pt(x, y) + " \"" + std::string(value) + "\"");
}

std::vector<std::string> RecordingCanvas::drawing() const
{
    std::vector<std::string> out;
    // rfind with start 0 can only match at position 0, so it tests for a prefix. The trailing
    // space in each prefix needs the whole keyword. Pen, colour and font lines are left out.
    for (const std::string& c : calls)
        if (c.rfind("line ", 0) == 0 || c.rfind("ellipse ", 0) == 0 || c.rfind("picture ", 0) == 0 ||
            c.rfind("text ", 0) == 0)
            out.push_back(c);
    return out;
}
