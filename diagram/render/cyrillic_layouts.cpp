// The staircase, top-strip and raised-member pair kinds: their table and
// the pieces they share. The layouts themselves are in cyrillic_staircase.cpp,
// cyrillic_top_strip.cpp and cyrillic_raised.cpp.
#include "analysis/network_text.h"
#include "diagram/render/cyrillic_frame.h"
#include "diagram/render/layout_families.h"
#include "diagram/render/symbol_drawer.h"

namespace layout {

namespace cyrillic {

double mx(double a, double b) { return maxWithTolerance(a, b); }
// Folds left: a is compared with b, then the winner is compared with c.
double mx(double a, double b, double c) { return mx(mx(a, b), c); }

// Compares the two widths in pixels. a wins unless a·uw falls more than Tolerance below b·uw, so
// near-ties go to a. The winner is returned in units.
double widerInPixels(double a, double b, double uw) { return a * uw - b * uw >= -Tolerance ? a : b; }

// Compares in pixels so that gap wires are skipped when the difference is only rounding.
bool narrowerInPixels(double a, double c, double uw) { return clearlyLess(a * uw, c * uw); }

Layout leads(const LayoutInput& in)
{
    Layout l;
    // With Q = 1/4, Wu = 3 and Hu = 2, this gives (0, 1)-(0.25, 1) and (3, 1)-(2.75, 1).
    l.wire(pt(0, in.Hu / 2), pt(Q, in.Hu / 2)).wire(pt(in.Wu, in.Hu / 2), pt(in.Wu - Q, in.Hu / 2));
    return l;
}

Layout twoDotLayout(const LayoutInput& in, const TwoDotKind& kind)
{
    // A kind that draws its leads before testing the marker keeps them here. Other kinds return an
    // empty layout.
    if (!hasVariant(in) || in.n() < kind.fields)
        return kind.leadsFirst ? leads(in) : Layout{};
    Layout l = leads(in);
    if (in.marker == Up)
        l.append(kind.up(in));
    else
        l.append(kind.down ? kind.down(in) : kind.up(in).mirrored(in.Wu, kind.downOrder));
    // The dots sit where the outer leads end, on each bus.
    l.dots({pt(Q, in.Hu / 2), pt(in.Wu - Q, in.Hu / 2)});
    return l;
}

Members::Members(Layout& l, const LayoutInput& in, int fields, bool down, int iLeadDown)
    : l_(l), in_(in), fields_(fields), down_(down), iLeadDown_(iLeadDown)
{
}

Members& Members::i(Box b)
{
    // Member i is always F1, with its lead direction set by iLeadDown_. Its side marker K1 is
    // mirrored for "∨".
    l_.member(in_.F(1), b, iLeadDown_, down_ ? mirrorSideMarker(in_.K(1)) : in_.K(1));
    return *this;
}

Members& Members::j(Box b)
{
    // Member j is the last field and is passed 0 as its lead value. Its side marker K2 is mirrored
    // for "∨".
    l_.member(in_.F(fields_), b, 0, down_ ? mirrorSideMarker(in_.K(2)) : in_.K(2));
    return *this;
}

Members& Members::branch(int k, Box b)
{
    // In "∨" a branch is drawn as its other terminal.
    l_.member(down_ ? getOppositeTerminal(in_.F(k)) : in_.F(k), b);
    return *this;
}

Members& Members::wire(At x1, At y1, At x2, At y2)
{
    // At lets callers mix unit values and drawn Coords.
    l_.wire(pt(x1.c, y1.c), pt(x2.c, y2.c));
    return *this;
}

} // namespace cyrillic

namespace {

using namespace cyrillic;

const KindLayout CyrillicKinds[] = {
    {"ё", yoLayout},       {"ж", zheLayout},      {"з", zeLayout},         {"и", iLayout},
    {"й", shortILayout},   {"к", kaLayout},       {"л", elLayout},         {"м", emLayout},
    {"н", enLayout},       {"о", oLayout},        {"р", erLayout},         {"с", esLayout},
    {"у", uLayout},        {"х", khaLayout},      {"ш", shaLayout},        {"п", peLayout},
    {"т", teLayout},       {"ф", efLayout},       {"ц", tseLayout},        {"ч", cheLayout},
    {"щ", shchaLayout},    {"ъ", hardSignLayout}, {"ы", yeruLayout},
};

} // namespace

// The span views the file-local table of 23 kinds, which lives for the whole program.
std::span<const KindLayout> cyrillicLayouts() { return CyrillicKinds; }

} // namespace layout
