// Paints the elements of a symbol picture into its pixel grid and writes the
// grid as a BMP file.
#include "diagram/render/symbol_pictures.h"

#include <cassert>
#include <cmath>
#include <cstdlib>

#include "diagram/render/symbol_elements.h"

namespace {

// Looked up by enum value in symbolSlotName, so the names must stay in exactly the order of the
// SymbolSlot enumerators.
constexpr std::array<std::string_view, SymbolSlotCount> SlotNames = {
    "sourceSymbol1CellLeft", "sourceSymbol1CellRight", "sourceSymbol2CellsLeft", "sourceSymbol2CellsRight",
    "sourceSymbol3CellsLeft", "sourceSymbol3CellsRight", "sourceSymbol4CellsLeft", "sourceSymbol4CellsRight",
    "switchOpenSymbol", "switchClosedSymbol",
    "doubleThrowSymbol1", "doubleThrowSymbol2", "doubleThrowSymbol3", "doubleThrowSymbol4",
    "doubleThrowSymbol5", "doubleThrowSymbol6", "doubleThrowSymbol7", "doubleThrowSymbol8",
    "doubleThrowSymbol9", "doubleThrowSymbol10", "doubleThrowSymbol11", "doubleThrowSymbol12",
    "doubleThrowSymbol13", "doubleThrowSymbol14", "doubleThrowSymbol15", "doubleThrowSymbol16",
    "doubleThrowSymbol17", "doubleThrowSymbol18", "doubleThrowSymbol19", "doubleThrowSymbol20",
    "doubleThrowSymbol21", "doubleThrowSymbol22", "doubleThrowSymbol23", "doubleThrowSymbol24",
    "doubleThrowSymbol25", "doubleThrowSymbol26", "doubleThrowSymbol27",
    "lampSymbol", "bellSymbol", "resistorSymbol", "resistorBoxSymbol",
    "rheostatSymbol1", "rheostatSymbol2", "rheostatSymbol3", "rheostatSymbol4", "rheostatSymbol5",
    "rheostatSymbol6", "rheostatSymbol7", "rheostatSymbol8", "rheostatSymbol9",
    "galvanometerSymbolLeft", "galvanometerSymbolRight", "ammeterSymbolLeft", "ammeterSymbolRight",
    "voltmeterSymbolLeft", "voltmeterSymbolRight", "meterOffSymbolLeft", "meterOffSymbolRight",
    "ohmmeterSymbolLeft", "ohmmeterSymbolRight", "diodeRightSymbol", "diodeLeftSymbol",
};
// Adding a slot after diodeLeftSymbol without raising SymbolSlotCount stops compilation here.
static_assert(static_cast<int>(SymbolSlot::diodeLeftSymbol) + 1 == SymbolSlotCount);

// Sets every pixel from (c0, r0) to (c1, r1), both ends included. From (0, 0) to (3, 1): dc 3, dr
// -1, err 2, and the steps set (0, 0), (1, 0), (2, 1), (3, 1).
void paintLine(SymbolPixels& p, int c0, int r0, int c1, int r1)
{
    // Bresenham, both ends included.
    int dc = std::abs(c1 - c0), sc = c0 < c1 ? 1 : -1;
    int dr = -std::abs(r1 - r0), sr = r0 < r1 ? 1 : -1;
    int err = dc + dr;
    for (;;) {
        p.set(c0, r0, SymbolBlack);
        if (c0 == c1 && r0 == r1)
            break;
        // The doubled error avoids halves: a column step is taken while e2 >= dr, a row step while
        // e2 <= dc, and both on a diagonal.
        int e2 = 2 * err;
        if (e2 >= dr) {
            err += dr;
            c0 += sc;
        }
        if (e2 <= dc) {
            err += dc;
            r0 += sr;
        }
    }
}

// Ring in a 6 x 6 box with its top-left corner at (a, b). ring(4, 9) spans columns 4..9 and rows
// 9..14, and its row 12 gets columns 4 and 9, where row-12 leads meet it.
void paintRing(SymbolPixels& p, int a, int b)
{
    const int cols[6][2] = {{2, 3}, {1, 4}, {0, 5}, {0, 5}, {1, 4}, {2, 3}};
    for (int i = 0; i < 6; ++i) {
        p.set(a + cols[i][0], b + i, SymbolBlack);
        p.set(a + cols[i][1], b + i, SymbolBlack);
    }
}

// Draws the one fixed circle over columns 7..26 and rows 2..21, whatever the element's fields
// hold. Row 12 lies in the {10, 13, 7, 26} entry, on the columns where withLeads ends its leads.
void paintMeterCircle(SymbolPixels& p)
{
    struct Row { int first, last; int left, right; };
    // Rows 2 and 21 are runs; rows 3 and 20 two runs; the rest two pixels.
    for (int c = 15; c <= 18; ++c) {
        p.set(c, 2, SymbolBlack);
        p.set(c, 21, SymbolBlack);
    }
    for (int c : {12, 13, 14, 19, 20, 21}) {
        p.set(c, 3, SymbolBlack);
        p.set(c, 20, SymbolBlack);
    }
    const Row sides[] = {{4, 4, 11, 22}, {5, 5, 10, 23}, {6, 6, 9, 24}, {7, 9, 8, 25}, {10, 13, 7, 26},
                         {14, 16, 8, 25}, {17, 17, 9, 24}, {18, 18, 10, 23}, {19, 19, 11, 22}};
    for (const Row& s : sides) {
        for (int r = s.first; r <= s.last; ++r) {
            p.set(s.left, r, SymbolBlack);
            p.set(s.right, r, SymbolBlack);
        }
    }
}

// A bar about 3 px thick: every pixel whose centre lies within 1.2 px of the
// segment from the start to the tip, cut square at both ends, so that the tip
// pixel is the last one along the bar.
void paintLever(SymbolPixels& p, double x0, double y0, int tipC, int tipR)
{
    // The start may lie between pixel centres. It must differ from the tip, or len2 is zero.
    const double dx = tipC - x0, dy = tipR - y0;
    const double len2 = dx * dx + dy * dy;
    const double len = std::sqrt(len2);
    for (int r = 0; r < SymbolHeight; ++r) {
        for (int c = 0; c < SymbolWidth; ++c) {
            double vx = c - x0, vy = r - y0;
            // t is the pixel centre's projection onto the segment as a fraction of its length.
            // Dropping t outside 0..1 cuts both ends square.
            double t = (vx * dx + vy * dy) / len2;
            if (t < 0.0 || t > 1.0)
                continue;
            double across = std::fabs(vx * dy - vy * dx) / len;
            if (across <= 1.2)
                p.set(c, r, SymbolBlack);
        }
    }
    p.set(tipC, tipR, SymbolBlack);
}

// Bounds are inclusive: HLine sets row a over columns b..c, VLine sets column a over rows b..c,
// and Outline and Block use the corners (a, b) and (c, d).
void paint(SymbolPixels& p, const symbol::Element& e)
{
    using T = symbol::Element::Type;
    switch (e.type) {
    case T::HLine:
        for (int c = e.b; c <= e.c; ++c)
            p.set(c, e.a, SymbolBlack);
        break;
    case T::VLine:
        for (int r = e.b; r <= e.c; ++r)
            p.set(e.a, r, SymbolBlack);
        break;
    case T::Line: paintLine(p, e.a, e.b, e.c, e.d); break;
    case T::Pixels:
        for (auto [c, r] : e.pixels)
            p.set(c, r, SymbolBlack);
        break;
    case T::Ring: paintRing(p, e.a, e.b); break;
    case T::MeterCircle: paintMeterCircle(p); break;
    case T::Outline:
        for (int c = e.a; c <= e.c; ++c) {
            p.set(c, e.b, SymbolBlack);
            p.set(c, e.d, SymbolBlack);
        }
        for (int r = e.b; r <= e.d; ++r) {
            p.set(e.a, r, SymbolBlack);
            p.set(e.c, r, SymbolBlack);
        }
        break;
    case T::Block:
        for (int r = e.b; r <= e.d; ++r)
            for (int c = e.a; c <= e.c; ++c)
                p.set(c, r, SymbolBlack);
        break;
    case T::ShortPlate:
        for (int r = 7; r <= 17; ++r)
            for (int c = e.a; c <= e.b; ++c)
                p.set(c, r, SymbolBlack);
        // Only plates exactly 3 px wide gain the middle pixels. Columns 18..20 gain (19, 6) and
        // (19, 18).
        if (e.b - e.a == 2) {
            p.set(e.a + 1, 6, SymbolBlack);
            p.set(e.a + 1, 18, SymbolBlack);
        }
        break;
    case T::Lever: paintLever(p, e.x0, e.y0, e.c, e.d); break;
    case T::Glyph:
        for (const symbol::GlyphPixel& g : symbol::glyphPixels(e.letter))
            p.set(g.column, g.row, g.color);
        break;
    // Copies the source's non-white pixels with row r moved to 24 - r. Row 12 stays, rows 2 and 22
    // swap, and row 0 lands off the grid, where set drops it. The source must not lead back to
    // this slot, or rendering never ends.
    case T::MirrorRows: {
        SymbolPixels other = symbolPixels(e.source);
        for (int r = 0; r < SymbolHeight; ++r)
            for (int c = 0; c < SymbolWidth; ++c)
                if (other.at(c, r) != SymbolWhite)
                    p.set(c, 24 - r, other.at(c, r));
        break;
    }
    }
}

// Writes the least significant byte first, so 54 over 4 bytes gives 0x36, 0, 0, 0.
void putLe(std::string& out, unsigned value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

} // namespace

// Needs the 27 double-throw enumerators to be consecutive. Under NDEBUG the assert is gone and
// nothing checks the range.
SymbolSlot doubleThrowSlot(int number)
{
    assert(number >= 1 && number <= 27);
    return static_cast<SymbolSlot>(static_cast<int>(SymbolSlot::doubleThrowSymbol1) + number - 1);
}

SymbolSlot rheostatSlot(int number)
{
    assert(number >= 1 && number <= 9);
    return static_cast<SymbolSlot>(static_cast<int>(SymbolSlot::rheostatSymbol1) + number - 1);
}

std::string_view symbolSlotName(SymbolSlot slot)
{
    return SlotNames[static_cast<std::size_t>(slot)];
}

// Paints in list order onto white, so where elements overlap the later one wins.
SymbolPixels symbolPixels(SymbolSlot slot)
{
    SymbolPixels p;
    for (const symbol::Element& e : symbol::shapeOf(slot))
        paint(p, e);
    return p;
}

std::string encodeSymbolBmp(const SymbolPixels& picture)
{
    // Rows pad to a multiple of 4 bytes, so 34 * 3 = 102 becomes 104. Then 104 * 24 = 2,496, and
    // the 54 header bytes make 2,550.
    constexpr unsigned rowBytes = (SymbolWidth * 3 + 3) / 4 * 4; // 104
    constexpr unsigned imageSize = rowBytes * SymbolHeight;       // 2,496
    std::string out;
    out.reserve(54 + imageSize);
    out += "BM";
    putLe(out, 54 + imageSize, 4);
    putLe(out, 0, 2);
    putLe(out, 0, 2);
    putLe(out, 54, 4);
    // 40-byte info header. The positive height that follows means rows are stored bottom-up.
    putLe(out, 40, 4);
    putLe(out, SymbolWidth, 4);
    putLe(out, SymbolHeight, 4);
    putLe(out, 1, 2);
    putLe(out, 24, 2);
    putLe(out, 0, 4); // no compression
    putLe(out, imageSize, 4);
    putLe(out, 0, 4);
    putLe(out, 0, 4);
    putLe(out, 0, 4);
    putLe(out, 0, 4);
    // Color is 0x00BBGGRR, so the shift by 16 writes blue first, as BMP's blue-green-red byte
    // order needs.
    for (int r = SymbolHeight - 1; r >= 0; --r) {
        for (int c = 0; c < SymbolWidth; ++c) {
            Color color = picture.at(c, r);
            out.push_back(static_cast<char>((color >> 16) & 0xFF));
            out.push_back(static_cast<char>((color >> 8) & 0xFF));
            out.push_back(static_cast<char>(color & 0xFF));
        }
        out.append(rowBytes - SymbolWidth * 3, '\0');
    }
    return out;
}

std::string symbolPictureBytes(SymbolSlot slot)
{
    return encodeSymbolBmp(symbolPixels(slot));
}
