#pragma once
// A raster to draw on, pixel-exact and without smoothing. Pen, brush, text
// and font settings stay in force until they are changed.
//
// Coordinates are pixels, x to the right and y downwards from the top-left
// corner; drawing outside the raster is clipped.
#include <functional>
#include <string>
#include <string_view>

#include "platform/bytes.h"
#include "platform/color.h"
#include "platform/image.h"

namespace platform {

struct TextSize {
    int width = 0;
    int height = 0;
};

class Canvas {
public:
    explicit Canvas(int width = 0, int height = 0);

    int width() const { return image_.width; }
    int height() const { return image_.height; }
    const Image& image() const { return image_; }

    // Rebuilds the raster at the new size: the background (colour and tiled
    // picture) with the old raster over it at the top-left corner. A negative
    // size counts as 0. The same size keeps the raster as it is.
    void resize(int width, int height);

    // Pen for lines, arcs and ellipse outlines. Width 0 and 1 draw one pixel
    // wide; wider pens draw with a round tip of that diameter.
    void setPenColor(Color color) { penColor_ = color; }
    Color penColor() const { return penColor_; }
    void setPenWidth(int width) { penWidth_ = width < 0 ? 0 : width; }
    int penWidth() const { return penWidth_; }

    // Fill of ellipses; NoColor is a hollow brush.
    void setBrushColor(Color color) { brushColor_ = color; }
    Color brushColor() const { return brushColor_; }

    // Text: colour, background behind the letters (NoColor: transparent, the
    // default), font name ("Arial" and the like map to the metric-compatible
    // free fonts; Chinese characters fall back to WenQuanYi Micro Hei) and size
    // in points at 96 dots per inch.
    void setTextColor(Color color) { textColor_ = color; }
    Color textColor() const { return textColor_; }
    void setTextBackground(Color color) { textBackground_ = color; }
    Color textBackground() const { return textBackground_; }
    void setFontName(std::string name) { fontName_ = std::move(name); }
    const std::string& fontName() const { return fontName_; }
    void setFontSize(int points) { fontSize_ = points; }
    int fontSize() const { return fontSize_; }

    // The background that clear() and resize() paint: the colour, and over it
    // the background picture (if any) at its own size from the top-left
    // corner, repeated right and down.
    void setBackgroundColor(Color color) { backgroundColor_ = color; }
    Color backgroundColor() const { return backgroundColor_; }
    // The canvas keeps its own copy of the picture file's bytes. Every call,
    // even with the same bytes, rebuilds the raster from the background alone.
    // Empty or undecodable bytes leave no background picture.
    void setBackgroundPicture(BytesView pictureFile);
    const Bytes& backgroundPicture() const { return backgroundBytes_; }

    void clear();

    // From (x1, y1) up to but not including (x2, y2) with a one-pixel pen;
    // a wider pen covers both ends, so a zero-length line is a round dot.
    void drawLine(int x1, int y1, int x2, int y2);
    // Inscribed in the box; the box's right column and bottom row stay
    // outside. Outlined with the pen, filled with the brush.
    void drawEllipse(int left, int top, int right, int bottom);
    // The outline of the same ellipse, counter-clockwise on screen from the
    // ray through (startX, startY) to the ray through (endX, endY); equal rays
    // draw the whole outline.
    void drawArc(int left, int top, int right, int bottom, int startX, int startY, int endX, int endY);
    // Draws a loaded picture (see pictures.h) into the rectangle, stretched
    // when the rectangle's size differs from the picture's. Picture pixels of
    // exactly the transparent colour leave the canvas unchanged; NoColor
    // copies every pixel. Unknown picture numbers draw nothing.
    void drawPicture(int picture, int left, int top, int width, int height, Color transparent = NoColor);
    void drawImage(const Image& image, int left, int top, int width, int height, Color transparent = NoColor);
    // Writes UTF-8 text with the top-left corner of its first line at (x, y).
    // Empty text writes nothing.
    void drawText(int x, int y, std::string_view text);
    TextSize measureText(std::string_view text) const;

    // Copies a rectangle of another canvas (or of this one) to (targetX,
    // targetY); parts outside either raster are skipped.
    void copyRect(const Canvas& source, int sourceX, int sourceY, int width, int height,
                  int targetX, int targetY);

    Color pixel(int x, int y) const; // NoColor outside the raster
    void setPixel(int x, int y, Color color);

    // The whole raster as a 24-bit BMP file; the second form writes the same
    // bytes into `into`, reusing its storage (see encodeBmp).
    Bytes snapshotBmp() const;
    void snapshotBmp(Bytes& into) const;
    // For tests and galleries.
    bool savePng(const std::string& path) const;

    // Called after every change of the raster (an on-screen view repaints).
    void setChangeHandler(std::function<void()> handler) { changed_ = std::move(handler); }

private:
    void plot(int x, int y, Color color);
    void stamp(int x, int y, Color color); // one pen tip
    void notify();
    void paintBackground();
    void paintBackgroundPicture();

    Image image_;
    Color penColor_ = Black;
    int penWidth_ = 0;
    Color brushColor_ = White;
    Color textColor_ = Black;
    Color textBackground_ = NoColor;
    std::string fontName_ = "Arial";
    int fontSize_ = 9;
    Color backgroundColor_ = White;
    Bytes backgroundBytes_;
    Image backgroundImage_;
    std::function<void()> changed_;
};

} // namespace platform
