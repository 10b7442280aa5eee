// The box pair kinds "┎" "┗" "┏" "┘": members i and j, whose third posts
// share a node, stand one above the other in one column; both third leads
// are wired to the left bus (the component's left terminal) and the
// branches close the circuit to the right bus. i's third lead is drawn up,
// j's down.
//
// "┎" has just the two member rows, its third-lead wires running along the
// box's top and bottom margins straight to the left bus. The others add a
// top row holding F3, whose right end feeds i's third lead, and "┗" and "┘"
// a bottom row holding F5, whose right end feeds j's; the left bus joins
// those rows' free ends. F2 stands under the gap left of i, a wire across
// that gap joining i's left end to the vertical that drops to F2. The right
// bus joins the rightmost members' right ends by the shared bus rule.
//
// Each variant draws the two leads and its wires, then its members, then
// its one group of dots; "∨" is the mirror with the members drawn in an
// order of its own.
#include <vector>

#include "diagram/render/box_frame.h"

namespace layout::box {

namespace {

// A kind's "∧" rows and the member order of its mirror (1-based positions
// in the "∧" member sequence). Another marker draws nothing; a formula with
// fewer fields than the kind reads draws the leads only.
Layout busKind(const LayoutInput& in, int fields, Layout (*up)(const LayoutInput&), const std::vector<int>& downOrder)
{
    if (!hasVariant(in))
        return {};
    if (in.n() < fields)
        return leads(in);
    const Layout l = up(in);
    return in.marker == Up ? l : l.mirrored(in.Wu, downOrder);
}

// ---- "┎" ------------------------------------------------------------------

Layout downHeavyRightUp(const LayoutInput& in)
{
    const double Wu = in.Wu, Hu = in.Hu;
    const double w2 = in.w(2);
    const double T = mx(in.h(1), in.h(3)), B = mx(in.h(2), in.h(4), in.h(5));
    const double C1 = mx(in.w(1), in.w(5)), C2 = mx(in.w(3), in.w(4));
    const Coord upper = midOf(E, T), lower = midOf(E + T, B);
    const Coord mid = boxMiddle(H + w2, C1);   // i's and j's third leads
    const Coord foot = bottomOf(E + T, B);     // the end of j's, Hu - 1/8
    Layout l = leads(in);
    l.wire(pt(Q, E), at(Q, foot))
        .wire(at(Wu - Q, upper), at(Wu - Q, lower))
        .wire(at(H, upper), at(H + w2, upper))
        .wire(pt(Q, E), at(mid, E))
        .wire(at(Q, foot), pt(mid, foot))
        .wire(at(H, upper), at(H, lower));
    l.member(in.F(1), {H + w2, E, C1, T}, 0, in.K(1))
        .member(in.F(3), {H + w2 + C1, E, C2, T})
        .member(in.F(2), {H, E + T, w2, B})
        .member(in.F(5), {H + w2, E + T, C1, B}, 1, in.K(2))
        .member(in.F(4), {H + w2 + C1, E + T, C2, B});
    l.dots({pt(Q, Hu / 2), pt(Wu - Q, Hu / 2)});
    return l;
}

// ---- "┗" "┏" "┘" ----------------------------------------------------------

// Their grid: a top row h3 high holding F3 and, below the member rows, a
// bottom row h5 high holding F5 ("┗" "┘"); a left column c0 wide for those
// rows, F2's column w2 wide, then i's and j's column C1 wide.
struct Grid {
    const LayoutInput& in;
    double c0, T, B, C1;

    double h3() const { return in.h(3); }
    double x0() const { return Q + c0; }             // F2's left, F3's and F5's right ends
    double xi() const { return x0() + in.w(2); }     // i's and j's left
    RowMiddle upper() const { return {h3() + T / 2, midOf(h3(), T)}; }   // yU
    RowMiddle lower() const { return {h3() + T + B / 2, midOf(h3() + T, B)}; }  // yL
    Coord middle() const { return boxMiddle(xi(), C1); }  // i's and j's third leads
    Coord topRow() const { return midOf(0, h3()); }
    Coord bottomRow() const { return midOf(h3() + T + B, in.h(5)); }
    Coord jFoot() const { return bottomOf(h3() + T, B); }  // the end of j's third lead
};

// The wire across the gap left of i: i's left end over to x0.
void acrossTheGap(Layout& l, const Grid& g)
{
    l.wire(at(g.x0(), g.upper().drawn), at(g.xi(), g.upper().drawn));
}

// F3's right end along its row's middle, then down onto i's third lead.
void feedFromTopRow(Layout& l, const Grid& g)
{
    l.wires({at(g.x0(), g.topRow()), pt(g.middle(), g.topRow()), at(g.middle(), g.h3())});
}

// The vertical at x0 that drops from the gap wire to F2's left end.
void dropToF2(Layout& l, const Grid& g)
{
    l.wire(at(g.x0(), g.upper().drawn), at(g.x0(), g.lower().drawn));
}

// F5's right end along its row's middle, then up onto j's third lead.
void feedFromBottomRow(Layout& l, const Grid& g)
{
    l.wires({at(g.x0(), g.bottomRow()), pt(g.middle(), g.bottomRow()), pt(g.middle(), g.jFoot())});
}

// The wires that "┗" and "┘" share, in their order: the left bus from F3's
// left end down to F5's, the right bus, the gap wire, i's feed, the drop to
// F2 and j's feed. Returns the right bus's dot.
Point topAndBottomRowWires(Layout& l, const LayoutInput& in, const Grid& g)
{
    l.wire(at(Q, g.topRow()), at(Q, g.bottomRow()));
    const Point busDot = busBetweenRows(l, in, in.Wu - Q, g.upper(), g.lower());
    acrossTheGap(l, g);
    feedFromTopRow(l, g);
    dropToF2(l, g);
    feedFromBottomRow(l, g);
    return busDot;
}

Layout heavyUpRightUp(const LayoutInput& in)
{
    const double Wu = in.Wu, Hu = in.Hu;
    const double w2 = in.w(2), w4 = in.w(4), h3 = in.h(3), h5 = in.h(5);
    const double T = mx(in.h(1), in.h(4)), B = mx(in.h(2), in.h(6));
    const double C0 = mx(in.w(3), in.w(5)), C1 = mx(in.w(1), in.w(6));
    const Grid g{in, C0, T, B, C1};
    Layout l = leads(in);
    const Point busDot = topAndBottomRowWires(l, in, g);
    l.wire(at(Q + C0 + w2 + C1, g.lower().drawn), at(Wu - Q, g.lower().drawn));
    l.member(in.F(3), {Q, 0, C0, h3})
        .member(in.F(5), {Q, h3 + T + B, C0, h5})
        .member(in.F(1), {Q + C0 + w2, h3, C1, T}, 0, in.K(1))
        .member(in.F(4), {Q + C0 + w2 + C1, h3, w4, T})
        .member(in.F(2), {Q + C0, h3 + T, w2, B})
        .member(in.F(6), {Q + C0 + w2, h3 + T, C1, B}, 1, in.K(2));
    l.dots({pt(Q, Hu / 2), busDot});
    return l;
}

Layout heavyDownRightUp(const LayoutInput& in)
{
    const double Wu = in.Wu, Hu = in.Hu;
    const double w2 = in.w(2), w3 = in.w(3), h3 = in.h(3);
    const double T = mx(in.h(1), in.h(4)), B = mx(in.h(2), in.h(5), in.h(6));
    const double C1 = mx(in.w(1), in.w(6)), C2 = mx(in.w(4), in.w(5));
    const Grid g{in, w3, T, B, C1};
    Layout l = leads(in);
    l.wire(at(Q, g.topRow()), at(Q, g.jFoot()));
    const Point busDot = busBetweenRows(l, in, Wu - Q, g.upper(), g.lower());
    acrossTheGap(l, g);
    feedFromTopRow(l, g);
    dropToF2(l, g);
    l.wire(at(Q, g.jFoot()), pt(g.middle(), g.jFoot()));
    l.member(in.F(3), {Q, 0, w3, h3})
        .member(in.F(1), {Q + w3 + w2, h3, C1, T}, 0, in.K(1))
        .member(in.F(4), {Q + w3 + w2 + C1, h3, C2, T})
        .member(in.F(2), {Q + w3, h3 + T, w2, B})
        .member(in.F(6), {Q + w3 + w2, h3 + T, C1, B}, 1, in.K(2))
        .member(in.F(5), {Q + w3 + w2 + C1, h3 + T, C2, B});
    l.dots({pt(Q, Hu / 2), busDot});
    return l;
}

Layout upLeftUp(const LayoutInput& in)
{
    const double Hu = in.Hu;
    const double w2 = in.w(2), h3 = in.h(3), h5 = in.h(5);
    const double T = mx(in.h(1), in.h(4)), B = mx(in.h(2), in.h(6), in.h(7));
    const double C0 = mx(in.w(3), in.w(5)), C1 = mx(in.w(1), in.w(7)), C2 = mx(in.w(4), in.w(6));
    const Grid g{in, C0, T, B, C1};
    Layout l = leads(in);
    const Point busDot = topAndBottomRowWires(l, in, g);
    l.member(in.F(3), {Q, 0, C0, h3})
        .member(in.F(5), {Q, h3 + T + B, C0, h5})
        .member(in.F(1), {Q + C0 + w2, h3, C1, T}, 0, in.K(1))
        .member(in.F(4), {Q + C0 + w2 + C1, h3, C2, T})
        .member(in.F(2), {Q + C0, h3 + T, w2, B})
        .member(in.F(7), {Q + C0 + w2, h3 + T, C1, B}, 1, in.K(2))
        .member(in.F(6), {Q + C0 + w2 + C1, h3 + T, C2, B});
    l.dots({pt(Q, Hu / 2), busDot});
    return l;
}

} // namespace

Layout downHeavyRightLayout(const LayoutInput& in) { return busKind(in, 5, downHeavyRightUp, {2, 5, 1, 4, 3}); }

Layout heavyUpRightLayout(const LayoutInput& in) { return busKind(in, 6, heavyUpRightUp, {4, 3, 6, 5, 1, 2}); }

Layout heavyDownRightLayout(const LayoutInput& in) { return busKind(in, 6, heavyDownRightUp, {3, 6, 2, 5, 4, 1}); }

Layout upLeftLayout(const LayoutInput& in) { return busKind(in, 7, upLeftUp, {4, 7, 3, 6, 5, 1, 2}); }

} // namespace layout::box
