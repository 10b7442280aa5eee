// The pair kinds with member i below and two to four optional branches:
// "ˊ" "˙" "ㄚ" "ㄞ" "ㄢ" "ㄦ" "ㄆ". Same scheme, grid and names as
// member_below_rows.cpp: P before member i, O under the middle row, T above
// column 1, Q after member j; yM and yB the centre lines of the middle and
// the bottom row. The link branch F2 keeps its own width in every kind.
#include "diagram/render/member_below_frame.h"

namespace layout::memberbelow {

namespace {

// ---- "ˊ": O F3, Q F4, member j F5 -------------------------------------------

Grid acuteGrid(const LayoutInput& in)
{
    // The grid is built from member sizes in this order: F1's width; F3's width combined with the
    // F2 + F4 + F5 row sum; the heights of F2, F4 and F5; those of F1 and F3; and E.
    return {in.w(1), mx(in.w(3), in.w(2) + in.w(4) + in.w(5)), mx(in.h(2), in.h(4), in.h(5)), mx(in.h(1), in.h(3)), E};
}

Layout acuteUp(const LayoutInput& in, const Grid& g)
{
    // Sizes are read by field number, so w2, w4 and w5 are F2, F4 and F5. A field past the member
    // list reads as 0.
    const double Wu = in.Wu, Hu = in.Hu, w1 = in.w(1), w2 = in.w(2), w4 = in.w(4), w5 = in.w(5);
    const double c2 = g.c2, m = g.m, b = g.b;
    const BelowLines L = belowLines(in, g);
    Rows r(in, 5, false, 0, 0);
    // Left to right, each x is the previous x plus the previous width. With w1 1, w2 2, w5 1 and
    // w4 1, F2 starts at Q + 1, the w5 box at Q + 3, and F4 at Q + 4, ending at Q + 5.
    r.wire(Q, E, Q, L.yB)
        .wire(Wu - Q, L.yM, Wu - Q, L.yB)
        .i(Q, E + m, w1, b)
        .branch(3, Q + w1, E + m, c2, b)
        .wire(mid(Q, w1), L.yM, mid(Q, w1), E + m)
        .wire(mid(Q, w1), L.yM, Q + w1, L.yM)
        .branch(2, Q + w1, E, w2, m)
        .j(Q + w1 + w2, E, w5, m)
        .branch(4, Q + w1 + w2 + w5, E, w4, m);
    // When the middle row's widths fall short of c2 by more than the tolerance in pixels, a wire
    // at yM runs on from F4's end (Q + w1 + w2 + w4 + w5) to the right rail at Wu - Q.
    if (clearlyLess((w2 + w4 + w5) * in.uw, c2 * in.uw))
        r.wire(Q + w1 + w2 + w4 + w5, L.yM, Wu - Q, L.yM);
    // The top wire runs along E from the left rail to the column of the w5 box. The two dots sit
    // on the rails at the lead height Hu / 2.
    r.wire(Q, E, mid(Q + w1 + w2, w5), E).dots({pt(Q, Hu / 2), pt(Wu - Q, Hu / 2)});
    return r.layout();
}

Layout acuteDown(const LayoutInput& in, const Grid& g)
{
    const double Wu = in.Wu, Hu = in.Hu, w1 = in.w(1), w2 = in.w(2), w4 = in.w(4), w5 = in.w(5);
    const double c2 = g.c2, m = g.m, b = g.b;
    const BelowLines L = belowLines(in, g);
    Rows r(in, 5, true, 0, 0);
    // The down form lays the same members out in reverse: F4, then the w5 box, then F2 from the
    // left on the middle row, and F3 before F1 on the bottom row. The rails swap, so the left rail
    // starts at yM and the right rail at E.
    r.wire(Q, L.yM, Q, L.yB)
        .wire(Wu - Q, E, Wu - Q, L.yB)
        .branch(4, Q, E, w4, m)
        .j(Q + w4, E, w5, m)
        .branch(2, Q + w4 + w5, E, w2, m)
        .wire(mid(Q + w4, w5), E, Wu - Q, E)
        .wire(Q + w2 + w4 + w5, L.yM, mid(Q + c2, w1), L.yM)
        .wire(mid(Q + c2, w1), L.yM, mid(Q + c2, w1), E + m)
        .branch(3, Q, E + m, c2, b)
        .i(Q + c2, E + m, w1, b)
        .dots({pt(Q, Hu / 2), pt(Wu - Q, Hu / 2)});
    return r.layout();
}

// ---- "˙": T F3, Q F4, member j F5 -------------------------------------------

Grid dotGrid(const LayoutInput& in)
{
    // Here the middle-row entry is the plain sum of w2, w5 and w4, so dotUp adds no gap wire on
    // that row.
    return {mx(in.w(1), in.w(3)), in.w(2) + in.w(5) + in.w(4), mx(in.h(2), in.h(4), in.h(5)), in.h(1), in.h(3)};
}

Layout dotUp(const LayoutInput& in, const Grid& g)
{
    const double Wu = in.Wu, Hu = in.Hu, w2 = in.w(2), w4 = in.w(4), w5 = in.w(5), h1 = in.h(1), h3 = in.h(3);
    const double c1 = g.c1, m = g.m;
    const BelowLines L = belowLines(in, g);
    const Coord yT = row(0, h3);
    // The right rail follows a bus computed at x = Wu - Q, and the bus's dot replaces the Hu / 2
    // dot on that side.
    const Bus right = topBranchBus(Wu - Q, L, in);
    Rows r(in, 5, false, 0, 0);
    // The left rail starts at yT rather than E, because F3 fills a top strip of height h3 and the
    // other rows start at h3 and h3 + m. The bottom wire from F1's column to the right rail is
    // unconditional. The last two wires run along yT from F3's right end to the w5 box's column,
    // then down to it.
    r.wire(Q, yT, Q, L.yB)
        .wire(right.from, right.to)
        .i(Q, h3 + m, c1, h1)
        .wire(Q + c1, L.yB, Wu - Q, L.yB)
        .wire(mid(Q, c1), L.yM, mid(Q, c1), h3 + m)
        .wire(mid(Q, c1), L.yM, Q + c1, L.yM)
        .branch(2, Q + c1, h3, w2, m)
        .j(Q + c1 + w2, h3, w5, m)
        .branch(4, Q + c1 + w2 + w5, h3, w4, m)
        .branch(3, Q, 0, c1, h3)
        .wire(Q + c1, yT, mid(Q + c1 + w2, w5), yT)
        .wire(mid(Q + c1 + w2, w5), yT, mid(Q + c1 + w2, w5), h3)
        .dots({pt(Q, Hu / 2), right.dot});
    return r.layout();
}

// ---- "ㄚ": P F3, O F4, T F5, member j F6 ------------------------------------

Grid aGrid(const LayoutInput& in)
{
    // Sizes by row, as the builders place them: F5 alone on top; F2 and F6 in the middle; F3, F1
    // and F4 at the bottom. The first column combines F5's width with w1 + w3, and the second
    // combines F4's width with w2 + w6.
    return {mx(in.w(5), in.w(1) + in.w(3)), mx(in.w(4), in.w(2) + in.w(6)), mx(in.h(2), in.h(6)),
            mx(in.h(1), in.h(3), in.h(4)), in.h(5)};
}

Layout aUp(const LayoutInput& in, const Grid& g)
{
    const double Wu = in.Wu, Hu = in.Hu, w1 = in.w(1), w2 = in.w(2), w3 = in.w(3), w6 = in.w(6), h5 = in.h(5);
    const double c1 = g.c1, c2 = g.c2, m = g.m, b = g.b;
    const BelowLines L = belowLines(in, g);
    const Coord yT = row(0, h5);
    const Bus right = topBranchBus(Wu - Q, L, in);
    Rows r(in, 6, false, 0, 0);
    r.wire(Q, yT, Q, L.yB).wire(right.from, right.to).branch(3, Q, h5 + m, w3, b).i(Q + w3, h5 + m, w1, b);
    // When F3 and F1 together are narrower than c1, a wire along yB bridges from F1's right end to
    // F4 at Q + c1.
    if (clearlyLess((w1 + w3) * in.uw, c1 * in.uw))
        r.wire(Q + w1 + w3, L.yB, Q + c1, L.yB);
    r.branch(4, Q + c1, h5 + m, c2, b)
        .wire(mid(Q + w3, w1), L.yM, mid(Q + w3, w1), h5 + m)
        .wire(mid(Q + w3, w1), L.yM, Q + c1, L.yM)
        .branch(2, Q + c1, h5, w2, m)
        .j(Q + c1 + w2, h5, w6, m);
    // This is the same test for the middle row: a short F2 + F6 row is carried on to the right
    // rail along yM.
    if (clearlyLess((w2 + w6) * in.uw, c2 * in.uw))
        r.wire(Q + c1 + w2 + w6, L.yM, Wu - Q, L.yM);
    // F5 spans the first column on the top row. A wire along yT from its right end drops to the
    // top of the w6 box.
    r.branch(5, Q, 0, c1, h5)
        .wire(Q + c1, yT, mid(Q + c1 + w2, w6), yT)
        .wire(mid(Q + c1 + w2, w6), yT, mid(Q + c1 + w2, w6), h5)
        .dots({pt(Q, Hu / 2), right.dot});
    return r.layout();
}

Layout aDown(const LayoutInput& in, const Grid& g)
{
    const double Wu = in.Wu, Hu = in.Hu, w1 = in.w(1), w2 = in.w(2), w3 = in.w(3), w6 = in.w(6), h5 = in.h(5);
    const double c1 = g.c1, c2 = g.c2, m = g.m, b = g.b;
    const BelowLines L = belowLines(in, g);
    const Coord yT = row(0, h5);
    // In the mirror, the bus serves the left rail at x = Q, and the plain Hu / 2 dot moves to the
    // right rail.
    const Bus left = topBranchBus(Q, L, in);
    Rows r(in, 6, true, 0, 0);
    // F4 opens the bottom row at Q with width c2, and the w6 box and F2 open the middle row. F5
    // sits over the second column at Q + c2, and F1 and F3 follow F4.
    r.wire(left.from, left.to)
        .wire(Wu - Q, yT, Wu - Q, L.yB)
        .branch(4, Q, h5 + m, c2, b)
        .j(Q, h5, w6, m)
        .branch(2, Q + w6, h5, w2, m)
        .branch(5, Q + c2, 0, c1, h5)
        .wire(mid(Q, w6), yT, mid(Q, w6), h5)
        .wire(mid(Q, w6), yT, Q + c2, yT)
        .wire(Q + w2 + w6, L.yM, mid(Q + c2, w1), L.yM)
        .wire(mid(Q + c2, w1), L.yM, mid(Q + c2, w1), h5 + m)
        .i(Q + c2, h5 + m, w1, b)
        .branch(3, Q + c2 + w1, h5 + m, w3, b);
    // A gap wire on the bottom row runs from F3's end at Q + c2 + w1 + w3 to the right rail.
    if (clearlyLess((w1 + w3) * in.uw, c1 * in.uw))
        r.wire(Q + c2 + w1 + w3, L.yB, Wu - Q, L.yB);
    r.dots({left.dot, pt(Wu - Q, Hu / 2)});
    return r.layout();
}

// ---- "ㄞ": P F3, O F4, Q F5, member j F6 ------------------------------------

Grid aiGrid(const LayoutInput& in)
{
    // The first entry is exactly w3 + w1, so only the middle row may need a gap wire in the ㄞ
    // builders.
    return {in.w(3) + in.w(1), mx(in.w(4), in.w(2) + in.w(5) + in.w(6)), mx(in.h(2), in.h(5), in.h(6)),
            mx(in.h(1), in.h(3), in.h(4)), E};
}

Layout aiUp(const LayoutInput& in, const Grid& g)
{
    const double Wu = in.Wu, Hu = in.Hu, w1 = in.w(1), w2 = in.w(2), w3 = in.w(3), w5 = in.w(5), w6 = in.w(6);
    const double c2 = g.c2, m = g.m, b = g.b;
    const BelowLines L = belowLines(in, g);
    Rows r(in, 6, false, 0, 0);
    r.wire(Q, E, Q, L.yB)
        .wire(Wu - Q, L.yM, Wu - Q, L.yB)
        .branch(3, Q, E + m, w3, b)
        .i(Q + w3, E + m, w1, b)
        .branch(4, Q + w1 + w3, E + m, c2, b)
        .wire(mid(Q + w3, w1), L.yM, mid(Q + w3, w1), E + m)
        .wire(mid(Q + w3, w1), L.yM, Q + w1 + w3, L.yM)
        .branch(2, Q + w1 + w3, E, w2, m)
        .j(Q + w1 + w2 + w3, E, w6, m)
        .branch(5, Q + w1 + w2 + w3 + w6, E, w5, m);
    // A short middle row is carried on from the end of F5 to the right rail along yM.
    if (clearlyLess((w2 + w5 + w6) * in.uw, c2 * in.uw))
        r.wire(Q + w1 + w2 + w3 + w5 + w6, L.yM, Wu - Q, L.yM);
    // The top wire runs along E from the left rail to the column of the w6 box in the middle row.
    r.wire(Q, E, mid(Q + w1 + w2 + w3, w6), E).dots({pt(Q, Hu / 2), pt(Wu - Q, Hu / 2)});
    return r.layout();
}

Layout aiDown(const LayoutInput& in, const Grid& g)
{
    const double Wu = in.Wu, Hu = in.Hu, w1 = in.w(1), w2 = in.w(2), w3 = in.w(3), w5 = in.w(5), w6 = in.w(6);
    const double c2 = g.c2, m = g.m, b = g.b;
    const BelowLines L = belowLines(in, g);
    Rows r(in, 6, true, 0, 0);
    // F4 opens the bottom row at Q with width c2. F5, the w6 box and F2 fill the middle row from
    // the left, and F1 and F3 follow F4.
    r.wire(Q, L.yM, Q, L.yB)
        .wire(Wu - Q, E, Wu - Q, L.yB)
        .branch(4, Q, E + m, c2, b)
        .branch(5, Q, E, w5, m)
        .j(Q + w5, E, w6, m)
        .branch(2, Q + w5 + w6, E, w2, m)
        .wire(mid(Q + w5, w6), E, Wu - Q, E)
        .wire(Q + w2 + w5 + w6, L.yM, mid(Q + c2, w1), L.yM)
        .wire(mid(Q + c2, w1), L.yM, mid(Q + c2, w1), E + m)
        .i(Q + c2, E + m, w1, b)
        .branch(3, Q + c2 + w1, E + m, w3, b)
        .dots({pt(Q, Hu / 2), pt(Wu - Q, Hu / 2)});
    return r.layout();
}

// ---- "ㄢ": P F3, T F4, Q F5, member j F6 ------------------------------------

Grid anGrid(const LayoutInput& in)
{
    // F4 is the top strip with height h(4). The middle-row entry is the plain sum w2 + w6 + w5, so
    // neither ㄢ builder tests that row for a gap.
    return {mx(in.w(4), in.w(1) + in.w(3)), in.w(2) + in.w(6) + in.w(5), mx(in.h(2), in.h(5), in.h(6)),
            mx(in.h(1), in.h(3)), in.h(4)};
}

Layout anUp(const LayoutInput& in, const Grid& g)
{
    const double Wu = in.Wu, Hu = in.Hu, w1 = in.w(1), w2 = in.w(2), w3 = in.w(3), w5 = in.w(5), w6 = in.w(6);
    const double h4 = in.h(4), c1 = g.c1, m = g.m, b = g.b;
    const BelowLines L = belowLines(in, g);
    const Coord yT = row(0, h4);
    const Bus right = topBranchBus(Wu - Q, L, in);
    Rows r(in, 6, false, 0, 0);
    // The bottom wire from F1's end to the right rail is added unconditionally, while anDown tests
    // its bottom row first.
    r.wire(Q, yT, Q, L.yB)
        .wire(right.from, right.to)
        .branch(3, Q, h4 + m, w3, b)
        .i(Q + w3, h4 + m, w1, b)
        .wire(Q + w1 + w3, L.yB, Wu - Q, L.yB)
        .wire(mid(Q + w3, w1), L.yM, mid(Q + w3, w1), h4 + m)
        .wire(mid(Q + w3, w1), L.yM, Q + c1, L.yM)
        .branch(2, Q + c1, h4, w2, m)
        .j(Q + c1 + w2, h4, w6, m)
        .branch(5, Q + c1 + w2 + w6, h4, w5, m)
        .branch(4, Q, 0, c1, h4)
        .wire(Q + c1, yT, mid(Q + c1 + w2, w6), yT)
        .wire(mid(Q + c1 + w2, w6), yT, mid(Q + c1 + w2, w6), h4)
        .dots({pt(Q, Hu / 2), right.dot});
    return r.layout();
}

Layout anDown(const LayoutInput& in, const Grid& g)
{
    const double Wu = in.Wu, Hu = in.Hu, w1 = in.w(1), w2 = in.w(2), w3 = in.w(3), w5 = in.w(5), w6 = in.w(6);
    const double h4 = in.h(4), c1 = g.c1, m = g.m, b = g.b;
    const BelowLines L = belowLines(in, g);
    const Coord yT = row(0, h4);
    const Bus left = topBranchBus(Q, L, in);
    Rows r(in, 6, true, 0, 0);
    // F4 is placed on the top strip at Q + w2 + w5 + w6, where the middle row ends. F1 and F3
    // start at the same x on the bottom row.
    r.wire(left.from, left.to)
        .wire(Wu - Q, yT, Wu - Q, L.yB)
        .branch(5, Q, h4, w5, m)
        .j(Q + w5, h4, w6, m)
        .branch(2, Q + w5 + w6, h4, w2, m)
        .branch(4, Q + w2 + w5 + w6, 0, c1, h4)
        .wire(mid(Q + w5, w6), yT, mid(Q + w5, w6), h4)
        .wire(mid(Q + w5, w6), yT, Q + w2 + w5 + w6, yT)
        .wire(Q + w2 + w5 + w6, L.yM, mid(Q + w2 + w5 + w6, w1), L.yM)
        .wire(mid(Q + w2 + w5 + w6, w1), L.yM, mid(Q + w2 + w5 + w6, w1), h4 + m)
        .i(Q + w2 + w5 + w6, h4 + m, w1, b)
        .branch(3, Q + w1 + w2 + w5 + w6, h4 + m, w3, b);
    // When F1 and F3 are narrower than c1, the bottom row is carried on to the right rail.
    if (clearlyLess((w1 + w3) * in.uw, c1 * in.uw))
        r.wire(Q + w1 + w2 + w3 + w5 + w6, L.yB, Wu - Q, L.yB);
    // A wire along yB joins the left rail to F1's left edge, across the space under the middle
    // row.
    r.wire(Q, L.yB, Q + w2 + w5 + w6, L.yB).dots({left.dot, pt(Wu - Q, Hu / 2)});
    return r.layout();
}

// ---- "ㄦ": O F3, T F4, Q F5, member j F6 ------------------------------------

Grid erGrid(const LayoutInput& in)
{
    // F1 shares the first column with F4's width, and F3 shares the second with the middle row's
    // sum.
    return {mx(in.w(1), in.w(4)), mx(in.w(3), in.w(2) + in.w(5) + in.w(6)), mx(in.h(2), in.h(5), in.h(6)),
            mx(in.h(1), in.h(3)), in.h(4)};
}

Layout erUp(const LayoutInput& in, const Grid& g)
{
    const double Wu = in.Wu, Hu = in.Hu, w2 = in.w(2), w5 = in.w(5), w6 = in.w(6), h4 = in.h(4);
    const double c1 = g.c1, c2 = g.c2, m = g.m, b = g.b;
    const BelowLines L = belowLines(in, g);
    const Coord yT = row(0, h4);
    const Bus right = topBranchBus(Wu - Q, L, in);
    Rows r(in, 6, false, 0, 0);
    // F1 takes the whole first column (width c1) on the bottom row, and F3 takes the second (width
    // c2). So only the middle row is tested for a gap.
    r.wire(Q, yT, Q, L.yB)
        .wire(right.from, right.to)
        .i(Q, h4 + m, c1, b)
        .branch(3, Q + c1, h4 + m, c2, b)
        .wire(mid(Q, c1), L.yM, mid(Q, c1), h4 + m)
        .wire(mid(Q, c1), L.yM, Q + c1, L.yM)
        .branch(2, Q + c1, h4, w2, m)
        .j(Q + c1 + w2, h4, w6, m)
        .branch(5, Q + c1 + w2 + w6, h4, w5, m)
        .branch(4, Q, 0, c1, h4);
    if (clearlyLess((w2 + w5 + w6) * in.uw, c2 * in.uw))
        r.wire(Q + c1 + w2 + w5 + w6, L.yM, Wu - Q, L.yM);
    r.wire(Q + c1, yT, mid(Q + c1 + w2, w6), yT)
        .wire(mid(Q + c1 + w2, w6), yT, mid(Q + c1 + w2, w6), h4)
        .dots({pt(Q, Hu / 2), right.dot});
    return r.layout();
}

Layout erDown(const LayoutInput& in, const Grid& g)
{
    const double Wu = in.Wu, Hu = in.Hu, w2 = in.w(2), w5 = in.w(5), w6 = in.w(6), h4 = in.h(4);
    const double c1 = g.c1, c2 = g.c2, m = g.m, b = g.b;
    const BelowLines L = belowLines(in, g);
    const Coord yT = row(0, h4);
    const Bus left = topBranchBus(Q, L, in);
    Rows r(in, 6, true, 0, 0);
    // F3 opens the bottom row at Q with width c2, and F1 follows at Q + c2, directly under F4 on
    // the top strip. The yM wire starts where the middle row ends, so no gap test is needed.
    r.wire(left.from, left.to)
        .wire(Wu - Q, yT, Wu - Q, L.yB)
        .branch(3, Q, h4 + m, c2, b)
        .branch(5, Q, h4, w5, m)
        .j(Q + w5, h4, w6, m)
        .branch(2, Q + w5 + w6, h4, w2, m)
        .wire(mid(Q + w5, w6), yT, mid(Q + w5, w6), h4)
        .wire(mid(Q + w5, w6), yT, Q + c2, yT)
        .wire(Q + w2 + w5 + w6, L.yM, mid(Q + c2, c1), L.yM)
        .wire(mid(Q + c2, c1), L.yM, mid(Q + c2, c1), h4 + m)
        .i(Q + c2, h4 + m, c1, b)
        .branch(4, Q + c2, 0, c1, h4)
        .dots({left.dot, pt(Wu - Q, Hu / 2)});
    return r.layout();
}

// ---- "ㄆ": P F3, O F4, T F5, Q F6, member j F7 ------------------------------

Grid poGrid(const LayoutInput& in)
{
    // All five branches appear here: F5 on top; F2, F7 and F6 in the middle; F3, F1 and F4 at the
    // bottom. The middle entry combines F4's width with w2 + w6 + w7.
    return {mx(in.w(5), in.w(1) + in.w(3)), mx(in.w(4), in.w(2) + in.w(6) + in.w(7)), mx(in.h(2), in.h(6), in.h(7)),
            mx(in.h(1), in.h(3), in.h(4)), in.h(5)};
}

Layout poUp(const LayoutInput& in, const Grid& g)
{
    const double Wu = in.Wu, Hu = in.Hu, w1 = in.w(1), w2 = in.w(2), w3 = in.w(3), w6 = in.w(6), w7 = in.w(7);
    const double h5 = in.h(5), c1 = g.c1, c2 = g.c2, m = g.m, b = g.b;
    const BelowLines L = belowLines(in, g);
    const Coord yT = row(0, h5);
    const Bus right = topBranchBus(Wu - Q, L, in);
    Rows r(in, 7, false, 0, 0);
    // This follows aUp, except that F6 ends the middle row after the w7 box and widens the row sum
    // tested below.
    r.wire(Q, yT, Q, L.yB).wire(right.from, right.to).branch(3, Q, h5 + m, w3, b).i(Q + w3, h5 + m, w1, b);
    if (clearlyLess((w1 + w3) * in.uw, c1 * in.uw))
        r.wire(Q + w1 + w3, L.yB, Q + c1, L.yB);
    r.branch(4, Q + c1, h5 + m, c2, b)
        .wire(mid(Q + w3, w1), L.yM, mid(Q + w3, w1), h5 + m)
        .wire(mid(Q + w3, w1), L.yM, Q + c1, L.yM)
        .branch(2, Q + c1, h5, w2, m)
        .j(Q + c1 + w2, h5, w7, m)
        .branch(5, Q, 0, c1, h5)
        .wire(Q + c1, yT, mid(Q + c1 + w2, w7), yT)
        .wire(mid(Q + c1 + w2, w7), yT, mid(Q + c1 + w2, w7), h5)
        .branch(6, Q + c1 + w2 + w7, h5, w6, m);
    // A short middle row is carried on from F6's end to the right rail along yM.
    if (clearlyLess((w2 + w6 + w7) * in.uw, c2 * in.uw))
        r.wire(Q + c1 + w2 + w6 + w7, L.yM, Wu - Q, L.yM);
    r.dots({pt(Q, Hu / 2), right.dot});
    return r.layout();
}

Layout poDown(const LayoutInput& in, const Grid& g)
{
    const double Wu = in.Wu, Hu = in.Hu, w1 = in.w(1), w2 = in.w(2), w3 = in.w(3), w6 = in.w(6), w7 = in.w(7);
    const double h5 = in.h(5), c1 = g.c1, c2 = g.c2, m = g.m, b = g.b;
    const BelowLines L = belowLines(in, g);
    const Coord yT = row(0, h5);
    const Bus left = topBranchBus(Q, L, in);
    Rows r(in, 7, true, 0, 0);
    // F4, F6, the w7 box and F2 open their rows at Q. F5, F1 and F3 are placed from Q + c2
    // onwards.
    r.wire(left.from, left.to)
        .wire(Wu - Q, yT, Wu - Q, L.yB)
        .branch(4, Q, h5 + m, c2, b)
        .branch(6, Q, h5, w6, m)
        .j(Q + w6, h5, w7, m)
        .branch(2, Q + w6 + w7, h5, w2, m)
        .branch(5, Q + c2, 0, c1, h5)
        .wire(mid(Q + w6, w7), yT, mid(Q + w6, w7), h5)
        .wire(mid(Q + w6, w7), yT, Q + c2, yT)
        .wire(Q + w2 + w6 + w7, L.yM, mid(Q + c2, w1), L.yM)
        .wire(mid(Q + c2, w1), L.yM, mid(Q + c2, w1), h5 + m)
        .i(Q + c2, h5 + m, w1, b)
        .branch(3, Q + c2 + w1, h5 + m, w3, b);
    // A gap wire on the bottom row runs from F3's end to the right rail when F1 and F3 are
    // narrower than c1.
    if (clearlyLess((w1 + w3) * in.uw, c1 * in.uw))
        r.wire(Q + c2 + w1 + w3, L.yB, Wu - Q, L.yB);
    r.dots({left.dot, pt(Wu - Q, Hu / 2)});
    return r.layout();
}

// "∨" of "˙": the mirror, members in this order.
const BelowKind Acute{5, acuteGrid, acuteUp, {}, acuteDown};
const BelowKind Dot{5, dotGrid, dotUp, {4, 3, 2, 1, 5}};
const BelowKind A{6, aGrid, aUp, {}, aDown};
const BelowKind Ai{6, aiGrid, aiUp, {}, aiDown};
const BelowKind An{6, anGrid, anUp, {}, anDown};
const BelowKind Er{6, erGrid, erUp, {}, erDown};
const BelowKind Po{7, poGrid, poUp, {}, poDown};

// There is one instantiation per BelowKind, so each table entry is a plain function pointer that
// matches LayoutBuilder.
template <const BelowKind& K>
Layout build(const LayoutInput& in)
{
    return belowLayout(in, K);
}

// The kind string is matched against the first field, and each builder is bound to its BelowKind
// at compile time.
const KindLayout Kinds[] = {
    {"ˊ", build<Acute>}, {"˙", build<Dot>}, {"ㄚ", build<A>},  {"ㄞ", build<Ai>},
    {"ㄢ", build<An>},   {"ㄦ", build<Er>}, {"ㄆ", build<Po>},
};

} // namespace

// Kinds has static storage, so the returned span stays valid for the life of the program.
std::span<const KindLayout> belowMoreBranchKinds() { return Kinds; }

} // namespace layout::memberbelow
