#include "platform/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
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

// The pixels of a row of an image from column x on.
const Color* pixelsFrom(const Image& image, int x, int y)
{
    return image.pixels.data() + static_cast<std::size_t>(y) * image.width + x;
}

// An offset into a drawn box, worked out in 64 bits so that far-off
// coordinates cannot overflow; any value outside int clips to nothing anyway.
int clampedOffset(std::int64_t offset)
{
    return static_cast<int>(std::clamp<std::int64_t>(offset, -1, std::numeric_limits<int>::max()));
}

// Copies n pixels onto a row, leaving out those of the colour `skip`.
void blendRow(Color* to, const Color* from, int n, Color skip)
{
    const Color* end = from + n;
    // Most rows hold no pixel of that colour: those are copied whole.
    if (std::find(from, end, skip) == end) {
        std::copy(from, end, to);
        return;
    }
    for (int i = 0; i < n; ++i)
        to[i] = from[i] != skip ? from[i] : to[i];
}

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
    paintBackgroundPicture();
}

void Canvas::paintBackgroundPicture()
{
    if (backgroundImage_.empty())
        return;
    for (int top = 0; top < image_.height; top += backgroundImage_.height)
        for (int left = 0; left < image_.width; left += backgroundImage_.width)
            drawImage(backgroundImage_, left, top, backgroundImage_.width, backgroundImage_.height);
}

void Canvas::resize(int width, int height)
{
    if (std::max(width, 0) == image_.width && std::max(height, 0) == image_.height)
        return;
    Image old = std::move(image_);
    // The new raster starts in the background colour; only the tiles of the
    // background picture (if any) are painted over it.
    image_ = Image(width, height, backgroundColor_);
    paintBackgroundPicture();
    const int w = std::min(old.width, image_.width);
    const int h = std::min(old.height, image_.height);
    for (int y = 0; w > 0 && y < h; ++y)
        std::copy_n(pixelsFrom(old, 0, y), w, &image_.at(0, y));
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
    // A one-pixel line along a row or a column (the workbench's grid) is a
    // run of pixels: from the first point up to the second, clipped once.
    if (penWidth_ <= 1 && (x1 == x2) != (y1 == y2)) {
        if (y1 == y2 && y1 >= 0 && y1 < image_.height) {
            const int from = std::max(0, x1 < x2 ? x1 : x2 + 1);
            const int to = std::min(image_.width - 1, x1 < x2 ? x2 - 1 : x1);
            if (from <= to)
                std::fill(&image_.at(from, y1), &image_.at(to, y1) + 1, penColor_);
        } else if (x1 == x2 && x1 >= 0 && x1 < image_.width) {
            const int from = std::max(0, y1 < y2 ? y1 : y2 + 1);
            const int to = std::min(image_.height - 1, y1 < y2 ? y2 - 1 : y1);
            for (int y = from; y <= to; ++y)
                image_.at(x1, y) = penColor_;
        }
        notify();
        return;
    }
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
    // Target pixel (left + tx, top + ty) shows picture pixel
    // (tx * picture.width / width, ty * picture.height / height) unless that
    // is the transparent colour. The box is clipped to the raster once, and
    // the columns are worked out once per call, not per pixel.
    const int x0 = clampedOffset(std::max(std::int64_t{0}, -std::int64_t{left}));
    const int x1 = clampedOffset(std::min(std::int64_t{width}, std::int64_t{image_.width} - left));
    const int y0 = clampedOffset(std::max(std::int64_t{0}, -std::int64_t{top}));
    const int y1 = clampedOffset(std::min(std::int64_t{height}, std::int64_t{image_.height} - top));
    if (x0 < x1 && y0 < y1) {
        const bool unscaled = width == picture.width && height == picture.height;
        std::vector<int> columns;
        if (!unscaled)
            for (int tx = x0; tx < x1; ++tx)
                columns.push_back(static_cast<int>(static_cast<std::int64_t>(tx) * picture.width / width));
        for (int ty = y0; ty < y1; ++ty) {
            const int sy = unscaled ? ty : static_cast<int>(static_cast<std::int64_t>(ty) * picture.height / height);
            const Color* from = pixelsFrom(picture, 0, sy);
            Color* to = &image_.at(left + x0, top + ty);
            if (unscaled)
                blendRow(to, from + x0, x1 - x0, transparent);
            else
                for (std::size_t i = 0; i < columns.size(); ++i)
                    if (from[columns[i]] != transparent)
                        to[i] = from[columns[i]];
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
    // Offsets (x, y) into the rectangle whose pixel lies on both rasters.
    const int x0 = clampedOffset(std::max({std::int64_t{0}, -std::int64_t{sourceX}, -std::int64_t{targetX}}));
    const int x1 = clampedOffset(std::min({std::int64_t{width}, std::int64_t{source.width()} - sourceX,
                                           std::int64_t{this->width()} - targetX}));
    const int y0 = clampedOffset(std::max({std::int64_t{0}, -std::int64_t{sourceY}, -std::int64_t{targetY}}));
    const int y1 = clampedOffset(std::min({std::int64_t{height}, std::int64_t{source.height()} - sourceY,
                                           std::int64_t{this->height()} - targetY}));
    if (x0 < x1 && y0 < y1) {
        const int n = x1 - x0;
        // Within one canvas the rows are taken in the order that reads each
        // source row before it is written over, and each row goes through a
        // row buffer: the same as copying through a copy of the whole
        // rectangle.
        const bool self = &source == this;
        const bool upwards = self && targetY > sourceY;
        std::vector<Color> row(self ? static_cast<std::size_t>(n) : 0);
        for (int k = 0; k < y1 - y0; ++k) {
            const int y = upwards ? y1 - 1 - k : y0 + k;
            const Color* from = pixelsFrom(source.image_, sourceX + x0, sourceY + y);
            if (self) {
                std::copy_n(from, n, row.data());
                from = row.data();
            }
            // A pixel that reads as "no colour" is left out, as outside the raster.
            blendRow(&image_.at(targetX + x0, targetY + y), from, n, NoColor);
        }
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

void Canvas::snapshotBmp(Bytes& into) const
{
    encodeBmp(image_, into);
}

bool Canvas::savePng(const std::string& path) const
{
    return detail::writePng(image_, path);
}

} // namespace platform
