#pragma once
// What the two files of the attachment layouts share: the fractions their
// rows are written in, the size maximum, the rows where members draw their
// leads, and the rows of the kinds with three to six members in rows and
// columns (attachment_row_layouts.cpp), which the scheme in
// attachment_layouts.cpp draws.
//
// Where a wire meets a member's end it meets it on the member's own middle
// row, counted from the member's truncated top pixel, and where it meets a
// member's middle post it meets it in the member's own middle column: in a
// box stretched off the cell grid the member draws its leads there, up to a
// pixel from where the box's own fractions would put them. In whole cells
// the two are the same pixels.
#include "analysis/network_text.h"
#include "diagram/render/layout.h"

namespace layout::attachment {

inline constexpr double half = 1.0 / 2;
inline constexpr double quarter = 1.0 / 4;
inline constexpr double eighth = 1.0 / 8;
inline constexpr double sixteenth = 1.0 / 16;

// max(a, b) and max(a, b, c) of the rows: the first argument wins a tie.
inline double mx(double a, double b) { return maxWithTolerance(a, b); }
inline double mx(double a, double b, double c) { return maxWithTolerance(maxWithTolerance(a, b), c); }

// The middle row of a member box at y, h units high: where it draws its two
// leads.
inline Coord row(double y, double h) { return fromEdge(y, h / 2); }
// A point at x units on such a row (or any coordinate).
inline Point at(double x, const Coord& y) { return pt(u(x), y); }

// Whether a member box at y, h units high draws its middle row a pixel above
// the box's own middle row Hu/2 (a box stretched off the cell grid; boxes
// start on whole pixels, so the offset from the top decides).
inline bool rowAboveMiddle(const LayoutInput& in, double y, double h)
{
    return toPixel(toPixel(y * in.uh) + h / 2 * in.uh) < toPixel(in.Hu / 2 * in.uh);
}

// The staircases "★" "▲" "◆": "∧" rows and "∨" rows of their own.
Layout blackStarUp(const LayoutInput& in);
Layout blackStarDown(const LayoutInput& in);
Layout blackTriangleUp(const LayoutInput& in);
Layout blackTriangleDown(const LayoutInput& in);
Layout blackDiamondUp(const LayoutInput& in);
Layout blackDiamondDown(const LayoutInput& in);

// "≮" "∪" "∝" "≌" "≯" "∩" "∞" "∽": "∧" rows, mirrored for "∨".
Layout notLessUp(const LayoutInput& in);
Layout cupUp(const LayoutInput& in);
Layout proportionalUp(const LayoutInput& in);
Layout allEqualUp(const LayoutInput& in);
Layout notGreaterUp(const LayoutInput& in);
Layout capUp(const LayoutInput& in);
Layout infinityUp(const LayoutInput& in);
Layout reversedTildeUp(const LayoutInput& in);

} // namespace layout::attachment
