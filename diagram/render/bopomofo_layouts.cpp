// The pair kinds "ㄕ" ... "ㄏ" (one row between two buses), "ㄒ" ... "ω"
// (member i above member j) and the box kinds "└" ... "┖": their table and
// the pieces they share. The layouts themselves are in bopomofo_row.cpp,
// bopomofo_column.cpp and bopomofo_box.cpp.
#include "analysis/network_text.h"
#include "diagram/reduce/lists/list_routines.h"
#include "diagram/render/bopomofo_frame.h"
#include "diagram/render/layout_families.h"
#include "diagram/render/symbol_drawer.h"

namespace layout {

namespace bopomofo {

double mx(double a, double b) { return maxWithTolerance(a, b); }
double mx(double a, double b, double c, double d, double e) { return maxOfFive(a, b, c, d, e); }

Rows::Rows(const LayoutInput& in, int fields, int iLead, int jLead, bool down)
    : in(in), fields_(fields), iLead_(iLead), jLead_(jLead), down_(down)
{
}

Rows& Rows::i(Box b)
{
    l_.member(in.F(1), b, iLead_, down_ ? mirrorSideMarker(in.K(1)) : in.K(1));
    return *this;
}

Rows& Rows::j(Box b)
{
    l_.member(in.F(fields_), b, jLead_, down_ ? mirrorSideMarker(in.K(2)) : in.K(2));
    return *this;
}

Rows& Rows::f(int k, Box b)
{
    l_.member(down_ ? getOppositeTerminal(in.F(k)) : in.F(k), b);
    return *this;
}

Rows& Rows::wire(Point a, Point b)
{
    l_.wire(a, b);
    return *this;
}

Rows& Rows::dot(Point p)
{
    dots_.push_back(p);
    return *this;
}

Layout Rows::done() const
{
    Layout out = l_;
    if (!dots_.empty())
        out.dots(dots_);
    return out;
}

void rightBus(Rows& r, Level a, Level b)
{
    const double x = r.in.Wu - Q;
    const Bus bus = busRule(x, a.v, b.v, r.in.Hu, r.in.uh);
    // The rule answers with the heights it was given; draw a row's middle
    // where its members draw their leads.
    const auto onRow = [&](const Point& p) {
        const double y = p.y.units;
        return at(x, y == a.v ? At(a.c) : y == b.v ? At(b.c) : At(y));
    };
    r.wire(onRow(bus.from), onRow(bus.to)).dot(onRow(bus.dot));
}

Layout pairLayout(const LayoutInput& in, const PairKind& kind)
{
    if (in.marker != "∧" && in.marker != "∨")
        return {};
    Layout l;
    l.wire(pt(0, in.Hu / 2), pt(Q, in.Hu / 2)).wire(pt(in.Wu, in.Hu / 2), pt(in.Wu - Q, in.Hu / 2));
    if (in.n() < kind.fields)
        return l;
    if (in.marker == "∧")
        return l.append(kind.up(in));
    return l.append(kind.down ? kind.down(in) : kind.up(in).mirrored(in.Wu, kind.downOrder));
}

} // namespace bopomofo

namespace {

using namespace bopomofo;

const KindLayout BopomofoKinds[] = {
    {"ㄕ", shLayout}, {"ㄘ", cLayout}, {"ㄨ", uLayout}, {"ㄜ", eLayout}, {"ㄠ", aoLayout},
    {"ㄤ", angLayout}, {"ㄈ", fLayout}, {"ㄌ", lLayout}, {"ㄏ", hLayout},
    {"ㄒ", xLayout}, {"ㄖ", rLayout}, {"ㄙ", sLayout}, {"ㄩ", yuLayout}, {"ㄝ", ehLayout},
    {"ㄡ", ouLayout}, {"ㄥ", engLayout}, {"φ", phiLayout}, {"ψ", psiLayout}, {"ω", omegaLayout},
    {"└", cornerLayout}, {"┌", topCornerLayout}, {"┕", heavyCornerLayout}, {"┍", heavyTopLayout},
    {"┖", raisedCornerLayout},
};

} // namespace

std::span<const KindLayout> bopomofoLayouts() { return BopomofoKinds; }

} // namespace layout
