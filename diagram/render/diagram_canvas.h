#pragma once
// What the diagram's drawing code needs of a canvas. The diagram window
// draws on the platform's canvas through `PlatformDiagramCanvas`; tests use
// `RecordingCanvas`, which keeps every call as one line of text.
#include <string>
#include <string_view>
#include <vector>

#include "app/tables/records.h"

namespace platform {
class Canvas;
}

inline constexpr Color DiagramBlack = 0x000000;
inline constexpr Color DiagramWhite = 0xFFFFFF;
inline constexpr Color DiagramGrey = 0xC0C0C0; // 192, 192, 192: floating-circuit markers

class DiagramCanvas {
public:
    virtual ~DiagramCanvas() = default;
    // Pen width 0 draws one-pixel lines; 5 draws the round junction dots.
    virtual void setPenWidth(int width) = 0;
    virtual void setPenColor(Color color) = 0;
    virtual void setTextColor(Color color) = 0;
    virtual void setFontName(std::string_view name) = 0;
    virtual void setFontSize(int points) = 0;
    // From the first point up to, not including, the second.
    virtual void line(int x1, int y1, int x2, int y2) = 0;
    // Inscribed in the box; its right column and bottom row stay outside.
    virtual void ellipse(int left, int top, int right, int bottom) = 0;
    // A loaded picture into the rectangle; pixels of the transparent colour
    // leave the canvas as it was.
    virtual void picture(int handle, int left, int top, int width, int height, Color transparent) = 0;
    // Text with its top-left corner at the point; an empty text writes nothing.
    virtual void text(int x, int y, std::string_view value) = 0;
};

class PlatformDiagramCanvas : public DiagramCanvas {
public:
    explicit PlatformDiagramCanvas(platform::Canvas& canvas) : canvas_(canvas) {}
    void setPenWidth(int width) override;
    void setPenColor(Color color) override;
    void setTextColor(Color color) override;
    void setFontName(std::string_view name) override;
    void setFontSize(int points) override;
    void line(int x1, int y1, int x2, int y2) override;
    void ellipse(int left, int top, int right, int bottom) override;
    void picture(int handle, int left, int top, int width, int height, Color transparent) override;
    void text(int x, int y, std::string_view value) override;

private:
    platform::Canvas& canvas_;
};

// Keeps each call as a line such as "line 30,40 127,40", "penWidth 5",
// "picture 7 at 13,28 34x24 transparent FFFFFF", "text 18,3 \"R1\"".
class RecordingCanvas : public DiagramCanvas {
public:
    std::vector<std::string> calls;

    void setPenWidth(int width) override;
    void setPenColor(Color color) override;
    void setTextColor(Color color) override;
    void setFontName(std::string_view name) override;
    void setFontSize(int points) override;
    void line(int x1, int y1, int x2, int y2) override;
    void ellipse(int left, int top, int right, int bottom) override;
    void picture(int handle, int left, int top, int width, int height, Color transparent) override;
    void text(int x, int y, std::string_view value) override;

    // Only the calls that draw (lines, ellipses, pictures, texts).
    std::vector<std::string> drawing() const;
};
