/*
 * Checks the Canvas drawing rules by reading pixels back. The rules covered are lines that include
 * their start but not their end, pen widths, ellipses and arcs inside a box whose right column and
 * bottom row are excluded, pictures drawn by handle with a transparent colour, text placement and
 * font fallback, background tiling, resizing, rectangle copies and BMP snapshots. pixelsOf scans a
 * canvas for one colour and returns its bounding box and pixel count, which most tests compare
 * with the expected shape. The expectations show that a new canvas starts white and draws lines
 * and text in black.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/bmp.h"
#include "platform/canvas.h"
#include "platform/pictures.h"

using namespace platform;

namespace {

constexpr Color Red = rgb(255, 0, 0);
constexpr Color Green = rgb(0, 255, 0);
constexpr Color Blue = rgb(0, 0, 255);

struct Box {
    // Starting left and top at 1 << 30 and right and bottom at -1 lets the first matching pixel
    // replace all four. With no match the box stays inverted and count stays 0.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1; // right/bottom inclusive
    int count = 0;
};

Box pixelsOf(const Canvas& c, Color color)
{
    Box b;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.pixel(x, y) == color) {
                b.left = std::min(b.left, x);
                b.top = std::min(b.top, y);
                b.right = std::max(b.right, x);
                b.bottom = std::max(b.bottom, y);
                ++b.count;
            }
    return b;
}

} // namespace

TEST(CanvasLine, CoversFirstPointButNotSecondInEveryOctant)
{
    // The first eight end points lie one in each octant around (20, 20), the next four lie on the
    // axes and the last four lie on the diagonals.
    const struct {
        int x2, y2;
    } ends[] = {{30, 23}, {23, 30}, {17, 30}, {10, 23}, {10, 17}, {17, 10}, {23, 10}, {30, 17},
                {30, 20}, {20, 30}, {10, 20}, {20, 10}, {27, 27}, {13, 27}, {13, 13}, {27, 13}};
    for (const auto& e : ends) {
        SCOPED_TRACE(testing::Message() << "to " << e.x2 << "," << e.y2);
        Canvas c(41, 41);
        c.setPenColor(Red);
        c.drawLine(20, 20, e.x2, e.y2);
        EXPECT_EQ(c.pixel(20, 20), Red);
        EXPECT_EQ(c.pixel(e.x2, e.y2), White);
        const Box b = pixelsOf(c, Red);
        // The pixel count equals the longer axis distance. From (20, 20) to (30, 23) that is 10
        // pixels, one per step, with the end pixel left out.
        EXPECT_EQ(b.count, std::max(std::abs(e.x2 - 20), std::abs(e.y2 - 20)));
        // The last pixel drawn is a neighbour of the end point.
        int neighbours = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                neighbours += c.pixel(e.x2 + dx, e.y2 + dy) == Red;
        EXPECT_GE(neighbours, 1);
        EXPECT_GE(b.left, std::min(20, e.x2));
        EXPECT_LE(b.right, std::max(20, e.x2));
        EXPECT_GE(b.top, std::min(20, e.y2));
        EXPECT_LE(b.bottom, std::max(20, e.y2));
    }
}

TEST(CanvasLine, PenWidthZeroAndOneDrawOnePixelWide)
{
    for (int width : {0, 1}) {
        Canvas c(20, 20);
        c.setPenWidth(width);
        // From x 2 to x 12 the row gets 10 pixels, columns 2 through 11.
        c.drawLine(2, 5, 12, 5);
        const Box b = pixelsOf(c, Black);
        EXPECT_EQ(b.count, 10) << "pen width " << width;
        EXPECT_EQ(b.top, 5);
        EXPECT_EQ(b.bottom, 5);
    }
}

TEST(CanvasLine, ZeroLengthLineWithPenWidthFiveIsRoundDot)
{
    Canvas c(20, 20);
    c.setPenWidth(5);
    c.setPenColor(Blue);
    c.drawLine(10, 10, 10, 10);
    // Rows of 3, 5, 5, 5, 3 pixels centred on the point: the corners stay free.
    const int rowWidths[] = {3, 5, 5, 5, 3};
    for (int r = 0; r < 5; ++r) {
        int n = 0;
        for (int x = 0; x < 20; ++x)
            n += c.pixel(x, 8 + r) == Blue;
        EXPECT_EQ(n, rowWidths[r]) << "row " << 8 + r;
    }
    const Box b = pixelsOf(c, Blue);
    EXPECT_EQ(b.left, 8);
    EXPECT_EQ(b.right, 12);
    EXPECT_EQ(b.top, 8);
    EXPECT_EQ(b.bottom, 12);
    EXPECT_EQ(c.pixel(8, 8), White);

    Canvas thin(20, 20);
    // With the default pen, a zero-length line draws nothing, because the end is excluded and it
    // equals the start. Only the wide pen above leaves a dot.
    thin.drawLine(10, 10, 10, 10);
    EXPECT_EQ(pixelsOf(thin, Black).count, 0);
}

TEST(CanvasLine, WidePenCoversBothEnds)
{
    Canvas c(30, 30);
    c.setPenWidth(3);
    c.drawLine(5, 10, 20, 10);
    const Box b = pixelsOf(c, Black);
    // The line itself covers 5 to 19, and the pen reaches one pixel past that on each side. The
    // right edge is 21, one past the end point 20, so the wide pen covers the end point, unlike
    // the one-pixel line.
    EXPECT_EQ(b.left, 4);
    EXPECT_EQ(b.right, 21);
    EXPECT_EQ(b.top, 9);
    EXPECT_EQ(b.bottom, 11);
}

TEST(CanvasEllipse, StaysInsideBoxWithoutRightColumnAndBottomRow)
{
    const struct {
        int left, top, right, bottom;
    } boxes[] = {{10, 10, 20, 16}, {3, 4, 14, 15}, {5, 5, 7, 7}, {2, 2, 9, 3}};
    for (const auto& bx : boxes) {
        SCOPED_TRACE(testing::Message() << bx.left << "," << bx.top << "," << bx.right << "," << bx.bottom);
        Canvas c(30, 30);
        // A green background with a red pen and a blue brush makes every painted pixel, whether
        // outline or fill, differ from the untouched ones.
        c.setBackgroundColor(Green);
        c.clear();
        c.setPenColor(Red);
        c.setBrushColor(Blue);
        c.drawEllipse(bx.left, bx.top, bx.right, bx.bottom);
        Box painted;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x)
                if (c.pixel(x, y) != Green) {
                    painted.left = std::min(painted.left, x);
                    painted.top = std::min(painted.top, y);
                    painted.right = std::max(painted.right, x);
                    painted.bottom = std::max(painted.bottom, y);
                }
        EXPECT_EQ(painted.left, bx.left);
        EXPECT_EQ(painted.top, bx.top);
        // The box's right column and bottom row stay outside. For example, the box 10 to 20 paints
        // columns 10 to 19.
        EXPECT_EQ(painted.right, bx.right - 1);
        EXPECT_EQ(painted.bottom, bx.bottom - 1);
        // Round, not a rectangle: the box's corners stay unpainted when it is big enough.
        if (bx.right - bx.left > 4 && bx.bottom - bx.top > 4) {
            EXPECT_EQ(c.pixel(bx.left, bx.top), Green);
            EXPECT_EQ(c.pixel(bx.right - 1, bx.bottom - 1), Green);
        }
    }
}

TEST(CanvasEllipse, OutlinedWithPenAndFilledWithBrushOrHollow)
{
    Canvas c(30, 30);
    c.setPenColor(Red);
    c.setBrushColor(Blue);
    c.drawEllipse(5, 5, 16, 16); // 11 x 11, centre pixel (10, 10)
    EXPECT_EQ(c.pixel(10, 10), Blue);
    EXPECT_EQ(c.pixel(5, 10), Red);
    EXPECT_EQ(c.pixel(15, 10), Red);
    EXPECT_EQ(c.pixel(10, 5), Red);
    EXPECT_EQ(c.pixel(10, 15), Red);
    // (6, 10) lies just inside the left outline pixel, so it shows the brush.
    EXPECT_EQ(c.pixel(6, 10), Blue);

    c.clear();
    // With NoColor as the brush, the inside is left as it was and only the outline is drawn.
    c.setBrushColor(NoColor);
    c.drawEllipse(5, 5, 16, 16);
    EXPECT_EQ(c.pixel(10, 10), White);
    EXPECT_EQ(c.pixel(6, 10), White);
    EXPECT_EQ(c.pixel(5, 10), Red);
}

TEST(CanvasArc, DrawsOnlyTheCounterClockwiseSweepOfTheOutline)
{
    Canvas full(40, 40);
    full.setBrushColor(NoColor);
    full.drawEllipse(10, 10, 31, 31);
    // The two points after the box only give directions from the centre, (35, 20) to the right and
    // (20, 0) upward. They need not lie inside the box.
    Canvas arc(40, 40);
    // From the ray pointing right to the ray pointing up: the upper-right quarter.
    arc.drawArc(10, 10, 31, 31, 35, 20, 20, 0);
    int inQuarter = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const bool outline = full.pixel(x, y) == Black;
            const bool drawn = arc.pixel(x, y) == Black;
            // Outline pixels near the axes, with x from 19 to 21 or y from 19 to 22, are checked
            // neither way, because rounding at the arc's ends may go either way.
            if (!outline) {
                EXPECT_FALSE(drawn) << x << "," << y;
            } else if (x >= 22 && y <= 18) {
                EXPECT_TRUE(drawn) << x << "," << y;
                ++inQuarter;
            } else if (x <= 18 || y >= 23) {
                EXPECT_FALSE(drawn) << x << "," << y;
            }
        }
    EXPECT_GT(inQuarter, 5);

    Canvas whole(40, 40);
    whole.drawArc(10, 10, 31, 31, 35, 20, 35, 20); // equal rays: the whole outline
    EXPECT_EQ(whole.image(), full.image());
}

TEST(CanvasPicture, TransparentColourLeavesCanvasAndRestIsCopied)
{
    Image pic(3, 2, White);
    pic.at(0, 0) = Blue;
    pic.at(2, 1) = rgb(254, 255, 255); // near-white is not transparent
    // The handle must not be 0. The drawPicture calls below with handle 0 and an unknown handle
    // draw nothing.
    const int handle = addPicture(pic);
    ASSERT_NE(handle, 0);
    Canvas c(10, 10);
    c.setBackgroundColor(Green);
    c.clear();
    // Picture pixels equal to White are skipped, so the green background stays at (5, 5) and (4,
    // 6), which map to white picture pixels.
    c.drawPicture(handle, 4, 5, 3, 2, White);
    EXPECT_EQ(c.pixel(4, 5), Blue);
    EXPECT_EQ(c.pixel(5, 5), Green);
    EXPECT_EQ(c.pixel(6, 6), rgb(254, 255, 255));
    EXPECT_EQ(c.pixel(4, 6), Green);
    EXPECT_EQ(c.pixel(7, 5), Green);

    c.drawPicture(handle, 0, 0, 3, 2); // no transparent colour: everything copied
    EXPECT_EQ(c.pixel(1, 0), White);
    releasePicture(handle);
}

TEST(CanvasPicture, StretchedIntoALargerRectangle)
{
    Image pic(2, 2, Red);
    pic.at(1, 0) = Blue;
    const int handle = addPicture(pic);
    Canvas c(10, 10);
    // Stretching 2 by 2 to 4 by 4 turns each picture pixel into a 2 by 2 block, so blue pixel (1,
    // 0) fills columns 2 to 3 of rows 0 to 1.
    c.drawPicture(handle, 0, 0, 4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(c.pixel(x, y), (x >= 2 && y < 2) ? Blue : Red) << x << "," << y;
    EXPECT_EQ(c.pixel(4, 0), White);
    // Neither call draws, so (0, 0) keeps the red from the previous picture.
    c.drawPicture(0, 0, 0, 4, 4);
    c.drawPicture(handle + 1000, 0, 0, 4, 4);
    EXPECT_EQ(c.pixel(0, 0), Red);
    releasePicture(handle);
}

TEST(CanvasText, TopLeftCornerAtThePointOnTransparentBackground)
{
    Canvas c(200, 80);
    c.setBackgroundColor(Green);
    c.clear();
    c.setTextColor(Red);
    c.setFontName("Arial");
    c.setFontSize(12);
    c.drawText(10, 20, "AgÉ");
    const TextSize size = c.measureText("AgÉ");
    EXPECT_GT(size.height, 12); // 12 pt is 16 pixels at 96 dpi; the cell is taller
    EXPECT_LT(size.height, 24);
    const Box b = pixelsOf(c, Red);
    ASSERT_GT(b.count, 20);
    EXPECT_GE(b.left, 10);
    EXPECT_LE(b.left, 12);
    EXPECT_GE(b.top, 20);
    // The red pixels stay within the measured cell whose top-left corner is the drawing point (10,
    // 20).
    EXPECT_LT(b.bottom, 20 + size.height);
    EXPECT_LT(b.right, 10 + size.width);
    // Letters only: every other pixel keeps the background (no box behind).
    EXPECT_EQ(b.count + pixelsOf(c, Green).count, 200 * 80);

    // The same text at the origin is the same pattern moved by (10, 20).
    Canvas origin(200, 80);
    // Only whether each pixel is red is compared, so the two canvases' different backgrounds do
    // not matter.
    origin.setTextColor(Red);
    origin.setFontSize(12);
    origin.drawText(0, 0, "AgÉ");
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 100; ++x)
            ASSERT_EQ(origin.pixel(x, y) == Red, c.pixel(x + 10, y + 20) == Red) << x << "," << y;
}

TEST(CanvasText, ChineseFallsBackToAChineseFontAndEmptyTextWritesNothing)
{
    Canvas c(200, 60);
    c.setFontName("Arial");
    c.setFontSize(10);
    c.drawText(0, 0, "电路图");
    const Box b = pixelsOf(c, Black);
    EXPECT_GT(b.count, 30);
    // A bounding box wider than 25 pixels for the three characters shows that real glyphs were
    // drawn.
    EXPECT_GT(b.right - b.left, 25); // three glyphs, not three empty boxes of nothing

    Canvas empty(20, 20);
    empty.drawText(0, 0, "");
    // An empty string leaves all 400 pixels of the 20 by 20 canvas white.
    EXPECT_EQ(pixelsOf(empty, White).count, 400);
}

TEST(CanvasText, OpaqueTextBackgroundFillsTheCell)
{
    Canvas c(100, 40);
    c.setTextBackground(Blue);
    c.drawText(5, 5, "Hi");
    const TextSize size = c.measureText("Hi");
    // With an opaque text background, every pixel of the measured cell is either blue background
    // or black text, and nothing outside the cell is painted, so the two counts add up to width
    // times height.
    EXPECT_EQ(pixelsOf(c, Blue).count + pixelsOf(c, Black).count, size.width * size.height);
}

TEST(CanvasBackground, ClearTilesTheBackgroundPictureFromTheTopLeft)
{
    Image tile(3, 2, Red);
    tile.at(1, 1) = Blue;
    Bytes bmp = encodeBmp(tile);
    Canvas c(7, 5);
    c.setBackgroundColor(Green);
    c.setPenColor(Black);
    c.drawLine(0, 0, 6, 0);
    // Setting the picture repaints at once, so the loop below finds the black line drawn just
    // before covered by the tile.
    c.setBackgroundPicture(bmp);
    bmp.assign(bmp.size(), '\0'); // the canvas keeps its own copy
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            ASSERT_EQ(c.pixel(x, y), tile.at(x % 3, y % 2)) << x << "," << y;
    c.drawLine(0, 0, 6, 0);
    // clear repaints with the tile again, covering the second line, and the tile starts at (0, 0).
    c.clear();
    EXPECT_EQ(c.pixel(1, 1), Blue);
    EXPECT_EQ(c.pixel(0, 0), Red);

    // An empty picture falls back to the background colour and repaints, so (1, 1) turns green.
    c.setBackgroundPicture("");
    EXPECT_EQ(c.pixel(1, 1), Green);
}

TEST(CanvasResize, KeepsOldPictureAtTopLeftAndPaintsBackgroundElsewhere)
{
    Canvas c(4, 4);
    c.setBackgroundColor(Green);
    c.setPixel(3, 3, Red);
    c.setPixel(0, 0, Blue);
    c.resize(6, 5);
    EXPECT_EQ(c.width(), 6);
    EXPECT_EQ(c.height(), 5);
    EXPECT_EQ(c.pixel(3, 3), Red);
    EXPECT_EQ(c.pixel(0, 0), Blue);
    EXPECT_EQ(c.pixel(1, 1), White); // drawn before: kept
    // The area added by the resize is painted with the background colour, green.
    EXPECT_EQ(c.pixel(5, 4), Green);
    c.resize(2, 2);
    EXPECT_EQ(c.pixel(0, 0), Blue);
    // After shrinking to 2 by 2, (3, 3) is out of range and pixel returns NoColor.
    EXPECT_EQ(c.pixel(3, 3), NoColor);
    // A negative width is clamped to 0.
    c.resize(-3, 5);
    EXPECT_EQ(c.width(), 0);
}

// A large diagram's canvas is sized again on every drawing: the same size
// keeps the raster itself, not a rebuilt copy of it.
TEST(CanvasResize, TheSameSizeKeepsTheRasterAsItIs)
{
    Canvas c(5, 4);
    c.setBackgroundColor(Green);
    c.setPixel(2, 1, Red);
    int changes = 0;
    c.setChangeHandler([&] { ++changes; });
    // Equal storage pointers show that the pixel vector was not replaced. The change count of 0
    // shows that a same-size resize also does not notify.
    const Color* storage = c.image().pixels.data();
    c.resize(5, 4);
    EXPECT_EQ(c.image().pixels.data(), storage);
    EXPECT_EQ(c.pixel(2, 1), Red);
    EXPECT_EQ(c.pixel(0, 0), White);
    EXPECT_EQ(changes, 0);
    // Growing by one row notifies once and paints the new row green.
    c.resize(5, 5);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(c.pixel(0, 4), Green);
}

TEST(CanvasCopy, CopiesRectangleAndClipsAtBothRasters)
{
    Canvas source(5, 5);
    source.setPixel(1, 1, Red);
    source.setPixel(4, 4, Blue);
    Canvas target(6, 6);
    target.setBackgroundColor(Green);
    target.clear();
    // The 4 by 4 rectangle maps source (4, 4) to target (6, 6), outside the 6 by 6 target, so the
    // blue pixel is dropped. Target (5, 5) receives source (3, 3), which is white.
    target.copyRect(source, 1, 1, 4, 4, 3, 3); // reaches past both edges
    EXPECT_EQ(target.pixel(3, 3), Red);
    EXPECT_EQ(target.pixel(5, 5), White);
    EXPECT_EQ(target.pixel(2, 2), Green);
    // Source (4, 4), which is blue, lands at target (1, 1).
    target.copyRect(source, 3, 3, 2, 2, 0, 0);
    EXPECT_EQ(target.pixel(1, 1), Blue);
}

TEST(CanvasSnapshot, IsTheRasterAsBmpAndNotifiesViewers)
{
    Canvas c(5, 3);
    int changes = 0;
    c.setChangeHandler([&] { ++changes; });
    c.setPixel(4, 0, Red);
    c.drawLine(0, 2, 3, 2);
    // One notification each for setPixel and drawLine.
    EXPECT_EQ(changes, 2);
    const Bytes bmp = c.snapshotBmp();
    const std::optional<Image> back = decodeBmp(bmp);
    ASSERT_TRUE(back.has_value());
    // The snapshot decodes back to exactly the current raster.
    EXPECT_EQ(*back, c.image());
}
