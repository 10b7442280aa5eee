// The diagram symbol pictures: file format, colours, the stated geometry and
// what each picture connects.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "diagram/render/symbol_pictures.h"

namespace {

using S = SymbolSlot;

// Builds every slot by casting each integer from 0 up to SymbolSlotCount - 1. The tests that loop
// over it cover every enumerator only while the slots are numbered contiguously from zero.
std::vector<SymbolSlot> allSlots()
{
    std::vector<SymbolSlot> v;
    for (int i = 0; i < SymbolSlotCount; ++i)
        v.push_back(static_cast<SymbolSlot>(i));
    return v;
}

// Reads n bytes starting at offset at as a little-endian unsigned value. The loop starts from the
// highest-addressed byte and shifts each earlier byte in below it. Example: bytes F6 09 00 00 at
// offset 2 give 0x09F6, which is 2550. Callers use n of 1, 2 and 4, all of which fit in unsigned.
unsigned readLe(const std::string& b, int at, int n)
{
    unsigned v = 0;
    for (int i = n - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b[static_cast<std::size_t>(at + i)]);
    return v;
}

// Checks each picture against the BMP file header and info header fields, then against
// symbolPixels byte by byte. The encoder and the pixel model must therefore agree exactly.
TEST(SymbolPictureFile, EveryPictureIsTheStated24BitBmp)
{
    for (SymbolSlot slot : allSlots()) {
        SCOPED_TRACE(std::string(symbolSlotName(slot)));
        const std::string b = symbolPictureBytes(slot);
        // 2550 is 54 header bytes plus 24 rows of 104 bytes. Each row holds 34 pixels of three
        // bytes (102), padded to a multiple of four. ASSERT stops here before any read past a
        // shorter string.
        ASSERT_EQ(b.size(), 2550u);
        EXPECT_EQ(b.substr(0, 2), "BM");
        EXPECT_EQ(readLe(b, 2, 4), 2550u);
        EXPECT_EQ(readLe(b, 6, 2), 0u);
        EXPECT_EQ(readLe(b, 8, 2), 0u);
        // Pixel data starts at 54, right after the 14-byte file header and the 40-byte info header
        // whose size is checked next.
        EXPECT_EQ(readLe(b, 10, 4), 54u);
        EXPECT_EQ(readLe(b, 14, 4), 40u);
        // Width 34 and height 24. A positive height means rows are stored bottom-up, which the
        // pixel loop below relies on.
        EXPECT_EQ(readLe(b, 18, 4), 34u);
        EXPECT_EQ(readLe(b, 22, 4), 24u);
        EXPECT_EQ(readLe(b, 26, 2), 1u);
        // 24 bits per pixel with compression 0 (checked next), so no palette sits between the
        // header and the pixel data.
        EXPECT_EQ(readLe(b, 28, 2), 24u);
        EXPECT_EQ(readLe(b, 30, 4), 0u);
        // The image size field counts the pixel data alone: 24 × 104 = 2496.
        EXPECT_EQ(readLe(b, 34, 4), 2496u);
        // The two resolution fields and the two colour-count fields must all be zero.
        for (int at : {38, 42, 46, 50})
            EXPECT_EQ(readLe(b, at, 4), 0u) << "at " << at;

        // Rows bottom-up, blue green red, two zero bytes of padding per row.
        const SymbolPixels p = symbolPixels(slot);
        for (int stored = 0; stored < 24; ++stored) {
            // Example: stored row 0 starts at byte 54 and holds picture row 23; stored row 23
            // starts at 54 + 23 × 104 = 2446 and holds picture row 0.
            const int rowStart = 54 + stored * 104;
            const int row = 23 - stored;
            for (int c = 0; c < 34; ++c) {
                Color color = p.at(c, row);
                // Color keeps red in its lowest byte and blue in bits 16 to 23. The blue byte,
                // written first in the file, is therefore taken from the top channel.
                ASSERT_EQ(readLe(b, rowStart + 3 * c, 1), static_cast<unsigned>((color >> 16) & 0xFF));
                ASSERT_EQ(readLe(b, rowStart + 3 * c + 1, 1), static_cast<unsigned>((color >> 8) & 0xFF));
                ASSERT_EQ(readLe(b, rowStart + 3 * c + 2, 1), static_cast<unsigned>(color & 0xFF));
            }
            // Bytes 102 and 103 of each stored row are the padding and must be zero.
            EXPECT_EQ(readLe(b, rowStart + 102, 2), 0u);
        }
    }
}

// Spot-checks a few names, then requires 62 distinct names across all slots, so no two slots may
// share a name.
TEST(SymbolPictureFile, SlotNamesAreTheProgramsNames)
{
    EXPECT_EQ(symbolSlotName(S::sourceSymbol1CellLeft), "sourceSymbol1CellLeft");
    // doubleThrowSlot and rheostatSlot take the number that ends the slot's name, as 27 gives
    // doubleThrowSymbol27.
    EXPECT_EQ(symbolSlotName(doubleThrowSlot(27)), "doubleThrowSymbol27");
    EXPECT_EQ(symbolSlotName(rheostatSlot(1)), "rheostatSymbol1");
    EXPECT_EQ(symbolSlotName(S::diodeLeftSymbol), "diodeLeftSymbol");
    std::set<std::string_view> names;
    for (SymbolSlot slot : allSlots())
        names.insert(symbolSlotName(slot));
    EXPECT_EQ(names.size(), 62u);
}

// ---- colours ----------------------------------------------------------------

Color rgbHex(int hex)
{
    // Turns a 0xRRGGBB literal into the Color layout by swapping the outer bytes. Example:
    // 0x398FDB becomes 0xDB8F39.
    return ((hex >> 16) & 0xFF) | (hex & 0xFF00) | ((hex & 0xFF) << 16);
}

// The 10 × 10 area, columns 12 to 21 and rows 7 to 16, holding 100 pixels.
bool inLetterBox(int c, int r) { return c >= 12 && c <= 21 && r >= 7 && r <= 16; }

// Every picture is pure black and white, except inside the letter box of the two galvanometer and
// two ohmmeter pictures, which the next test checks.
TEST(SymbolPictureColours, OnlyBlackAndWhiteOutsideTheSmoothedLetters)
{
    for (SymbolSlot slot : allSlots()) {
        const bool smoothed = slot == S::galvanometerSymbolLeft || slot == S::galvanometerSymbolRight ||
                              slot == S::ohmmeterSymbolLeft || slot == S::ohmmeterSymbolRight;
        const SymbolPixels p = symbolPixels(slot);
        for (int r = 0; r < 24; ++r)
            for (int c = 0; c < 34; ++c)
                if (!(smoothed && inLetterBox(c, r))) {
                    // ASSERT ends the whole test at the first stray colour, so only one bad pixel
                    // is reported.
                    ASSERT_TRUE(p.isBlack(c, r) || p.isWhite(c, r))
                        << symbolSlotName(slot) << " at " << c << "," << r;
                }
    }
}

// Pairs a picture with the exact set of intermediate colours its letter box must contain, written
// as 0xRRGGBB.
struct LetterCase {
    SymbolSlot slot;
    std::vector<int> palette;
};

// Inside the letter box exactly eight pixels are black, and the set of other non-white colours
// must equal the listed palette with nothing missing or extra. Every channel of every pixel, white
// and black included, must be one of seven levels.
TEST(SymbolPictureColours, SmoothedLettersUseEightBlackPixelsAndTheirListedColours)
{
    const std::vector<int> g = {0x398FDB, 0xFFDB8F, 0xFFFFB6, 0xFFFFDB, 0x8F3900, 0x8FDBFF, 0x390066, 0xB6FFFF, 0x660000,
                                0x390000, 0xFFB666, 0x00398F, 0xDBFFFF, 0x000039, 0x660039, 0x66B6FF, 0xB66600, 0x0066B6};
    const std::vector<int> omega = {0xB6FFFF, 0xFFDB8F, 0x8FDBFF, 0xFFB666, 0xFFFFB6, 0x398FDB, 0xDB8F39,
                                    0xB66600, 0x0066B6, 0x66B6FF, 0x000066, 0x660039, 0x390066, 0xFFFFDB,
                                    0x8F3900, 0x00398F, 0xDBFFFF, 0x660000, 0x390000, 0x000039, 0x390039};
    // The seven values each colour channel may take; 0x00 and 0xFF let black and white pass the
    // same check.
    const std::set<int> levels = {0x00, 0x39, 0x66, 0x8F, 0xB6, 0xDB, 0xFF};
    for (const LetterCase& lc : {LetterCase{S::galvanometerSymbolLeft, g}, LetterCase{S::galvanometerSymbolRight, g},
                                 LetterCase{S::ohmmeterSymbolLeft, omega}, LetterCase{S::ohmmeterSymbolRight, omega}}) {
        SCOPED_TRACE(std::string(symbolSlotName(lc.slot)));
        std::set<Color> listed;
        for (int hex : lc.palette)
            listed.insert(rgbHex(hex));
        const SymbolPixels p = symbolPixels(lc.slot);
        int black = 0;
        std::set<Color> used;
        // Black is counted and white ignored, so only the remaining colours are compared with the
        // palette.
        for (int r = 7; r <= 16; ++r)
            for (int c = 12; c <= 21; ++c) {
                Color color = p.at(c, r);
                if (color == SymbolBlack)
                    ++black;
                else if (color != SymbolWhite)
                    used.insert(color);
                for (int shift : {0, 8, 16})
                    EXPECT_TRUE(levels.count((color >> shift) & 0xFF)) << c << "," << r;
            }
        EXPECT_EQ(black, 8);
        EXPECT_EQ(used, listed);
    }
}

// Row 12 must be drawn across columns 17 to 21, while rows 10 and 11 above it stay white there.
// Only the left galvanometer is checked; the right one is tied to it by the meter pair test.
TEST(SymbolPictureColours, TheLetterGHasItsBarAndItsOpening)
{
    const SymbolPixels p = symbolPixels(S::galvanometerSymbolLeft);
    for (int c = 17; c <= 21; ++c) {
        EXPECT_FALSE(p.isWhite(c, 12)) << "bar at " << c;
        EXPECT_TRUE(p.isWhite(c, 10) && p.isWhite(c, 11)) << "opening at " << c;
    }
}

// ---- stated geometry ----------------------------------------------------------

// Runs written as text: "h12:2-7" row 12 columns 2..7, "v5:4-18" column 5
// rows 4..18, "p17,5" one pixel, "r4,9" the ring with top-left (4, 9),
// "o" the meter circle.
void expectRuns(SymbolSlot slot, const std::string& runs)
{
    // Parses the run text item by item and requires every named pixel to be black. It never
    // requires other pixels to be white; expectWhite does that for chosen cells.
    const SymbolPixels p = symbolPixels(slot);
    std::istringstream in(runs);
    std::string item;
    while (in >> item) {
        char kind = item[0];
        int a = 0, b = 0, c = 0;
        auto check = [&](int col, int row) {
            EXPECT_TRUE(p.isBlack(col, row)) << symbolSlotName(slot) << " " << item << " at " << col << "," << row;
        };
        // For h the first number is the row and the range is columns; for v the first number is
        // the column and the range is rows. Example: "h12:2-7" checks (2,12) through (7,12).
        if (kind == 'h' || kind == 'v') {
            std::sscanf(item.c_str() + 1, "%d:%d-%d", &a, &b, &c);
            for (int i = b; i <= c; ++i)
                kind == 'h' ? check(i, a) : check(a, i);
        } else if (kind == 'p') {
            std::sscanf(item.c_str() + 1, "%d,%d", &a, &b);
            check(a, b);
        } else if (kind == 'r') {
            std::sscanf(item.c_str() + 1, "%d,%d", &a, &b);
            // Each row of the ring, relative to its top-left, lists the left and right column that
            // are drawn. Example: "r4,9" checks (6,9) and (7,9), (5,10) and (8,10), (4,11) and
            // (9,11), (4,12) and (9,12), (5,13) and (8,13), (6,14) and (7,14).
            const int cols[6][2] = {{2, 3}, {1, 4}, {0, 5}, {0, 5}, {1, 4}, {2, 3}};
            for (int i = 0; i < 6; ++i) {
                check(a + cols[i][0], b + i);
                check(a + cols[i][1], b + i);
            }
        } else if (kind == 'o') {
            // Columns 15 to 18 form the circle's top and bottom at rows 2 and 21. Three pixels on
            // each side of those sit one row inward, at rows 3 and 20.
            for (int col = 15; col <= 18; ++col) {
                check(col, 2);
                check(col, 21);
            }
            for (int col : {12, 13, 14, 19, 20, 21}) {
                check(col, 3);
                check(col, 20);
            }
            // Each entry is first row, last row, left column, right column of the circle's sides.
            // Example: {10, 13, 7, 26} checks columns 7 and 26 on rows 10 through 13, the widest
            // part.
            const int sides[][4] = {{4, 4, 11, 22}, {5, 5, 10, 23}, {6, 6, 9, 24}, {7, 9, 8, 25}, {10, 13, 7, 26},
                                    {14, 16, 8, 25}, {17, 17, 9, 24}, {18, 18, 10, 23}, {19, 19, 11, 22}};
            for (const auto& s : sides)
                for (int row = s[0]; row <= s[1]; ++row) {
                    check(s[2], row);
                    check(s[3], row);
                }
        } else {
            // Any item whose first letter is not h, v, p, r or o fails the test rather than being
            // skipped.
            ADD_FAILURE() << "bad run " << item;
        }
    }
}

// Requires each listed column,row pair to be white in the slot's picture.
void expectWhite(SymbolSlot slot, const std::vector<std::pair<int, int>>& cells)
{
    const SymbolPixels p = symbolPixels(slot);
    for (auto [c, r] : cells)
        EXPECT_TRUE(p.isWhite(c, r)) << symbolSlotName(slot) << " at " << c << "," << r;
}

TEST(SymbolPictureGeometry, EveryStatedRunIsDrawn)
{
    // Each shared piece starts with a space, so appending it to another run string keeps the items
    // apart. When a piece comes first, operator>> skips the leading space.
    const std::string leads = " h12:2-7 h12:26-31";
    // The resistor body: a rectangle with sides at columns 7 and 26, top at row 8 and bottom at
    // row 16.
    const std::string body = " v7:8-16 v26:8-16 h8:7-26 h16:7-26";
    const std::string sliderAbove = " v17:2-7 p15,5 p16,6 p19,5 p18,6";
    const std::string horizontal = " r4,9 r25,9 h12:2-4 h12:30-31";
    const std::string upright = " v13:5-18 v20:5-18 h5:13-20 h18:13-20 v17:2-4 v17:19-21";
    const std::string plus = " h7:0-3 v2:5-9 h7:30-33";
    const std::string minus = " h7:0-4 h7:30-33 v32:5-9";
    // Lists only the pixels each picture must have black. galvanometerSymbolRight and
    // ohmmeterSymbolLeft are not listed; they are tied to their partners outside the sign areas by
    // the meter pair test.
    const std::map<SymbolSlot, std::string> stated = {
        {S::sourceSymbol1CellLeft, "v13:2-22 v18:7-17 v19:6-18 v20:7-17 h12:2-13 h12:18-31"},
        {S::sourceSymbol1CellRight, "v21:1-22 v14:7-17 v15:6-18 v16:7-17 h12:2-16 h12:21-31"},
        {S::sourceSymbol2CellsLeft, "v7:2-22 v19:2-22 v12:7-17 v13:6-18 v14:7-17 v24:7-17 v25:6-18 v26:7-17 h12:2-7 h12:24-31"},
        {S::sourceSymbol2CellsRight, "v14:2-22 v26:2-22 v7:7-17 v8:6-18 v9:7-17 v19:7-17 v20:6-18 v21:7-17 h12:2-9 h12:26-31"},
        {S::sourceSymbol3CellsLeft, "v2:2-22 v14:2-22 v26:2-22 v7:7-17 v8:6-18 v9:7-17 v20:6-18 v31:7-17 v32:6-18 v33:7-17"},
        {S::sourceSymbol3CellsRight, "v8:2-22 v20:2-22 v32:2-22 v1:7-17 v2:6-18 v3:7-17 v14:6-18 v25:7-17 v26:6-18 v27:7-17"},
        {S::sourceSymbol4CellsLeft, "v2:2-22 v10:2-22 v18:2-22 v26:2-22 v6:7-17 v7:7-17 v14:7-17 v15:7-17 v22:7-17 v23:7-17 v30:7-17 v31:7-17"},
        {S::sourceSymbol4CellsRight, "v7:2-22 v15:2-22 v23:2-22 v31:2-22 v2:7-17 v3:7-17 v10:7-17 v11:7-17 v18:7-17 v19:7-17 v26:7-17 v27:7-17"},
        {S::switchOpenSymbol, "r7,9 r21,9 p22,1" + leads},
        {S::switchClosedSymbol, "r7,9 r21,9 p26,6" + leads},
        {S::lampSymbol, "o p11,6 p14,9 p17,12 p22,17 p23,6 p10,19" + leads},
        {S::bellSymbol, "h1:14-19 p12,2 p13,2 p20,2 p21,2 p10,3 p11,3 p22,3 p23,3 p9,4 p24,4 v8:5-6 v25:5-6 p7,7 p26,7 "
                        "h8:7-26 v13:9-12 v20:9-12 h12:2-13 h12:20-31"},
        {S::resistorSymbol, body + leads},
        {S::resistorBoxSymbol, body + leads + " p9,20 p17,12 p25,4 h4:23-24 v25:5-6"},
        {S::diodeRightSymbol, "v10:3-22 v22:3-21 p11,4 p11,21 p21,11 p21,13 h12:2-10 h12:22-31 p25,7 p27,5 p28,9 p30,7 "
                              "p28,3 p27,4 p28,4 p28,5 p31,5 p30,6 p31,6 p31,7"},
        {S::diodeLeftSymbol, "v12:3-21 v24:3-22 p23,4 p23,21 p13,11 p13,13 h12:2-12 h12:24-32 p9,7 p7,5 p6,9 p4,7 "
                             "p6,3 p6,4 p7,4 p8,4 p3,5 p3,6 p4,6 p5,6"},
        {S::ammeterSymbolLeft, "o p16,7 p17,7 p12,16 p21,16 h13:15-19" + leads + plus},
        {S::ammeterSymbolRight, "o p16,7 p17,7 p12,16 p21,16 h13:15-19" + leads + minus},
        {S::voltmeterSymbolLeft, "o p12,8 p21,8 p17,17" + leads + plus},
        {S::voltmeterSymbolRight, "o p12,8 p21,8 p17,17" + leads + minus},
        {S::meterOffSymbolLeft, "o" + leads + plus},
        {S::meterOffSymbolRight, "o" + leads + minus},
        {S::galvanometerSymbolLeft, "o" + leads + plus},
        {S::ohmmeterSymbolRight, "o h16:13-15 h16:18-20" + leads + minus},
        {S::doubleThrowSymbol1, horizontal + " r15,2 p17,5 p17,21 v16:6-20 v17:6-20 v18:6-20"},
        {S::doubleThrowSymbol2, horizontal + " r15,2 p6,18"},
        {S::doubleThrowSymbol3, horizontal + " r15,2 p28,18"},
        {S::doubleThrowSymbol4, horizontal + " r15,17 p17,18 p17,2 v16:3-17 v17:3-17 v18:3-17"},
        {S::doubleThrowSymbol5, horizontal + " r15,17 p6,6"},
        {S::doubleThrowSymbol6, horizontal + " r15,17 p28,6"},
        {S::doubleThrowSymbol7, horizontal + " r15,2 p17,21 h2:2-32 v2:2-11 v32:2-11"},
        {S::doubleThrowSymbol8, horizontal + " r15,2 p6,18 h2:2-32 v2:2-11 v32:2-11"},
        {S::doubleThrowSymbol9, horizontal + " r15,2 p28,18 h2:2-32 v2:2-11 v32:2-11"},
        {S::doubleThrowSymbol10, horizontal + " r15,2 p17,21 h5:2-14 v2:5-11"},
        {S::doubleThrowSymbol11, horizontal + " r15,2 p6,18 h5:2-14 v2:5-11"},
        {S::doubleThrowSymbol12, horizontal + " r15,2 p28,18 h5:2-14 v2:5-11"},
        {S::doubleThrowSymbol13, horizontal + " r15,2 p17,21 h5:21-32 v32:5-11"},
        {S::doubleThrowSymbol14, horizontal + " r15,2 p28,18 h5:21-32 v32:5-11"},
        {S::doubleThrowSymbol15, horizontal + " r15,2 p6,18 h5:21-32 v32:5-11"},
        {S::doubleThrowSymbol16, "r14,1 r14,17 r22,9 h12:28-32 h12:1-5 h4:5-13 v5:4-18 h19:6-13 h10:8-21 h11:8-21 h12:8-21"},
        {S::doubleThrowSymbol17, "r14,1 r14,17 r22,9 h12:28-32 h12:1-5 h4:5-13 v5:4-18 h19:6-13 p11,18"},
        {S::doubleThrowSymbol18, "r14,1 r14,17 r6,9 h12:2-5 h12:29-33 h4:20-29 v29:4-18 h19:20-28 h10:12-26 h12:12-26"},
        {S::doubleThrowSymbol19, "r14,1 r14,17 r6,9 h12:2-5 h12:29-33 h4:20-29 v29:4-18 h19:20-28 p22,18"},
        {S::doubleThrowSymbol20, "r14,1 r14,17 r6,9 h12:2-5 h12:29-33 v29:12-18 h19:20-28 h11:12-25 h13:12-25"},
        {S::doubleThrowSymbol21, "r14,1 r14,17 r6,9 h12:2-5 h12:29-33 v29:12-18 h19:20-28 p22,4"},
        {S::doubleThrowSymbol22, "r14,1 r14,17 r6,9 h12:2-5 h12:29-33 v29:12-18 h19:20-28 p22,18"},
        {S::doubleThrowSymbol23, "r14,1 r14,17 r22,9 h12:28-32 h12:1-5 v5:12-18 h19:6-13 h11:9-21 h13:9-21"},
        {S::doubleThrowSymbol24, "r14,1 r14,17 r22,9 h12:28-32 h12:1-5 v5:12-18 h19:6-13 p11,4"},
        {S::doubleThrowSymbol25, "r14,1 r14,17 r22,9 h12:28-32 h12:1-5 v5:12-18 h19:6-13 p11,18"},
        {S::doubleThrowSymbol26, "r16,2 r6,9 r26,9 h5:2-15 v2:5-11 v18:7-20 v19:7-20 v20:7-20 p19,21"},
        {S::doubleThrowSymbol27, "r16,2 r6,9 r26,9 h5:2-15 v2:5-11 p28,18"},
        {S::rheostatSymbol1, body + leads + sliderAbove},
        {S::rheostatSymbol2, body + leads + " v17:17-22 p15,19 p16,18 p19,19 p18,18"},
        {S::rheostatSymbol3, body + leads + sliderAbove + " h2:2-32 v2:2-12 v32:2-11"},
        {S::rheostatSymbol4, body + leads + sliderAbove + " h2:2-17 v2:2-12"},
        {S::rheostatSymbol5, body + leads + sliderAbove + " h2:17-32 v32:2-11"},
        {S::rheostatSymbol6, upright + " h2:2-17 h22:2-17 v2:2-22 h12:21-31 p22,11 p23,10 p22,13 p23,14"},
        {S::rheostatSymbol7, upright + " h2:17-32 h22:17-32 v32:2-22 h12:2-12 p11,11 p10,10 p11,13 p10,14"},
        {S::rheostatSymbol8, body + sliderAbove + " h12:26-31 h2:2-17 v2:2-12"},
        {S::rheostatSymbol9, body + sliderAbove + " h12:2-7 h2:17-32 v32:2-12"},
    };
    // std::map iterates by slot value, so failures are reported in enum order whatever the listing
    // order.
    for (const auto& [slot, runs] : stated)
        expectRuns(slot, runs);
}

TEST(SymbolPictureGeometry, StatedGapsStayWhite)
{
    // Cells join nothing between them; the 4-cell short plates carry no
    // middle pixels; a rheostat end without its lead stays open; a lever
    // ends at its tip.
    expectWhite(S::sourceSymbol1CellLeft, {{14, 12}, {17, 12}, {13, 1}, {13, 23}, {18, 6}, {20, 18}});
    expectWhite(S::sourceSymbol2CellsLeft, {{8, 12}, {18, 12}, {15, 12}});
    expectWhite(S::sourceSymbol3CellsLeft, {{3, 12}, {6, 12}, {10, 12}, {13, 12}});
    expectWhite(S::sourceSymbol4CellsRight, {{2, 6}, {3, 18}, {4, 12}, {6, 12}});
    // rheostatSymbol8 has no left lead: row 12 stays white from column 3 to 6, while the body's
    // side starts at column 7.
    expectWhite(S::rheostatSymbol8, {{3, 12}, {4, 12}, {5, 12}, {6, 12}});
    expectWhite(S::rheostatSymbol9, {{27, 12}, {28, 12}, {29, 12}, {30, 12}, {31, 12}});
    expectWhite(S::rheostatSymbol6, {{1, 12}, {32, 12}, {12, 12}});
    expectWhite(S::bellSymbol, {{13, 13}, {20, 13}, {17, 9}});
    // Row 0 of the open switch is white across all 34 columns, so its lever tip at (22,1) stops
    // one row below the edge. The bell has nothing drawn from row 13 down.
    for (int c = 0; c < 34; ++c) {
        expectWhite(S::switchOpenSymbol, {{c, 0}});
        for (int r = 13; r < 24; ++r)
            expectWhite(S::bellSymbol, {{c, r}});
    }
    // The closed switch's lever ends at (26,6); these cells beside and above it must stay white.
    expectWhite(S::switchClosedSymbol, {{27, 5}, {27, 6}, {27, 7}, {26, 5}});
    expectWhite(S::doubleThrowSymbol1, {{17, 22}, {16, 21}, {18, 21}});
    expectWhite(S::doubleThrowSymbol16, {{7, 11}, {6, 12}});
    expectWhite(S::doubleThrowSymbol26, {{2, 12}, {19, 22}});
}

// Row r of the second picture must equal row 24 − r of the first for r from 1 to 23, so row 12
// maps onto itself; row 0 has no partner and must be white. Example: column 17 at row 2 of
// rheostatSymbol1 appears at row 22 of rheostatSymbol2.
TEST(SymbolPictureGeometry, RheostatTwoIsRheostatOneMirroredAboutRowTwelve)
{
    const SymbolPixels one = symbolPixels(S::rheostatSymbol1);
    const SymbolPixels two = symbolPixels(S::rheostatSymbol2);
    for (int c = 0; c < 34; ++c) {
        EXPECT_TRUE(two.isWhite(c, 0));
        for (int r = 1; r < 24; ++r)
            ASSERT_EQ(two.at(c, r), one.at(c, 24 - r)) << c << "," << r;
    }
}

// In each left/right pair, pixels outside the sign areas (rows 5 to 9 at columns 0 to 4 and 30 to
// 33) must match, smoothed letter colours included. Inside those areas at least one pixel must
// differ.
TEST(SymbolPictureGeometry, MeterPairsDifferOnlyInTheirSigns)
{
    const std::pair<SymbolSlot, SymbolSlot> pairs[] = {
        {S::galvanometerSymbolLeft, S::galvanometerSymbolRight}, {S::ammeterSymbolLeft, S::ammeterSymbolRight},
        {S::voltmeterSymbolLeft, S::voltmeterSymbolRight},       {S::meterOffSymbolLeft, S::meterOffSymbolRight},
        {S::ohmmeterSymbolLeft, S::ohmmeterSymbolRight}};
    for (auto [left, right] : pairs) {
        const SymbolPixels l = symbolPixels(left), r = symbolPixels(right);
        int differing = 0;
        for (int row = 0; row < 24; ++row)
            for (int c = 0; c < 34; ++c) {
                const bool inSigns = row >= 5 && row <= 9 && (c <= 4 || c >= 30);
                if (!inSigns)
                    EXPECT_EQ(l.at(c, row), r.at(c, row)) << symbolSlotName(left) << " " << c << "," << row;
                else if (l.at(c, row) != r.at(c, row))
                    ++differing;
            }
        // Left: plus at the left, minus at the right; Right: the reverse.
        EXPECT_TRUE(l.isWhite(4, 7) && r.isBlack(4, 7));
        // (2,5) is the top of the plus sign's vertical stroke at the left; (32,5) is the top of
        // that stroke when the plus sits at the right.
        EXPECT_TRUE(l.isBlack(2, 5) && r.isWhite(2, 5));
        EXPECT_TRUE(l.isWhite(32, 5) && r.isBlack(32, 5));
        EXPECT_GT(differing, 0);
    }
}

// ---- what each picture connects -------------------------------------------------

// 8-connected groups of non-white pixels.
std::vector<int> groupsOf(const SymbolPixels& p)
{
    // One entry per pixel at index row × 34 + column; -1 marks white pixels and pixels not reached
    // yet.
    std::vector<int> group(34 * 24, -1);
    int next = 0;
    for (int start = 0; start < 34 * 24; ++start) {
        // Skips pixels already labelled and white pixels; each remaining start pixel opens a new
        // group numbered next.
        if (group[start] >= 0 || p.isWhite(start % 34, start / 34))
            continue;
        // Depth-first flood fill with an explicit stack. A pixel is labelled when pushed, so none
        // is pushed twice.
        std::vector<int> stack{start};
        group[start] = next;
        while (!stack.empty()) {
            int at = stack.back();
            stack.pop_back();
            // All nine offsets are tried, including the pixel itself, which is already labelled
            // and skipped. Diagonal neighbours join, so a one-pixel diagonal step counts as
            // connected.
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc) {
                    int c = at % 34 + dc, r = at / 34 + dr;
                    if (c < 0 || r < 0 || c >= 34 || r >= 24)
                        continue;
                    // Example: column 5, row 2 gives index 2 × 34 + 5 = 73.
                    int n = r * 34 + c;
                    if (group[n] < 0 && !p.isWhite(c, r)) {
                        group[n] = next;
                        stack.push_back(n);
                    }
                }
        }
        // Group numbers run 0, 1, 2 and on in the order their first pixel appears, scanning rows
        // top to bottom and left to right.
        ++next;
    }
    return group;
}

// Named points of a picture and the nets they must form: "L R|T" means L and
// R are joined and T is apart from both.
struct NetCase {
    SymbolSlot slot;
    // Maps a one-character name to a column,row pair that must be black.
    std::map<char, std::pair<int, int>> points;
    // Nets separated by "|"; spaces are ignored.
    std::string nets;
};

// Every named point in a net must share the group of the net's first name, and that first name
// must differ in group from every name in each later net. Example: "L+|R-" checks + with L, - with
// R, and L apart from R and -. Since + is joined to L, + apart from R follows.
void expectNets(const NetCase& nc)
{
    SCOPED_TRACE(std::string(symbolSlotName(nc.slot)));
    const SymbolPixels p = symbolPixels(nc.slot);
    const std::vector<int> group = groupsOf(p);
    auto groupOf = [&](char name) {
        auto [c, r] = nc.points.at(name);
        // A white point would have group -1; this check reports it by name before its group is
        // compared.
        EXPECT_TRUE(p.isBlack(c, r)) << name << " at " << c << "," << r;
        return group[r * 34 + c];
    };
    std::vector<std::string> nets;
    std::istringstream in(nc.nets);
    std::string net;
    while (std::getline(in, net, '|'))
        nets.push_back(net);
    for (std::size_t i = 0; i < nets.size(); ++i) {
        std::string names;
        for (char ch : nets[i])
            if (ch != ' ')
                names += ch;
        // A name absent from points makes points.at throw std::out_of_range, which gtest reports
        // as a failure of the whole test.
        for (char name : names)
            EXPECT_EQ(groupOf(name), groupOf(names[0])) << name << " should join " << names[0];
        for (std::size_t j = i + 1; j < nets.size(); ++j)
            for (char other : nets[j])
                if (other != ' ') {
                    // Only names[0] of the earlier net is compared; the rest of that net is
                    // already tied to it above.
                    EXPECT_NE(groupOf(names[0]), groupOf(other)) << names[0] << " should not touch " << other;
                }
    }
}

TEST(SymbolPictureConnections, LeadsLeversAndWiresJoinWhatEachPictureShows)
{
    // L, R: the side connections; P: the pivot or slider; T, B: the top and
    // bottom contacts of the upright switches; C: a contact that must stay
    // alone.
    const std::map<char, std::pair<int, int>> flat = {{'L', {2, 12}}, {'R', {31, 12}}};
    // Adds the pivot or slider P at (17,2) above the leads' row; bottom places it at (17,22)
    // below.
    const std::map<char, std::pair<int, int>> top = {{'L', {2, 12}}, {'R', {31, 12}}, {'P', {17, 2}}};
    const std::map<char, std::pair<int, int>> bottom = {{'L', {2, 12}}, {'R', {31, 12}}, {'P', {17, 22}}};
    // The upright switches' right lead is at column 32, with T and B at column 16.
    const std::map<char, std::pair<int, int>> upright = {
        {'L', {2, 12}}, {'R', {32, 12}}, {'T', {16, 1}}, {'B', {16, 22}}};
    // These pictures have no lead pixel at (2,12), so L is taken one row up at (2,11). C at (8,9)
    // lies on the ring drawn at (6,9).
    const std::map<char, std::pair<int, int>> pivotOnly = {{'L', {2, 11}}, {'R', {31, 12}}, {'C', {8, 9}}};
    // Point names may be any character, such as + and -, or x, y, v and w for meter marks that
    // join each other but stay apart from the leads.
    const std::vector<NetCase> cases = {
        {S::sourceSymbol1CellLeft, {{'L', {2, 12}}, {'R', {31, 12}}, {'+', {13, 2}}, {'-', {19, 6}}}, "L+|R-"},
        {S::sourceSymbol1CellRight, {{'L', {2, 12}}, {'R', {31, 12}}, {'+', {21, 1}}, {'-', {15, 6}}}, "L-|R+"},
        {S::sourceSymbol2CellsLeft, {{'L', {2, 12}}, {'R', {31, 12}}, {'+', {7, 2}}, {'-', {25, 6}}}, "L+|R-"},
        {S::sourceSymbol2CellsRight, flat, "L|R"},
        {S::sourceSymbol3CellsLeft, {{'L', {2, 12}}, {'R', {32, 12}}}, "L|R"},
        {S::sourceSymbol3CellsRight, {{'L', {2, 12}}, {'R', {32, 12}}}, "L|R"},
        {S::sourceSymbol4CellsLeft, flat, "L|R"},
        {S::sourceSymbol4CellsRight, flat, "L|R"},
        {S::switchOpenSymbol, flat, "L|R"},
        {S::switchClosedSymbol, flat, "LR"},
        {S::doubleThrowSymbol1, top, "L|R|P"},
        {S::doubleThrowSymbol2, top, "LP|R"},
        {S::doubleThrowSymbol3, top, "PR|L"},
        {S::doubleThrowSymbol4, bottom, "L|R|P"},
        {S::doubleThrowSymbol5, bottom, "LP|R"},
        {S::doubleThrowSymbol6, bottom, "PR|L"},
        {S::doubleThrowSymbol7, top, "LRP"},
        {S::doubleThrowSymbol8, top, "LRP"},
        {S::doubleThrowSymbol9, top, "LRP"},
        {S::doubleThrowSymbol10, top, "LP|R"},
        {S::doubleThrowSymbol11, top, "LP|R"},
        {S::doubleThrowSymbol12, top, "LPR"},
        {S::doubleThrowSymbol13, top, "PR|L"},
        {S::doubleThrowSymbol14, top, "PR|L"},
        {S::doubleThrowSymbol15, top, "LPR"},
        {S::doubleThrowSymbol16, upright, "LTB|R"},
        {S::doubleThrowSymbol17, upright, "LTBR"},
        {S::doubleThrowSymbol18, upright, "RTB|L"},
        {S::doubleThrowSymbol19, upright, "RTBL"},
        {S::doubleThrowSymbol20, upright, "RB|L|T"},
        {S::doubleThrowSymbol21, upright, "LT|RB"},
        {S::doubleThrowSymbol22, upright, "LRB|T"},
        {S::doubleThrowSymbol23, upright, "LB|R|T"},
        {S::doubleThrowSymbol24, upright, "RT|LB"},
        {S::doubleThrowSymbol25, upright, "LRB|T"},
        {S::doubleThrowSymbol26, pivotOnly, "L|R|C"},
        {S::doubleThrowSymbol27, pivotOnly, "LR|C"},
        {S::lampSymbol, flat, "LR"},
        {S::bellSymbol, flat, "LR"},
        {S::resistorSymbol, flat, "LR"},
        {S::resistorBoxSymbol, flat, "LR"},
        {S::diodeRightSymbol, flat, "LR"},
        {S::diodeLeftSymbol, {{'L', {2, 12}}, {'R', {32, 12}}}, "LR"},
        {S::ammeterSymbolLeft, {{'L', {2, 12}}, {'R', {31, 12}}, {'x', {15, 13}}, {'y', {16, 7}}}, "LR|xy"},
        {S::voltmeterSymbolRight, {{'L', {2, 12}}, {'R', {31, 12}}, {'v', {12, 8}}, {'w', {21, 8}}}, "LR|vw"},
        {S::rheostatSymbol1, top, "LRP"},
        {S::rheostatSymbol2, bottom, "LRP"},
        {S::rheostatSymbol6, {{'L', {2, 12}}, {'R', {31, 12}}}, "LR"},
        {S::rheostatSymbol7, {{'L', {2, 12}}, {'R', {32, 12}}}, "LR"},
        {S::rheostatSymbol8, flat, "LR"},
        {S::rheostatSymbol9, {{'L', {2, 12}}, {'R', {32, 12}}}, "LR"},
    };
    // expectNets sets a SCOPED_TRACE inside, so failures name the picture.
    for (const NetCase& nc : cases)
        expectNets(nc);
}

// Checks the lead ends on every slot, not only those with net cases. The left end is at (2,12), or
// at (2,11) with (2,12) white for the two pivot-only pictures; the right end is at column 31 or 32
// of row 12.
TEST(SymbolPictureConnections, EveryPictureReachesItsConnectionPoints)
{
    for (SymbolSlot slot : allSlots()) {
        const SymbolPixels p = symbolPixels(slot);
        const bool pivotOnly = slot == S::doubleThrowSymbol26 || slot == S::doubleThrowSymbol27;
        if (pivotOnly)
            EXPECT_TRUE(p.isBlack(2, 11) && p.isWhite(2, 12)) << symbolSlotName(slot);
        else
            EXPECT_TRUE(p.isBlack(2, 12)) << symbolSlotName(slot);
        EXPECT_TRUE(p.isBlack(31, 12) || p.isBlack(32, 12)) << symbolSlotName(slot);
    }
    // The top pivot (17,2) must be drawn for double-throw pictures 1 to 3 and rheostatSymbol1, and
    // the bottom one (17,22) for pictures 4 to 6 and rheostatSymbol2.
    for (int n : {1, 2, 3})
        EXPECT_TRUE(symbolPixels(doubleThrowSlot(n)).isBlack(17, 2)) << n;
    for (int n : {4, 5, 6})
        EXPECT_TRUE(symbolPixels(doubleThrowSlot(n)).isBlack(17, 22)) << n;
    EXPECT_TRUE(symbolPixels(S::rheostatSymbol1).isBlack(17, 2));
    EXPECT_TRUE(symbolPixels(S::rheostatSymbol2).isBlack(17, 22));
}

} // namespace
