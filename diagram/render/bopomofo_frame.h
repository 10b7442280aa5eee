#pragma once
// What the pair layouts "ㄕ" ... "ㄏ", "ㄒ" ... "ω" and "└" ... "┖" share.
//
// F1 is member i (a three-terminal component with its post marker, side
// marker K1), the last field member j (side marker K2); the fields between
// are two-terminal branches. Rows written for a "∨" variant pass both
// members unchanged with their side markers mirrored and every branch as
// its other terminal.
//
// Where a wire meets a member it is measured as the member draws itself:
// its third lead on its own middle column (boxMiddle), its side leads on
// the middle of its own truncated box (`midOf`), a third lead drawn down
// from its box's bottom pixel (`bottomOf`). In whole cells this is the
// rows' own pixels; in a box stretched off the cells the wires still meet
// the leads.
#include <string>
#include <string_view>
#include <vector>

#include "diagram/render/layout.h"

namespace layout::bopomofo {

inline constexpr double Q = 1.0 / 4;  // the outer leads' length: where the buses stand
inline constexpr double E = 1.0 / 8;  // the strip above or below the rows

// maxWithTolerance, and maxOfFive for more values: the first of equal sizes
// wins.
double mx(double a, double b);
double mx(double a, double b, double c, double d = 0.0, double e = 0.0);

// Where a member box at y, h units high draws its side leads, and its
// bottom edge.
inline Coord midOf(double y, double h) { return fromEdge(y, h / 2); }
inline Coord bottomOf(double y, double h) { return fromEdge(y, h); }

// A coordinate written as a plain number or as a Coord.
struct At {
    Coord c;
    At(double v) : c(u(v)) {}  // NOLINT: a row's plain number
    At(Coord v) : c(v) {}      // NOLINT
};
inline Point at(At x, At y) { return {x.c, y.c}; }

// A height that a layout compares (its value) and draws (its coordinate).
struct Level {
    double v;
    Coord c;
};
// The middle of a member row from y, h high.
inline Level rowMid(double y, double h) { return {y + h / 2, midOf(y, h)}; }

// One variant's rows in drawing order: members and wires as they come, the
// junction dots gathered into the one group drawn last.
class Rows {
public:
    // `fields`: the kind's field count (member j is the last one);
    // `iLead`, `jLead`: the members' thirdLeadDown; `down`: rows written
    // for the "∨" variant.
    Rows(const LayoutInput& in, int fields, int iLead, int jLead, bool down = false);

    Rows& i(Box b);          // member i, F1
    Rows& j(Box b);          // member j, the last field
    Rows& f(int k, Box b);   // the branch Fk
    Rows& wire(Point a, Point b);
    Rows& dot(Point p);
    // The steps, then the dots.
    Layout done() const;

    const LayoutInput& in;

private:
    Layout l_;
    std::vector<Point> dots_;
    int fields_;
    int iLead_, jLead_;
    bool down_;
};

// The right bus x = Wu - 1/4 joining the rows' middles a (upper) and b
// (lower) with the lead at Hu/2, and its one dot, by the shared bus rule
// compared in pixels of the box.
void rightBus(Rows& r, Level a, Level b);

// A kind's two variants. Another marker draws nothing; a formula with
// fewer fields than the kind reads draws the leads only.
struct PairKind {
    int fields;
    Layout (*up)(const LayoutInput& in);
    std::vector<int> downOrder;                       // "∨" is the mirror, members in this order,
    Layout (*down)(const LayoutInput& in) = nullptr;  // or these rows
};
Layout pairLayout(const LayoutInput& in, const PairKind& kind);

// ---- the kinds ------------------------------------------------------------

// One row of i, B and j between two buses, with the branches on i's post p,
// i's and j's third posts and j's post r around it.
Layout shLayout(const LayoutInput& in);    // "ㄕ"
Layout cLayout(const LayoutInput& in);     // "ㄘ"
Layout uLayout(const LayoutInput& in);     // "ㄨ"
Layout eLayout(const LayoutInput& in);     // "ㄜ"
Layout aoLayout(const LayoutInput& in);    // "ㄠ"
Layout angLayout(const LayoutInput& in);   // "ㄤ"
Layout fLayout(const LayoutInput& in);     // "ㄈ"
Layout lLayout(const LayoutInput& in);     // "ㄌ"
Layout hLayout(const LayoutInput& in);     // "ㄏ"

// Member i above member j in one column, the third-post branches to the
// left, the branches on i's post q and j's post r to the right.
Layout xLayout(const LayoutInput& in);     // "ㄒ"
Layout rLayout(const LayoutInput& in);     // "ㄖ"
Layout sLayout(const LayoutInput& in);     // "ㄙ"
Layout yuLayout(const LayoutInput& in);    // "ㄩ"
Layout ehLayout(const LayoutInput& in);    // "ㄝ"
Layout ouLayout(const LayoutInput& in);    // "ㄡ"
Layout engLayout(const LayoutInput& in);   // "ㄥ"
Layout phiLayout(const LayoutInput& in);   // "φ"
Layout psiLayout(const LayoutInput& in);   // "ψ"
Layout omegaLayout(const LayoutInput& in); // "ω"

// As above, with the branch on i's post p in j's row left of j.
Layout cornerLayout(const LayoutInput& in);       // "└"
Layout topCornerLayout(const LayoutInput& in);    // "┌"
Layout heavyCornerLayout(const LayoutInput& in);  // "┕"
Layout heavyTopLayout(const LayoutInput& in);     // "┍"
Layout raisedCornerLayout(const LayoutInput& in); // "┖"

} // namespace layout::bopomofo
