#pragma once
// The drawing elements from which the symbol pictures are built, and the
// table that lists each picture's elements. Used by symbol_pictures.cpp;
// nothing outside the symbol pictures needs this header.
#include <initializer_list>
#include <utility>
#include <vector>

#include "diagram/render/symbol_pictures.h"

namespace symbol {

enum class Letter { G, Omega };

struct Element {
    enum class Type {
        HLine,       // row a, columns b..c
        VLine,       // column a, rows b..c
        Line,        // 1-px line from (a, b) to (c, d), both ends included
        Pixels,      // the listed pixels
        Ring,        // 6 x 6 ring with its top-left corner at (a, b)
        MeterCircle, // the 20-px circle in columns 7..26, rows 2..21
        Outline,     // rectangle outline, columns a..c, rows b..d
        Block,       // filled rectangle, columns a..c, rows b..d
        ShortPlate,  // rows 7..17 in columns a..b; b = a + 2 adds the middle pixels on rows 6 and 18
        Lever,       // bar about 3 px thick from (x0, y0) inside a ring to the tip pixel (c, d)
        Glyph,       // a smoothed letter
        MirrorRows,  // another picture turned upside down about row 12 (row r to 24 - r)
    };
    Type type;
    int a = 0, b = 0, c = 0, d = 0;
    double x0 = 0.0, y0 = 0.0;
    std::vector<std::pair<int, int>> pixels{};
    Letter letter = Letter::G;
    SymbolSlot source = SymbolSlot::rheostatSymbol1;
};

using Shape = std::vector<Element>;

inline Element hline(int row, int first, int last) { return {Element::Type::HLine, row, first, last}; }
inline Element vline(int column, int first, int last) { return {Element::Type::VLine, column, first, last}; }
inline Element line(int c0, int r0, int c1, int r1) { return {Element::Type::Line, c0, r0, c1, r1}; }
inline Element pixels(std::initializer_list<std::pair<int, int>> list)
{
    Element e{Element::Type::Pixels};
    e.pixels = list;
    return e;
}
inline Element ring(int a, int b) { return {Element::Type::Ring, a, b}; }
inline Element meterCircle() { return {Element::Type::MeterCircle}; }
inline Element outline(int c0, int r0, int c1, int r1) { return {Element::Type::Outline, c0, r0, c1, r1}; }
inline Element block(int c0, int r0, int c1, int r1) { return {Element::Type::Block, c0, r0, c1, r1}; }
// A long plate: one column, rows 2..22 unless told otherwise.
inline Element longPlate(int column, int first = 2, int last = 22) { return vline(column, first, last); }
inline Element shortPlate(int first, int last) { return {Element::Type::ShortPlate, first, last}; }
inline Element lever(double fromX, double fromY, int tipColumn, int tipRow)
{
    Element e{Element::Type::Lever, 0, 0, tipColumn, tipRow};
    e.x0 = fromX;
    e.y0 = fromY;
    return e;
}
inline Element glyph(Letter letter)
{
    Element e{Element::Type::Glyph};
    e.letter = letter;
    return e;
}
inline Element mirrorRowsOf(SymbolSlot slot)
{
    Element e{Element::Type::MirrorRows};
    e.source = slot;
    return e;
}

// The elements of one picture.
Shape shapeOf(SymbolSlot slot);

// The smoothed letter's pixels inside its 10 x 10 box at columns 12..21,
// rows 7..16: (column, row, colour) for every pixel that is not white.
struct GlyphPixel {
    int column;
    int row;
    Color color;
};
std::vector<GlyphPixel> glyphPixels(Letter letter);

} // namespace symbol
