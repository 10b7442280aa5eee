// The raised-member pair kinds "п" "т" "ф" "ц" "ч" "щ" "ъ" "ы": member i's
// third terminal joined to member j's left end, member j's third terminal
// to the "∧" side through the top branch. Three rows and two columns: the
// top branch alone in the top row of column A, member j raised into the
// middle row at the start of column B, member i in the bottom row of column
// A, both third leads up. Member j's lead is carried up to the top row and
// left into the top branch's right end; member i's lead up to the middle row
// and right into member j's left end.
//
// The right bus meets the lead-out at half the box height, which lies above
// or below the middle row: in the upper case (ym at or above Hu/2, judged in
// pixels) the bus runs from the middle row down to the bottom row with its
// dot at Hu/2; in the lower case it runs between Hu/2 and the bottom row and
// the middle row meets it at its dot. A "∨" variant moves both buses to the
// other side and draws them first.
//
// Each layout is its rows in drawing order, one call a row item. Columns:
// A from x = 1/4, cA wide; B from xB = 1/4 + cA, cB wide. Rows: the top row
// from y = 0, a high; the middle row from a, m high; the bottom row from
// a + m, l high; yt, ym and yl are their mid-heights.
#include "diagram/render/cyrillic_frame.h"

namespace layout::cyrillic {

namespace {

constexpr int IUp = 0;  // member i's third lead points up

struct Raised {
    double cA, cB, a, m, l;
    double xB() const { return Q + cA; }
    Coord yt() const { return rowMiddle(0, a); }
    Coord ym() const { return rowMiddle(a, m); }
    Coord yl() const { return rowMiddle(a + m, l); }  // Hu - l/2
};

struct RaisedKind {
    int fields;
    Raised (*sizes)(const LayoutInput& in);
    Layout (*up)(const LayoutInput& in, const Raised& s);
    bool busDownFromLead;  // the "∧" lower-case right bus is written from Hu/2 down
    std::vector<int> downOrder;  // "∨" is the mirror, members in this order,
    Layout (*down)(const LayoutInput& in, const Raised& s) = nullptr;  // or these rows
};

// The leads, the buses of the variant and its case, the variant's rows and
// the dots. Another marker, or too few fields, draws the leads only.
Layout raisedLayout(const LayoutInput& in, const RaisedKind& kind)
{
    Layout l = leads(in);
    if (!hasVariant(in) || in.n() < kind.fields)
        return l;
    const double Wu = in.Wu, Hu = in.Hu;
    const Raised s = kind.sizes(in);
    const Coord yt = s.yt(), ym = s.ym(), yl = s.yl(), mid = u(Hu / 2);
    const bool lower = clearlyGreater((s.a + s.m / 2) * in.uh, Hu / 2 * in.uh);
    const Coord left = u(Q), right = u(Wu - Q);
    if (in.marker == Up) {
        l.wire({left, yt}, {left, yl});
        if (!lower)
            l.wire({right, ym}, {right, yl});
        else if (kind.busDownFromLead)
            l.wire({right, mid}, {right, yl});
        else
            l.wire({right, yl}, {right, mid});
        l.append(kind.up(in, s));
        l.dots({{left, mid}, lower ? Point{right, ym} : Point{right, mid}});
        return l;
    }
    l.wire({right, yt}, {right, yl});
    if (!lower)
        l.wire({left, ym}, {left, yl});
    else
        l.wire({left, yl}, {left, mid});
    l.append(kind.down ? kind.down(in, s) : kind.up(in, s).mirrored(Wu, kind.downOrder));
    l.dots({lower ? Point{left, ym} : Point{left, mid}, {right, mid}});
    return l;
}

// Member i's third lead, from the top of its box at x up to the middle row
// and right to member j's left end at xB.
void iLeadUp(Members& m, const Raised& s, Coord x)
{
    m.wire(x, s.ym(), x, s.a + s.m).wire(x, s.ym(), u(s.xB()), s.ym());
}

// Member j's third lead, at x = xB + half its width: from the top row at xB
// (the top branch's right end) to x and down to the top of member j.
void jLeadUp(Members& m, const Raised& s, Coord x)
{
    m.wire(u(s.xB()), s.yt(), x, s.yt()).wire(x, s.yt(), x, s.a);
}

// ---- "п" "ф" "ц": mirrored for "∨" ------------------------------------------

Raised peSizes(const LayoutInput& in) { return {mx(in.w(1), in.w(2)), in.w(3), in.h(2), in.h(3), in.h(1)}; }

Layout peUp(const LayoutInput& in, const Raised& s)
{
    const double Wu = in.Wu;
    const double cA = s.cA, a = s.a, m = s.m, l = s.l, xB = s.xB(), w3 = in.w(3);
    const Coord yl = s.yl();
    Layout out;
    Members p(out, in, 3, false, IUp);
    p.i({Q, a + m, cA, l}).wire(cA + Q, yl, Wu - Q, yl);
    iLeadUp(p, s, boxMiddle(Q, cA));
    p.j({xB, a, w3, m}).branch(2, {Q, 0, cA, a});
    jLeadUp(p, s, boxMiddle(xB, w3));
    return out;
}

Raised efSizes(const LayoutInput& in)
{
    return {mx(in.w(1), in.w(3)), mx(in.w(2), in.w(4)), in.h(3), in.h(4), mx(in.h(1), in.h(2))};
}

Layout efUp(const LayoutInput& in, const Raised& s)
{
    const double cA = s.cA, cB = s.cB, a = s.a, m = s.m, l = s.l, xB = s.xB();
    Layout out;
    Members p(out, in, 4, false, IUp);
    p.i({Q, a + m, cA, l}).branch(2, {xB, a + m, cB, l});
    iLeadUp(p, s, boxMiddle(Q, cA));
    p.j({xB, a, cB, m}).branch(3, {Q, 0, cA, a});
    jLeadUp(p, s, boxMiddle(xB, cB));
    return out;
}

Raised tseSizes(const LayoutInput& in)
{
    return {mx(in.w(1), in.w(2)), in.w(3) + in.w(4), in.h(2), mx(in.h(3), in.h(4)), in.h(1)};
}

Layout tseUp(const LayoutInput& in, const Raised& s)
{
    const double Wu = in.Wu;
    const double cA = s.cA, a = s.a, m = s.m, l = s.l, xB = s.xB(), w3 = in.w(3), w4 = in.w(4);
    const Coord yl = s.yl();
    Layout out;
    Members p(out, in, 4, false, IUp);
    p.branch(2, {Q, 0, cA, a}).i({Q, a + m, cA, l}).wire(cA + Q, yl, Wu - Q, yl);
    iLeadUp(p, s, boxMiddle(Q, cA));
    p.j({xB, a, w4, m}).branch(3, {xB + w4, a, w3, m});
    jLeadUp(p, s, boxMiddle(xB, w4));
    return out;
}

// ---- "т" "щ": F2 and member i in the bottom row, wired to the right bus ----

Raised teSizes(const LayoutInput& in)
{
    return {mx(in.w(3), in.w(1) + in.w(2)), in.w(4), in.h(3), in.h(4), mx(in.h(1), in.h(2))};
}

Layout teUp(const LayoutInput& in, const Raised& s)
{
    const double Wu = in.Wu;
    const double cA = s.cA, a = s.a, m = s.m, l = s.l, xB = s.xB();
    const Coord yl = s.yl();
    const double w1 = in.w(1), w2 = in.w(2), w4 = in.w(4);
    Layout out;
    Members p(out, in, 4, false, IUp);
    p.j({xB, a, w4, m}).branch(2, {Q, a + m, w2, l}).i({w2 + Q, a + m, w1, l});
    p.wire(w1 + w2 + Q, yl, Wu - Q, yl);
    iLeadUp(p, s, boxMiddle(w2 + Q, w1));
    p.branch(3, {Q, 0, cA, a});
    jLeadUp(p, s, boxMiddle(xB, w4));
    return out;
}

// "т" and "щ" "∨": column B at the left from x = 1/4 (member j, in "щ"
// after F4), column A at the right from xA = cB + 1/4 with the top branch
// over member i and F2, laid from its left edge; a gap wire to the right
// bus when they are narrower than the column, and the bottom wire from the
// left bus to member i.
Layout bottomRowInColumnADown(const LayoutInput& in, const Raised& s, bool shcha)
{
    const double Wu = in.Wu;
    const double cA = s.cA, cB = s.cB, a = s.a, m = s.m, l = s.l;
    const Coord yt = s.yt(), ym = s.ym(), yl = s.yl();
    const double w1 = in.w(1), w2 = in.w(2), w4 = in.w(4);
    const double xj = shcha ? w4 + Q : Q, wj = shcha ? in.w(5) : w4;  // member j's box
    Layout out;
    Members p(out, in, shcha ? 5 : 4, true, IUp);
    if (shcha)
        p.branch(4, {Q, a, w4, m});
    p.j({xj, a, wj, m}).branch(3, {cB + Q, 0, cA, a});
    const Coord xjMid = boxMiddle(xj, wj), xi = boxMiddle(cB + Q, w1);
    p.wire(xjMid, yt, xjMid, a).wire(xjMid, yt, u(cB + Q), yt);
    p.wire(u(cB + Q), ym, xi, ym).wire(xi, ym, xi, a + m);
    p.i({cB + Q, a + m, w1, l}).branch(2, {w1 + cB + Q, a + m, w2, l});
    if (narrowerInPixels(w1 + w2, cA, in.uw))
        p.wire(w1 + w2 + cB + Q, yl, Wu - Q, yl);
    p.wire(Q, yl, cB + Q, yl);
    return out;
}

Layout teDown(const LayoutInput& in, const Raised& s) { return bottomRowInColumnADown(in, s, false); }

Raised shchaSizes(const LayoutInput& in)
{
    return {mx(in.w(3), in.w(1) + in.w(2)), in.w(4) + in.w(5), in.h(3), mx(in.h(4), in.h(5)),
            mx(in.h(1), in.h(2))};
}

Layout shchaUp(const LayoutInput& in, const Raised& s)
{
    const double Wu = in.Wu;
    const double cA = s.cA, a = s.a, m = s.m, l = s.l, xB = s.xB();
    const Coord yl = s.yl();
    const double w1 = in.w(1), w2 = in.w(2), w4 = in.w(4), w5 = in.w(5);
    Layout out;
    Members p(out, in, 5, false, IUp);
    p.branch(2, {Q, a + m, w2, l}).i({w2 + Q, a + m, w1, l}).wire(w1 + w2 + Q, yl, Wu - Q, yl);
    iLeadUp(p, s, boxMiddle(w2 + Q, w1));
    p.j({xB, a, w5, m}).branch(3, {Q, 0, cA, a}).branch(4, {xB + w5, a, w4, m});
    jLeadUp(p, s, boxMiddle(xB, w5));
    return out;
}

Layout shchaDown(const LayoutInput& in, const Raised& s) { return bottomRowInColumnADown(in, s, true); }

// ---- "ч" "ы": a branch after member i in column B --------------------------

Raised cheSizes(const LayoutInput& in)
{
    return {mx(in.w(4), in.w(1) + in.w(2)), mx(in.w(3), in.w(5)), in.h(4), in.h(5),
            mx(in.h(1), in.h(2), in.h(3))};
}

// The "∧" bottom row of "ч" and "ы": F2 and member i from the left bus, a
// gap wire to column B when they are narrower than column A, F3 across
// column B; then member i's third lead up to member j's row.
void bottomRowThroughF3(Members& p, const LayoutInput& in, const Raised& s)
{
    const double a = s.a, m = s.m, l = s.l, xB = s.xB(), w1 = in.w(1), w2 = in.w(2);
    p.branch(2, {Q, a + m, w2, l}).i({w2 + Q, a + m, w1, l});
    if (narrowerInPixels(w1 + w2, s.cA, in.uw))
        p.wire(w1 + w2 + Q, s.yl(), xB, s.yl());
    p.branch(3, {xB, a + m, s.cB, l});
    iLeadUp(p, s, boxMiddle(w2 + Q, w1));
}

Layout cheUp(const LayoutInput& in, const Raised& s)
{
    const double cA = s.cA, cB = s.cB, a = s.a, m = s.m, xB = s.xB();
    Layout out;
    Members p(out, in, 5, false, IUp);
    bottomRowThroughF3(p, in, s);
    p.j({xB, a, cB, m}).branch(4, {Q, 0, cA, a});
    jLeadUp(p, s, boxMiddle(xB, cB));
    return out;
}

Layout cheDown(const LayoutInput& in, const Raised& s)
{
    const double cA = s.cA, cB = s.cB, a = s.a, m = s.m, l = s.l;
    const Coord yt = s.yt(), ym = s.ym(), yl = s.yl();
    const double xA = cB + Q, w1 = in.w(1), w2 = in.w(2);
    Layout out;
    Members p(out, in, 5, true, IUp);
    p.branch(3, {Q, a + m, cB, l}).j({Q, a, cB, m}).branch(4, {xA, 0, cA, a});
    const Coord xj = boxMiddle(Q, cB), xi = boxMiddle(xA, w1);
    p.wire(xj, yt, xj, a).wire(xj, yt, u(xA), yt);
    p.wire(u(xA), ym, xi, ym).wire(xi, ym, xi, a + m);
    p.i({xA, a + m, w1, l}).branch(2, {xA + w1, a + m, w2, l});
    if (narrowerInPixels(w1 + w2, cA, in.uw))
        p.wire(xA + w1 + w2, yl, cA + cB + Q, yl);
    return out;
}

Raised yeruSizes(const LayoutInput& in)
{
    return {mx(in.w(4), in.w(1) + in.w(2)), mx(in.w(3), in.w(5) + in.w(6)), in.h(4), mx(in.h(5), in.h(6)),
            mx(in.h(1), in.h(2), in.h(3))};
}

Layout yeruUp(const LayoutInput& in, const Raised& s)
{
    const double Wu = in.Wu;
    const double cA = s.cA, cB = s.cB, a = s.a, m = s.m, xB = s.xB();
    const Coord ym = s.ym();
    const double w5 = in.w(5), w6 = in.w(6);
    Layout out;
    Members p(out, in, 6, false, IUp);
    bottomRowThroughF3(p, in, s);
    p.j({xB, a, w6, m}).branch(4, {Q, 0, cA, a});
    jLeadUp(p, s, boxMiddle(xB, w6));
    p.branch(5, {xB + w6, a, w5, m});
    if (narrowerInPixels(w5 + w6, cB, in.uw))
        p.wire(xB + w5 + w6, ym, Wu - Q, ym);
    return out;
}

Layout yeruDown(const LayoutInput& in, const Raised& s)
{
    const double Wu = in.Wu;
    const double cA = s.cA, cB = s.cB, a = s.a, m = s.m, l = s.l;
    const Coord yt = s.yt(), ym = s.ym(), yl = s.yl();
    const double xA = cB + Q, w1 = in.w(1), w2 = in.w(2), w5 = in.w(5), w6 = in.w(6);
    Layout out;
    Members p(out, in, 6, true, IUp);
    p.branch(3, {Q, a + m, cB, l}).branch(5, {Q, a, w5, m}).j({w5 + Q, a, w6, m}).branch(4, {xA, 0, cA, a});
    const Coord xj = boxMiddle(w5 + Q, w6), xi = boxMiddle(xA, w1);
    p.wire(xj, yt, xj, a).wire(xj, yt, u(xA), yt);
    p.wire(u(w5 + w6 + Q), ym, xi, ym).wire(xi, ym, xi, a + m);
    p.i({xA, a + m, w1, l}).branch(2, {xA + w1, a + m, w2, l});
    if (narrowerInPixels(w1 + w2, cA, in.uw))
        p.wire(xA + w1 + w2, yl, Wu - Q, yl);
    return out;
}

// ---- "ъ": member i alone under the top branch, F2 under member j ----------

Raised hardSignSizes(const LayoutInput& in)
{
    return {mx(in.w(1), in.w(3)), mx(in.w(2), in.w(4) + in.w(5)), in.h(3), mx(in.h(4), in.h(5)),
            mx(in.h(1), in.h(2))};
}

Layout hardSignUp(const LayoutInput& in, const Raised& s)
{
    const double Wu = in.Wu;
    const double cA = s.cA, cB = s.cB, a = s.a, m = s.m, l = s.l, xB = s.xB();
    const Coord ym = s.ym();
    const double w4 = in.w(4), w5 = in.w(5);
    Layout out;
    Members p(out, in, 5, false, IUp);
    p.i({Q, a + m, cA, l}).branch(2, {xB, a + m, cB, l});
    iLeadUp(p, s, boxMiddle(Q, cA));
    p.j({xB, a, w5, m}).branch(3, {Q, 0, cA, a}).branch(4, {xB + w5, a, w4, m});
    if (narrowerInPixels(w4 + w5, cB, in.uw))
        p.wire(xB + w4 + w5, ym, Wu - Q, ym);
    jLeadUp(p, s, boxMiddle(xB, w5));
    return out;
}

Layout hardSignDown(const LayoutInput& in, const Raised& s)
{
    const double cA = s.cA, cB = s.cB, a = s.a, m = s.m, l = s.l;
    const Coord yt = s.yt(), ym = s.ym();
    const double xA = cB + Q, w4 = in.w(4), w5 = in.w(5);
    Layout out;
    Members p(out, in, 5, true, IUp);
    p.branch(2, {Q, a + m, cB, l}).branch(4, {Q, a, w4, m}).j({w4 + Q, a, w5, m});
    const Coord xj = boxMiddle(w4 + Q, w5), xi = boxMiddle(xA, cA);
    p.wire(xj, yt, xj, a).wire(xj, yt, u(xA), yt);
    p.wire(u(w4 + w5 + Q), ym, xi, ym).wire(xi, ym, xi, a + m);
    p.i({xA, a + m, cA, l}).branch(3, {xA, 0, cA, a});
    return out;
}

// The mirrored kinds' "∨" member orders, 1-based positions in the "∧"
// member sequence: "п" F1 F3 F2 drawn as F3, F1, F2; "ф" F1 F2 F4 F3 as F2,
// F4, F1, F3; "ц" F2 F1 F4 F3 as F3, F4, F1, F2.
const RaisedKind PeKind{3, peSizes, peUp, true, {2, 1, 3}};
const RaisedKind TeKind{4, teSizes, teUp, false, {}, teDown};
const RaisedKind EfKind{4, efSizes, efUp, false, {2, 3, 1, 4}};
const RaisedKind TseKind{4, tseSizes, tseUp, false, {4, 3, 2, 1}};
const RaisedKind CheKind{5, cheSizes, cheUp, false, {}, cheDown};
const RaisedKind ShchaKind{5, shchaSizes, shchaUp, false, {}, shchaDown};
const RaisedKind HardSignKind{5, hardSignSizes, hardSignUp, false, {}, hardSignDown};
const RaisedKind YeruKind{6, yeruSizes, yeruUp, false, {}, yeruDown};

} // namespace

Layout peLayout(const LayoutInput& in) { return raisedLayout(in, PeKind); }
Layout teLayout(const LayoutInput& in) { return raisedLayout(in, TeKind); }
Layout efLayout(const LayoutInput& in) { return raisedLayout(in, EfKind); }
Layout tseLayout(const LayoutInput& in) { return raisedLayout(in, TseKind); }
Layout cheLayout(const LayoutInput& in) { return raisedLayout(in, CheKind); }
Layout shchaLayout(const LayoutInput& in) { return raisedLayout(in, ShchaKind); }
Layout hardSignLayout(const LayoutInput& in) { return raisedLayout(in, HardSignKind); }
Layout yeruLayout(const LayoutInput& in) { return raisedLayout(in, YeruKind); }

} // namespace layout::cyrillic
