// The pair kinds with both members in one row: "ㄊ" "ㄍ" "ㄐ" "ㄔ" "ㄗ" "ㄧ"
// "ㄛ" "ㄣ" "ㄇ" "ㄋ", which share one scheme, and "ㄑ".
//
// Scheme: member i on the left with its third lead down, member j on the
// right with its third lead up, in the members' row from y0, m high, with
// centre line r. Member i's left end and member j's third lead (through a
// wire along y = 1/8 or the top branch T) are on the left bus; member j's
// right end and member i's third lead (through a wire under the row or the
// drop branch D) are on the right bus. P stands before member i, Q after
// member j; T over column 1 (x = 1/4, c1 wide), D under column 2 (from
// 1/4 + c1, c2 wide). Each bus meets r and the lead at Hu/2 as `meeting`
// says. The "∨" rows lay column 2 first, each row from its column's left
// edge.
//
// A wire along the foot of a member whose third lead points down is drawn
// from the bus to the lead, so that the lead's column is its undrawn end:
// a folded member (a part across a rheostat's posts) draws its lead to one
// pixel below its box, and a wire that started on the lead's column would
// be crossed by the lead, whose last pixel then reads as a loose end; ending
// on the column, the wire meets the lead as a lead one pixel off its
// parent's row meets it. The pixels are the same either way. "ㄑ" and the
// "∨" row of "ㄗ" are written that way round already.
#include "diagram/render/member_below_frame.h"

namespace layout::memberbelow {

namespace {

constexpr int LeadUp = 0;
constexpr int LeadDown = 1;

// ---- "ㄊ": member j F2 ------------------------------------------------------

OneRowGrid tGrid(const LayoutInput& in) { return {in.w(1), in.w(2), mx(in.h(1), in.h(2)), E, E}; }

Layout tUp(const LayoutInput& in, const OneRowGrid& g)
{
    const double Wu = in.Wu, w1 = in.w(1), w2 = in.w(2), m = g.m;
    const Meeting meet = meeting(in, g);
    Rows r(in, 2, false, LeadDown, LeadUp);
    r.wire(Q, E, Q, meet.aboveEnd)
        .wire(Wu - Q, foot(E, m), Wu - Q, meet.belowEnd)
        .i(Q, E, w1, m)
        .j(Q + w1, E, w2, m)
        .wire(Q, E, mid(Q + w1, w2), E)
        .wire(Wu - Q, foot(E, m), mid(Q, w1), foot(E, m))
        .dots({{u(Q), meet.aboveDot}, {u(Wu - Q), meet.belowDot}});
    return r.layout();
}

// ---- "ㄍ": P F2, member j F3 ------------------------------------------------

OneRowGrid keGrid(const LayoutInput& in)
{
    return {in.w(2) + in.w(1), in.w(3), mx(in.h(1), in.h(2), in.h(3)), E, E};
}

Layout keUp(const LayoutInput& in, const OneRowGrid& g)
{
    const double Wu = in.Wu, w1 = in.w(1), w2 = in.w(2), w3 = in.w(3), m = g.m;
    const Meeting meet = meeting(in, g);
    Rows r(in, 3, false, LeadDown, LeadUp);
    r.branch(2, Q, E, w2, m)
        .i(Q + w2, E, w1, m)
        .j(Q + w1 + w2, E, w3, m)
        .wire(Q, E, Q, meet.aboveEnd)
        .wire(Wu - Q, meet.belowTop, Wu - Q, foot(E, m))
        .wire(Q, E, mid(Q + w1 + w2, w3), E)
        .wire(Wu - Q, foot(E, m), mid(Q + w2, w1), foot(E, m))
        .dots({{u(Q), meet.aboveDot}, {u(Wu - Q), meet.belowDot}});
    return r.layout();
}

// ---- "ㄐ": D F2, member j F3 ------------------------------------------------

OneRowGrid jGrid(const LayoutInput& in) { return {in.w(1), mx(in.w(2), in.w(3)), mx(in.h(1), in.h(3)), E, in.h(2)}; }

Layout jUp(const LayoutInput& in, const OneRowGrid& g)
{
    const double Wu = in.Wu, w1 = in.w(1), h2 = in.h(2), c2 = g.c2, m = g.m;
    const Meeting meet = meeting(in, g);
    const Coord yD = row(E + m, h2);
    Rows r(in, 3, false, LeadDown, LeadUp);
    r.i(Q, E, w1, m)
        .j(Q + w1, E, c2, m)
        .branch(2, Q + w1, E + m, c2, h2)
        .wire(Q, E, Q, meet.aboveEnd)
        .wire(Wu - Q, yD, Wu - Q, meet.belowEnd)
        .wire(Q, E, mid(Q + w1, c2), E)
        .wire(mid(Q, w1), foot(E, m), mid(Q, w1), yD)
        .wire(mid(Q, w1), yD, Q + w1, yD)
        .dots({{u(Q), meet.aboveDot}, {u(Wu - Q), meet.belowDot}});
    return r.layout();
}

// ---- "ㄔ": P F2, D F3, member j F4 ------------------------------------------

OneRowGrid chGrid(const LayoutInput& in)
{
    return {in.w(2) + in.w(1), mx(in.w(3), in.w(4)), mx(in.h(1), in.h(2), in.h(4)), E, in.h(3)};
}

Layout chUp(const LayoutInput& in, const OneRowGrid& g)
{
    const double Wu = in.Wu, w1 = in.w(1), w2 = in.w(2), h3 = in.h(3), c2 = g.c2, m = g.m;
    const Meeting meet = meeting(in, g);
    const Coord yD = row(E + m, h3);
    Rows r(in, 4, false, LeadDown, LeadUp);
    r.branch(2, Q, E, w2, m)
        .i(Q + w2, E, w1, m)
        .j(Q + w1 + w2, E, c2, m)
        .branch(3, Q + w1 + w2, E + m, c2, h3)
        .wire(Q, E, Q, meet.aboveEnd)
        .wire(Wu - Q, meet.belowTop, Wu - Q, yD)
        .wire(Q, E, mid(Q + w1 + w2, c2), E)
        .wire(mid(Q + w2, w1), foot(E, m), mid(Q + w2, w1), yD)
        .wire(mid(Q + w2, w1), yD, Q + w1 + w2, yD)
        .dots({{u(Q), meet.aboveDot}, {u(Wu - Q), meet.belowDot}});
    return r.layout();
}

// ---- "ㄗ": P F2, T F3, member j F4 ------------------------------------------

OneRowGrid zGrid(const LayoutInput& in)
{
    return {mx(in.w(3), in.w(1) + in.w(2)), in.w(4), mx(in.h(1), in.h(2), in.h(4)), in.h(3), E};
}

Layout zUp(const LayoutInput& in, const OneRowGrid& g)
{
    const double Wu = in.Wu, w1 = in.w(1), w2 = in.w(2), w4 = in.w(4), h3 = in.h(3), c1 = g.c1, m = g.m;
    const Meeting meet = meeting(in, g);
    const Coord r = row(h3, m), yT = row(0, h3);
    Rows rows(in, 4, false, LeadDown, LeadUp);
    rows.branch(3, Q, 0, c1, h3).branch(2, Q, h3, w2, m).i(Q + w2, h3, w1, m);
    if (clearlyLess((w1 + w2) * in.uw, c1 * in.uw))
        rows.wire(Q + w1 + w2, r, Q + c1, r);
    rows.j(Q + c1, h3, w4, m)
        .wire(Q, yT, Q, meet.aboveEnd)
        .wire(Wu - Q, meet.belowTop, Wu - Q, foot(h3, m))
        .wire(Q + c1, yT, mid(Q + c1, w4), yT)
        .wire(mid(Q + c1, w4), yT, mid(Q + c1, w4), h3)
        .wire(Wu - Q, foot(h3, m), mid(Q + w2, w1), foot(h3, m))
        .dots({{u(Q), meet.aboveDot}, {u(Wu - Q), meet.belowDot}});
    return rows.layout();
}

Layout zDown(const LayoutInput& in, const OneRowGrid& g)
{
    const double Wu = in.Wu, w1 = in.w(1), w2 = in.w(2), w4 = in.w(4), h3 = in.h(3), c1 = g.c1, m = g.m;
    const Meeting meet = meeting(in, g);
    const Coord r = row(h3, m), yT = row(0, h3);
    Rows rows(in, 4, true, LeadDown, LeadUp);
    rows.j(Q, h3, w4, m).i(Q + w4, h3, w1, m).branch(2, Q + w1 + w4, h3, w2, m);
    if (clearlyLess((w1 + w2) * in.uw, c1 * in.uw))
        rows.wire(Q + w1 + w2 + w4, r, Wu - Q, r);
    rows.branch(3, Q + w4, 0, c1, h3)
        .wire(Q, meet.belowTop, Q, foot(h3, m))
        .wire(Wu - Q, yT, Wu - Q, meet.aboveEnd)
        .wire(mid(Q, w4), yT, Q + w4, yT)
        .wire(mid(Q, w4), yT, mid(Q, w4), h3)
        .wire(Q, foot(h3, m), mid(Q + w4, w1), foot(h3, m))
        .dots({{u(Q), meet.belowDot}, {u(Wu - Q), meet.aboveDot}});
    return rows.layout();
}

// ---- "ㄧ": P F2, Q F3, member j F4 ------------------------------------------

OneRowGrid yiGrid(const LayoutInput& in)
{
    return {in.w(2) + in.w(1), in.w(4) + in.w(3), mx(in.h(1), in.h(2), in.h(3), in.h(4)), E, E};
}

Layout yiUp(const LayoutInput& in, const OneRowGrid& g)
{
    const double Wu = in.Wu, w1 = in.w(1), w2 = in.w(2), w3 = in.w(3), w4 = in.w(4), m = g.m;
    const Meeting meet = meeting(in, g);
    Rows r(in, 4, false, LeadDown, LeadUp);
    r.branch(2, Q, E, w2, m)
        .i(Q + w2, E, w1, m)
        .j(Q + w1 + w2, E, w4, m)
        .branch(3, Q + w1 + w2 + w4, E, w3, m)
        .wire(Q, E, Q, meet.aboveEnd)
        .wire(Wu - Q, meet.belowTop, Wu - Q, foot(E, m))
        .wire(Q, E, mid(Q + w1 + w2, w4), E)
        .wire(Wu - Q, foot(E, m), mid(Q + w2, w1), foot(E, m))
        .dots({{u(Q), meet.aboveDot}, {u(Wu - Q), meet.belowDot}});
    return r.layout();
}

// ---- "ㄛ": D F2, T F3, member j F4 ------------------------------------------

OneRowGrid oGrid(const LayoutInput& in)
{
    return {mx(in.w(1), in.w(3)), mx(in.w(2), in.w(4)), mx(in.h(1), in.h(4)), in.h(3), in.h(2)};
}

Layout oUp(const LayoutInput& in, const OneRowGrid& g)
{
    const double Wu = in.Wu, h2 = in.h(2), h3 = in.h(3), c1 = g.c1, c2 = g.c2, m = g.m;
    const Meeting meet = meeting(in, g);
    const Coord yT = row(0, h3), yD = row(h3 + m, h2);
    Rows r(in, 4, false, LeadDown, LeadUp);
    r.branch(3, Q, 0, c1, h3)
        .i(Q, h3, c1, m)
        .j(Q + c1, h3, c2, m)
        .branch(2, Q + c1, h3 + m, c2, h2)
        .wire(Q, yT, Q, meet.aboveEnd)
        .wire(Wu - Q, yD, Wu - Q, meet.belowEnd)
        .wire(Q + c1, yT, mid(Q + c1, c2), yT)
        .wire(mid(Q + c1, c2), yT, mid(Q + c1, c2), h3)
        .wire(mid(Q, c1), foot(h3, m), mid(Q, c1), yD)
        .wire(mid(Q, c1), yD, Q + c1, yD)
        .dots({{u(Q), meet.aboveDot}, {u(Wu - Q), meet.belowDot}});
    return r.layout();
}

// ---- "ㄣ": P F2, D F3, T F4, member j F5 ------------------------------------

OneRowGrid enGrid(const LayoutInput& in)
{
    return {mx(in.w(4), in.w(1) + in.w(2)), mx(in.w(3), in.w(5)), mx(in.h(1), in.h(2), in.h(5)), in.h(4), in.h(3)};
}

Layout enUp(const LayoutInput& in, const OneRowGrid& g)
{
    const double Wu = in.Wu, w1 = in.w(1), w2 = in.w(2), h3 = in.h(3), h4 = in.h(4);
    const double c1 = g.c1, c2 = g.c2, m = g.m;
    const Meeting meet = meeting(in, g);
    const Coord r = row(h4, m), yT = row(0, h4), yD = row(h4 + m, h3);
    Rows rows(in, 5, false, LeadDown, LeadUp);
    rows.branch(4, Q, 0, c1, h4).branch(2, Q, h4, w2, m).i(Q + w2, h4, w1, m);
    if (clearlyLess((w1 + w2) * in.uw, c1 * in.uw))
        rows.wire(Q + w1 + w2, r, Q + c1, r);
    rows.j(Q + c1, h4, c2, m)
        .branch(3, Q + c1, h4 + m, c2, h3)
        .wire(Q, yT, Q, meet.aboveEnd)
        .wire(Wu - Q, yD, Wu - Q, meet.belowEnd)
        .wire(Q + c1, yT, mid(Q + c1, c2), yT)
        .wire(mid(Q + c1, c2), yT, mid(Q + c1, c2), h4)
        .wire(mid(Q + w2, w1), foot(h4, m), mid(Q + w2, w1), yD)
        .wire(mid(Q + w2, w1), yD, Q + c1, yD)
        .dots({{u(Q), meet.aboveDot}, {u(Wu - Q), meet.belowDot}});
    return rows.layout();
}

Layout enDown(const LayoutInput& in, const OneRowGrid& g)
{
    const double Wu = in.Wu, w1 = in.w(1), w2 = in.w(2), h3 = in.h(3), h4 = in.h(4);
    const double c1 = g.c1, c2 = g.c2, m = g.m;
    const Meeting meet = meeting(in, g);
    const Coord r = row(h4, m), yT = row(0, h4), yD = row(h4 + m, h3);
    Rows rows(in, 5, true, LeadDown, LeadUp);
    rows.j(Q, h4, c2, m)
        .branch(3, Q, h4 + m, c2, h3)
        .branch(4, Q + c2, 0, c1, h4)
        .i(Q + c2, h4, w1, m)
        .branch(2, Q + c2 + w1, h4, w2, m);
    if (clearlyLess((w1 + w2) * in.uw, c1 * in.uw))
        rows.wire(Q + c2 + w1 + w2, r, Wu - Q, r);
    rows.wire(Wu - Q, yT, Wu - Q, meet.aboveEnd)
        .wire(Q, yD, Q, meet.belowEnd)
        .wire(Q + c2, yD, mid(Q + c2, w1), yD)
        .wire(mid(Q + c2, w1), yD, mid(Q + c2, w1), foot(h4, m))
        .wire(mid(Q, c2), yT, mid(Q, c2), h4)
        .wire(mid(Q, c2), yT, Q + c2, yT)
        .dots({{u(Wu - Q), meet.aboveDot}, {u(Q), meet.belowDot}});
    return rows.layout();
}

// ---- "ㄇ": P F2, D F3, Q F4, member j F5 ------------------------------------

OneRowGrid meGrid(const LayoutInput& in)
{
    return {in.w(2) + in.w(1), mx(in.w(3), in.w(4) + in.w(5)), mx(in.h(1), in.h(2), in.h(4), in.h(5)), E, in.h(3)};
}

Layout meUp(const LayoutInput& in, const OneRowGrid& g)
{
    const double Wu = in.Wu, w1 = in.w(1), w2 = in.w(2), w4 = in.w(4), w5 = in.w(5), h3 = in.h(3);
    const double c2 = g.c2, m = g.m;
    const Meeting meet = meeting(in, g);
    const Coord r = row(E, m), yD = row(E + m, h3);
    Rows rows(in, 5, false, LeadDown, LeadUp);
    rows.branch(2, Q, E, w2, m)
        .i(Q + w2, E, w1, m)
        .j(Q + w1 + w2, E, w5, m)
        .branch(4, Q + w1 + w2 + w5, E, w4, m)
        .branch(3, Q + w1 + w2, E + m, c2, h3);
    if (clearlyLess((w4 + w5) * in.uw, c2 * in.uw))
        rows.wire(Q + w1 + w2 + w4 + w5, r, Wu - Q, r);
    rows.wire(Q, E, Q, meet.aboveEnd)
        .wire(Wu - Q, meet.belowTop, Wu - Q, yD)
        .wire(Q, E, mid(Q + w1 + w2, w5), E)
        .wire(mid(Q + w2, w1), foot(E, m), mid(Q + w2, w1), yD)
        .wire(mid(Q + w2, w1), yD, Q + w1 + w2, yD)
        .dots({{u(Q), meet.aboveDot}, {u(Wu - Q), meet.belowDot}});
    return rows.layout();
}

Layout meDown(const LayoutInput& in, const OneRowGrid& g)
{
    const double Wu = in.Wu, w1 = in.w(1), w2 = in.w(2), w4 = in.w(4), w5 = in.w(5), h3 = in.h(3);
    const double c2 = g.c2, m = g.m;
    const Meeting meet = meeting(in, g);
    const Coord r = row(E, m), yD = row(E + m, h3);
    Rows rows(in, 5, true, LeadDown, LeadUp);
    rows.branch(4, Q, E, w4, m).j(Q + w4, E, w5, m).branch(3, Q, E + m, c2, h3);
    if (clearlyLess((w4 + w5) * in.uw, c2 * in.uw))
        rows.wire(Q + w4 + w5, r, Q + c2, r);
    rows.i(Q + c2, E, w1, m)
        .branch(2, Q + c2 + w1, E, w2, m)
        .wire(Q, meet.belowTop, Q, yD)
        .wire(Wu - Q, E, Wu - Q, meet.aboveEnd)
        .wire(mid(Q + c2, w1), foot(E, m), mid(Q + c2, w1), yD)
        .wire(mid(Q + c2, w1), yD, Q + c2, yD)
        .wire(mid(Q + w4, w5), E, Wu - Q, E)
        .dots({{u(Q), meet.belowDot}, {u(Wu - Q), meet.aboveDot}});
    return rows.layout();
}

// ---- "ㄋ": P F2, D F3, T F4, Q F5, member j F6 ------------------------------

OneRowGrid neGrid(const LayoutInput& in)
{
    return {mx(in.w(4), in.w(1) + in.w(2)), mx(in.w(3), in.w(5) + in.w(6)), mx(in.h(1), in.h(2), in.h(5), in.h(6)),
            in.h(4), in.h(3)};
}

Layout neUp(const LayoutInput& in, const OneRowGrid& g)
{
    const double Wu = in.Wu, w1 = in.w(1), w2 = in.w(2), w5 = in.w(5), w6 = in.w(6), h3 = in.h(3), h4 = in.h(4);
    const double c1 = g.c1, c2 = g.c2, m = g.m;
    const Meeting meet = meeting(in, g);
    const Coord r = row(h4, m), yT = row(0, h4), yD = row(h4 + m, h3);
    Rows rows(in, 6, false, LeadDown, LeadUp);
    rows.branch(4, Q, 0, c1, h4).branch(2, Q, h4, w2, m).i(Q + w2, h4, w1, m);
    if (clearlyLess((w1 + w2) * in.uw, c1 * in.uw))
        rows.wire(Q + w1 + w2, r, Q + c1, r);
    rows.j(Q + c1, h4, w6, m).branch(5, Q + c1 + w6, h4, w5, m).branch(3, Q + c1, h4 + m, c2, h3);
    if (clearlyLess((w5 + w6) * in.uw, c2 * in.uw))
        rows.wire(Q + c1 + w5 + w6, r, Wu - Q, r);
    rows.wire(Q, yT, Q, meet.aboveEnd)
        .wire(Wu - Q, yD, Wu - Q, meet.belowEnd)
        .wire(Q + c1, yT, mid(Q + c1, w6), yT)
        .wire(mid(Q + c1, w6), yT, mid(Q + c1, w6), h4)
        .wire(mid(Q + w2, w1), foot(h4, m), mid(Q + w2, w1), yD)
        .wire(mid(Q + w2, w1), yD, Q + c1, yD)
        .dots({{u(Q), meet.aboveDot}, {u(Wu - Q), meet.belowDot}});
    return rows.layout();
}

Layout neDown(const LayoutInput& in, const OneRowGrid& g)
{
    const double Wu = in.Wu, w1 = in.w(1), w2 = in.w(2), w5 = in.w(5), w6 = in.w(6), h3 = in.h(3), h4 = in.h(4);
    const double c1 = g.c1, c2 = g.c2, m = g.m;
    const Meeting meet = meeting(in, g);
    const Coord r = row(h4, m), yT = row(0, h4), yD = row(h4 + m, h3);
    Rows rows(in, 6, true, LeadDown, LeadUp);
    rows.branch(5, Q, h4, w5, m).j(Q + w5, h4, w6, m).branch(3, Q, h4 + m, c2, h3);
    if (clearlyLess((w5 + w6) * in.uw, c2 * in.uw))
        rows.wire(Q + w5 + w6, r, Q + c2, r);
    rows.branch(4, Q + c2, 0, c1, h4).i(Q + c2, h4, w1, m).branch(2, Q + c2 + w1, h4, w2, m);
    if (clearlyLess((w1 + w2) * in.uw, c1 * in.uw))
        rows.wire(Q + c2 + w1 + w2, r, Wu - Q, r);
    rows.wire(Wu - Q, yT, Wu - Q, meet.aboveEnd)
        .wire(Q, yD, Q, meet.belowEnd)
        .wire(Q + c2, yD, mid(Q + c2, w1), yD)
        .wire(mid(Q + c2, w1), yD, mid(Q + c2, w1), foot(h4, m))
        .wire(mid(Q + w5, w6), yT, mid(Q + w5, w6), h4)
        .wire(mid(Q + w5, w6), yT, Q + c2, yT)
        .dots({{u(Wu - Q), meet.aboveDot}, {u(Q), meet.belowDot}});
    return rows.layout();
}

// ---- "ㄑ": member i F1 and member j F3 by their middle posts, F2 between ----

// One row at y = 1/8, m high; the fields laid in reverse formula order in
// "∧" (member j on the left, its third lead down to a wire along the
// row's bottom edge from the right bus; member i on the right, its third
// lead up to a wire along y = 1/8 from the left bus) and in formula order
// in "∨", each member with its own side marker mirrored.
OneRowGrid qGrid(const LayoutInput& in) { return {0, 0, mx(in.h(1), in.h(2), in.h(3)), E, E}; }

Layout qUp(const LayoutInput& in, const OneRowGrid& g)
{
    const double Wu = in.Wu, w1 = in.w(1), w2 = in.w(2), w3 = in.w(3), m = g.m;
    const Meeting meet = meeting(in, g);
    Rows r(in, 3, false, LeadUp, LeadDown);
    r.wire(Q, E, Q, meet.aboveEnd)
        .wire(Wu - Q, foot(E, m), Wu - Q, meet.belowEnd)
        .i(Q + w2 + w3, E, w1, m)
        .wire(Q, E, mid(Q + w2 + w3, w1), E)
        .branch(2, Q + w3, E, w2, m)
        .j(Q, E, w3, m)
        .wire(Wu - Q, foot(E, m), mid(Q, w3), foot(E, m))
        .dots({{u(Q), meet.aboveDot}, {u(Wu - Q), meet.belowDot}});
    return r.layout();
}

Layout qDown(const LayoutInput& in, const OneRowGrid& g)
{
    const double Wu = in.Wu, w1 = in.w(1), w2 = in.w(2), w3 = in.w(3), m = g.m;
    const Meeting meet = meeting(in, g);
    Rows r(in, 3, true, LeadDown, LeadUp);
    r.wire(Q, E, Q, meet.aboveEnd)
        .wire(Wu - Q, foot(E, m), Wu - Q, meet.belowEnd)
        .j(Q + w1 + w2, E, w3, m)
        .wire(Q, E, mid(Q + w1 + w2, w3), E)
        .branch(2, Q + w1, E, w2, m)
        .i(Q, E, w1, m)
        .wire(Wu - Q, foot(E, m), mid(Q, w1), foot(E, m))
        .dots({{u(Q), meet.aboveDot}, {u(Wu - Q), meet.belowDot}});
    return r.layout();
}

// "∨" of "ㄊ" "ㄍ" "ㄐ" "ㄔ" "ㄧ" "ㄛ": the mirror, members in these orders.
const OneRowKind T{2, tGrid, tUp, {2, 1}};
const OneRowKind Ke{3, keGrid, keUp, {3, 2, 1}};
const OneRowKind J{3, jGrid, jUp, {2, 3, 1}};
const OneRowKind Ch{4, chGrid, chUp, {3, 4, 2, 1}};
const OneRowKind Z{4, zGrid, zUp, {}, zDown};
const OneRowKind Yi{4, yiGrid, yiUp, {4, 3, 2, 1}};
const OneRowKind O{4, oGrid, oUp, {3, 4, 1, 2}};
const OneRowKind En{5, enGrid, enUp, {}, enDown};
const OneRowKind Me{5, meGrid, meUp, {}, meDown};
const OneRowKind Ne{6, neGrid, neUp, {}, neDown};
const OneRowKind Qi{3, qGrid, qUp, {}, qDown};

template <const OneRowKind& K>
Layout build(const LayoutInput& in)
{
    return oneRowLayout(in, K);
}

const KindLayout Kinds[] = {
    {"ㄊ", build<T>},  {"ㄍ", build<Ke>}, {"ㄐ", build<J>},  {"ㄔ", build<Ch>}, {"ㄗ", build<Z>},  {"ㄧ", build<Yi>},
    {"ㄛ", build<O>},  {"ㄣ", build<En>}, {"ㄇ", build<Me>}, {"ㄋ", build<Ne>}, {"ㄑ", build<Qi>},
};

} // namespace

std::span<const KindLayout> oneRowKinds() { return Kinds; }

} // namespace layout::memberbelow
