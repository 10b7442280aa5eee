// The pair kinds with member i below and at most two optional branches:
// "ь" "э" "ю" "я" "ㄅ" "ㄉ" "ˇ" "ˋ" "ㄓ".
//
// Member i stands in the bottom row between two buses, its third lead up
// to the middle row's centre line and right into the link branch F2, which
// member j follows in the middle row; member j's third lead meets a wire
// from the left bus. Optional branches: P before member i, O under the
// middle row, T above column 1 (its right end wired to member j's third
// lead), Q after member j. Grid: column 1 from x = 1/4, c1 wide; column 2
// from 1/4 + c1, c2 wide; the middle row from y0, m high; the bottom row
// below it, b high; yM and yB are their centre lines. The "∨" rows lay
// column 2 first, each row's members from the left edge of its column.
#include "diagram/render/member_below_frame.h"

namespace layout::memberbelow {

namespace {

// ---- "ь": member j F3 -------------------------------------------------------

Grid softSignGrid(const LayoutInput& in) { return {in.w(1), in.w(2) + in.w(3), mx(in.h(2), in.h(3)), in.h(1), E}; }

// Builds "ь". Member i's box sits at the top of the bottom row (E + m), and its right end runs
// along yB to the right bus. Its third lead rises from that top edge to yM and runs right to Q +
// w1, where F2 starts. Member j follows F2, and a wire along E from the left bus ends at j's
// centre.
Layout softSignUp(const LayoutInput& in, const Grid& g)
{
    // Member i takes w1 and member j takes w3 as they stand, with no stretching to the column
    // widths. Only m, the middle row's height, comes from the grid.
    const double Wu = in.Wu, Hu = in.Hu, w1 = in.w(1), w2 = in.w(2), w3 = in.w(3), h1 = in.h(1), m = g.m;
    const BelowLines L = belowLines(in, g);
    // The count passed here matches the number of fields the kind reads (3 here, 4 or 5 below),
    // and every Up builder passes false where the Down builders pass true.
    Rows r(in, 3, false, 0, 0);
    // The left bus starts at E because the wire to member j's third lead starts on it. The right
    // bus only spans yM to yB.
    r.wire(Q, E, Q, L.yB)
        .wire(Wu - Q, L.yM, Wu - Q, L.yB)
        .i(Q, E + m, w1, h1)
        .wire(Q + w1, L.yB, Wu - Q, L.yB)
        .wire(mid(Q, w1), L.yM, mid(Q, w1), E + m)
        .wire(mid(Q, w1), L.yM, Q + w1, L.yM)
        .branch(2, Q + w1, E, w2, m)
        .j(Q + w1 + w2, E, w3, m)
        .wire(Q, E, mid(Q + w1 + w2, w3), E)
        .dots({pt(Q, Hu / 2), pt(Wu - Q, Hu / 2)});
    return r.layout();
}

// ---- "э": P F3, member j F4 -------------------------------------------------

Grid eGrid(const LayoutInput& in)
{
    // The bottom row holds P then member i, so c1 = w3 + w1. The middle row holds F2 then member
    // j, so c2 = w2 + w4. Each row's height is the taller of its members; for example h1 = 2 and
    // h3 = 3 give b = 3.
    return {in.w(3) + in.w(1), in.w(2) + in.w(4), mx(in.h(2), in.h(4)), mx(in.h(1), in.h(3)), E};
}

// Builds "э". This is "ь" with P first in the bottom row, so member i and every x after it shift
// right by w3.
Layout eUp(const LayoutInput& in, const Grid& g)
{
    const double Wu = in.Wu, Hu = in.Hu, w1 = in.w(1), w2 = in.w(2), w3 = in.w(3), w4 = in.w(4), m = g.m, b = g.b;
    const BelowLines L = belowLines(in, g);
    Rows r(in, 4, false, 0, 0);
    r.wire(Q, E, Q, L.yB)
        .wire(Wu - Q, L.yM, Wu - Q, L.yB)
        .branch(3, Q, E + m, w3, b)
        .i(Q + w3, E + m, w1, b)
        .wire(Q + w1 + w3, L.yB, Wu - Q, L.yB)
        .wire(mid(Q + w3, w1), L.yM, mid(Q + w3, w1), E + m)
        .wire(mid(Q + w3, w1), L.yM, Q + w1 + w3, L.yM)
        .branch(2, Q + w1 + w3, E, w2, m)
        .j(Q + w1 + w2 + w3, E, w4, m)
        .wire(Q, E, mid(Q + w1 + w2 + w3, w4), E)
        .dots({pt(Q, Hu / 2), pt(Wu - Q, Hu / 2)});
    return r.layout();
}

// ---- "ю": O F3, member j F4 -------------------------------------------------

Grid yuGrid(const LayoutInput& in)
{
    // Column 2 is shared by O below and F2 plus member j above. For example w3 = 5, w2 = 1, w4 = 2
    // give c2 = 5.
    return {in.w(1), mx(in.w(3), in.w(2) + in.w(4)), mx(in.h(2), in.h(4)), mx(in.h(1), in.h(3)), E};
}

// Builds "ю". O is stretched to c2, so it reaches the right bus in the bottom row and member i's
// end needs no wire of its own along yB.
Layout yuUp(const LayoutInput& in, const Grid& g)
{
    const double Wu = in.Wu, Hu = in.Hu, w1 = in.w(1), w2 = in.w(2), w4 = in.w(4);
    const double c2 = g.c2, m = g.m, b = g.b;
    const BelowLines L = belowLines(in, g);
    Rows r(in, 4, false, 0, 0);
    r.wire(Q, E, Q, L.yB)
        .wire(Wu - Q, L.yM, Wu - Q, L.yB)
        .i(Q, E + m, w1, b)
        .branch(3, Q + w1, E + m, c2, b)
        .wire(mid(Q, w1), L.yM, mid(Q, w1), E + m)
        .wire(mid(Q, w1), L.yM, Q + w1, L.yM)
        .branch(2, Q + w1, E, w2, m)
        .j(Q + w1 + w2, E, w4, m);
    // The middle row can be shorter than O. With w3 = 5, w2 = 1 and w4 = 2, c2 = 5 and 3 < 5, so a
    // wire at yM joins member j's right end to the right bus. Equal widths draw no wire.
    if (clearlyLess((w2 + w4) * in.uw, c2 * in.uw))
        r.wire(Q + w1 + w2 + w4, L.yM, Wu - Q, L.yM);
    // This is the top wire from the left bus to member j's centre, drawn for both outcomes of the
    // test above.
    r.wire(Q, E, mid(Q + w1 + w2, w4), E).dots({pt(Q, Hu / 2), pt(Wu - Q, Hu / 2)});
    return r.layout();
}

// The middle row is laid from the left bus: the wire to member i's third
// lead takes up any slack, and no gap wire is drawn.
Layout yuDown(const LayoutInput& in, const Grid& g)
{
    const double Wu = in.Wu, Hu = in.Hu, w1 = in.w(1), w2 = in.w(2), w4 = in.w(4);
    const double c2 = g.c2, m = g.m, b = g.b;
    const BelowLines L = belowLines(in, g);
    Rows r(in, 4, true, 0, 0);
    // Mirrored, the left bus spans yM to yB, while the right bus reaches up to E for the top wire
    // from member j's centre. O comes first in the bottom row and member i follows it at Q + c2.
    r.wire(Q, L.yM, Q, L.yB)
        .wire(Wu - Q, E, Wu - Q, L.yB)
        .branch(3, Q, E + m, c2, b)
        .j(Q, E, w4, m)
        .branch(2, Q + w4, E, w2, m)
        .wire(Q + w2 + w4, L.yM, mid(Q + c2, w1), L.yM)
        .wire(mid(Q + c2, w1), L.yM, mid(Q + c2, w1), E + m)
        .i(Q + c2, E + m, w1, b)
        .wire(mid(Q, w4), E, Wu - Q, E)
        .dots({pt(Q, Hu / 2), pt(Wu - Q, Hu / 2)});
    return r.layout();
}

// ---- "я": T F3, member j F4 -------------------------------------------------

Grid yaGrid(const LayoutInput& in)
{
    // Column 1 holds member i below and T above, so c1 is the wider of them. T's height h3 is the
    // last field, the height above the middle row.
    return {mx(in.w(1), in.w(3)), in.w(2) + in.w(4), mx(in.h(2), in.h(4)), in.h(1), in.h(3)};
}

// Builds "я". Every row moves down by h3, the height of the top row that holds T.
Layout yaUp(const LayoutInput& in, const Grid& g)
{
    const double Wu = in.Wu, Hu = in.Hu, w2 = in.w(2), w4 = in.w(4), h1 = in.h(1), h3 = in.h(3);
    const double c1 = g.c1, m = g.m;
    const BelowLines L = belowLines(in, g);
    // yT is the wire level in the top row. T's right end runs along it to above member j and drops
    // to j's top at h3. The left bus starts at yT, and topBranchBus supplies the right bus
    // together with its dot.
    const Coord yT = row(0, h3);
    const Bus right = topBranchBus(Wu - Q, L, in);
    Rows r(in, 4, false, 0, 0);
    // Member i's box is c1 wide, so it fills column 1 even when T is wider, and its right end
    // still meets the wire along yB.
    r.wire(Q, yT, Q, L.yB)
        .wire(right.from, right.to)
        .i(Q, h3 + m, c1, h1)
        .wire(Q + c1, L.yB, Wu - Q, L.yB)
        .wire(mid(Q, c1), L.yM, mid(Q, c1), h3 + m)
        .wire(mid(Q, c1), L.yM, Q + c1, L.yM)
        .branch(2, Q + c1, h3, w2, m)
        .j(Q + c1 + w2, h3, w4, m)
        .branch(3, Q, 0, c1, h3)
        .wire(Q + c1, yT, mid(Q + c1 + w2, w4), yT)
        .wire(mid(Q + c1 + w2, w4), yT, mid(Q + c1 + w2, w4), h3)
        .dots({pt(Q, Hu / 2), right.dot});
    return r.layout();
}

// ---- "ㄅ": Q F3, member j F4 ------------------------------------------------

Grid boGrid(const LayoutInput& in)
{
    // The middle row holds F2, member j and then Q, so c2 = w2 + w4 + w3, and m is the tallest of
    // the three.
    return {in.w(1), in.w(2) + in.w(4) + in.w(3), mx(in.h(2), in.h(3), in.h(4)), in.h(1), E};
}

// Builds "ㄅ". This is "ь" with Q drawn after member j at Q + w1 + w2 + w4 in the middle row.
Layout boUp(const LayoutInput& in, const Grid& g)
{
    const double Wu = in.Wu, Hu = in.Hu, w1 = in.w(1), w2 = in.w(2), w3 = in.w(3), w4 = in.w(4), h1 = in.h(1);
    const double m = g.m;
    const BelowLines L = belowLines(in, g);
    Rows r(in, 4, false, 0, 0);
    r.wire(Q, E, Q, L.yB)
        .wire(Wu - Q, L.yM, Wu - Q, L.yB)
        .i(Q, E + m, w1, h1)
        .wire(Q + w1, L.yB, Wu - Q, L.yB)
        .wire(mid(Q, w1), L.yM, mid(Q, w1), E + m)
        .wire(mid(Q, w1), L.yM, Q + w1, L.yM)
        .branch(2, Q + w1, E, w2, m)
        .j(Q + w1 + w2, E, w4, m)
        .branch(3, Q + w1 + w2 + w4, E, w3, m)
        .wire(Q, E, mid(Q + w1 + w2, w4), E)
        .dots({pt(Q, Hu / 2), pt(Wu - Q, Hu / 2)});
    return r.layout();
}

// ---- "ㄉ": P F3, O F4, member j F5 ------------------------------------------

Grid deGrid(const LayoutInput& in)
{
    // The bottom row holds P, member i and O, so b is the tallest of h1, h3 and h4. O shares
    // column 2 with F2 and member j, giving c2 = max(w4, w2 + w5).
    return {in.w(3) + in.w(1), mx(in.w(4), in.w(2) + in.w(5)), mx(in.h(2), in.h(5)), mx(in.h(1), in.h(3), in.h(4)),
            E};
}

// Builds "ㄉ". The bottom row is P, then member i at Q + w3, then O stretched to c2.
Layout deUp(const LayoutInput& in, const Grid& g)
{
    const double Wu = in.Wu, Hu = in.Hu, w1 = in.w(1), w2 = in.w(2), w3 = in.w(3), w5 = in.w(5);
    const double c2 = g.c2, m = g.m, b = g.b;
    const BelowLines L = belowLines(in, g);
    Rows r(in, 5, false, 0, 0);
    r.wire(Q, E, Q, L.yB)
        .wire(Wu - Q, L.yM, Wu - Q, L.yB)
        .branch(3, Q, E + m, w3, b)
        .i(Q + w3, E + m, w1, b)
        .branch(4, Q + w1 + w3, E + m, c2, b)
        .wire(mid(Q + w3, w1), L.yM, mid(Q + w3, w1), E + m)
        .wire(mid(Q + w3, w1), L.yM, Q + w1 + w3, L.yM)
        .branch(2, Q + w1 + w3, E, w2, m)
        .j(Q + w1 + w2 + w3, E, w5, m);
    // This test works like the one in "ю": when w2 + w5 is clearly less than c2, a wire closes the
    // gap at yM to the right bus.
    if (clearlyLess((w2 + w5) * in.uw, c2 * in.uw))
        r.wire(Q + w1 + w2 + w3 + w5, L.yM, Wu - Q, L.yM);
    r.wire(Q, E, mid(Q + w1 + w2 + w3, w5), E).dots({pt(Q, Hu / 2), pt(Wu - Q, Hu / 2)});
    return r.layout();
}

// This is the mirror of "ㄉ". O sits first at Q, member i sits at Q + c2, and P follows member i.
// The wire at yM from F2's right end to member i's centre takes up any slack, so no gap wire is
// drawn.
Layout deDown(const LayoutInput& in, const Grid& g)
{
    const double Wu = in.Wu, Hu = in.Hu, w1 = in.w(1), w2 = in.w(2), w3 = in.w(3), w5 = in.w(5);
    const double c2 = g.c2, m = g.m, b = g.b;
    const BelowLines L = belowLines(in, g);
    Rows r(in, 5, true, 0, 0);
    r.wire(Q, L.yM, Q, L.yB)
        .wire(Wu - Q, E, Wu - Q, L.yB)
        .branch(4, Q, E + m, c2, b)
        .j(Q, E, w5, m)
        .branch(2, Q + w5, E, w2, m)
        .wire(mid(Q, w5), E, Wu - Q, E)
        .wire(Q + w2 + w5, L.yM, mid(Q + c2, w1), L.yM)
        .wire(mid(Q + c2, w1), L.yM, mid(Q + c2, w1), E + m)
        .i(Q + c2, E + m, w1, b)
        .branch(3, Q + c2 + w1, E + m, w3, b)
        .dots({pt(Q, Hu / 2), pt(Wu - Q, Hu / 2)});
    return r.layout();
}

// ---- "ˇ": P F3, T F4, member j F5 -------------------------------------------

Grid caronGrid(const LayoutInput& in)
{
    // Column 1 holds P plus member i below and T above. For example w4 = 3, w1 = 1 and w3 = 1 give
    // c1 = 3.
    return {mx(in.w(4), in.w(1) + in.w(3)), in.w(2) + in.w(5), mx(in.h(2), in.h(5)), mx(in.h(1), in.h(3)), in.h(4)};
}

Layout caronUp(const LayoutInput& in, const Grid& g)
{
    const double Wu = in.Wu, Hu = in.Hu, w1 = in.w(1), w2 = in.w(2), w3 = in.w(3), w5 = in.w(5), h4 = in.h(4);
    const double c1 = g.c1, m = g.m, b = g.b;
    const BelowLines L = belowLines(in, g);
    const Coord yT = row(0, h4);
    const Bus right = topBranchBus(Wu - Q, L, in);
    Rows r(in, 5, false, 0, 0);
    // Member i's third lead runs along yM to Q + c1, not to Q + w1 + w3, because F2 starts at Q +
    // c1 and column 1 may be wider than P and member i together.
    r.wire(Q, yT, Q, L.yB)
        .wire(right.from, right.to)
        .branch(3, Q, h4 + m, w3, b)
        .i(Q + w3, h4 + m, w1, b)
        .wire(Q + w1 + w3, L.yB, Wu - Q, L.yB)
        .wire(mid(Q + w3, w1), L.yM, mid(Q + w3, w1), h4 + m)
        .wire(mid(Q + w3, w1), L.yM, Q + c1, L.yM)
        .branch(2, Q + c1, h4, w2, m)
        .j(Q + c1 + w2, h4, w5, m)
        .branch(4, Q, 0, c1, h4)
        .wire(Q + c1, yT, mid(Q + c1 + w2, w5), yT)
        .wire(mid(Q + c1 + w2, w5), yT, mid(Q + c1 + w2, w5), h4)
        .dots({pt(Q, Hu / 2), right.dot});
    return r.layout();
}

// The mirror of "ˇ" lays column 2 first. Member j sits at Q and F2 follows it, then T and member i
// both start at Q + w2 + w5, with P after member i.
Layout caronDown(const LayoutInput& in, const Grid& g)
{
    const double Wu = in.Wu, Hu = in.Hu, w1 = in.w(1), w2 = in.w(2), w3 = in.w(3), w5 = in.w(5), h4 = in.h(4);
    const double c1 = g.c1, m = g.m, b = g.b;
    const BelowLines L = belowLines(in, g);
    const Coord yT = row(0, h4);
    const Bus left = topBranchBus(Q, L, in);
    Rows r(in, 5, true, 0, 0);
    r.wire(left.from, left.to)
        .wire(Wu - Q, yT, Wu - Q, L.yB)
        .j(Q, h4, w5, m)
        .branch(2, Q + w5, h4, w2, m)
        .branch(4, Q + w2 + w5, 0, c1, h4)
        .wire(mid(Q, w5), yT, mid(Q, w5), h4)
        .wire(mid(Q, w5), yT, Q + w2 + w5, yT)
        .wire(Q + w2 + w5, L.yM, mid(Q + w2 + w5, w1), L.yM)
        .wire(mid(Q + w2 + w5, w1), L.yM, mid(Q + w2 + w5, w1), h4 + m)
        .i(Q + w2 + w5, h4 + m, w1, b)
        .branch(3, Q + w1 + w2 + w5, h4 + m, w3, b);
    // With w4 = 3 and w1 = w3 = 1, c1 = 3 and 2 < 3, so a wire along yB joins P's right end to the
    // right bus.
    if (clearlyLess((w1 + w3) * in.uw, c1 * in.uw))
        r.wire(Q + w1 + w2 + w3 + w5, L.yB, Wu - Q, L.yB);
    // This wire along yB runs from the left bus to member i's left end at Q + w2 + w5.
    r.wire(Q, L.yB, Q + w2 + w5, L.yB).dots({left.dot, pt(Wu - Q, Hu / 2)});
    return r.layout();
}

// ---- "ˋ": P F3, Q F4, member j F5 -------------------------------------------

Grid graveGrid(const LayoutInput& in)
{
    // The bottom row holds P then member i. The middle row holds F2, member j and then Q, so c2 =
    // w2 + w5 + w4.
    return {in.w(3) + in.w(1), in.w(2) + in.w(5) + in.w(4), mx(in.h(2), in.h(4), in.h(5)), mx(in.h(1), in.h(3)), E};
}

// Builds "ˋ". This is "э" with Q added after member j.
Layout graveUp(const LayoutInput& in, const Grid& g)
{
    const double Wu = in.Wu, Hu = in.Hu, w1 = in.w(1), w2 = in.w(2), w3 = in.w(3), w4 = in.w(4), w5 = in.w(5);
    const double m = g.m, b = g.b;
    const BelowLines L = belowLines(in, g);
    Rows r(in, 5, false, 0, 0);
    r.wire(Q, E, Q, L.yB)
        .wire(Wu - Q, L.yM, Wu - Q, L.yB)
        .branch(3, Q, E + m, w3, b)
        .i(Q + w3, E + m, w1, b)
        .wire(Q + w1 + w3, L.yB, Wu - Q, L.yB)
        .wire(mid(Q + w3, w1), L.yM, mid(Q + w3, w1), E + m)
        .wire(mid(Q + w3, w1), L.yM, Q + w1 + w3, L.yM)
        .branch(2, Q + w1 + w3, E, w2, m)
        .j(Q + w1 + w2 + w3, E, w5, m)
        .wire(Q, E, mid(Q + w1 + w2 + w3, w5), E)
        .branch(4, Q + w1 + w2 + w3 + w5, E, w4, m)
        .dots({pt(Q, Hu / 2), pt(Wu - Q, Hu / 2)});
    return r.layout();
}

// ---- "ㄓ": O F3, T F4, member j F5 ------------------------------------------

Grid zhGrid(const LayoutInput& in)
{
    // Member i shares column 1 with T, and O shares column 2 with F2 plus member j. Each column
    // takes the wider of the two.
    return {mx(in.w(1), in.w(4)), mx(in.w(3), in.w(2) + in.w(5)), mx(in.h(2), in.h(5)), mx(in.h(1), in.h(3)),
            in.h(4)};
}

// Builds "ㄓ". Member i is stretched to c1 and O to c2, so the bottom row needs no gap wire. The
// middle row may still need one.
Layout zhUp(const LayoutInput& in, const Grid& g)
{
    const double Wu = in.Wu, Hu = in.Hu, w2 = in.w(2), w5 = in.w(5), h4 = in.h(4);
    const double c1 = g.c1, c2 = g.c2, m = g.m, b = g.b;
    const BelowLines L = belowLines(in, g);
    const Coord yT = row(0, h4);
    const Bus right = topBranchBus(Wu - Q, L, in);
    Rows r(in, 5, false, 0, 0);
    r.wire(Q, yT, Q, L.yB)
        .wire(right.from, right.to)
        .i(Q, h4 + m, c1, b)
        .branch(3, Q + c1, h4 + m, c2, b)
        .wire(mid(Q, c1), L.yM, mid(Q, c1), h4 + m)
        .wire(mid(Q, c1), L.yM, Q + c1, L.yM)
        .branch(2, Q + c1, h4, w2, m)
        .j(Q + c1 + w2, h4, w5, m);
    // This is the same middle-row gap test as in "ю", with w5 as member j's width.
    if (clearlyLess((w2 + w5) * in.uw, c2 * in.uw))
        r.wire(Q + c1 + w2 + w5, L.yM, Wu - Q, L.yM);
    r.branch(4, Q, 0, c1, h4)
        .wire(Q + c1, yT, mid(Q + c1 + w2, w5), yT)
        .wire(mid(Q + c1 + w2, w5), yT, mid(Q + c1 + w2, w5), h4)
        .dots({pt(Q, Hu / 2), right.dot});
    return r.layout();
}

// In the mirror, O and member j both start at Q. Member i and T share column 1 at Q + c2. Member
// j's third lead rises to yT and runs right to T's left end.
Layout zhDown(const LayoutInput& in, const Grid& g)
{
    const double Wu = in.Wu, Hu = in.Hu, w2 = in.w(2), w5 = in.w(5), h4 = in.h(4);
    const double c1 = g.c1, c2 = g.c2, m = g.m, b = g.b;
    const BelowLines L = belowLines(in, g);
    const Coord yT = row(0, h4);
    const Bus left = topBranchBus(Q, L, in);
    Rows r(in, 5, true, 0, 0);
    r.wire(left.from, left.to)
        .wire(Wu - Q, yT, Wu - Q, L.yB)
        .branch(3, Q, h4 + m, c2, b)
        .j(Q, h4, w5, m)
        .branch(2, Q + w5, h4, w2, m)
        .wire(mid(Q, w5), yT, mid(Q, w5), h4)
        .wire(mid(Q, w5), yT, Q + c2, yT)
        .wire(Q + w2 + w5, L.yM, mid(Q + c2, c1), L.yM)
        .wire(mid(Q + c2, c1), L.yM, mid(Q + c2, c1), h4 + m)
        .i(Q + c2, h4 + m, c1, b)
        .branch(4, Q + c2, 0, c1, h4)
        .dots({left.dot, pt(Wu - Q, Hu / 2)});
    return r.layout();
}

// "∨" of "ь" "э" "я" "ㄅ" "ˋ": the mirror, members in these orders.
const BelowKind SoftSign{3, softSignGrid, softSignUp, {3, 2, 1}};
// The order lists each field in its mirrored place.
const BelowKind E_{4, eGrid, eUp, {4, 3, 2, 1}};
// "ю", "ㄉ", "ˇ" and "ㄓ" pass an empty order and their own Down builder in place of a mirrored
// order.
const BelowKind Yu{4, yuGrid, yuUp, {}, yuDown};
// Fields 3, 2 and 1 are reversed, while F4, the T branch, keeps its place at the end.
const BelowKind Ya{4, yaGrid, yaUp, {3, 2, 1, 4}};
const BelowKind Bo{4, boGrid, boUp, {4, 3, 2, 1}};
const BelowKind De{5, deGrid, deUp, {}, deDown};
const BelowKind Caron{5, caronGrid, caronUp, {}, caronDown};
const BelowKind Grave{5, graveGrid, graveUp, {5, 4, 3, 2, 1}};
const BelowKind Zh{5, zhGrid, zhUp, {}, zhDown};

// One instantiation per kind turns each BelowKind into a plain function that takes only the input,
// which is the form the table below stores.
template <const BelowKind& K>
Layout build(const LayoutInput& in)
{
    return belowLayout(in, K);
}

// Each entry maps a kind's glyph to its builder, one entry for each of the nine BelowKinds above.
const KindLayout Kinds[] = {
    {"ь", build<SoftSign>}, {"э", build<E_>},    {"ю", build<Yu>},    {"я", build<Ya>},   {"ㄅ", build<Bo>},
    {"ㄉ", build<De>},      {"ˇ", build<Caron>}, {"ˋ", build<Grave>}, {"ㄓ", build<Zh>},
};

} // namespace

// Returns a view of the table. The array has static storage, so the span stays valid after the
// call.
std::span<const KindLayout> belowOneOrTwoBranchKinds() { return Kinds; }

} // namespace layout::memberbelow
