// The attachment kinds with three to six members in rows and columns. Two
// risers at x = 1/4 and x = Wu - 1/4 join the outermost rows and cross the
// outer leads at mid-height; F1's middle post is reached at the middle of its top
// edge (in the column where F1 draws its third lead, counted from F1's own
// box), and its two ends meet the other members by short wires.
#include "diagram/render/attachment_rows.h"
#include "diagram/render/symbol_drawer.h"

namespace layout::attachment {

namespace {

// ---- the staircases ★ ▲ ◆ ---------------------------------------------------

// One outer column of a staircase: its member in the top row, the member
// under it in the bottom row (none when empty) and the column's width.
struct Column {
    std::string top;
    std::string bottom;
    double w;
};

// The top row holds the outer columns' upper members, joined over the
// staircase by its middle line; the middle row holds F2 and the bottom row
// F1 with the outer columns' lower members. F2 drops from the top-left
// junction and reaches F1's middle post. A is the top row's height, B the bottom
// row's. The "∨" rows are staircases of their own: the columns trade places
// but F2 keeps its element and stays left of F1. With `dropApart` the drop
// onto F1's middle post is drawn after the bottom row's left wire.
Layout staircase(const LayoutInput& in, const Column& left, const Column& right, double A, double B,
                 const std::string& side, bool dropApart = false)
{
    const double Wu = in.Wu, Hu = in.Hu;
    const double w1 = in.w(1), w2 = in.w(2), h2 = in.h(2);
    const double L = left.w;
    const Coord mid = boxMiddle(L + w2 + quarter, w1);
    const Coord rT = row(0, A), r2 = row(A, h2), rB = row(h2 + A, B);  // top, middle, bottom row
    Layout l;
    l.member(left.top, {quarter, 0, L, A});
    if (!left.bottom.empty())
        l.member(left.bottom, {quarter, h2 + A, L, B});
    l.member(in.F(2), {L + quarter, A, w2, h2})
        .member(in.F(1), {L + w2 + quarter, h2 + A, w1, B}, 0, side)
        .member(right.top, {L + w1 + w2 + quarter, 0, right.w, A});
    if (!right.bottom.empty())
        l.member(right.bottom, {L + w1 + w2 + quarter, h2 + A, right.w, B});
    l.wire(at(quarter, rT), at(quarter, rB))
        .wire(at(Wu - quarter, rT), at(Wu - quarter, rB))
        .wires({at(L + quarter, r2), at(L + quarter, rT), at(L + w1 + w2 + quarter, rT)});
    if (dropApart)
        l.wire(at(L + w2 + quarter, r2), pt(mid, r2));
    else
        l.wires({at(L + w2 + quarter, r2), pt(mid, r2), pt(mid, u(h2 + A))});
    l.wire(at(left.bottom.empty() ? quarter : L + quarter, rB), at(L + w2 + quarter, rB));
    if (dropApart)
        l.wire(pt(mid, r2), pt(mid, u(h2 + A)));
    if (right.bottom.empty())
        l.wire(at(Wu - quarter, rB), at(Wu - right.w - quarter, rB));
    l.dots({pt(quarter, Hu / 2), pt(Wu - quarter, Hu / 2), at(L + quarter, rT)});
    return l;
}

std::string opp(const std::string& terminal) { return getOppositeTerminal(terminal); }

} // namespace

Layout blackStarUp(const LayoutInput& in)
{
    const double A = mx(in.h(3), in.h(4));
    return staircase(in, {in.F(3), "", in.w(3)}, {in.F(4), "", in.w(4)}, A, in.h(1), in.kindText);
}

Layout blackStarDown(const LayoutInput& in)
{
    const double A = mx(in.h(3), in.h(4));
    return staircase(in, {opp(in.F(4)), "", in.w(4)}, {opp(in.F(3)), "", in.w(3)}, A, in.h(1),
                     mirrorSideMarker(in.kindText));
}

Layout blackTriangleUp(const LayoutInput& in)
{
    const double A = mx(in.h(4), in.h(5)), B = mx(in.h(1), in.h(3)), C = mx(in.w(3), in.w(4));
    return staircase(in, {in.F(4), in.F(3), C}, {in.F(5), "", in.w(5)}, A, B, in.kindText, true);
}

Layout blackTriangleDown(const LayoutInput& in)
{
    const double A = mx(in.h(4), in.h(5)), B = mx(in.h(1), in.h(3)), C = mx(in.w(3), in.w(4));
    return staircase(in, {opp(in.F(5)), "", in.w(5)}, {opp(in.F(4)), opp(in.F(3)), C}, A, B,
                     mirrorSideMarker(in.kindText));
}

Layout blackDiamondUp(const LayoutInput& in)
{
    const double A = mx(in.h(5), in.h(6)), B = mx(in.h(1), in.h(3), in.h(4));
    const double C = mx(in.w(3), in.w(5)), D = mx(in.w(4), in.w(6));
    return staircase(in, {in.F(5), in.F(3), C}, {in.F(6), in.F(4), D}, A, B, in.kindText);
}

Layout blackDiamondDown(const LayoutInput& in)
{
    const double A = mx(in.h(5), in.h(6)), B = mx(in.h(1), in.h(3), in.h(4));
    const double C = mx(in.w(3), in.w(5)), D = mx(in.w(4), in.w(6));
    return staircase(in, {opp(in.F(6)), opp(in.F(4)), D}, {opp(in.F(5)), opp(in.F(3)), C}, A, B,
                     mirrorSideMarker(in.kindText));
}

// ---- the rows with a strip on top or a riser sub-variant --------------------

// F1 at the upper left above F2, F3 right of F2; a wire along the top strip
// joins F1's middle post to the right riser.
Layout notLessUp(const LayoutInput& in)
{
    const double Wu = in.Wu, Hu = in.Hu;
    const double w1 = in.w(1), w2 = in.w(2), w3 = in.w(3);
    const double h1 = in.h(1), h2 = in.h(2), h3 = in.h(3);
    const double C = mx(w1, w2), D = mx(h2, h3);
    const Coord mid = boxMiddle(quarter, C);
    const Coord r1 = row(eighth, h1), rB = row(h1 + eighth, D);  // F1's row and the bottom row
    Layout l;
    l.member(in.F(1), {quarter, eighth, C, h1}, 0, in.kindText)
        .member(in.F(2), {quarter, h1 + eighth, C, D})
        .member(in.F(3), {C + quarter, h1 + eighth, w3, D})
        .wire(at(quarter, r1), at(quarter, rB))
        .wires({pt(mid, u(eighth)), pt(Wu - quarter, eighth), at(Wu - quarter, rB)})
        .wire(at(C + quarter, r1), at(C + quarter, rB))
        .dots({pt(quarter, Hu / 2), pt(Wu - quarter, Hu / 2), at(C + quarter, rB)});
    return l;
}

// Upper row F2 and F1, lower row F3 and F4 one column further right; F1's
// right end drops to the lower row at F4's left end.
Layout cupUp(const LayoutInput& in)
{
    const double Wu = in.Wu, Hu = in.Hu;
    const double w1 = in.w(1), w2 = in.w(2), w3 = in.w(3), w4 = in.w(4);
    const double h1 = in.h(1), h2 = in.h(2), h3 = in.h(3), h4 = in.h(4);
    const double B = mx(h1, h2), C = mx(w2, w3), D = mx(h3, h4);
    const Coord mid = boxMiddle(C + quarter, w1);
    const Coord rT = row(eighth, B), rB = row(B + eighth, D);
    Layout l;
    l.member(in.F(3), {quarter, B + eighth, C, D})
        .member(in.F(2), {quarter, eighth, C, B})
        .member(in.F(1), {C + quarter, eighth, w1, B}, 0, in.kindText)
        .member(in.F(4), {C + w1 + quarter, B + eighth, w4, D})
        .wire(at(quarter, rT), at(quarter, rB))
        .wire(pt(Wu - quarter, eighth), at(Wu - quarter, rB))
        .wire(at(C + quarter, rB), at(C + w1 + quarter, rB))
        .wire(pt(Wu - quarter, eighth), pt(mid, u(eighth)))
        .wire(at(C + w1 + quarter, rT), at(C + w1 + quarter, rB))
        .dots({pt(quarter, Hu / 2), pt(Wu - quarter, Hu / 2), at(C + w1 + quarter, rB)});
    return l;
}

namespace {

// The left riser of ∝ ≌ ∞ ∽ joins the lead at Hu/2 with the left end of F1's
// row at its middle m. It starts at whichever of the two lies higher, and its
// dot sits on the other; the test is made in pixels, where the two meet.
struct Riser {
    Coord yt;  // the riser's top end
    Coord yd;  // its junction dot
};

// `m` in units, `r` the same row as the row's member draws it.
Riser leftRiser(const LayoutInput& in, double m, const Coord& r)
{
    if (clearlyGreater(m * in.uh, in.Hu * in.uh / 2))
        return {u(in.Hu / 2), r};
    return {r, u(in.Hu / 2)};
}

} // namespace

// Left column F1 above F3, right column F2 at the top and F4 at the bottom.
Layout proportionalUp(const LayoutInput& in)
{
    const double Wu = in.Wu, Hu = in.Hu;
    const double w1 = in.w(1), w2 = in.w(2), w3 = in.w(3), w4 = in.w(4);
    const double h1 = in.h(1), h2 = in.h(2), h3 = in.h(3), h4 = in.h(4);
    const double C = mx(w1, w3), E = mx(w2, w4), D = mx(h3, h4);
    const Coord mid = boxMiddle(quarter, C);
    const Coord r1 = row(h2, h1), r2 = row(0, h2), rB = row(h1 + h2, D);
    const Riser r = leftRiser(in, h2 + h1 / 2, r1);
    Layout l;
    l.member(in.F(3), {quarter, h1 + h2, C, D})
        .member(in.F(1), {quarter, h2, C, h1}, 0, in.kindText)
        .member(in.F(4), {C + quarter, h1 + h2, E, D})
        .member(in.F(2), {C + quarter, 0, E, h2})
        .wire(at(quarter, r.yt), at(quarter, rB))
        .wire(at(Wu - quarter, r2), at(Wu - quarter, rB))
        .wires({pt(mid, u(h2)), pt(mid, r2), at(C + quarter, r2)})
        .wire(at(C + quarter, r1), at(C + quarter, rB))
        .dots({at(quarter, r.yd), pt(Wu - quarter, Hu / 2), at(C + quarter, rB)});
    return l;
}

// F3 at the top right; the middle row F2 and F1; the bottom row F4 and F5,
// F5 under F3.
Layout allEqualUp(const LayoutInput& in)
{
    const double Wu = in.Wu, Hu = in.Hu;
    const double w1 = in.w(1), w2 = in.w(2), w3 = in.w(3), w4 = in.w(4), w5 = in.w(5);
    const double h1 = in.h(1), h2 = in.h(2), h3 = in.h(3), h4 = in.h(4), h5 = in.h(5);
    const double B = mx(h1, h2), C = mx(w2, w4), E = mx(w3, w5), D = mx(h4, h5);
    const Coord mid = boxMiddle(C + quarter, w1);
    const Coord rM = row(h3, B), r3 = row(0, h3), rB = row(h3 + B, D);
    const Riser r = leftRiser(in, h3 + B / 2, rM);
    Layout l;
    l.member(in.F(4), {quarter, h3 + B, C, D})
        .member(in.F(2), {quarter, h3, C, B})
        .member(in.F(1), {C + quarter, h3, w1, B}, 0, in.kindText)
        .member(in.F(5), {C + w1 + quarter, h3 + B, E, D})
        .member(in.F(3), {C + w1 + quarter, 0, E, h3})
        .wire(at(quarter, r.yt), at(quarter, rB))
        .wire(at(Wu - quarter, r3), at(Wu - quarter, rB))
        .wire(at(C + quarter, rB), at(C + w1 + quarter, rB))
        .wires({pt(mid, u(h3)), pt(mid, r3), at(C + w1 + quarter, r3)})
        .wire(at(C + w1 + quarter, rM), at(C + w1 + quarter, rB))
        .dots({at(quarter, r.yd), pt(Wu - quarter, Hu / 2), at(C + w1 + quarter, rB)});
    return l;
}

// F1 with F2 under it in the middle column, F3 and F4 in the bottom row at
// the left and right; the left riser also feeds F1's left end.
Layout notGreaterUp(const LayoutInput& in)
{
    const double Wu = in.Wu, Hu = in.Hu;
    const double w1 = in.w(1), w2 = in.w(2), w3 = in.w(3), w4 = in.w(4);
    const double h1 = in.h(1), h2 = in.h(2), h3 = in.h(3), h4 = in.h(4);
    const double C = mx(w1, w2), D = mx(h3, h4);
    const Coord mid = boxMiddle(w3 + quarter, C);
    const Coord r1 = row(eighth, h1), r2 = row(h1 + eighth, h2), rB = row(h1 + h2 + eighth, D);
    Layout l;
    l.member(in.F(3), {quarter, h1 + h2 + eighth, w3, D})
        .member(in.F(2), {w3 + quarter, h1 + eighth, C, h2})
        .member(in.F(1), {w3 + quarter, eighth, C, h1}, 0, in.kindText)
        .member(in.F(4), {C + w3 + quarter, h1 + h2 + eighth, w4, D})
        .wire(at(quarter, r1), at(quarter, rB))
        .wire(pt(Wu - quarter, eighth), at(Wu - quarter, rB))
        .wire(at(quarter, r1), at(w3 + quarter, r1))
        .wire(pt(Wu - quarter, eighth), pt(mid, u(eighth)))
        .wire(at(C + w3 + quarter, r1), at(C + w3 + quarter, r2))
        .wires({at(w3 + quarter, r2), at(w3 + quarter, rB), at(C + w3 + quarter, rB)})
        .dots({pt(quarter, Hu / 2), pt(Wu - quarter, Hu / 2), at(w3 + quarter, rB)});
    return l;
}

// F3 and F1 in the upper row, F2 under F1, F4 and F5 in the bottom row.
Layout capUp(const LayoutInput& in)
{
    const double Wu = in.Wu, Hu = in.Hu;
    const double w1 = in.w(1), w2 = in.w(2), w3 = in.w(3), w4 = in.w(4), w5 = in.w(5);
    const double h1 = in.h(1), h2 = in.h(2), h3 = in.h(3), h4 = in.h(4), h5 = in.h(5);
    const double B = mx(h1, h3), C = mx(w3, w4), E = mx(w1, w2), D = mx(h4, h5);
    const Coord mid = boxMiddle(C + quarter, E);
    const Coord rT = row(eighth, B), r2 = row(B + eighth, h2), rB = row(h2 + B + eighth, D);
    Layout l;
    l.member(in.F(4), {quarter, h2 + B + eighth, C, D})
        .member(in.F(3), {quarter, eighth, C, B})
        .member(in.F(2), {C + quarter, B + eighth, E, h2})
        .member(in.F(1), {C + quarter, eighth, E, B}, 0, in.kindText)
        .member(in.F(5), {E + C + quarter, h2 + B + eighth, w5, D})
        .wire(at(quarter, rT), at(quarter, rB))
        .wire(pt(Wu - quarter, eighth), at(Wu - quarter, rB))
        .wire(at(C + quarter, rB), at(E + C + quarter, rB))
        .wire(pt(Wu - quarter, eighth), pt(mid, u(eighth)))
        .wire(at(E + C + quarter, rT), at(E + C + quarter, r2))
        .wire(at(C + quarter, r2), at(C + quarter, rB))
        .dots({pt(quarter, Hu / 2), pt(Wu - quarter, Hu / 2), at(C + quarter, rB)});
    return l;
}

// F3 at the top right; F1 with F2 under it in the middle column; F4 and F5
// in the bottom row. The left riser feeds F1's left end at its middle.
Layout infinityUp(const LayoutInput& in)
{
    const double Wu = in.Wu, Hu = in.Hu;
    const double w1 = in.w(1), w2 = in.w(2), w3 = in.w(3), w4 = in.w(4), w5 = in.w(5);
    const double h1 = in.h(1), h2 = in.h(2), h3 = in.h(3), h4 = in.h(4), h5 = in.h(5);
    const double C = mx(w1, w2), E = mx(w3, w5), D = mx(h4, h5);
    const Coord mid = boxMiddle(w4 + quarter, C);
    const Coord r1 = row(h3, h1), r2 = row(h1 + h3, h2), r3 = row(0, h3), rB = row(h1 + h2 + h3, D);
    const Riser r = leftRiser(in, h3 + h1 / 2, r1);
    Layout l;
    l.member(in.F(4), {quarter, h1 + h2 + h3, w4, D})
        .member(in.F(2), {w4 + quarter, h1 + h3, C, h2})
        .member(in.F(1), {w4 + quarter, h3, C, h1}, 0, in.kindText)
        .member(in.F(5), {C + w4 + quarter, h1 + h2 + h3, E, D})
        .member(in.F(3), {C + w4 + quarter, 0, E, h3})
        .wire(at(quarter, r.yt), at(quarter, rB))
        .wire(at(Wu - quarter, r3), at(Wu - quarter, rB))
        .wire(at(w4 + quarter, rB), at(C + w4 + quarter, rB))
        .wire(at(quarter, r1), at(w4 + quarter, r1))
        .wires({at(C + w4 + quarter, r3), pt(mid, r3), pt(mid, u(h3))})
        .wire(at(C + w4 + quarter, r1), at(C + w4 + quarter, r2))
        .wire(at(w4 + quarter, r2), at(w4 + quarter, rB))
        .dots({at(quarter, r.yd), pt(Wu - quarter, Hu / 2), at(w4 + quarter, rB)});
    return l;
}

// As ∞ with F3 left of F1 (above F5) and F4 at the top right above F6.
Layout reversedTildeUp(const LayoutInput& in)
{
    const double Wu = in.Wu, Hu = in.Hu;
    const double w1 = in.w(1), w2 = in.w(2), w3 = in.w(3), w4 = in.w(4), w5 = in.w(5), w6 = in.w(6);
    const double h1 = in.h(1), h2 = in.h(2), h3 = in.h(3), h4 = in.h(4), h5 = in.h(5), h6 = in.h(6);
    const double B = mx(h1, h3), C = mx(w3, w5), E = mx(w1, w2), G = mx(w4, w6), D = mx(h5, h6);
    const Coord mid = boxMiddle(C + quarter, E);
    const Coord rM = row(h4, B), r2 = row(h4 + B, h2), r4 = row(0, h4), rB = row(h2 + h4 + B, D);
    const Riser r = leftRiser(in, h4 + B / 2, rM);
    Layout l;
    l.member(in.F(5), {quarter, h2 + h4 + B, C, D})
        .member(in.F(3), {quarter, h4, C, B})
        .member(in.F(2), {C + quarter, h4 + B, E, h2})
        .member(in.F(1), {C + quarter, h4, E, B}, 0, in.kindText)
        .member(in.F(6), {E + C + quarter, h2 + h4 + B, G, D})
        .member(in.F(4), {E + C + quarter, 0, G, h4})
        .wire(at(quarter, r.yt), at(quarter, rB))
        .wire(at(Wu - quarter, r4), at(Wu - quarter, rB))
        .wire(at(C + quarter, rB), at(E + C + quarter, rB))
        .wires({pt(mid, u(h4)), pt(mid, r4), at(E + C + quarter, r4)})
        .wire(at(E + C + quarter, rM), at(E + C + quarter, r2))
        .wire(at(C + quarter, r2), at(C + quarter, rB))
        .dots({at(quarter, r.yd), pt(Wu - quarter, Hu / 2), at(C + quarter, rB)});
    return l;
}

} // namespace layout::attachment
