// The staircase pair kinds "ё" "ж" "з" "и" "й" "к" "л": the third terminals
// of members i and j joined through the middle branch F2. Member i stands in
// the top row with its third lead down; a wire takes that lead down to the
// middle row and right into F2, which sits alone there; from F2's right end
// a wire runs right and down into member j's third lead, up from the bottom
// row. Two buses join the top and bottom rows to the leads.
//
// Each layout is its rows in drawing order, one call a row item. Rows: the
// top row from y = 0, t high; the middle row from t, h2 high; the bottom row
// from t + h2, b high; yt, ym and yb are their mid-heights. Columns are
// formed over the widths as drawn (widerInPixels).
#include "diagram/reduce/lists/list_routines.h"
#include "diagram/render/cyrillic_frame.h"

namespace layout::cyrillic {

namespace {

constexpr int IDown = 1;  // member i's third lead points down

struct Rows {
    double t, h2, b;
    Coord yt() const { return rowMiddle(0, t); }
    Coord ym() const { return rowMiddle(t, h2); }
    Coord yb() const { return rowMiddle(t + h2, b); }
};

// The buses (1/4, yt)-(1/4, yb) and (Wu - 1/4, yt)-(Wu - 1/4, yb).
void buses(Members& m, const LayoutInput& in, const Rows& r)
{
    m.wire(Q, r.yt(), Q, r.yb()).wire(in.Wu - Q, r.yt(), in.Wu - Q, r.yb());
}

// Member i's third lead down to the middle row and right to `end`.
void iLeadToMiddle(Members& m, const LayoutInput& in, const Rows& r, double end)
{
    const Coord x = boxMiddle(in.w(3) + Q, in.w(1));
    m.wire(x, r.t, x, r.ym()).wire(x, r.ym(), u(end), r.ym());
}

// ---- "ё" ------------------------------------------------------------------

Layout yoUp(const LayoutInput& in)
{
    const double Wu = in.Wu;
    const double w1 = in.w(1), w2 = in.w(2), w3 = in.w(3), h1 = in.h(1), h2 = in.h(2), h3 = in.h(3);
    const Rows r{h1, h2, h3};
    const Coord yt = r.yt(), ym = r.ym(), yb = r.yb();
    Layout l;
    Members m(l, in, 3, false, IDown);
    buses(m, in, r);
    m.i({Q, 0, w1, h1}).wire(w1 + Q, yt, Wu - Q, yt);
    const Coord xi = boxMiddle(Q, w1), xj = boxMiddle(w1 + w2 + Q, w3);  // w1/2 + 1/4, Wu - w3/2 - 1/4
    m.wire(xi, h1, xi, ym).wire(xi, ym, u(w1 + Q), ym);
    m.branch(2, {w1 + Q, h1, w2, h2});
    m.wire(xj, ym, u(w1 + w2 + Q), ym).wire(xj, h1 + h2, xj, ym);
    m.j({w1 + w2 + Q, h1 + h2, w3, h3}).wire(Q, yb, Wu - w3 - Q, yb);
    return l;
}

// ---- "ж" ------------------------------------------------------------------

Layout zheUp(const LayoutInput& in)
{
    const double Wu = in.Wu;
    const double w1 = in.w(1), w2 = in.w(2), w3 = in.w(3), w4 = in.w(4), h2 = in.h(2), h4 = in.h(4);
    const Rows r{mx(in.h(1), in.h(3)), h2, h4};
    const double t = r.t;
    const Coord yt = r.yt(), ym = r.ym(), yb = r.yb();
    Layout l;
    Members m(l, in, 4, false, IDown);
    buses(m, in, r);
    m.branch(3, {Q, 0, w3, t}).i({w3 + Q, 0, w1, t}).wire(w1 + w3 + Q, yt, Wu - Q, yt);
    iLeadToMiddle(m, in, r, w1 + w3 + Q);
    m.branch(2, {w1 + w3 + Q, t, w2, h2});
    const Coord xj = boxMiddle(w1 + w2 + w3 + Q, w4);  // w1 + w2 + w3 + w4/2 + 1/4 = Wu - w4/2 - 1/4
    m.wire(u(w1 + w2 + w3 + Q), ym, xj, ym).wire(xj, ym, xj, t + h2);
    m.j({w1 + w2 + w3 + Q, t + h2, w4, h4}).wire(Q, yb, Wu - w4 - Q, yb);
    return l;
}

// ---- "з" ------------------------------------------------------------------

// F4 over the middle branch and member j in a column c wide.
struct ZeSizes {
    Rows r;
    double c;
};

ZeSizes zeSizes(const LayoutInput& in)
{
    return {{maxOfFive(in.h(1), in.h(3), in.h(4)), in.h(2), in.h(5)},
            widerInPixels(in.w(4), in.w(2) + in.w(5), in.uw)};
}

Layout zeUp(const LayoutInput& in)
{
    const double Wu = in.Wu;
    const double w1 = in.w(1), w2 = in.w(2), w3 = in.w(3), w5 = in.w(5), h2 = in.h(2), h5 = in.h(5);
    const auto [r, c] = zeSizes(in);
    const double t = r.t;
    const Coord ym = r.ym(), yb = r.yb();
    Layout l;
    Members m(l, in, 5, false, IDown);
    buses(m, in, r);
    m.branch(3, {Q, 0, w3, t}).i({w3 + Q, 0, w1, t}).branch(4, {w1 + w3 + Q, 0, c, t});
    iLeadToMiddle(m, in, r, w1 + w3 + Q);
    m.branch(2, {w1 + w3 + Q, t, w2, h2});
    const Coord xj = boxMiddle(w1 + w2 + w3 + Q, w5);
    m.wire(u(w1 + w2 + w3 + Q), ym, xj, ym).wire(xj, ym, xj, t + h2);
    m.j({w1 + w2 + w3 + Q, t + h2, w5, h5}).wire(Q, yb, w1 + w2 + w3 + Q, yb);
    if (narrowerInPixels(w2 + w5, c, in.uw))
        m.wire(w1 + w2 + w3 + w5 + Q, yb, Wu - Q, yb);
    return l;
}

// Every group laid from the left edge of its column: the wire from F2 to
// member i's third lead takes up the slack and the bottom row needs no gap
// wire.
Layout zeDown(const LayoutInput& in)
{
    const double Wu = in.Wu;
    const double w1 = in.w(1), w2 = in.w(2), w3 = in.w(3), w5 = in.w(5), h2 = in.h(2), h5 = in.h(5);
    const auto [r, c] = zeSizes(in);
    const double t = r.t;
    const Coord ym = r.ym(), yb = r.yb();
    Layout l;
    Members m(l, in, 5, true, IDown);
    buses(m, in, r);
    m.branch(4, {Q, 0, c, t});
    m.j({Q, t + h2, w5, h5}).wire(w5 + Q, yb, Wu - Q, yb);
    const Coord xj = boxMiddle(Q, w5), xi = boxMiddle(c + Q, w1);
    m.wire(xj, t + h2, xj, ym).wire(xj, ym, u(w5 + Q), ym);
    m.branch(2, {w5 + Q, t, w2, h2});
    m.wire(xi, ym, u(w2 + w5 + Q), ym).wire(xi, ym, xi, t);
    m.i({c + Q, 0, w1, t}).branch(3, {Wu - w3 - Q, 0, w3, t});
    return l;
}

// ---- "и" ------------------------------------------------------------------

// F4 lies under F3 and member i, in a column cl = max(w1 + w3, w4) wide: the
// record's width counts F4 when it is the wider, so the middle branch,
// member j and the bottom wire start after that column, not after member i.
// With F4 no wider than F3 and member i together this is w1 + w3.
Layout iUp(const LayoutInput& in)
{
    const double Wu = in.Wu;
    const double w1 = in.w(1), w2 = in.w(2), w3 = in.w(3), w5 = in.w(5), h2 = in.h(2);
    const Rows r{mx(in.h(1), in.h(3)), h2, mx(in.h(4), in.h(5))};
    const double t = r.t, b = r.b;
    const Coord yt = r.yt(), ym = r.ym(), yb = r.yb();
    const double cl = widerInPixels(w1 + w3, in.w(4), in.uw);
    Layout l;
    Members m(l, in, 5, false, IDown);
    buses(m, in, r);
    m.branch(3, {Q, 0, w3, t}).i({w3 + Q, 0, w1, t}).wire(w1 + w3 + Q, yt, Wu - Q, yt);
    iLeadToMiddle(m, in, r, cl + Q);
    m.branch(2, {cl + Q, t, w2, h2});
    const Coord xj = boxMiddle(cl + w2 + Q, w5);  // cl + w2 + w5/2 + 1/4 = Wu - w5/2 - 1/4
    m.wire(u(cl + w2 + Q), ym, xj, ym).wire(xj, ym, xj, t + h2);
    m.branch(4, {Q, t + h2, cl, b}).j({cl + w2 + Q, t + h2, w5, b});
    m.wire(cl + Q, yb, Wu - w5 - Q, yb);
    return l;
}

// ---- "й" ------------------------------------------------------------------

Layout shortIUp(const LayoutInput& in)
{
    const double Wu = in.Wu;
    const double w1 = in.w(1), w2 = in.w(2), w3 = in.w(3), w4 = in.w(4), w5 = in.w(5), h2 = in.h(2);
    const Rows r{mx(in.h(1), in.h(3)), h2, mx(in.h(4), in.h(5))};
    const double t = r.t, b = r.b;
    const Coord yt = r.yt(), ym = r.ym(), yb = r.yb();
    Layout l;
    Members m(l, in, 5, false, IDown);
    buses(m, in, r);
    m.branch(3, {Q, 0, w3, t}).i({w3 + Q, 0, w1, t}).wire(w1 + w3 + Q, yt, Wu - Q, yt);
    iLeadToMiddle(m, in, r, w1 + w3 + Q);
    m.branch(2, {w1 + w3 + Q, t, w2, h2});
    const Coord xj = boxMiddle(w1 + w2 + w3 + Q, w5);
    m.wire(u(w1 + w2 + w3 + Q), ym, xj, ym).wire(xj, ym, xj, t + h2);
    m.j({w1 + w2 + w3 + Q, t + h2, w5, b}).branch(4, {Wu - w4 - Q, t + h2, w4, b});
    m.wire(Q, yb, w1 + w2 + w3 + Q, yb);
    return l;
}

// ---- "к" and "л" ----------------------------------------------------------

// "к" and "л" share their rows: F4 over the middle branch and the bottom
// group, F5 under F3 and member i. In "л" member j is F7 with the branch F6
// behind it; in "к" member j is F6.
struct KaSizes {
    bool el;
    Rows r;
    double cl, cr;
    double wj;  // member j's width
    double g;   // the bottom group behind the middle branch: member j (and F6)
    int j;      // member j's field
};

KaSizes kaSizes(const LayoutInput& in, bool el)
{
    const double w6 = in.w(6), w7 = el ? in.w(7) : 0.0;
    const double b = el ? maxOfFive(in.h(5), in.h(6), in.h(7)) : mx(in.h(5), in.h(6));
    return {el,
            {maxOfFive(in.h(1), in.h(3), in.h(4)), in.h(2), b},
            widerInPixels(in.w(5), in.w(1) + in.w(3), in.uw),
            widerInPixels(in.w(4), in.w(2) + w6 + w7, in.uw),
            el ? w7 : w6,
            w6 + w7,
            el ? 7 : 6};
}

Layout kaUp(const LayoutInput& in, bool el)
{
    const double Wu = in.Wu;
    const double w1 = in.w(1), w2 = in.w(2), w3 = in.w(3), w6 = in.w(6), w7 = in.w(7), h2 = in.h(2);
    const KaSizes k = kaSizes(in, el);
    const double t = k.r.t, b = k.r.b;
    const Coord yt = k.r.yt(), ym = k.r.ym(), yb = k.r.yb();
    const double cl = k.cl, cr = k.cr, wj = k.wj;
    Layout l;
    Members m(l, in, k.j, false, IDown);
    buses(m, in, k.r);
    m.branch(3, {Q, 0, w3, t}).i({w3 + Q, 0, w1, t});
    if (narrowerInPixels(w1 + w3, cl, in.uw))
        m.wire(w1 + w3 + Q, yt, cl + Q, yt);
    m.branch(5, {Q, t + h2, cl, b}).branch(4, {cl + Q, 0, cr, t});
    iLeadToMiddle(m, in, k.r, cl + Q);
    m.branch(2, {cl + Q, t, w2, h2});
    const Coord xj = boxMiddle(cl + w2 + Q, wj);
    m.wire(u(cl + w2 + Q), ym, xj, ym).wire(xj, ym, xj, t + h2);
    m.j({cl + w2 + Q, t + h2, wj, b});
    if (el)
        m.branch(6, {cl + w2 + w7 + Q, t + h2, w6, b});
    m.wire(cl + Q, yb, cl + w2 + Q, yb);
    if (narrowerInPixels(w2 + k.g, cr, in.uw))
        m.wire(cl + w2 + k.g + Q, yb, Wu - Q, yb);
    return l;
}

// Every group laid from the left edge of its column; the wire from the
// bottom group to F5 and the one from F2 to member i's third lead take up
// the slack, and the bottom row needs no gap wire.
Layout kaDown(const LayoutInput& in, bool el)
{
    const double Wu = in.Wu;
    const double w1 = in.w(1), w2 = in.w(2), w3 = in.w(3), w6 = in.w(6), h2 = in.h(2);
    const KaSizes k = kaSizes(in, el);
    const double t = k.r.t, b = k.r.b;
    const Coord yt = k.r.yt(), ym = k.r.ym(), yb = k.r.yb();
    const double cl = k.cl, cr = k.cr, wj = k.wj, g = k.g;
    Layout l;
    Members m(l, in, k.j, true, IDown);
    buses(m, in, k.r);
    m.branch(4, {Q, 0, cr, t});
    const double jx = el ? w6 + Q : Q;  // g - wj + 1/4
    if (el)
        m.branch(6, {Q, t + h2, w6, b});
    m.j({jx, t + h2, wj, b});
    m.wire(g + Q, yb, Wu - cl - Q, yb);
    const Coord xj = boxMiddle(jx, wj), xi = boxMiddle(cr + Q, w1);  // g - wj/2 + 1/4, cr + w1/2 + 1/4
    m.wire(xj, t + h2, xj, ym).wire(xj, ym, u(g + Q), ym);
    m.branch(2, {g + Q, t, w2, h2});
    m.wire(u(w2 + g + Q), ym, xi, ym).wire(xi, ym, xi, t);
    m.i({cr + Q, 0, w1, t}).branch(3, {cr + w1 + Q, 0, w3, t}).branch(5, {cr + Q, t + h2, cl, b});
    if (narrowerInPixels(w1 + w3, cl, in.uw))
        m.wire(cr + w1 + w3 + Q, yt, Wu - Q, yt);
    return l;
}

Layout kaUpK(const LayoutInput& in) { return kaUp(in, false); }
Layout kaDownK(const LayoutInput& in) { return kaDown(in, false); }
Layout kaUpL(const LayoutInput& in) { return kaUp(in, true); }
Layout kaDownL(const LayoutInput& in) { return kaDown(in, true); }

// The "∨" member orders of the mirrored kinds are 1-based positions in the
// "∧" member sequence: "ё" F1 F2 F3 drawn as F3, F2, F1; "ж" F3 F1 F2 F4 as
// F4, F2, F1, F3; "и" F3 F1 F2 F4 F5 as F5, F2, F1, F3, F4; "й" F3 F1 F2 F5
// F4 as F4, F5, F2, F1, F3.
const TwoDotKind YoKind{3, true, yoUp, {3, 2, 1}};
const TwoDotKind ZheKind{4, true, zheUp, {4, 3, 2, 1}};
const TwoDotKind ZeKind{5, true, zeUp, {}, zeDown};
const TwoDotKind IKind{5, true, iUp, {5, 3, 2, 1, 4}};
const TwoDotKind ShortIKind{5, false, shortIUp, {5, 4, 3, 2, 1}};
const TwoDotKind KaKind{6, false, kaUpK, {}, kaDownK};
const TwoDotKind ElKind{7, false, kaUpL, {}, kaDownL};

} // namespace

Layout yoLayout(const LayoutInput& in) { return twoDotLayout(in, YoKind); }
Layout zheLayout(const LayoutInput& in) { return twoDotLayout(in, ZheKind); }
Layout zeLayout(const LayoutInput& in) { return twoDotLayout(in, ZeKind); }
Layout iLayout(const LayoutInput& in) { return twoDotLayout(in, IKind); }
Layout shortILayout(const LayoutInput& in) { return twoDotLayout(in, ShortIKind); }
Layout kaLayout(const LayoutInput& in) { return twoDotLayout(in, KaKind); }
Layout elLayout(const LayoutInput& in) { return twoDotLayout(in, ElKind); }

} // namespace layout::cyrillic
