// The box pair kinds "└" "┌" "┕" "┍" "┖": member i above member j in one
// column, and A (the branch on i's post p) in j's row just left of j, its
// left end wired up to i's left end. Ti (on i's third post) stands above
// and Tj (on j's third post) below the rows in a column on the left, B (on
// i's post q) or Bj (on j's post r) to the right of their member. Member
// i's third lead points up, j's down. The left bus joins the "∧" lead with
// both third posts, the right bus the "∨" lead with the rows' right ends by
// the shared bus rule. Every "∨" is the mirror, the members in the order of
// its kind's table.
#include "diagram/render/bopomofo_frame.h"

namespace layout::bopomofo {

namespace {

constexpr int Up = 0;    // member i's third lead
constexpr int Down = 1;  // member j's third lead
constexpr double H = 1.0 / 2;  // the A column of "┌", which has no third-post column

Layout cornerUp(const LayoutInput& in)  // "└": Ti
{
    const double Hu = in.Hu;
    const double w2 = in.w(2), w3 = in.w(3), h1 = in.h(1), h3 = in.h(3);
    const double M = mx(in.h(2), in.h(4));
    const double C = mx(in.w(1), in.w(4));
    const Level a = rowMid(h3, h1), b = rowMid(h3 + h1, M);
    const Coord ti = midOf(0, h3), bottom = bottomOf(h3 + h1, M), m = boxMiddle(Q + w3 + w2, C);
    Rows r(in, 4, Up, Down);
    r.wire(at(Q, ti), at(Q, bottom));
    r.wire(at(Q + w3, a.c), at(Q + w3 + w2, a.c));
    r.f(3, {Q, 0, w3, h3});
    r.f(2, {Q + w3, h3 + h1, w2, M});
    r.i({Q + w3 + w2, h3, C, h1});
    r.j({Q + w3 + w2, h3 + h1, C, M});
    r.wire(at(Q + w3, ti), at(m, ti));
    r.wire(at(m, ti), at(m, h3));
    r.wire(at(Q + w3, a.c), at(Q + w3, b.c));
    r.wire(at(Q, bottom), at(m, bottom));
    r.dot(at(Q, Hu / 2));
    rightBus(r, a, b);
    return r.done();
}

Layout topCornerUp(const LayoutInput& in)  // "┌": B
{
    const double Wu = in.Wu, Hu = in.Hu;
    const double w2 = in.w(2), w3 = in.w(3);
    const double M1 = mx(in.h(1), in.h(3));
    const double M2 = mx(in.h(2), in.h(4));
    const double C = mx(in.w(1), in.w(4));
    const Level a = rowMid(E, M1), b = rowMid(E + M1, M2);
    const Coord bottom = bottomOf(E + M1, M2), m = boxMiddle(H + w2, C);
    Rows r(in, 4, Up, Down);
    r.wire(at(Q, E), at(Q, bottom));
    r.wire(at(Wu - Q, a.c), at(Wu - Q, b.c));
    r.f(2, {H, E + M1, w2, M2});
    r.i({H + w2, E, C, M1});
    r.f(3, {H + w2 + C, E, w3, M1});
    r.j({H + w2, E + M1, C, M2});
    r.wire(at(H, a.c), at(H + w2, a.c));
    r.wire(at(Q, E), at(m, E));
    r.wire(at(Q, bottom), at(m, bottom));
    r.wire(at(H, a.c), at(H, b.c));
    r.wire(at(H + w2 + C, b.c), at(Wu - Q, b.c));
    r.dot(at(Q, Hu / 2)).dot(at(Wu - Q, Hu / 2));
    return r.done();
}

Layout heavyCornerUp(const LayoutInput& in)  // "┕": Ti, B
{
    const double Wu = in.Wu, Hu = in.Hu;
    const double w2 = in.w(2), w3 = in.w(3), w4 = in.w(4), h3 = in.h(3);
    const double M1 = mx(in.h(1), in.h(4));
    const double M2 = mx(in.h(2), in.h(5));
    const double C = mx(in.w(1), in.w(5));
    const Level a = rowMid(h3, M1), b = rowMid(h3 + M1, M2);
    const Coord ti = midOf(0, h3), bottom = bottomOf(h3 + M1, M2), m = boxMiddle(Q + w3 + w2, C);
    Rows r(in, 5, Up, Down);
    r.wire(at(Q, ti), at(Q, bottom));
    r.f(3, {Q, 0, w3, h3});
    r.f(2, {Q + w3, h3 + M1, w2, M2});
    r.i({Q + w3 + w2, h3, C, M1});
    r.f(4, {Q + w3 + w2 + C, h3, w4, M1});
    r.j({Q + w3 + w2, h3 + M1, C, M2});
    r.wire(at(Q + w3, a.c), at(Q + w3 + w2, a.c));
    r.wire(at(Q + w3, ti), at(m, ti));
    r.wire(at(m, ti), at(m, h3));
    r.wire(at(Q + w3, a.c), at(Q + w3, b.c));
    r.wire(at(Q, bottom), at(m, bottom));
    r.wire(at(Q + w3 + w2 + C, b.c), at(Wu - Q, b.c));
    r.dot(at(Q, Hu / 2));
    rightBus(r, a, b);
    return r.done();
}

Layout heavyTopUp(const LayoutInput& in)  // "┍": Ti, Tj
{
    const double Hu = in.Hu;
    const double w2 = in.w(2), h1 = in.h(1), h3 = in.h(3), h4 = in.h(4);
    const double M = mx(in.h(2), in.h(5));
    const double C1 = mx(in.w(3), in.w(4));
    const double C2 = mx(in.w(1), in.w(5));
    const Level a = rowMid(h3, h1), b = rowMid(h3 + h1, M);
    const Coord ti = midOf(0, h3), tj = midOf(h3 + h1 + M, h4), bottom = bottomOf(h3 + h1, M);
    const Coord m = boxMiddle(Q + C1 + w2, C2);
    Rows r(in, 5, Up, Down);
    r.wire(at(Q, ti), at(Q, tj));
    r.f(3, {Q, 0, C1, h3});
    r.f(4, {Q, h3 + h1 + M, C1, h4});
    r.f(2, {Q + C1, h3 + h1, w2, M});
    r.i({Q + C1 + w2, h3, C2, h1});
    r.j({Q + C1 + w2, h3 + h1, C2, M});
    r.wire(at(Q + C1, a.c), at(Q + C1 + w2, a.c));
    r.wire(at(Q + C1, ti), at(m, ti));
    r.wire(at(m, ti), at(m, h3));
    r.wire(at(Q + C1, a.c), at(Q + C1, b.c));
    r.wire(at(Q + C1, tj), at(m, tj));
    r.wire(at(m, bottom), at(m, tj));
    r.dot(at(Q, Hu / 2));
    rightBus(r, a, b);
    return r.done();
}

Layout raisedCornerUp(const LayoutInput& in)  // "┖": Ti, Bj
{
    const double Wu = in.Wu, Hu = in.Hu;
    const double w2 = in.w(2), w3 = in.w(3), w4 = in.w(4), h1 = in.h(1), h3 = in.h(3);
    const double M = mx(in.h(2), in.h(4), in.h(5));
    const double C = mx(in.w(1), in.w(5));
    const Level a = rowMid(h3, h1), b = rowMid(h3 + h1, M);
    const Coord ti = midOf(0, h3), bottom = bottomOf(h3 + h1, M), m = boxMiddle(Q + w3 + w2, C);
    Rows r(in, 5, Up, Down);
    r.wire(at(Q, ti), at(Q, bottom));
    r.f(3, {Q, 0, w3, h3});
    r.f(2, {Q + w3, h3 + h1, w2, M});
    r.i({Q + w3 + w2, h3, C, h1});
    r.j({Q + w3 + w2, h3 + h1, C, M});
    r.f(4, {Q + w3 + w2 + C, h3 + h1, w4, M});
    r.wire(at(Q + w3, a.c), at(Q + w3 + w2, a.c));
    r.wire(at(Q + w3, ti), at(m, ti));
    r.wire(at(m, ti), at(m, h3));
    r.wire(at(Q + w3 + w2 + C, a.c), at(Wu - Q, a.c));
    r.wire(at(Q + w3, a.c), at(Q + w3, b.c));
    r.wire(at(Q, bottom), at(m, bottom));
    r.dot(at(Q, Hu / 2));
    rightBus(r, a, b);
    return r.done();
}

// Each "∨" is the mirror with the members in these 1-based places of the
// "∧" member order.
const PairKind CornerKind{4, cornerUp, {3, 4, 2, 1}};
const PairKind TopCornerKind{4, topCornerUp, {3, 2, 4, 1}};
const PairKind HeavyCornerKind{5, heavyCornerUp, {4, 3, 5, 2, 1}};
const PairKind HeavyTopKind{5, heavyTopUp, {4, 5, 3, 1, 2}};
const PairKind RaisedCornerKind{5, raisedCornerUp, {5, 4, 2, 3, 1}};

} // namespace

Layout cornerLayout(const LayoutInput& in) { return pairLayout(in, CornerKind); }
Layout topCornerLayout(const LayoutInput& in) { return pairLayout(in, TopCornerKind); }
Layout heavyCornerLayout(const LayoutInput& in) { return pairLayout(in, HeavyCornerKind); }
Layout heavyTopLayout(const LayoutInput& in) { return pairLayout(in, HeavyTopKind); }
Layout raisedCornerLayout(const LayoutInput& in) { return pairLayout(in, RaisedCornerKind); }

} // namespace layout::bopomofo
