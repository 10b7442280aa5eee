// The layouts of the pair kinds that join two three-terminal members
// directly or through one or two branches: the Greek kinds "θ" ... "υ" and
// the stacked grid "а" ... "е".
//
// Member F1 is the first three-terminal member (side marker K1), the last
// field the second (side marker K2); the fields between are two-terminal
// branches. A "∨" variant passes both three-terminal members unchanged with
// their side markers mirrored and the branches as their other terminal,
// which is what Layout::mirroredStep does for every step.
#include "analysis/network_text.h"
#include "diagram/render/layout_families.h"

namespace layout {

namespace {

constexpr std::string_view Up = "∧";
constexpr std::string_view Down = "∨";

// maxWithTolerance taken left to right: the first of equal sizes wins.
double mx(double a, double b) { return maxWithTolerance(a, b); }
double mx(double a, double b, double c) { return mx(mx(a, b), c); }

constexpr double E = 1.0 / 8;   // the strip kept at the top by the "◎" kinds
constexpr double Q = 1.0 / 4;   // the outer leads' length
constexpr double S = 1.0 / 16;  // the margin above and below "θ" and "μ"

// ---- the Greek kinds --------------------------------------------------------

// One Greek kind: how many fields its formula holds, whether it has outer
// leads, its "∧" rows without the leads, and the "∨" member order (1-based
// positions in the "∧" member sequence).
struct GreekKind {
    int fields;
    bool leads;
    Layout (*rows)(const LayoutInput& in);
    std::vector<int> downOrder;
};

// The outer leads are drawn before the marker is looked at, so an element
// with another marker still gets them; they are the same in both variants.
Layout greekLayout(const LayoutInput& in, const GreekKind& kind)
{
    const double Wu = in.Wu, Hu = in.Hu;
    Layout l;
    if (kind.leads)
        l.wire(pt(0, Hu / 2), pt(Q, Hu / 2)).wire(pt(Wu, Hu / 2), pt(Wu - Q, Hu / 2));
    if ((in.marker != Up && in.marker != Down) || in.n() < kind.fields)
        return l;
    const Layout up = kind.rows(in);
    return l.append(in.marker == Up ? up : up.mirrored(Wu, kind.downOrder));
}

// Where a wire meets a member, its end is measured from that member's own
// box, as the member draws its leads: mid(y, h) is the height of the leads
// of a box y units from the top and h high (half its height below its top
// pixel), boxMiddle(x, w) the column of its third lead, and below(y, h) its
// bottom edge. In a box of whole cells these are the rows' positions; in a
// stretched one they keep every joint closed to the pixel.
Coord mid(double y, double h) { return fromEdge(y, h / 2); }
Coord below(double y, double h) { return fromEdge(y, h); }

// Two members end to end, their tops joined along y = 1/16.
Layout thetaRows(const LayoutInput& in)
{
    const double w1 = in.w(1), w2 = in.w(2), H = mx(in.h(1), in.h(2));
    Layout l;
    l.member(in.F(1), {0, S, w1, H}, 0, in.K(1))
        .member(in.F(2), {w1, S, w2, H}, 0, in.K(2))
        .wire(pt(boxMiddle(0, w1), u(S)), pt(boxMiddle(w1, w2), u(S)));
    return l;
}

// As "θ" with the branch F2 between the members; the top wire passes over it.
Layout muRows(const LayoutInput& in)
{
    const double w1 = in.w(1), w2 = in.w(2), w3 = in.w(3), H = mx(in.h(1), in.h(2), in.h(3));
    Layout l;
    l.member(in.F(1), {0, S, w1, H}, 0, in.K(1))
        .member(in.F(2), {w1, S, w2, H})
        .member(in.F(3), {w1 + w2, S, w3, H}, 0, in.K(2))
        .wire(pt(boxMiddle(0, w1), u(S)), pt(boxMiddle(w1 + w2, w3), u(S)));
    return l;
}

// The members in the lower row, the branch F2 above the gap between them.
Layout nuRows(const LayoutInput& in)
{
    const double Wu = in.Wu, Hu = in.Hu;
    const double w1 = in.w(1), w2 = in.w(2), w3 = in.w(3), h2 = in.h(2), H = mx(in.h(1), in.h(3));
    const Coord top1 = boxMiddle(Q, w1), top3 = boxMiddle(w1 + w2 + Q, w3), lower = mid(h2, H);
    Layout l;
    l.member(in.F(1), {Q, h2, w1, H}, 0, in.K(1))
        .member(in.F(2), {w1 + Q, 0, w2, h2})
        .member(in.F(3), {w1 + w2 + Q, h2, w3, H}, 0, in.K(2))
        .wire(pt(Q, Hu / 2), pt(u(Q), lower))
        .wire(pt(Wu - Q, Hu / 2), pt(u(Wu - Q), lower))
        .wires({pt(w1 + Q, h2 / 2), pt(top1, u(h2 / 2)), pt(top1, u(h2))})
        .wires({pt(w1 + w2 + Q, h2 / 2), pt(top3, u(h2 / 2)), pt(top3, u(h2))})
        .wire(pt(u(w1 + Q), lower), pt(u(w1 + w2 + Q), lower));
    return l;
}

// As "ν" with a second branch F3 in the gap of the lower row.
Layout sigmaRows(const LayoutInput& in)
{
    const double Wu = in.Wu, Hu = in.Hu;
    const double w1 = in.w(1), w4 = in.w(4), h2 = in.h(2);
    const double c = mx(in.w(2), in.w(3)), H = mx(in.h(1), in.h(3), in.h(4));
    const Coord top1 = boxMiddle(Q, w1), top4 = boxMiddle(c + w1 + Q, w4), lower = mid(h2, H);
    Layout l;
    l.member(in.F(1), {Q, h2, w1, H}, 0, in.K(1))
        .member(in.F(2), {w1 + Q, 0, c, h2})
        .member(in.F(3), {w1 + Q, h2, c, H})
        .member(in.F(4), {c + w1 + Q, h2, w4, H}, 0, in.K(2))
        .wire(pt(Q, Hu / 2), pt(u(Q), lower))
        .wire(pt(Wu - Q, Hu / 2), pt(u(Wu - Q), lower))
        .wires({pt(w1 + Q, h2 / 2), pt(top1, u(h2 / 2)), pt(top1, u(h2))})
        .wires({pt(c + w1 + Q, h2 / 2), pt(top4, u(h2 / 2)), pt(top4, u(h2))});
    return l;
}

// The first member at the upper left with its third lead down, the last at
// the lower right.
Layout iotaRows(const LayoutInput& in)
{
    const double Wu = in.Wu, Hu = in.Hu;
    const double w1 = in.w(1), w2 = in.w(2), h1 = in.h(1), h2 = in.h(2);
    const Coord foot1 = boxMiddle(Q, w1), top2 = boxMiddle(w1 + Q, w2), lower = mid(h1, h2);
    Layout l;
    l.member(in.F(1), {Q, 0, w1, h1}, 1, in.K(1))
        .member(in.F(2), {w1 + Q, h1, w2, h2}, 0, in.K(2))
        .wire(pt(Q, Hu / 2), pt(Q, h1 / 2))
        .wire(pt(Wu - Q, Hu / 2), pt(u(Wu - Q), lower))
        .wires({pt(foot1, below(0, h1)), pt(foot1, lower), pt(u(w1 + Q), lower)})
        .wires({pt(w1 + Q, h1 / 2), pt(top2, u(h1 / 2)), pt(top2, u(h1))});
    return l;
}

// As "ι" with the branch F2 after the first member in the upper row.
Layout xiRows(const LayoutInput& in)
{
    const double Wu = in.Wu, Hu = in.Hu;
    const double w1 = in.w(1), w2 = in.w(2), w3 = in.w(3), h3 = in.h(3), H = mx(in.h(1), in.h(2));
    const Coord foot1 = boxMiddle(Q, w1), top3 = boxMiddle(w1 + w2 + Q, w3), lower = mid(H, h3);
    Layout l;
    l.member(in.F(1), {Q, 0, w1, H}, 1, in.K(1))
        .member(in.F(2), {w1 + Q, 0, w2, H})
        .member(in.F(3), {w1 + w2 + Q, H, w3, h3}, 0, in.K(2))
        .wire(pt(Q, Hu / 2), pt(Q, H / 2))
        .wire(pt(Wu - Q, Hu / 2), pt(u(Wu - Q), lower))
        .wires({pt(foot1, below(0, H)), pt(foot1, lower), pt(u(w1 + w2 + Q), lower)})
        .wires({pt(w1 + w2 + Q, H / 2), pt(top3, u(H / 2)), pt(top3, u(H))});
    return l;
}

// The first member and F2 above, F3 and the last member below, F2 and F3 in
// one column.
Layout tauRows(const LayoutInput& in)
{
    const double Wu = in.Wu, Hu = in.Hu;
    const double w1 = in.w(1), w4 = in.w(4);
    const double c = mx(in.w(2), in.w(3)), H = mx(in.h(1), in.h(2)), G = mx(in.h(3), in.h(4));
    const Coord foot1 = boxMiddle(Q, w1), top4 = boxMiddle(c + w1 + Q, w4), lower = mid(H, G);
    Layout l;
    l.member(in.F(1), {Q, 0, w1, H}, 1, in.K(1))
        .member(in.F(2), {w1 + Q, 0, c, H})
        .member(in.F(3), {w1 + Q, H, c, G})
        .member(in.F(4), {c + w1 + Q, H, w4, G}, 0, in.K(2))
        .wire(pt(Q, Hu / 2), pt(Q, H / 2))
        .wire(pt(Wu - Q, Hu / 2), pt(u(Wu - Q), lower))
        .wires({pt(foot1, below(0, H)), pt(foot1, lower), pt(u(w1 + Q), lower)})
        .wires({pt(c + w1 + Q, H / 2), pt(top4, u(H / 2)), pt(top4, u(H))});
    return l;
}

// Two-way switching: both members in one row from x = 1/2, each top reached
// by its riser; they meet end to end at the dot, and a wire below the row
// joins the first member's left end to the last member's right end. The dot
// joins only two arms: it marks the joint of the two members.
Layout etaRows(const LayoutInput& in)
{
    const double Wu = in.Wu, Hu = in.Hu;
    const double w1 = in.w(1), w2 = in.w(2), H = mx(in.h(1), in.h(2));
    const Coord row = mid(E, H);
    Layout l;
    l.member(in.F(1), {0.5, E, w1, H}, 0, in.K(1))
        .member(in.F(2), {w1 + 0.5, E, w2, H}, 0, in.K(2))
        .wire(pt(Q, Hu / 2), pt(Q, E))
        .wire(pt(Wu - Q, Hu / 2), pt(Wu - Q, E))
        .wire(pt(Q, E), pt(boxMiddle(0.5, w1), u(E)))
        .wire(pt(Wu - Q, E), pt(boxMiddle(w1 + 0.5, w2), u(E)))
        .wire(pt(u(0.5), row), pt(0.5, H + 3.0 / 16))
        .wires({pt(u(Wu - 0.5), row), pt(Wu - 0.5, H + 3.0 / 16), pt(0.5, H + 3.0 / 16)})
        .dots({pt(u(w1 + 0.5), row)});
    return l;
}

// The members in the upper row, the branch F2 below the gap between them.
Layout lambdaRows(const LayoutInput& in)
{
    const double Wu = in.Wu, Hu = in.Hu;
    const double w1 = in.w(1), w2 = in.w(2), w3 = in.w(3), h2 = in.h(2), H = mx(in.h(1), in.h(3));
    const Coord upper = mid(E, H), lower = mid(H + E, h2);
    Layout l;
    l.member(in.F(1), {0.5, E, w1, H}, 0, in.K(1))
        .member(in.F(2), {w1 + 0.5, H + E, w2, h2})
        .member(in.F(3), {w1 + w2 + 0.5, E, w3, H}, 0, in.K(2))
        .wire(pt(Q, Hu / 2), pt(Q, E))
        .wire(pt(Wu - Q, Hu / 2), pt(Wu - Q, E))
        .wire(pt(Q, E), pt(boxMiddle(0.5, w1), u(E)))
        .wire(pt(u(w1 + 0.5), upper), pt(u(w1 + w2 + 0.5), upper))
        .wire(pt(Wu - Q, E), pt(boxMiddle(w1 + w2 + 0.5, w3), u(E)))
        .wire(pt(u(0.5), upper), pt(u(0.5), lower))
        .wire(pt(u(Wu - 0.5), upper), pt(u(Wu - 0.5), lower))
        .wire(pt(u(0.5), lower), pt(u(w1 + 0.5), lower))
        .wire(pt(u(Wu - 0.5), lower), pt(u(Wu - w3 - 0.5), lower));
    return l;
}

// The first member, F2 and the last member above, F3 below them. The wire
// along the upper row's middle closes the gap to the right vertical when F3
// is wider than the row; it is drawn (with no length) when there is none.
Layout rhoRows(const LayoutInput& in)
{
    const double Wu = in.Wu, Hu = in.Hu;
    const double w1 = in.w(1), w2 = in.w(2), w4 = in.w(4), h3 = in.h(3);
    const double H = mx(in.h(1), in.h(2), in.h(4)), c = mx(in.w(3), w1 + w2 + w4);
    const Coord upper = mid(E, H), lower = mid(H + E, h3);
    Layout l;
    l.member(in.F(1), {0.5, E, w1, H}, 0, in.K(1))
        .member(in.F(2), {w1 + 0.5, E, w2, H})
        .member(in.F(4), {w1 + w2 + 0.5, E, w4, H}, 0, in.K(2))
        .member(in.F(3), {0.5, H + E, c, h3})
        .wire(pt(Q, Hu / 2), pt(Q, E))
        .wire(pt(Wu - Q, Hu / 2), pt(Wu - Q, E))
        .wire(pt(Q, E), pt(boxMiddle(0.5, w1), u(E)))
        .wire(pt(Wu - Q, E), pt(boxMiddle(w1 + w2 + 0.5, w4), u(E)))
        .wire(pt(u(Wu - 0.5), upper), pt(u(w1 + w2 + w4 + 0.5), upper))
        .wire(pt(u(0.5), upper), pt(u(0.5), lower))
        .wire(pt(u(Wu - 0.5), upper), pt(u(Wu - 0.5), lower));
    return l;
}

// The first member at the upper left, the last at the lower right.
Layout kappaRows(const LayoutInput& in)
{
    const double Wu = in.Wu, Hu = in.Hu;
    const double w1 = in.w(1), w2 = in.w(2), h1 = in.h(1), h2 = in.h(2);
    const Coord upper = mid(E, h1), lower = mid(h1 + E, h2), top2 = boxMiddle(w1 + 0.5, w2);
    Layout l;
    l.member(in.F(1), {0.5, E, w1, h1}, 0, in.K(1))
        .member(in.F(2), {w1 + 0.5, h1 + E, w2, h2}, 0, in.K(2))
        .wires({pt(Q, Hu / 2), pt(Q, E), pt(boxMiddle(0.5, w1), u(E))})
        .wires({pt(u(0.5), upper), pt(u(0.5), lower), pt(u(w1 + 0.5), lower)})
        .wires({pt(u(w1 + 0.5), upper), pt(top2, upper), pt(top2, u(h1 + E))})
        .wire(pt(u(Wu - Q), lower), pt(Wu - Q, Hu / 2));
    return l;
}

// The first member and F2 above, the last member below to the right.
Layout piRows(const LayoutInput& in)
{
    const double Wu = in.Wu, Hu = in.Hu;
    const double w1 = in.w(1), w2 = in.w(2), w3 = in.w(3), h3 = in.h(3), H = mx(in.h(1), in.h(2));
    const Coord upper = mid(E, H), lower = mid(H + E, h3), top3 = boxMiddle(w1 + w2 + 0.5, w3);
    Layout l;
    l.member(in.F(1), {0.5, E, w1, H}, 0, in.K(1))
        .member(in.F(2), {w1 + 0.5, E, w2, H})
        .member(in.F(3), {w1 + w2 + 0.5, H + E, w3, h3}, 0, in.K(2))
        .wires({pt(Q, Hu / 2), pt(Q, E), pt(boxMiddle(0.5, w1), u(E))})
        .wires({pt(u(0.5), upper), pt(u(0.5), lower), pt(u(w1 + w2 + 0.5), lower)})
        .wires({pt(u(w1 + w2 + 0.5), upper), pt(top3, upper), pt(top3, u(H + E))})
        .wire(pt(u(Wu - Q), lower), pt(Wu - Q, Hu / 2));
    return l;
}

// The first member above, F2 and the last member in the lower row.
Layout omicronRows(const LayoutInput& in)
{
    const double Wu = in.Wu, Hu = in.Hu;
    const double w1 = in.w(1), w2 = in.w(2), w3 = in.w(3), h1 = in.h(1), G = mx(in.h(2), in.h(3));
    const Coord upper = mid(E, h1), lower = mid(h1 + E, G), top3 = boxMiddle(w1 + w2 + 0.5, w3);
    Layout l;
    l.member(in.F(1), {0.5, E, w1, h1}, 0, in.K(1))
        .member(in.F(2), {w1 + 0.5, h1 + E, w2, G})
        .member(in.F(3), {w1 + w2 + 0.5, h1 + E, w3, G}, 0, in.K(2))
        .wires({pt(Q, Hu / 2), pt(Q, E), pt(boxMiddle(0.5, w1), u(E))})
        .wires({pt(u(0.5), upper), pt(u(0.5), lower), pt(u(w1 + 0.5), lower)})
        .wires({pt(u(w1 + 0.5), upper), pt(top3, upper), pt(top3, u(h1 + E))})
        .wire(pt(u(Wu - Q), lower), pt(Wu - Q, Hu / 2));
    return l;
}

// The first member and F2 above; F3, at least as wide as the two, and the
// last member below.
Layout upsilonRows(const LayoutInput& in)
{
    const double Wu = in.Wu, Hu = in.Hu;
    const double w1 = in.w(1), w2 = in.w(2), w4 = in.w(4);
    const double H = mx(in.h(1), in.h(2)), G = mx(in.h(3), in.h(4)), c = mx(in.w(3), w1 + w2);
    const Coord upper = mid(E, H), lower = mid(H + E, G), top4 = boxMiddle(c + 0.5, w4);
    Layout l;
    l.member(in.F(1), {0.5, E, w1, H}, 0, in.K(1))
        .member(in.F(2), {w1 + 0.5, E, w2, H})
        .member(in.F(3), {0.5, H + E, c, G})
        .member(in.F(4), {c + 0.5, H + E, w4, G}, 0, in.K(2))
        .wires({pt(Q, Hu / 2), pt(Q, E), pt(boxMiddle(0.5, w1), u(E))})
        .wire(pt(u(0.5), upper), pt(u(0.5), lower))
        .wires({pt(u(w1 + w2 + 0.5), upper), pt(top4, upper), pt(top4, u(H + E))})
        .wire(pt(u(Wu - Q), lower), pt(Wu - Q, Hu / 2));
    return l;
}

const GreekKind Theta{2, false, thetaRows, {2, 1}};
const GreekKind Mu{3, false, muRows, {3, 2, 1}};
const GreekKind Nu{3, true, nuRows, {3, 2, 1}};
const GreekKind Sigma{4, true, sigmaRows, {4, 3, 2, 1}};
const GreekKind Iota{2, true, iotaRows, {2, 1}};
const GreekKind Xi{3, true, xiRows, {3, 2, 1}};
const GreekKind Tau{4, true, tauRows, {4, 3, 2, 1}};
const GreekKind Eta{2, true, etaRows, {2, 1}};
const GreekKind Lambda{3, true, lambdaRows, {3, 2, 1}};
// The "∧" members run F1, F2, F4, F3; the "∨" draws F4, F2, F1, F3.
const GreekKind Rho{4, true, rhoRows, {3, 2, 1, 4}};
const GreekKind Kappa{2, true, kappaRows, {2, 1}};
const GreekKind Pi{3, true, piRows, {3, 2, 1}};
const GreekKind Omicron{3, true, omicronRows, {3, 2, 1}};
const GreekKind Upsilon{4, true, upsilonRows, {4, 3, 2, 1}};

template <const GreekKind& K>
Layout greek(const LayoutInput& in)
{
    return greekLayout(in, K);
}

// ---- the stacked grid "а" ... "е" -------------------------------------------
//
// Member i on top of member j in column M, i's third lead down and j's up so
// that they meet on the boundary of the rows; branches in the cells of
// columns L and R, wires across the empty cells, buses at both ends.

enum Cell { TopL, TopI, TopR, BottomL, BottomJ, BottomR };

// What a side cell holds: a branch field, a wire, or nothing (no column R).
constexpr int WireCell = 0;
constexpr int NoCell = -1;

struct GridKind {
    int fields;
    int topL, topR, bottomL, bottomR;
    // The cells in drawing order between the buses and the dots.
    std::vector<Cell> upOrder;
    std::vector<Cell> downOrder;
};

const GridKind GridA{3, 2, NoCell, WireCell, NoCell, {TopL, TopI, BottomJ, BottomL}, {TopL, TopI, BottomJ, BottomL}};
const GridKind GridB{4,
                     2,
                     3,
                     WireCell,
                     WireCell,
                     {TopL, TopI, TopR, BottomJ, BottomL, BottomR},
                     {TopR, TopI, TopL, BottomJ, BottomR, BottomL}};
const GridKind GridV{4, 2, NoCell, 3, NoCell, {TopL, TopI, BottomL, BottomJ}, {TopI, TopL, BottomJ, BottomL}};
// The "∨" begins with the top-R wire and draws member j before the
// bottom-R branch.
const GridKind GridG{4,
                     2,
                     WireCell,
                     WireCell,
                     3,
                     {TopL, TopI, BottomJ, BottomR, BottomL, TopR},
                     {TopR, TopI, TopL, BottomJ, BottomR, BottomL}};
const GridKind GridD{5,
                     2,
                     3,
                     4,
                     WireCell,
                     {TopL, TopI, TopR, BottomL, BottomJ, BottomR},
                     {TopR, TopI, TopL, BottomJ, BottomL, BottomR}};
const GridKind GridE{6,
                     2,
                     3,
                     4,
                     5,
                     {TopL, TopI, TopR, BottomL, BottomJ, BottomR},
                     {TopR, TopI, TopL, BottomR, BottomJ, BottomL}};

// The largest size of the fields named, left to right (the first of equal
// sizes wins); a cell that holds no branch counts nothing; 0 when none.
double largest(double (LayoutInput::*size)(int) const, const LayoutInput& in, std::initializer_list<int> fields)
{
    double out = 0.0;
    bool any = false;
    for (int k : fields)
        if (k > WireCell) {
            out = any ? mx(out, (in.*size)(k)) : (in.*size)(k);
            any = true;
        }
    return out;
}

Layout gridLayout(const LayoutInput& in, const GridKind& g)
{
    const double Wu = in.Wu, Hu = in.Hu;
    Layout l;
    l.wire(pt(0, Hu / 2), pt(Q, Hu / 2)).wire(pt(Wu, Hu / 2), pt(Wu - Q, Hu / 2));
    if ((in.marker != Up && in.marker != Down) || in.n() < g.fields)
        return l;

    const int n = g.fields;
    const auto w = &LayoutInput::w;
    const auto h = &LayoutInput::h;
    const double cL = largest(w, in, {g.topL, g.bottomL});
    const double cM = largest(w, in, {1, n});
    const double cR = largest(w, in, {g.topR, g.bottomR});
    const double t = largest(h, in, {1, g.topL, g.topR});
    const double b = largest(h, in, {g.bottomL, g.bottomR, n});

    // The "∧" step of each cell: a member, a wire, or nothing.
    auto cellStep = [&](Cell cell) -> std::optional<Step> {
        const bool top = cell == TopL || cell == TopI || cell == TopR;
        const double y = top ? 0.0 : t, rowHeight = top ? t : b;
        const Coord row = mid(y, rowHeight);
        Layout one;
        switch (cell) {
        case TopI:
            one.member(in.F(1), {Q + cL, 0, cM, t}, 1, in.K(1));
            break;
        case BottomJ:
            one.member(in.F(n), {Q + cL, t, cM, b}, 0, in.K(2));
            break;
        case TopL:
        case BottomL: {
            const int k = cell == TopL ? g.topL : g.bottomL;
            if (k > WireCell)
                one.member(in.F(k), {Q, y, cL, rowHeight});
            else if (k == WireCell)
                one.wire(pt(u(Q), row), pt(u(Q + cL), row));
            break;
        }
        case TopR:
        case BottomR: {
            const int k = cell == TopR ? g.topR : g.bottomR;
            if (k > WireCell)
                one.member(in.F(k), {Q + cL + cM, y, cR, rowHeight});
            else if (k == WireCell)
                one.wire(pt(u(Wu - Q), row), pt(u(Wu - Q - cR), row));
            break;
        }
        }
        if (one.empty())
            return std::nullopt;
        return one.steps().front();
    };

    const bool up = in.marker == Up;
    Layout buses;
    buses.wire(pt(u(Q), mid(0, t)), pt(u(Q), mid(t, b))).wire(pt(u(Wu - Q), mid(0, t)), pt(u(Wu - Q), mid(t, b)));
    l.append(up ? buses : buses.mirrored(Wu));
    for (Cell cell : up ? g.upOrder : g.downOrder)
        if (const std::optional<Step> s = cellStep(cell))
            l.step(up ? *s : Layout::mirroredStep(*s, Wu));
    return l.dots({pt(Q, Hu / 2), pt(Wu - Q, Hu / 2)});
}

template <const GridKind& K>
Layout grid(const LayoutInput& in)
{
    return gridLayout(in, K);
}

const KindLayout GreekKinds[] = {
    {"θ", greek<Theta>},   {"μ", greek<Mu>},    {"ν", greek<Nu>},     {"σ", greek<Sigma>}, {"ι", greek<Iota>},
    {"ξ", greek<Xi>},      {"τ", greek<Tau>},   {"η", greek<Eta>},    {"λ", greek<Lambda>}, {"ρ", greek<Rho>},
    {"κ", greek<Kappa>},   {"π", greek<Pi>},    {"ο", greek<Omicron>}, {"υ", greek<Upsilon>},
    {"а", grid<GridA>},    {"б", grid<GridB>},  {"в", grid<GridV>},   {"г", grid<GridG>},  {"д", grid<GridD>},
    {"е", grid<GridE>},
};

} // namespace

std::span<const KindLayout> greekLayouts() { return GreekKinds; }

} // namespace layout
