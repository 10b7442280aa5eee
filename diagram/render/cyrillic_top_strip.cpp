// The top-strip pair kinds "м" "н" "о" "р" "с" "у" "х" "ш": member i's third
// terminal joined to member j's left end, member j's third terminal to the
// "∧" side. Member j stands in the upper row under a strip 1/8 high, member
// i in the lower row one column to its left, both with their third leads
// up. A wire along the strip's top edge joins the left bus to member j's
// third lead; member i's third lead rises to the upper row's mid-height and
// runs right into member j's left end.
//
// Each layout is its rows in drawing order, one call a row item. Rows: the
// upper row from y = 1/8, u high, the lower row from 1/8 + u, l high; yu and
// yl are their mid-heights.
#include "diagram/render/cyrillic_frame.h"

namespace layout::cyrillic {

namespace {

constexpr int IUp = 0;  // member i's third lead points up

struct Strip {
    double u, l;
    Coord yu() const { return rowMiddle(E, u); }
    Coord yl() const { return rowMiddle(u + E, l); }  // Hu - l/2
};

// The left bus from the top wire's start (1/4, 1/8) down to the lower row,
// the right bus from the upper row down to the lower row.
void buses(Members& m, const LayoutInput& in, const Strip& s)
{
    m.wire(Q, E, Q, s.yl()).wire(in.Wu - Q, s.yu(), in.Wu - Q, s.yl());
}

// Member i (from x = xi, w1 wide) has its third lead carried up to the
// upper row and right to its own right end, where member j starts.
void iLeadUp(Members& m, const LayoutInput& in, const Strip& s, double xi)
{
    const Coord x = boxMiddle(xi, in.w(1));
    m.wire(x, s.yu(), x, s.u + E).wire(x, s.yu(), xi + in.w(1), s.yu());
}

// ---- "м" "н" "р" "у": member i's right end wired to the right bus ----------

Layout emUp(const LayoutInput& in)
{
    const double Wu = in.Wu;
    const double w1 = in.w(1), w2 = in.w(2), h1 = in.h(1), h2 = in.h(2);
    const Strip s{h2, h1};
    Layout l;
    Members m(l, in, 2, false, IUp);
    buses(m, in, s);
    m.i({Q, h2 + E, w1, h1}).wire(w1 + Q, s.yl(), Wu - Q, s.yl());
    iLeadUp(m, in, s, Q);
    m.j({w1 + Q, E, w2, h2});
    m.wire(Q, E, boxMiddle(w1 + Q, w2), E);  // to Wu - w2/2 - 1/4
    return l;
}

Layout enUp(const LayoutInput& in)
{
    const double Wu = in.Wu;
    const double w1 = in.w(1), w2 = in.w(2), w3 = in.w(3);
    const Strip s{in.h(3), mx(in.h(1), in.h(2))};
    const double u = s.u, l = s.l;
    Layout out;
    Members m(out, in, 3, false, IUp);
    buses(m, in, s);
    m.branch(2, {Q, u + E, w2, l}).i({w2 + Q, u + E, w1, l}).wire(w1 + w2 + Q, s.yl(), Wu - Q, s.yl());
    iLeadUp(m, in, s, w2 + Q);
    m.j({w1 + w2 + Q, E, w3, u});
    m.wire(Q, E, boxMiddle(w1 + w2 + Q, w3), E);  // to Wu - w3/2 - 1/4
    return out;
}

Layout erUp(const LayoutInput& in)
{
    const double Wu = in.Wu;
    const double w1 = in.w(1), w2 = in.w(2), w3 = in.w(3), h1 = in.h(1);
    const Strip s{mx(in.h(2), in.h(3)), h1};
    const double u = s.u;
    Layout l;
    Members m(l, in, 3, false, IUp);
    buses(m, in, s);
    m.i({Q, u + E, w1, h1}).wire(w1 + Q, s.yl(), Wu - Q, s.yl());
    iLeadUp(m, in, s, Q);
    m.j({w1 + Q, E, w3, u}).branch(2, {w1 + w3 + Q, E, w2, u});
    m.wire(Q, E, boxMiddle(w1 + Q, w3), E);
    return l;
}

Layout uUp(const LayoutInput& in)
{
    const double Wu = in.Wu;
    const double w1 = in.w(1), w2 = in.w(2), w3 = in.w(3), w4 = in.w(4);
    const Strip s{mx(in.h(3), in.h(4)), mx(in.h(1), in.h(2))};
    const double u = s.u, l = s.l;
    Layout out;
    Members m(out, in, 4, false, IUp);
    buses(m, in, s);
    m.branch(2, {Q, u + E, w2, l}).i({w2 + Q, u + E, w1, l}).wire(w1 + w2 + Q, s.yl(), Wu - Q, s.yl());
    iLeadUp(m, in, s, w2 + Q);
    m.j({w1 + w2 + Q, E, w4, u});
    m.wire(Q, E, boxMiddle(w1 + w2 + Q, w4), E);
    m.branch(3, {w1 + w2 + w4 + Q, E, w3, u});
    return out;
}

// ---- "о" "с": a branch under member j, both as wide as their column ---------

Layout oUp(const LayoutInput& in)
{
    const double w1 = in.w(1);
    const Strip s{in.h(3), mx(in.h(1), in.h(2))};
    const double u = s.u, l = s.l, c = mx(in.w(2), in.w(3));
    Layout out;
    Members m(out, in, 3, false, IUp);
    buses(m, in, s);
    m.i({Q, u + E, w1, l}).branch(2, {w1 + Q, u + E, c, l});
    iLeadUp(m, in, s, Q);
    m.j({w1 + Q, E, c, u});
    m.wire(Q, E, boxMiddle(w1 + Q, c), E);  // to Wu - c/2 - 1/4
    return out;
}

Layout esUp(const LayoutInput& in)
{
    const double w1 = in.w(1), w2 = in.w(2);
    const Strip s{in.h(4), mx(in.h(1), in.h(2), in.h(3))};
    const double u = s.u, l = s.l, c = mx(in.w(3), in.w(4));
    Layout out;
    Members m(out, in, 4, false, IUp);
    buses(m, in, s);
    m.branch(2, {Q, u + E, w2, l}).i({w2 + Q, u + E, w1, l}).branch(3, {w1 + w2 + Q, u + E, c, l});
    iLeadUp(m, in, s, w2 + Q);
    m.j({w1 + w2 + Q, E, c, u});
    m.wire(Q, E, boxMiddle(w1 + w2 + Q, c), E);
    return out;
}

// ---- "х" "ш": member j and a branch behind it over one lower branch --------

Layout khaUp(const LayoutInput& in)
{
    const double Wu = in.Wu;
    const double w1 = in.w(1), w3 = in.w(3), w4 = in.w(4);
    const Strip s{mx(in.h(3), in.h(4)), mx(in.h(1), in.h(2))};
    const double u = s.u, l = s.l, c = mx(in.w(2), w3 + w4);
    Layout out;
    Members m(out, in, 4, false, IUp);
    buses(m, in, s);
    m.i({Q, u + E, w1, l}).branch(2, {w1 + Q, u + E, c, l});
    iLeadUp(m, in, s, Q);
    m.j({w1 + Q, E, w4, u}).branch(3, {w1 + w4 + Q, E, w3, u});
    if (narrowerInPixels(w3 + w4, c, in.uw))
        m.wire(w1 + w3 + w4 + Q, s.yu(), Wu - Q, s.yu());
    m.wire(Q, E, boxMiddle(w1 + Q, w4), E);
    return out;
}

// The upper group laid from the left bus: the wire from member j's right
// end to member i's third lead takes up the slack, and no gap wire is
// drawn.
Layout khaDown(const LayoutInput& in)
{
    const double Wu = in.Wu;
    const double w1 = in.w(1), w3 = in.w(3), w4 = in.w(4);
    const Strip s{mx(in.h(3), in.h(4)), mx(in.h(1), in.h(2))};
    const double u = s.u, l = s.l, c = mx(in.w(2), w3 + w4);
    const Coord yu = s.yu();
    Layout out;
    Members m(out, in, 4, true, IUp);
    m.wire(Q, yu, Q, s.yl()).wire(Wu - Q, E, Wu - Q, s.yl());
    m.branch(3, {Q, E, w3, u}).j({w3 + Q, E, w4, u});
    const Coord xi = boxMiddle(c + Q, w1);
    m.wire(boxMiddle(w3 + Q, w4), E, Wu - Q, E);
    m.wire(w3 + w4 + Q, yu, xi, yu).wire(xi, yu, xi, u + E);
    m.branch(2, {Q, u + E, c, l}).i({c + Q, u + E, w1, l});
    return out;
}

Layout shaUp(const LayoutInput& in)
{
    const double Wu = in.Wu;
    const double w1 = in.w(1), w2 = in.w(2), w4 = in.w(4), w5 = in.w(5);
    const Strip s{mx(in.h(4), in.h(5)), mx(in.h(1), in.h(2), in.h(3))};
    const double u = s.u, l = s.l, c = mx(in.w(3), w4 + w5);
    Layout out;
    Members m(out, in, 5, false, IUp);
    buses(m, in, s);
    m.branch(2, {Q, u + E, w2, l}).i({w2 + Q, u + E, w1, l}).branch(3, {w1 + w2 + Q, u + E, c, l});
    iLeadUp(m, in, s, w2 + Q);
    m.j({w1 + w2 + Q, E, w5, u}).branch(4, {w1 + w2 + w5 + Q, E, w4, u});
    if (narrowerInPixels(w4 + w5, c, in.uw))
        m.wire(w1 + w2 + w4 + w5 + Q, s.yu(), Wu - Q, s.yu());
    m.wire(Q, E, boxMiddle(w1 + w2 + Q, w5), E);
    return out;
}

Layout shaDown(const LayoutInput& in)
{
    const double Wu = in.Wu;
    const double w1 = in.w(1), w2 = in.w(2), w4 = in.w(4), w5 = in.w(5);
    const Strip s{mx(in.h(4), in.h(5)), mx(in.h(1), in.h(2), in.h(3))};
    const double u = s.u, l = s.l, c = mx(in.w(3), w4 + w5);
    const Coord yu = s.yu();
    Layout out;
    Members m(out, in, 5, true, IUp);
    m.wire(Q, yu, Q, s.yl()).wire(Wu - Q, E, Wu - Q, s.yl());
    m.branch(3, {Q, u + E, c, l});
    m.branch(4, {Q, E, w4, u}).j({w4 + Q, E, w5, u});
    const Coord xi = boxMiddle(c + Q, w1);
    m.wire(boxMiddle(w4 + Q, w5), E, Wu - Q, E);
    m.wire(w4 + w5 + Q, yu, xi, yu).wire(xi, yu, xi, u + E);
    m.i({c + Q, u + E, w1, l}).branch(2, {c + w1 + Q, u + E, w2, l});
    return out;
}

// The "∨" of "м" ... "у" is the mirror with the members in reverse order:
// "м" F2, F1; "н" F3, F1, F2; "о" F3, F2, F1; "р" F2, F3, F1; "с" F4, F3,
// F1, F2; "у" F3, F4, F1, F2.
const TwoDotKind EmKind{2, true, emUp, Layout::reversedOrder(2)};
const TwoDotKind EnKind{3, true, enUp, Layout::reversedOrder(3)};
const TwoDotKind OKind{3, true, oUp, Layout::reversedOrder(3)};
const TwoDotKind ErKind{3, true, erUp, Layout::reversedOrder(3)};
const TwoDotKind EsKind{4, true, esUp, Layout::reversedOrder(4)};
const TwoDotKind UKind{4, true, uUp, Layout::reversedOrder(4)};
const TwoDotKind KhaKind{4, true, khaUp, {}, khaDown};
const TwoDotKind ShaKind{5, true, shaUp, {}, shaDown};

} // namespace

Layout emLayout(const LayoutInput& in) { return twoDotLayout(in, EmKind); }
Layout enLayout(const LayoutInput& in) { return twoDotLayout(in, EnKind); }
Layout oLayout(const LayoutInput& in) { return twoDotLayout(in, OKind); }
Layout erLayout(const LayoutInput& in) { return twoDotLayout(in, ErKind); }
Layout esLayout(const LayoutInput& in) { return twoDotLayout(in, EsKind); }
Layout uLayout(const LayoutInput& in) { return twoDotLayout(in, UKind); }
Layout khaLayout(const LayoutInput& in) { return twoDotLayout(in, KhaKind); }
Layout shaLayout(const LayoutInput& in) { return twoDotLayout(in, ShaKind); }

} // namespace layout::cyrillic
