#pragma once
// What the box pair layouts "┎" ... "┪" share.
//
// F1 is member i (a three-terminal component with its post marker, side
// marker K1), the last field member j (side marker K2); the fields between
// are two-terminal branches. Every kind is laid out on a grid of rows and
// columns whose sizes are the largest of the members sharing them, so a
// member gets its cell's width or height, not its own.
//
// Where a wire meets a member it meets it as the member draws itself: its
// side leads on the middle of its own truncated box (`midOf`), its third
// lead in its own middle column (`boxMiddle`), a third lead drawn down from
// its box's bottom pixel (`bottomOf`). In whole cells these are the rows'
// own pixels; in a box stretched off the cells the wires still meet the
// leads.
#include <vector>

#include "diagram/render/layout.h"

namespace layout::box {

inline constexpr double Q = 1.0 / 4;  // the outer leads' length: where the buses stand
inline constexpr double E = 1.0 / 8;  // the margin above (and below) the member rows
inline constexpr double H = 1.0 / 2;  // where the rails stand

inline constexpr std::string_view Up = "∧";
inline constexpr std::string_view Down = "∨";

inline bool hasVariant(const LayoutInput& in) { return in.marker == Up || in.marker == Down; }

// maxWithTolerance of two sizes, maxOfFive of more: the first of equal
// sizes wins.
double mx(double a, double b);
double mx(double a, double b, double c, double d = 0.0);
// The same over a list of one to five sizes, taken in the list's order.
double mx(const std::vector<double>& sizes);

// Where a member box at y, h units high draws its side leads, and its
// bottom edge.
inline Coord midOf(double y, double h) { return fromEdge(y, h / 2); }
inline Coord bottomOf(double y, double h) { return fromEdge(y, h); }

inline Point at(double x, const Coord& y) { return pt(u(x), y); }
inline Point at(const Coord& x, double y) { return pt(x, u(y)); }

// The outer leads (0, Hu/2)-(1/4, Hu/2) and (Wu, Hu/2)-(Wu - 1/4, Hu/2).
Layout leads(const LayoutInput& in);

// The bus at x joining the lead at Hu/2 with the middles of an upper and a
// lower member row, by the shared bus rule compared in units (`upper` and
// `lower` are the rows' middles in units and as the members draw them).
// Adds the bus's wire and returns its dot.
struct RowMiddle {
    double units;
    Coord drawn;
};
Point busBetweenRows(Layout& l, const LayoutInput& in, double x, const RowMiddle& upper, const RowMiddle& lower);

// ---- the kinds ------------------------------------------------------------

// i above j in one column, both third leads wired to the left bus.
Layout downHeavyRightLayout(const LayoutInput& in);  // "┎"
Layout heavyUpRightLayout(const LayoutInput& in);    // "┗"
Layout heavyDownRightLayout(const LayoutInput& in);  // "┏"
Layout upLeftLayout(const LayoutInput& in);          // "┘"

// i, the middle branch F2 and j in one column between two rails.
Layout railLayout(const LayoutInput& in);  // "┐" "┙" "┑" "┛" "┓"

// i's row, F2's row and j's row with j's third lead rising to where i's row
// and F2 end ("┤" "├" "┥" "┝" "┞" "┧" "┨" "┡"), or fed from a branch beside
// F2 ("┦" "┟" "┠" "┩" "┪").
Layout riserLayout(const LayoutInput& in);

} // namespace layout::box
