#pragma once
// What the pair layouts with member i below ("ь" ... "ㄆ") and with both
// members in one row ("ㄊ" ... "ㄑ") share.
//
// F1 is member i (a three-terminal component with its post marker, side
// marker K1), the last field member j (side marker K2); the fields between
// are two-terminal branches. A "∨" row passes both members unchanged with
// their side markers mirrored and every branch as its other terminal.
//
// Every layout is its rows in drawing order, one call a row item, with the
// rows' own expressions. Where a wire meets a member it meets it where the
// member draws, also in a box off the cell grid: a row's centre line is
// measured from the row's truncated top (`row`), a third lead's column from
// the member box's truncated left (`mid`), the foot of a third lead that
// points down from its box's truncated top (`foot`). In whole cells these
// are the rows' own pixels.
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "diagram/render/layout.h"
#include "diagram/render/layout_families.h"

namespace layout::memberbelow {

inline constexpr double Q = 1.0 / 4;  // the outer leads' length: where the buses stand
inline constexpr double E = 1.0 / 8;  // the margin above a row without a top branch

inline constexpr std::string_view Up = "∧";
inline constexpr std::string_view Down = "∨";

// maxWithTolerance: the first of sizes equal within 1e-7 wins.
double mx(double a, double b);
// maxOfFive over three or four sizes.
double mx(double a, double b, double c, double d = 0.0);

// The centre line of a row of members from `top`, `h` high.
inline Coord row(double top, double h) { return fromEdge(top, h / 2); }
// The bottom edge of a member box from `top`, `h` high: the foot of a third
// lead that points down.
inline Coord foot(double top, double h) { return fromEdge(top, h); }
// The middle column of a member box at x, w wide: its third lead.
inline Coord mid(double x, double w) { return boxMiddle(x, w); }

// A coordinate of a row item: units, or a line of the rows above.
struct At {
    Coord c;
    At(double units) : c(u(units)) {}
    At(Coord line) : c(line) {}
};

// Puts one variant's members, wires and dots into a layout by role.
class Rows {
public:
    // `fields`: the kind's field count (member j is the last one); `down`:
    // the "∨" row; `iLead`, `jLead`: the members' thirdLeadDown.
    Rows(const LayoutInput& in, int fields, bool down, int iLead, int jLead);

    Rows& i(double x, double y, double w, double h);            // member i, F1
    Rows& j(double x, double y, double w, double h);            // member j, the last field
    Rows& branch(int k, double x, double y, double w, double h);  // the branch Fk
    Rows& wire(At x1, At y1, At x2, At y2);
    Rows& wire(const Point& a, const Point& b);
    Rows& dots(std::initializer_list<Point> points);

    Layout& layout() { return l_; }

private:
    Layout l_;
    const LayoutInput& in_;
    int fields_;
    bool down_;
    int iLead_, jLead_;
};

// The outer leads (0, Hu/2)-(1/4, Hu/2) and (Wu, Hu/2)-(Wu - 1/4, Hu/2).
Layout leads(const LayoutInput& in);

// ---- member i below ("ь" ... "ㄆ") ------------------------------------------

// The grid of one record: column widths c1, c2, the middle row's height m
// from y0, the bottom row's height b.
struct Grid {
    double c1, c2, m, b, y0;
};

// One kind: its field count, its grid (the kind's own expressions), its "∧"
// row, and its "∨": the mirror with the members in `downOrder` (1-based
// positions in the "∧" member sequence), or a row of its own.
struct BelowKind {
    int fields;
    Grid (*grid)(const LayoutInput& in);
    Layout (*up)(const LayoutInput& in, const Grid& g);
    std::vector<int> downOrder;
    Layout (*down)(const LayoutInput& in, const Grid& g) = nullptr;
};

// The leads whatever the marker is, then the row of "∧" or "∨"; another
// marker, or fewer fields than the kind reads, stops after the leads.
Layout belowLayout(const LayoutInput& in, const BelowKind& kind);

// The lines of the grid: the middle row's centre line y0 + m/2 and the
// bottom row's Hu - b/2, as coordinates and in units.
struct BelowLines {
    Coord yM, yB;
    double yMu, yBu;
};
BelowLines belowLines(const LayoutInput& in, const Grid& g);

// The bus at x of the kinds with a top branch: the shared bus rule joining
// the middle row's centre line, the bottom row's and the lead at Hu/2,
// written from the bottom row up when the middle row lies below the lead
// (its dot then on the middle row's line), else from the middle row down
// (its dot at Hu/2). Its ends lie on the rows' own lines.
Bus topBranchBus(double x, const BelowLines& lines, const LayoutInput& in);

// ---- both members in one row ("ㄊ" ... "ㄑ") -------------------------------

// c1, c2, the members' row from y0, m high, and what lies below it: the
// drop branch's height hD, or the margin 1/8.
struct OneRowGrid {
    double c1, c2, m, y0, below;
};

struct OneRowKind {
    int fields;
    OneRowGrid (*grid)(const LayoutInput& in);
    Layout (*up)(const LayoutInput& in, const OneRowGrid& g);
    std::vector<int> downOrder;
    Layout (*down)(const LayoutInput& in, const OneRowGrid& g) = nullptr;
};

// Nothing for another marker or too few fields; else the leads, then the
// row of "∧" or "∨".
Layout oneRowLayout(const LayoutInput& in, const OneRowKind& kind);

// Where the two buses meet the members' row r and the leads at Hu/2: the
// bus that comes from above ends at the lower of the two and has its dot at
// the other; the bus that comes from below ends at the higher and has its
// dot at the other. Lines are drawn without their end pixel, so the bus
// from below has two forms of its top: `belowEnd` where a row writes it up
// to its top, `belowTop` where a row writes it down from there.
//
// A row level with Hu/2 lies on the leads' pixel line, or one pixel above
// it where the box's height truncates the row's top first. Then each bus
// runs through both lines: the bus from above one pixel past the leads,
// the bus from below through the row, each keeping its dot where it runs
// on (in whole cells the rows' own pixels).
struct Meeting {
    Coord aboveEnd, aboveDot, belowEnd, belowTop, belowDot;
};
Meeting meeting(const LayoutInput& in, const OneRowGrid& g);

// ---- the kinds ------------------------------------------------------------

// "ь" "э" "ю" "я" "ㄅ" "ㄉ" "ˇ" "ˋ" "ㄓ".
std::span<const KindLayout> belowOneOrTwoBranchKinds();
// "ˊ" "˙" "ㄚ" "ㄞ" "ㄢ" "ㄦ" "ㄆ".
std::span<const KindLayout> belowMoreBranchKinds();
// "ㄊ" "ㄍ" "ㄐ" "ㄔ" "ㄗ" "ㄧ" "ㄛ" "ㄣ" "ㄇ" "ㄋ" "ㄑ".
std::span<const KindLayout> oneRowKinds();

} // namespace layout::memberbelow
