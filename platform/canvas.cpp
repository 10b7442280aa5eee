#include "platform/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "platform/bmp.h"
#include "platform/picture_decode.h"
#include "platform/pictures.h"
#include "platform/text_raster.h"

namespace platform {
namespace {

// The pixels of an ellipse inscribed in a w x h box: per row the first and
// last column whose pixel centre lies inside the ellipse (first > last: none).
struct EllipseRows {
    int width = 0;
    int height = 0;
    std::vector<int> first;
    std::vector<int> last;

    EllipseRows(int w, int h) : width(w), height(h), first(h, 1), last(h, 0)
    {
        const std::int64_t ww = static_cast<std::int64_t>(w) * w;
        const std::int64_t hh = static_cast<std::int64_t>(h) * h;
        for (int y = 0; y < h; ++y) {
            const std::int64_t dy = 2 * y + 1 - h; // twice the distance from the centre
            for (int x = 0; x < w; ++x) {
                const std::int64_t dx = 2 * x + 1 - w;
                if (dx * dx * hh + dy * dy * ww <= ww * hh) {
                    first[y] = x;
                    last[y] = w - 1 - x; // the rows are symmetric
                    break;
                }
            }
        }
    }
    bool inside(int x, int y) const
    {
        return y >= 0 && y < height && x >= first[y] && x <= last[y];
    }
    bool onOutline(int x, int y) const
    {
        return inside(x, y)
            && (!inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1));
    }
};

} // namespace

Canvas::Canvas(int width, int height) : image_(width, height, White) {}

void Canvas::notify()
{
    if (changed_)
        changed_();
}

void Canvas::plot(int x, int y, Color color)
{
    if (image_.contains(x, y))
        image_.at(x, y) = color;
}

void Canvas::stamp(int x, int y, Color color)
{
    const int d = penWidth_;
    if (d <= 1) {
        plot(x, y, color);
        return;
    }
    // A disc d pixels across whose centre is the pixel (x, y) (for odd d) or
    // the corner right below it (for even d).
    const int base = (d - 1) / 2;
    for (int j = 0; j < d; ++j) {
        for (int i = 0; i < d; ++i) {
            const int u = 2 * i - (d - 1);
            const int v = 2 * j - (d - 1);
            if (u * u + v * v <= d * d)
                plot(x - base + i, y - base + j, color);
        }
    }
}

void Canvas::paintBackground()
{
    std::fill(image_.pixels.begin(), image_.pixels.end(), backgroundColor_);
    if (backgroundImage_.empty())
        return;
    for (int top = 0; top < image_.height; top += backgroundImage_.height)
        for (int left = 0; left < image_.width; left += backgroundImage_.width)
            drawImage(backgroundImage_, left, top, backgroundImage_.width, backgroundImage_.height);
}

void Canvas::resize(int width, int height)
{
    Image old = std::move(image_);
    image_ = Image(width, height, backgroundColor_);
    paintBackground();
    const int w = std::min(old.width, image_.width);
    const int h = std::min(old.height, image_.height);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image_.at(x, y) = old.at(x, y);
    notify();
}

void Canvas::setBackgroundPicture(BytesView pictureFile)
{
    backgroundBytes_.assign(pictureFile.begin(), pictureFile.end());
    std::optional<Image> decoded = decodePicture(backgroundBytes_);
    backgroundImage_ = decoded ? std::move(*decoded) : Image();
    clear();
}

void Canvas::clear()
{
    paintBackground();
    notify();
}

void Canvas::drawLine(int x1, int y1, int x2, int y2)
{
    const int dx = std::abs(x2 - x1);
    const int dy = std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    // A one-pixel line stops before its end point; a wide pen's round tip
    // covers the end point too.
    const bool coverEnd = penWidth_ > 1;
    int err = dx - dy;
    int x = x1;
    int y = y1;
    while (true) {
        const bool atEnd = x == x2 && y == y2;
        if (atEnd && !coverEnd)
            break;
        stamp(x, y, penColor_);
        if (atEnd)
            break;
        const int e2 = 2 * err;
        if (e2 > -dy) {
            err -= dy;
            x += sx;
        }
        if (e2 < dx) {
            err += dx;
            y += sy;
        }
    }
    notify();
}

void Canvas::drawEllipse(int left, int top, int right, int bottom)
{
    if (right < left)
        std::swap(left, right);
    if (bottom < top)
        std::swap(top, bottom);
    const EllipseRows rows(right - left, bottom - top);
    if (brushColor_ != NoColor) {
        for (int y = 0; y < rows.height; ++y)
            for (int x = rows.first[y]; x <= rows.last[y]; ++x)
                if (!rows.onOutline(x, y))
                    plot(left + x, top + y, brushColor_);
    }
    for (int y = 0; y < rows.height; ++y)
        for (int x = rows.first[y]; x <= rows.last[y]; ++x)
            if (rows.onOutline(x, y))
                stamp(left + x, top + y, penColor_);
    notify();
}

void Canvas::drawArc(int left, int top, int right, int bottom, int startX, int startY, int endX,
                     int endY)
{
    if (right < left)
        std::swap(left, right);
    if (bottom < top)
        std::swap(top, bottom);
    const EllipseRows rows(right - left, bottom - top);
    const double cx = left + (right - left) / 2.0;
    const double cy = top + (bottom - top) / 2.0;
    const double twoPi = 2 * std::numbers::pi;
    // Angles counter-clockwise as seen on the screen (y grows downwards).
    const auto angleOf = [&](double px, double py) {
        const double a = std::atan2(cy - py, px - cx);
        return a < 0 ? a + twoPi : a;
    };
    const double start = angleOf(startX, startY);
    double sweep = angleOf(endX, endY) - start;
    if (sweep <= 0)
        sweep += twoPi;
    for (int y = 0; y < rows.height; ++y) {
        for (int x = rows.first[y]; x <= rows.last[y]; ++x) {
            if (!rows.onOutline(x, y))
                continue;
            double a = angleOf(left + x + 0.5, top + y + 0.5) - start;
            if (a < 0)
                a += twoPi;
            if (a <= sweep)
                stamp(left + x, top + y, penColor_);
        }
    }
    notify();
}

void Canvas::drawImage(const Image& picture, int left, int top, int width, int height,
                       Color transparent)
{
    if (picture.empty() || width <= 0 || height <= 0)
        return;
    for (int ty = 0; ty < height; ++ty) {
        const int sy = static_cast<int>(static_cast<std::int64_t>(ty) * picture.height / height);
        for (int tx = 0; tx < width; ++tx) {
            const int sx = static_cast<int>(static_cast<std::int64_t>(tx) * picture.width / width);
            const Color c = picture.at(sx, sy);
            if (c != transparent)
                plot(left + tx, top + ty, c);
        }
    }
    notify();
}

void Canvas::drawPicture(int picture, int left, int top, int width, int height, Color transparent)
{
    if (const Image* image = pictureImage(picture))
        drawImage(*image, left, top, width, height, transparent);
}

void Canvas::drawText(int x, int y, std::string_view text)
{
    if (text.empty())
        return;
    const detail::TextMask mask = detail::renderTextMask(fontName_, fontSize_, text);
    for (int my = 0; my < mask.height; ++my) {
        for (int mx = 0; mx < mask.width; ++mx) {
            if (mask.on[static_cast<std::size_t>(my) * mask.width + mx])
                plot(x + mx, y + my, textColor_);
            else if (textBackground_ != NoColor)
                plot(x + mx, y + my, textBackground_);
        }
    }
    notify();
}

TextSize Canvas::measureText(std::string_view text) const
{
    const detail::TextMask mask = detail::renderTextMask(fontName_, fontSize_, text);
    return {mask.width, mask.height};
}

void Canvas::copyRect(const Canvas& source, int sourceX, int sourceY, int width, int height,
                      int targetX, int targetY)
{
    if (width <= 0 || height <= 0)
        return;
    // Through a copy, so that overlapping rectangles of one canvas work.
    std::vector<Color> block(static_cast<std::size_t>(width) * height, NoColor);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            block[static_cast<std::size_t>(y) * width + x] = source.pixel(sourceX + x, sourceY + y);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Color c = block[static_cast<std::size_t>(y) * width + x];
            if (c != NoColor)
                plot(targetX + x, targetY + y, c);
        }
    notify();
}

Color Canvas::pixel(int x, int y) const
{
    return image_.contains(x, y) ? image_.at(x, y) : NoColor;
}

void Canvas::setPixel(int x, int y, Color color)
{
    plot(x, y, color);
    notify();
}

Bytes Canvas::snapshotBmp() const
{
    return encodeBmp(image_);
}

bool Canvas::savePng(const std::string& path) const
{
    return detail::writePng(image_, path);
}

} // namespace platform
