// The pair kinds "ㄒ" "ㄖ" "ㄙ" "ㄩ" "ㄝ" "ㄡ" "ㄥ" "φ" "ψ": member i above
// member j in one column, Ti (on i's third post) above and Tj (on j's third
// post) below them in a column on the left, B (on i's post q) and Bj (on
// j's post r) to their right. Member i's third lead points up, j's down. A
// wire down the member column's left edge joins the left ends of i and j;
// the left bus joins the "∧" lead with both third posts, the right bus
// the "∨" lead with the rows' right ends by the shared bus rule. "ω" has a
// layout of its own. Every "∨" is the mirror, the members in the order of
// its kind's table.
#include "diagram/render/bopomofo_frame.h"

namespace layout::bopomofo {

namespace {

constexpr int Up = 0;    // member i's third lead
constexpr int Down = 1;  // member j's third lead
constexpr double H = 1.0 / 2;  // the member column of the kinds without a third-post column

Layout xUp(const LayoutInput& in)  // "ㄒ": Ti
{
    const double Hu = in.Hu;
    const double w2 = in.w(2), h1 = in.h(1), h2 = in.h(2), h3 = in.h(3);
    const double C = mx(in.w(1), in.w(3));
    const Level a = rowMid(h2, h1), b = rowMid(h2 + h1, h3);
    const Coord ti = midOf(0, h2), bottom = bottomOf(h2 + h1, h3), m = boxMiddle(Q + w2, C);
    Rows r(in, 3, Up, Down);
    r.wire(at(Q, ti), at(Q, bottom));
    r.f(2, {Q, 0, w2, h2});
    r.i({Q + w2, h2, C, h1});
    r.j({Q + w2, h2 + h1, C, h3});
    r.wire(at(Q + w2, ti), at(m, ti));
    r.wire(at(m, ti), at(m, h2));
    r.wire(at(Q + w2, a.c), at(Q + w2, b.c));
    r.wire(at(Q, bottom), at(m, bottom));
    r.dot(at(Q, Hu / 2));
    rightBus(r, a, b);
    return r.done();
}

Layout rUp(const LayoutInput& in)  // "ㄖ": B
{
    const double Wu = in.Wu, Hu = in.Hu;
    const double w2 = in.w(2), h3 = in.h(3);
    const double M = mx(in.h(1), in.h(2));
    const double C = mx(in.w(1), in.w(3));
    const Level a = rowMid(E, M), b = rowMid(E + M, h3);
    const Coord bottom = bottomOf(E + M, h3), m = boxMiddle(H, C);
    Rows r(in, 3, Up, Down);
    r.wire(at(Q, E), at(Q, bottom));
    r.wire(at(Wu - Q, a.c), at(Wu - Q, b.c));
    r.i({H, E, C, M});
    r.f(2, {H + C, E, w2, M});
    r.j({H, E + M, C, h3});
    r.wire(at(Q, E), at(m, E));
    r.wire(at(Q, bottom), at(m, bottom));
    r.wire(at(H, a.c), at(H, b.c));
    r.wire(at(H + C, b.c), at(Wu - Q, b.c));
    r.dot(at(Q, Hu / 2)).dot(at(Wu - Q, Hu / 2));
    return r.done();
}

Layout sUp(const LayoutInput& in)  // "ㄙ": Ti, B
{
    const double Wu = in.Wu, Hu = in.Hu;
    const double w2 = in.w(2), w3 = in.w(3), h2 = in.h(2), h4 = in.h(4);
    const double M = mx(in.h(1), in.h(3));
    const double C = mx(in.w(1), in.w(4));
    const Level a = rowMid(h2, M), b = rowMid(h2 + M, h4);
    const Coord ti = midOf(0, h2), bottom = bottomOf(h2 + M, h4), m = boxMiddle(Q + w2, C);
    Rows r(in, 4, Up, Down);
    r.wire(at(Q, ti), at(Q, bottom));
    r.f(2, {Q, 0, w2, h2});
    r.i({Q + w2, h2, C, M});
    r.f(3, {Q + w2 + C, h2, w3, M});
    r.j({Q + w2, h2 + M, C, h4});
    r.wire(at(Q + w2, ti), at(m, ti));
    r.wire(at(m, ti), at(m, h2));
    r.wire(at(Q + w2, a.c), at(Q + w2, b.c));
    r.wire(at(Q, bottom), at(m, bottom));
    r.wire(at(Q + w2 + C, b.c), at(Wu - Q, b.c));
    r.dot(at(Q, Hu / 2));
    rightBus(r, a, b);
    return r.done();
}

Layout yuUp(const LayoutInput& in)  // "ㄩ": Ti, Tj
{
    const double Hu = in.Hu;
    const double h1 = in.h(1), h2 = in.h(2), h3 = in.h(3), h4 = in.h(4);
    const double C1 = mx(in.w(2), in.w(3));
    const double C2 = mx(in.w(1), in.w(4));
    const Level a = rowMid(h2, h1), b = rowMid(h2 + h1, h4);
    const Coord ti = midOf(0, h2), tj = midOf(h2 + h1 + h4, h3), bottom = bottomOf(h2 + h1, h4);
    const Coord m = boxMiddle(Q + C1, C2);
    Rows r(in, 4, Up, Down);
    r.wire(at(Q, ti), at(Q, tj));
    r.f(2, {Q, 0, C1, h2});
    r.f(3, {Q, h2 + h1 + h4, C1, h3});
    r.i({Q + C1, h2, C2, h1});
    r.j({Q + C1, h2 + h1, C2, h4});
    r.wire(at(Q + C1, ti), at(m, ti));
    r.wire(at(m, ti), at(m, h2));
    r.wire(at(Q + C1, a.c), at(Q + C1, b.c));
    r.wire(at(Q + C1, tj), at(m, tj));
    r.wire(at(m, bottom), at(m, tj));
    r.dot(at(Q, Hu / 2));
    rightBus(r, a, b);
    return r.done();
}

Layout ehUp(const LayoutInput& in)  // "ㄝ": Ti, Bj
{
    const double Wu = in.Wu, Hu = in.Hu;
    const double w2 = in.w(2), w3 = in.w(3), h1 = in.h(1), h2 = in.h(2);
    const double M = mx(in.h(3), in.h(4));
    const double C = mx(in.w(1), in.w(4));
    const Level a = rowMid(h2, h1), b = rowMid(h2 + h1, M);
    const Coord ti = midOf(0, h2), bottom = bottomOf(h2 + h1, M), m = boxMiddle(Q + w2, C);
    Rows r(in, 4, Up, Down);
    r.wire(at(Q, ti), at(Q, bottom));
    r.f(2, {Q, 0, w2, h2});
    r.i({Q + w2, h2, C, h1});
    r.j({Q + w2, h2 + h1, C, M});
    r.f(3, {Q + w2 + C, h2 + h1, w3, M});
    r.wire(at(Q + w2, ti), at(m, ti));
    r.wire(at(m, ti), at(m, h2));
    r.wire(at(Q + w2 + C, a.c), at(Wu - Q, a.c));
    r.wire(at(Q + w2, a.c), at(Q + w2, b.c));
    r.wire(at(Q, bottom), at(m, bottom));
    r.dot(at(Q, Hu / 2));
    rightBus(r, a, b);
    return r.done();
}

Layout ouUp(const LayoutInput& in)  // "ㄡ": B, Bj
{
    const double Wu = in.Wu, Hu = in.Hu;
    const double M1 = mx(in.h(1), in.h(2));
    const double M2 = mx(in.h(3), in.h(4));
    const double C1 = mx(in.w(1), in.w(4));
    const double C2 = mx(in.w(2), in.w(3));
    const Level a = rowMid(E, M1), b = rowMid(E + M1, M2);
    const Coord bottom = bottomOf(E + M1, M2), m = boxMiddle(H, C1);
    Rows r(in, 4, Up, Down);
    r.wire(at(Q, E), at(Q, bottom));
    r.wire(at(Wu - Q, a.c), at(Wu - Q, b.c));
    r.i({H, E, C1, M1});
    r.f(2, {H + C1, E, C2, M1});
    r.j({H, E + M1, C1, M2});
    r.f(3, {H + C1, E + M1, C2, M2});
    r.wire(at(Q, E), at(m, E));
    r.wire(at(Q, bottom), at(m, bottom));
    r.wire(at(H, a.c), at(H, b.c));
    r.dot(at(Q, Hu / 2)).dot(at(Wu - Q, Hu / 2));
    return r.done();
}

Layout engUp(const LayoutInput& in)  // "ㄥ": Ti, B, Tj
{
    const double Wu = in.Wu, Hu = in.Hu;
    const double w3 = in.w(3), h2 = in.h(2), h4 = in.h(4), h5 = in.h(5);
    const double M = mx(in.h(1), in.h(3));
    const double C1 = mx(in.w(2), in.w(4));
    const double C2 = mx(in.w(1), in.w(5));
    const Level a = rowMid(h2, M), b = rowMid(h2 + M, h5);
    const Coord ti = midOf(0, h2), tj = midOf(h2 + M + h5, h4), bottom = bottomOf(h2 + M, h5);
    const Coord m = boxMiddle(Q + C1, C2);
    Rows r(in, 5, Up, Down);
    r.wire(at(Q, ti), at(Q, tj));
    r.f(2, {Q, 0, C1, h2});
    r.f(4, {Q, h2 + M + h5, C1, h4});
    r.i({Q + C1, h2, C2, M});
    r.f(3, {Q + C1 + C2, h2, w3, M});
    r.j({Q + C1, h2 + M, C2, h5});
    r.wire(at(Q + C1, ti), at(m, ti));
    r.wire(at(m, ti), at(m, h2));
    r.wire(at(Q + C1, a.c), at(Q + C1, b.c));
    r.wire(at(Q + C1, tj), at(m, tj));
    r.wire(at(m, bottom), at(m, tj));
    r.wire(at(Q + C1 + C2, b.c), at(Wu - Q, b.c));
    r.dot(at(Q, Hu / 2));
    rightBus(r, a, b);
    return r.done();
}

Layout phiUp(const LayoutInput& in)  // "φ": Ti, B, Bj
{
    const double Hu = in.Hu;
    const double w2 = in.w(2), h2 = in.h(2);
    const double M1 = mx(in.h(1), in.h(3));
    const double M2 = mx(in.h(4), in.h(5));
    const double C1 = mx(in.w(1), in.w(5));
    const double C2 = mx(in.w(3), in.w(4));
    const Level a = rowMid(h2, M1), b = rowMid(h2 + M1, M2);
    const Coord ti = midOf(0, h2), bottom = bottomOf(h2 + M1, M2), m = boxMiddle(Q + w2, C1);
    Rows r(in, 5, Up, Down);
    r.wire(at(Q, ti), at(Q, bottom));
    r.f(2, {Q, 0, w2, h2});
    r.i({Q + w2, h2, C1, M1});
    r.f(3, {Q + w2 + C1, h2, C2, M1});
    r.j({Q + w2, h2 + M1, C1, M2});
    r.f(4, {Q + w2 + C1, h2 + M1, C2, M2});
    r.wire(at(Q + w2, ti), at(m, ti));
    r.wire(at(m, ti), at(m, h2));
    r.wire(at(Q + w2, a.c), at(Q + w2, b.c));
    r.wire(at(Q, bottom), at(m, bottom));
    r.dot(at(Q, Hu / 2));
    rightBus(r, a, b);
    return r.done();
}

Layout psiUp(const LayoutInput& in)  // "ψ": Ti, B, Tj, Bj
{
    const double Hu = in.Hu;
    const double h2 = in.h(2), h4 = in.h(4);
    const double M1 = mx(in.h(1), in.h(3));
    const double M2 = mx(in.h(5), in.h(6));
    const double C1 = mx(in.w(2), in.w(4));
    const double C2 = mx(in.w(1), in.w(6));
    const double C3 = mx(in.w(3), in.w(5));
    const Level a = rowMid(h2, M1), b = rowMid(h2 + M1, M2);
    const Coord ti = midOf(0, h2), tj = midOf(h2 + M1 + M2, h4), bottom = bottomOf(h2 + M1, M2);
    const Coord m = boxMiddle(Q + C1, C2);
    Rows r(in, 6, Up, Down);
    r.wire(at(Q, ti), at(Q, tj));
    r.f(2, {Q, 0, C1, h2});
    r.f(4, {Q, h2 + M1 + M2, C1, h4});
    r.i({Q + C1, h2, C2, M1});
    r.f(3, {Q + C1 + C2, h2, C3, M1});
    r.j({Q + C1, h2 + M1, C2, M2});
    r.f(5, {Q + C1 + C2, h2 + M1, C3, M2});
    r.wire(at(Q + C1, ti), at(m, ti));
    r.wire(at(m, ti), at(m, h2));
    r.wire(at(Q + C1, a.c), at(Q + C1, b.c));
    r.wire(at(Q + C1, tj), at(m, tj));
    r.wire(at(m, bottom), at(m, tj));
    r.dot(at(Q, Hu / 2));
    rightBus(r, a, b);
    return r.done();
}

// "ω": i, named by its third post, on top of a column; the branch on its
// post p below it and j to the right of that branch.
Layout omegaUp(const LayoutInput& in)
{
    const double Wu = in.Wu, Hu = in.Hu;
    const double w3 = in.w(3), h1 = in.h(1);
    const double C = mx(in.w(1), in.w(2));
    const double M = mx(in.h(2), in.h(3));
    const Level a = rowMid(E, h1), b = rowMid(E + h1, M);
    const Coord bottom = bottomOf(E + h1, M);
    Rows r(in, 3, Up, Down);
    r.wire(at(Q, E), at(Q, bottom));
    r.wire(at(Wu - Q, a.c), at(Wu - Q, b.c));
    r.i({H, E, C, h1});
    r.wire(at(Q, E), at(boxMiddle(H, C), E));
    r.wire(at(H + C, a.c), at(Wu - Q, a.c));
    r.wire(at(H, a.c), at(H, b.c));
    r.f(2, {H, E + h1, C, M});
    r.j({H + C, E + h1, w3, M});
    r.wire(at(Q, bottom), at(boxMiddle(H + C, w3), bottom));
    r.dot(at(Q, Hu / 2)).dot(at(Wu - Q, Hu / 2));
    return r.done();
}

// Each "∨" is the mirror with the members drawn column by column from the
// left, each column from the top: 1-based places in the "∧" member order.
const PairKind XKind{3, xUp, {2, 3, 1}};
const PairKind RKind{3, rUp, {2, 1, 3}};
const PairKind SKind{4, sUp, {3, 2, 4, 1}};
const PairKind YuKind{4, yuUp, {3, 4, 1, 2}};
const PairKind EhKind{4, ehUp, Layout::reversedOrder(4)};
const PairKind OuKind{4, ouUp, {2, 4, 1, 3}};
const PairKind EngKind{5, engUp, {4, 3, 5, 1, 2}};
const PairKind PhiKind{5, phiUp, {3, 5, 2, 4, 1}};
const PairKind PsiKind{6, psiUp, {4, 6, 3, 5, 1, 2}};
const PairKind OmegaKind{3, omegaUp, {1, 2, 3}};

} // namespace

Layout xLayout(const LayoutInput& in) { return pairLayout(in, XKind); }
Layout rLayout(const LayoutInput& in) { return pairLayout(in, RKind); }
Layout sLayout(const LayoutInput& in) { return pairLayout(in, SKind); }
Layout yuLayout(const LayoutInput& in) { return pairLayout(in, YuKind); }
Layout ehLayout(const LayoutInput& in) { return pairLayout(in, EhKind); }
Layout ouLayout(const LayoutInput& in) { return pairLayout(in, OuKind); }
Layout engLayout(const LayoutInput& in) { return pairLayout(in, EngKind); }
Layout phiLayout(const LayoutInput& in) { return pairLayout(in, PhiKind); }
Layout psiLayout(const LayoutInput& in) { return pairLayout(in, PsiKind); }
Layout omegaLayout(const LayoutInput& in) { return pairLayout(in, OmegaKind); }

} // namespace layout::bopomofo
