// The pair kinds with member i below ("ь" ... "ㄆ") and with both members
// in one row ("ㄊ" ... "ㄑ"): their table and the frame they share. The rows
// of the kinds are in member_below_rows.cpp, member_below_branches.cpp and
// member_below_one_row.cpp.
#include <cmath>

#include "analysis/network_text.h"
#include "diagram/reduce/lists/list_routines.h"
#include "diagram/render/member_below_frame.h"
#include "diagram/render/symbol_drawer.h"

namespace layout {

namespace memberbelow {

double mx(double a, double b) { return maxWithTolerance(a, b); }
double mx(double a, double b, double c, double d) { return maxOfFive(a, b, c, d); }

// Rows holds a reference to the LayoutInput, so the input must outlive it. Each call adds to l_
// and returns *this, so a layout's rows chain in drawing order.
Rows::Rows(const LayoutInput& in, int fields, bool down, int iLead, int jLead)
    : in_(in), fields_(fields), down_(down), iLead_(iLead), jLead_(jLead)
{
}

Rows& Rows::i(double x, double y, double w, double h)
{
    // In the "∨" row, member i keeps field 1, its box and its lead; only K1 is mirrored.
    l_.member(in_.F(1), {x, y, w, h}, iLead_, down_ ? mirrorSideMarker(in_.K(1)) : in_.K(1));
    return *this;
}

Rows& Rows::j(double x, double y, double w, double h)
{
    // Member j is read as F(fields_), so a four-field kind takes it from F4 while its side marker
    // is always K2.
    l_.member(in_.F(fields_), {x, y, w, h}, jLead_, down_ ? mirrorSideMarker(in_.K(2)) : in_.K(2));
    return *this;
}

Rows& Rows::branch(int k, double x, double y, double w, double h)
{
    // A branch in "∨" is drawn as its other terminal and carries no lead or side marker.
    l_.member(down_ ? getOppositeTerminal(in_.F(k)) : in_.F(k), {x, y, w, h});
    return *this;
}

Rows& Rows::wire(At x1, At y1, At x2, At y2)
{
    l_.wire({x1.c, y1.c}, {x2.c, y2.c});
    return *this;
}

Rows& Rows::wire(const Point& a, const Point& b)
{
    l_.wire(a, b);
    return *this;
}

Rows& Rows::dots(std::initializer_list<Point> points)
{
    l_.dots(points);
    return *this;
}

Layout leads(const LayoutInput& in)
{
    Layout l;
    // With Wu = 3, the leads are (0, Hu/2)-(0.25, Hu/2) and (3, Hu/2)-(2.75, Hu/2); each runs from
    // the outer edge inward.
    l.wire(pt(0, in.Hu / 2), pt(Q, in.Hu / 2)).wire(pt(in.Wu, in.Hu / 2), pt(in.Wu - Q, in.Hu / 2));
    return l;
}

namespace {

bool hasVariant(const LayoutInput& in) { return in.marker == Up || in.marker == Down; }

} // namespace

Layout belowLayout(const LayoutInput& in, const BelowKind& kind)
{
    Layout l = leads(in);
    // The field count is checked before the grid is built, because the grid and row functions read
    // w(k) and h(k) up to kind.fields.
    if (!hasVariant(in) || in.n() < kind.fields)
        return l;
    const Grid g = kind.grid(in);
    if (in.marker == Up)
        return l.append(kind.up(in, g));
    // A kind's own down function wins. Otherwise the "∧" row is built and mirrored across Wu, with
    // downOrder giving the member sequence.
    return l.append(kind.down ? kind.down(in, g) : kind.up(in, g).mirrored(in.Wu, kind.downOrder));
}

BelowLines belowLines(const LayoutInput& in, const Grid& g)
{
    // With y0 = 1/8, m = 1, b = 1/2 and Hu = 2, yMu is 0.625 and yBu is 1.75; the coordinates come
    // from truncated tops through row().
    return {row(g.y0, g.m), row(g.y0 + g.m, g.b), g.y0 + g.m / 2, in.Hu - g.b / 2};
}

Bus topBranchBus(double x, const BelowLines& lines, const LayoutInput& in)
{
    const double uh = in.uh;
    // The comparison is in pixels, so a middle row within tolerance of Hu/2 does not count as
    // below the lead.
    const bool middleBelowLead = clearlyGreater(lines.yMu * uh, in.Hu / 2 * uh);
    const Bus bus = busRule(x, lines.yMu, lines.yBu, in.Hu, uh, middleBelowLead ? Run::Up : Run::Down);
    // The rule's ends lie on the two rows' lines or at Hu/2 (in units); a row
    // level with Hu/2 counts as the row, where its members draw their leads.
    const auto onLines = [&](const Point& p) {
        const double y = p.y.units;
        // Tolerance is in pixels, so the unit distance is scaled by uh first.
        if (std::fabs(y - lines.yMu) * uh <= Tolerance)
            return Point{p.x, lines.yM};
        if (std::fabs(y - lines.yBu) * uh <= Tolerance)
            return Point{p.x, lines.yB};
        return p;
    };
    return {onLines(bus.from), onLines(bus.to), middleBelowLead ? Point{u(x), lines.yM} : bus.dot};
}

Layout oneRowLayout(const LayoutInput& in, const OneRowKind& kind)
{
    // Unlike belowLayout, a wrong marker or too few fields returns an empty layout, without leads.
    if (!hasVariant(in) || in.n() < kind.fields)
        return {};
    const OneRowGrid g = kind.grid(in);
    Layout l = leads(in);
    if (in.marker == Up)
        return l.append(kind.up(in, g));
    return l.append(kind.down ? kind.down(in, g) : kind.up(in, g).mirrored(in.Wu, kind.downOrder));
}

Meeting meeting(const LayoutInput& in, const OneRowGrid& g)
{
    const double uh = in.uh, Hu = in.Hu, rUnits = g.y0 + g.m / 2;
    const Coord r = row(g.y0, g.m), lead = u(Hu / 2);
    // A row below the lead takes the bus from above to the row with its dot at the lead; the bus
    // from below takes the reverse.
    if (clearlyGreater(rUnits * uh, Hu / 2 * uh))
        return {r, lead, lead, lead, r};
    if (clearlyLess(rUnits * uh, Hu / 2 * uh))
        return {lead, r, r, r, lead};
    // Level: the row's pixel line relative to the box's whole-pixel top.
    const int rowPx = toPixel(toPixel(g.y0 * uh) + g.m / 2 * uh);
    const int leadPx = toPixel(Hu / 2 * uh);
    if (rowPx == leadPx)
        return {lead, r, r, r, lead};
    // With the row one pixel above the lead, the offset passed for belowEnd is -2.
    return {plusPx(Hu / 2, 1), r, plusPx(Hu / 2, rowPx - leadPx - 1), r, lead};
}

} // namespace memberbelow

std::span<const KindLayout> memberBelowLayouts()
{
    // The vector is built once, on first use, from the three tables in order; the returned span
    // refers to this static.
    static const std::vector<KindLayout> kinds = [] {
        std::vector<KindLayout> all;
        for (auto part : {memberbelow::belowOneOrTwoBranchKinds(), memberbelow::belowMoreBranchKinds(),
                          memberbelow::oneRowKinds()})
            all.insert(all.end(), part.begin(), part.end());
        return all;
    }();
    return kinds;
}

} // namespace layout
