// The canvas copies and draws pictures row by row; these compare it with
// the plain per-pixel rule on every edge the row code has to get right:
// overlapping copies in each direction, clipping at each edge of both
// rasters, transparent colours, stretched pictures and lines along a row or
// a column.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/bmp.h"
#include "platform/canvas.h"

using namespace platform;

namespace {

// Every pixel different, so that a pixel taken from the wrong place shows.
Image pattern(int width, int height, int seed)
{
    Image image(width, height);
    // Each channel is masked to one byte: x * 37 varies red along a row, y * 53 varies green down
    // a column, and x * y varies blue over both. For example, with seed 1, pixel (1, 0) is rgb(38,
    // 3, 1).
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.at(x, y) = rgb((x * 37 + seed) & 0xFF, (y * 53 + seed * 3) & 0xFF, (x * y + seed) & 0xFF);
    return image;
}

Canvas canvasOf(const Image& image)
{
    // The canvas is filled one pixel at a time, so its raster equals image and serves as the known
    // starting state that each expectation is built from.
    Canvas c(image.width, image.height);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            c.setPixel(x, y, image.at(x, y));
    return c;
}

// The rule, one pixel at a time: the source rectangle is read whole before
// anything is written; pixels outside either raster are left out.
Image copiedByPixels(Image target, const Image& source, int sx, int sy, int w, int h, int tx, int ty)
{
    // Reading the whole block first gives the result of copying through a separate buffer, which
    // an overlapping copy within one canvas must match. NoColor marks source pixels outside the
    // raster so that the second loop skips them.
    std::vector<Color> block;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            block.push_back(source.contains(sx + x, sy + y) ? source.at(sx + x, sy + y) : NoColor);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The block is stored row by row, w entries per row, in the same order the first loop
            // pushed them.
            const Color c = block[static_cast<std::size_t>(y * w + x)];
            if (c != NoColor && target.contains(tx + x, ty + y))
                target.at(tx + x, ty + y) = c;
        }
    return target;
}

// The rule for pictures: target pixel (x, y) of the box shows picture pixel
// (x * pw / w, y * ph / h) unless that is the transparent colour.
Image drawnByPixels(Image target, const Image& picture, int left, int top, int w, int h, Color transparent)
{
    // When w or h is zero or negative the loops do not run, so there is no division by zero and
    // the target comes back unchanged.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The 64-bit product keeps x * picture.width from overflowing before the division.
            // With picture width 7 and box width 10, target column 9 reads picture column 63 / 10
            // = 6, the last one.
            const Color c = picture.at(static_cast<int>(std::int64_t{x} * picture.width / w),
                                       static_cast<int>(std::int64_t{y} * picture.height / h));
            if (c != transparent && target.contains(left + x, top + y))
                target.at(left + x, top + y) = c;
        }
    return target;
}

// The source rectangle starts at (sx, sy) and is w by h. It lands with its corner at (tx, ty) in
// the target. The field what names the case in failure messages.
struct CopyCase {
    std::string what;
    int sx, sy, w, h, tx, ty;
};

TEST(CanvasRows, CopyWithinOneCanvasIsAsIfThroughACopyInEveryDirection)
{
    const Image start = pattern(23, 17, 1);
    // Each direction of shift matters, because an in-place copy must order its rows and columns so
    // that it never reads pixels it has already overwritten. "onto itself" and "by one pixel" are
    // the tightest overlaps.
    const std::vector<CopyCase> cases = {
        {"right", 2, 3, 12, 9, 5, 3},      {"left", 6, 3, 12, 9, 2, 3},
        {"down", 2, 2, 12, 9, 2, 6},       {"up", 2, 7, 12, 9, 2, 3},
        {"down right", 1, 1, 14, 10, 4, 5}, {"up left", 5, 6, 14, 10, 1, 2},
        {"down left", 6, 1, 14, 10, 2, 5}, {"up right", 1, 6, 14, 10, 5, 2},
        {"onto itself", 3, 3, 10, 10, 3, 3}, {"by one pixel", 0, 0, 23, 17, 1, 1},
        {"apart", 0, 0, 5, 5, 15, 10},
    };
    for (const CopyCase& c : cases) {
        Canvas canvas = canvasOf(start);
        // The same canvas is passed as source and target, so this checks overlap handling and not
        // only clipping.
        canvas.copyRect(canvas, c.sx, c.sy, c.w, c.h, c.tx, c.ty);
        EXPECT_EQ(canvas.image(), copiedByPixels(start, start, c.sx, c.sy, c.w, c.h, c.tx, c.ty)) << c.what;
    }
}

TEST(CanvasRows, CopyIsClippedAtEveryEdgeOfBothRasters)
{
    const Image source = pattern(11, 9, 2);
    const Image target = pattern(13, 10, 3);
    // The cases cover negative offsets, rectangles running past the right or bottom, a source
    // start equal to the source width (11), a target start equal to the target width (13), a zero
    // width and a negative height, so each clipping branch is used.
    const std::vector<CopyCase> cases = {
        {"source left", -3, 2, 6, 4, 4, 4},    {"source top", 2, -4, 5, 6, 3, 2},
        {"source right", 8, 2, 6, 4, 1, 1},    {"source bottom", 2, 7, 4, 5, 1, 1},
        {"target left", 1, 1, 6, 4, -4, 3},    {"target top", 1, 1, 6, 5, 2, -3},
        {"target right", 1, 1, 6, 4, 10, 3},   {"target bottom", 1, 1, 6, 5, 2, 8},
        {"all round", -2, -2, 20, 20, -3, -1}, {"nothing of the source", 11, 0, 4, 4, 0, 0},
        {"nothing on the target", 0, 0, 4, 4, 13, 0}, {"empty", 1, 1, 0, 5, 1, 1},
        {"negative", 1, 1, 3, -2, 1, 1},
    };
    for (const CopyCase& c : cases) {
        Canvas canvas = canvasOf(target);
        canvas.copyRect(canvasOf(source), c.sx, c.sy, c.w, c.h, c.tx, c.ty);
        EXPECT_EQ(canvas.image(), copiedByPixels(target, source, c.sx, c.sy, c.w, c.h, c.tx, c.ty)) << c.what;
    }
}

TEST(CanvasRows, ACopyNotifiesOnceAndAnEmptyOneNotAtAll)
{
    Canvas source = canvasOf(pattern(4, 4, 4));
    Canvas target(4, 4);
    int changes = 0;
    // The handler counts change notifications. The full copy must notify once, and the zero-width
    // copy changes nothing and must not notify.
    target.setChangeHandler([&] { ++changes; });
    target.copyRect(source, 0, 0, 4, 4, 0, 0);
    target.copyRect(source, 0, 0, 0, 4, 0, 0);
    EXPECT_EQ(changes, 1);
}

struct PictureCase {
    std::string what;
    int left, top, w, h;
    Color transparent;
};

TEST(CanvasRows, PicturesAreClippedAtEveryEdgeAndSeeThroughTheirTransparentColour)
{
    Image picture = pattern(7, 5, 5);
    // The transparent colour is taken from the picture itself so that skipping really happens. The
    // two corners are set to it so that clipped edges also meet transparent pixels.
    const Color see = picture.at(3, 2);
    picture.at(0, 0) = see;
    picture.at(6, 4) = see;
    // Flipping the lowest bit checks that transparency is an exact colour match.
    picture.at(2, 3) = see ^ 1;  // one step from the transparent colour: drawn
    const Image target = pattern(12, 9, 6);
    // In "stretched" (10 by 8) some picture pixels repeat, and in "shrunk" (4 by 3) some are
    // skipped. Both are checked against the x * pw / w mapping.
    const std::vector<PictureCase> cases = {
        {"inside", 2, 2, 7, 5, see},           {"no transparent colour", 2, 2, 7, 5, NoColor},
        {"left edge", -3, 1, 7, 5, see},       {"top edge", 1, -2, 7, 5, see},
        {"right edge", 8, 1, 7, 5, see},       {"bottom edge", 1, 6, 7, 5, see},
        {"over all edges", -2, -1, 16, 12, see}, {"outside", 12, 0, 7, 5, see},
        {"stretched", 1, 1, 10, 8, see},       {"shrunk", 1, 1, 4, 3, see},
        {"stretched over the edges", -5, -4, 20, 15, NoColor},
        {"one pixel", 3, 3, 1, 1, NoColor},    {"empty", 3, 3, 0, 4, see},
    };
    for (const PictureCase& c : cases) {
        Canvas canvas = canvasOf(target);
        canvas.drawImage(picture, c.left, c.top, c.w, c.h, c.transparent);
        EXPECT_EQ(canvas.image(), drawnByPixels(target, picture, c.left, c.top, c.w, c.h, c.transparent))
            << c.what;
    }
}

TEST(CanvasRows, OnePixelLinesAlongARowOrColumnStopBeforeTheirEndAndClip)
{
    struct LineCase {
        int x1, y1, x2, y2;
    };
    const LineCase cases[] = {
        {2, 3, 9, 3},   {9, 3, 2, 3},   {3, 1, 3, 8},   {3, 8, 3, 1},  // each direction
        {-5, 0, 4, 0},  {4, 0, -5, 0},  {6, 6, 40, 6},  {40, 6, 6, 6}, // past the left and right edges
        {0, -9, 0, 3},  {11, 3, 11, -9}, {5, 4, 5, 30}, {5, 30, 5, 4}, // past the top and bottom edges
        {-3, -1, 20, -1}, {2, 9, 7, 9}, {12, 0, 12, 9}, {-1, 2, -1, 5}, // outside the raster
        {4, 4, 5, 4},   {4, 4, 4, 3},                                 // one pixel long
    };
    for (const LineCase& c : cases) {
        // Pen widths 0 and 1 must both give the same one-pixel line.
        for (int pen : {0, 1}) {
            Canvas canvas = canvasOf(pattern(12, 9, 8));
            Image expected = canvas.image();
            // Every case runs along one row or one column, so one of dx and dy is 0 and the other
            // is 1 or -1. The loop stops before (x2, y2), so the end point stays undrawn.
            const int dx = c.x2 > c.x1 ? 1 : c.x2 < c.x1 ? -1 : 0;
            const int dy = c.y2 > c.y1 ? 1 : c.y2 < c.y1 ? -1 : 0;
            for (int x = c.x1, y = c.y1; x != c.x2 || y != c.y2; x += dx, y += dy)
                if (expected.contains(x, y))
                    expected.at(x, y) = rgb(1, 2, 3);
            canvas.setPenColor(rgb(1, 2, 3));
            canvas.setPenWidth(pen);
            canvas.drawLine(c.x1, c.y1, c.x2, c.y2);
            EXPECT_EQ(canvas.image(), expected) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
        }
    }
}

TEST(CanvasRows, FarOffCoordinatesClipWithoutOverflow)
{
    // Every call below lies wholly outside the canvas, yet end coordinates such as (Most - 1) + 5
    // or Least + Most do not fit in an int as intended. The canvas must therefore come out
    // unchanged.
    constexpr int Most = std::numeric_limits<int>::max(), Least = std::numeric_limits<int>::min();
    const Image start = pattern(6, 5, 9);
    Canvas canvas = canvasOf(start);
    const Canvas source = canvasOf(pattern(6, 5, 10));
    canvas.copyRect(source, Least, 0, Most, 3, 0, 0);
    canvas.copyRect(source, 0, 0, Most, Most, Least, Most);
    canvas.drawImage(source.image(), Most - 1, Least, 5, 5);
    canvas.drawImage(source.image(), Least, Most, Most, 2);
    EXPECT_EQ(canvas.image(), start);
    // A rectangle far larger than both rasters copies what they share.
    canvas.copyRect(source, -2, -1, Most, Most, 0, 0);
    // A 9 by 7 rectangle from (-2, -1) already reaches one past the source's right and bottom
    // edges (7 > 6, 6 > 5). It holds every pixel the huge rectangle could copy, so both must give
    // the same result.
    EXPECT_EQ(canvas.image(), copiedByPixels(start, source.image(), -2, -1, 9, 7, 0, 0));
}

TEST(CanvasRows, ResizeKeepsTheOldRasterOverTheTiledBackground)
{
    // After the resize to 9 by 3, columns 0 to 4 keep the first three old rows and the added
    // columns show the tile repeated from the canvas origin. For example, pixel (5, 1) shows tile
    // pixel (2, 1), which is rgb(9, 8, 7).
    Image tile(3, 2, rgb(1, 2, 3));
    tile.at(2, 1) = rgb(9, 8, 7);
    const Image old = pattern(5, 4, 7);
    Canvas c(5, 4);
    c.setBackgroundPicture(encodeBmp(tile));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            c.setPixel(x, y, old.at(x, y));
    c.resize(9, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 9; ++x)
            ASSERT_EQ(c.pixel(x, y), x < 5 ? old.at(x, y) : tile.at(x % 3, y % 2)) << x << "," << y;
}

}  // namespace
