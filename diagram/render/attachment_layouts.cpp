// The attachment kinds: a three-terminal component (rheostat, double-throw
// switch or a three-terminal group) folded together with the two-terminal
// parts that hang on its posts. F1 is the three-terminal member with its
// post marker; it alone gets the record's kind text as its side marker and
// its third lead up, joined by a wire at the middle of its top edge. The
// other fields are two-terminal members, each written with the terminal
// that the "∧" layout draws at the left end of its box.
//
// Wires meet the members where the members draw their leads (see
// attachment_rows.h), so that they still meet when the element is stretched
// off the cell grid: the main element always spans at least 288 pixels, and
// a member of a series is as high as the series.
//
// Every kind is one "∧" row; its "∨" row is either that row mirrored with
// the members drawn in an order of its own, or (for the staircases, and γ
// whose first member is its own terminal) a row of its own. Kinds whose
// outer leads do not belong to their rows draw the two leads before the
// marker is looked at, so that any other marker still gets them.
#include <array>
#include <cmath>

#include "diagram/render/attachment_rows.h"
#include "diagram/render/layout_families.h"

namespace layout {

namespace {

using namespace attachment;

constexpr std::string_view Up = "∧";
constexpr std::string_view Down = "∨";

// ---- rows of the kinds with two to five members ---------------------------

// F1's two outer posts joined by F2: the left lead onto F1's middle post
// over a bus, F1's left end under a bus to the right riser.
Layout alphaUp(const LayoutInput& in)
{
    const double Wu = in.Wu, Hu = in.Hu;
    const double w1 = in.w(1), w2 = in.w(2);
    const Coord mid = boxMiddle(half, w1);
    const Coord r = row(eighth, Hu - quarter);  // both members' row
    Layout l;
    l.member(in.F(1), {half, eighth, w1, Hu - quarter}, 0, in.kindText)
        .member(in.F(2), {w1 + half, eighth, w2, Hu - quarter})
        .wires({pt(0, Hu / 2), pt(quarter, Hu / 2), pt(quarter, sixteenth), pt(mid, u(sixteenth)),
                pt(mid, u(eighth))})
        .wire(pt(Wu - quarter, Hu / 2), pt(Wu, Hu / 2))
        .wire(at(half, r), pt(half, Hu - sixteenth))
        .wires({at(Wu - quarter, r), pt(Wu - quarter, Hu - sixteenth), pt(half, Hu - sixteenth)})
        .dots({pt(Wu - quarter, Hu / 2)});
    return l;
}

// The potential divider: F2 above and right of F1, from F1's middle post to
// F1's far end.
Layout epsilonUp(const LayoutInput& in)
{
    const double Wu = in.Wu, Hu = in.Hu;
    const double w1 = in.w(1), h1 = in.h(1), w2 = in.w(2), h2 = in.h(2);
    const Coord mid = boxMiddle(quarter, w1);
    const Coord r1 = row(h2, h1), r2 = row(0, h2);
    Layout l;
    l.member(in.F(1), {quarter, h2, w1, h1}, 0, in.kindText)
        .member(in.F(2), {w1 + quarter, 0, w2, h2})
        .wire(pt(quarter, Hu / 2), at(quarter, r1))
        .wires({at(w1 + quarter, r2), pt(mid, r2), pt(mid, u(h2))})
        .wires({at(w1 + w2 + quarter, r2), at(w1 + w2 + quarter, r1), at(w1 + quarter, r1)})
        .dots({pt(Wu - quarter, Hu / 2)});
    return l;
}

// F1 and F2 from the left edge, F1's left end the component's own left
// terminal; F2's right end climbs to a bus that drops onto F1's middle post.
Layout gammaRow(const LayoutInput& in)
{
    const double Wu = in.Wu, Hu = in.Hu;
    const double w1 = in.w(1), w2 = in.w(2);
    const Coord mid = boxMiddle(0, w1);
    Layout l;
    l.member(in.F(1), {0, eighth, w1, Hu - quarter}, 0, in.kindText)
        .member(in.F(2), {w1, eighth, w2, Hu - quarter})
        .wires({pt(w1 + w2, Hu / 2), pt(w1 + w2, sixteenth), pt(mid, u(sixteenth)), pt(mid, u(eighth))})
        .wire(pt(Wu - quarter, Hu / 2), pt(Wu, Hu / 2));
    return l;
}

// Whether the box's right edge falls between two pixels (boxes start on
// whole pixels): a neighbour on the right may then start on the pixel after
// the edge's.
bool rightEdgeBetweenPixels(const LayoutInput& in)
{
    const double W = in.Wu * in.uw;
    return clearlyGreater(std::abs(W - std::round(W)), 0.0);
}

// F1's outer end is the component's own terminal. Where F1 draws it a pixel
// above the box's middle row, on which the neighbour's lead arrives, a
// one-pixel jog on the box's edge at x joins the two.
bool gammaJog(const LayoutInput& in, Layout& l, double x)
{
    const double Hu = in.Hu;
    if (!rowAboveMiddle(in, eighth, Hu - quarter))
        return false;
    l.wire(pt(x, Hu / 2), at(x, row(eighth, Hu - quarter)));
    return true;
}

Layout gammaUp(const LayoutInput& in)
{
    Layout l = gammaRow(in);
    gammaJog(in, l, 0);
    l.dots({at(in.w(1) + in.w(2), row(eighth, in.Hu - quarter))});
    return l;
}

// The mirror, with the jog on the right edge; from its foot the lead goes
// on to the pixel beyond the edge when the edge falls between two.
Layout gammaDown(const LayoutInput& in)
{
    const double Wu = in.Wu, Hu = in.Hu;
    Layout l = gammaRow(in).mirrored(Wu, {2, 1});
    if (gammaJog(in, l, Wu) && rightEdgeBetweenPixels(in))
        l.wire(pt(Wu, Hu / 2), pt(plusPx(Wu, 1), u(Hu / 2)));
    l.dots({at(quarter, row(eighth, Hu - quarter))});
    return l;
}

// F1 at the lower left; the right column holds F3 on top and F2 below it.
Layout zetaUp(const LayoutInput& in)
{
    const double Wu = in.Wu, Hu = in.Hu;
    const double w1 = in.w(1), w2 = in.w(2), w3 = in.w(3);
    const double h1 = in.h(1), h2 = in.h(2), h3 = in.h(3);
    const Coord mid = boxMiddle(quarter, w1);
    const Coord r1 = row(h3, mx(h1, h2)), r3 = row(0, h3);
    Layout l;
    l.member(in.F(1), {quarter, h3, w1, mx(h1, h2)}, 0, in.kindText)
        .member(in.F(3), {w1 + quarter, 0, mx(w2, w3), h3})
        .member(in.F(2), {w1 + quarter, h3, mx(w2, w3), mx(h1, h2)})
        .wires({pt(0, Hu / 2), pt(quarter, Hu / 2), at(quarter, r1)})
        .wires({at(w1 + quarter, r3), pt(mid, r3), pt(mid, u(h3))})
        .wire(at(Wu - quarter, r3), at(Wu - quarter, r1))
        .wire(pt(Wu - quarter, Hu / 2), pt(Wu, Hu / 2))
        .dots({pt(Wu - quarter, Hu / 2)});
    return l;
}

// The double-throw switch choosing between F2 (at its left post) and F3 (at
// its right post), its common post fed from the left lead.
Layout betaUp(const LayoutInput& in)
{
    const double Wu = in.Wu, Hu = in.Hu;
    const double w1 = in.w(1), w2 = in.w(2), w3 = in.w(3);
    const Coord mid = boxMiddle(w2 + half, w1);
    const Coord r = row(eighth, Hu - quarter);  // the members' row
    Layout l;
    l.member(in.F(2), {half, eighth, w2, Hu - quarter})
        .member(in.F(1), {w2 + half, eighth, w1, Hu - quarter}, 0, in.kindText)
        .member(in.F(3), {w1 + w2 + half, eighth, w3, Hu - quarter})
        .wires({pt(0, Hu / 2), pt(quarter, Hu / 2), pt(quarter, sixteenth)})
        .wire(at(half, r), pt(half, Hu - sixteenth))
        .wires({pt(quarter, sixteenth), pt(mid, u(sixteenth)), pt(mid, u(eighth))})
        // The right lead comes in to the riser, which runs down from F3's
        // right end.
        .wire(pt(Wu, Hu / 2), pt(Wu - quarter, Hu / 2))
        .wires({at(Wu - quarter, r), pt(Wu - quarter, Hu - sixteenth), pt(half, Hu - sixteenth)})
        .dots({pt(Wu - quarter, Hu / 2)});
    return l;
}

// F2 and F3 in the upper row left and right of F1, joined over it by a wire
// that meets F1's middle post at a dot; F1's ends run to the risers.
Layout whiteStarUp(const LayoutInput& in)
{
    const double Wu = in.Wu;
    const double w1 = in.w(1), w2 = in.w(2), w3 = in.w(3);
    const double h1 = in.h(1), h2 = in.h(2), h3 = in.h(3);
    const double Hu = in.Hu, A = mx(h2, h3);
    const Coord mid = boxMiddle(w2 + quarter, w1);
    const Coord rT = row(0, A), r1 = row(A, h1);
    Layout l;
    l.member(in.F(2), {quarter, 0, w2, A})
        .member(in.F(1), {w2 + quarter, A, w1, h1}, 0, in.kindText)
        .member(in.F(3), {w1 + w2 + quarter, 0, w3, A})
        .wire(at(quarter, rT), at(quarter, r1))
        .wire(at(Wu - quarter, rT), at(Wu - quarter, r1))
        .wire(at(w2 + quarter, rT), at(w1 + w2 + quarter, rT))
        .wire(at(quarter, r1), at(w2 + quarter, r1))
        .wire(at(Wu - quarter, r1), at(Wu - w3 - quarter, r1))
        .wire(pt(mid, rT), pt(mid, u(A)))
        .dots({pt(quarter, Hu / 2), pt(Wu - quarter, Hu / 2), pt(mid, rT)});
    return l;
}

// As the white star, with F2 under F3 in the left column.
Layout whiteTriangleUp(const LayoutInput& in)
{
    const double Wu = in.Wu, Hu = in.Hu;
    const double w1 = in.w(1), w2 = in.w(2), w3 = in.w(3), w4 = in.w(4);
    const double h1 = in.h(1), h2 = in.h(2), h3 = in.h(3), h4 = in.h(4);
    const double A = mx(h3, h4), B = mx(h1, h2), C = mx(w2, w3);
    const Coord mid = boxMiddle(C + quarter, w1);
    const Coord rT = row(0, A), rB = row(A, B);
    Layout l;
    l.member(in.F(3), {quarter, 0, C, A})
        .member(in.F(2), {quarter, A, C, B})
        .member(in.F(1), {C + quarter, A, w1, B}, 0, in.kindText)
        .member(in.F(4), {C + w1 + quarter, 0, w4, A})
        .wire(at(quarter, rT), at(quarter, rB))
        .wire(at(Wu - quarter, rT), at(Wu - quarter, rB))
        .wire(at(C + quarter, rT), at(C + w1 + quarter, rT))
        .wire(at(Wu - quarter, rB), at(Wu - w4 - quarter, rB))
        .wire(pt(mid, rT), pt(mid, u(A)))
        .dots({pt(quarter, Hu / 2), pt(Wu - quarter, Hu / 2), pt(mid, rT)});
    return l;
}

// As the white triangle, with F3 under F5 in the right column as well.
Layout whiteDiamondUp(const LayoutInput& in)
{
    const double Wu = in.Wu, Hu = in.Hu;
    const double w1 = in.w(1), w2 = in.w(2), w3 = in.w(3), w4 = in.w(4), w5 = in.w(5);
    const double h1 = in.h(1), h2 = in.h(2), h3 = in.h(3), h4 = in.h(4), h5 = in.h(5);
    const double A = mx(h4, h5), B = mx(h1, h2, h3), C = mx(w2, w4), D = mx(w3, w5);
    const Coord mid = boxMiddle(C + quarter, w1);
    const Coord rT = row(0, A), rB = row(A, B);
    Layout l;
    l.member(in.F(4), {quarter, 0, C, A})
        .member(in.F(2), {quarter, A, C, B})
        .member(in.F(1), {C + quarter, A, w1, B}, 0, in.kindText)
        .member(in.F(5), {C + w1 + quarter, 0, D, A})
        .member(in.F(3), {C + w1 + quarter, A, D, B})
        .wire(at(quarter, rT), at(quarter, rB))
        .wire(at(Wu - quarter, rT), at(Wu - quarter, rB))
        .wire(at(C + quarter, rT), at(C + w1 + quarter, rT))
        .wire(pt(mid, rT), pt(mid, u(A)))
        .dots({pt(quarter, Hu / 2), pt(Wu - quarter, Hu / 2), pt(mid, rT)});
    return l;
}

// ---- the scheme shared by every kind ---------------------------------------

// Where the two outer leads come from.
enum class Leads {
    InRows,          // the rows draw them; another marker draws nothing
    Common,          // drawn first, the right one from its riser out to the edge
    CommonFromEdge,  // drawn first, the right one from the edge in to its riser
};

using Row = Layout (*)(const LayoutInput&);

struct AttachmentKind {
    std::string_view kind;
    int fields;
    Leads leads;
    Row up;
    // The "∨" row: the "∧" row mirrored with its members drawn in this order
    // (1-based positions in the "∧" row's members) ...
    std::array<int, 6> mirrorOrder;
    // ... or, when set, a row of its own.
    Row down;
};

// clang-format off
const AttachmentKind Kinds[] = {
    {"α", 2, Leads::InRows,         alphaUp,         {2, 1},             nullptr},
    {"ε", 2, Leads::Common,         epsilonUp,       {2, 1},             nullptr},
    {"γ", 2, Leads::InRows,         gammaUp,         {},                 gammaDown},
    {"ζ", 3, Leads::InRows,         zetaUp,          {2, 3, 1},          nullptr},
    {"β", 3, Leads::InRows,         betaUp,          {3, 2, 1},          nullptr},
    {"☆", 3, Leads::Common,         whiteStarUp,     {3, 2, 1},          nullptr},
    {"△", 4, Leads::Common,         whiteTriangleUp, {4, 3, 1, 2},       nullptr},
    {"◇", 5, Leads::Common,         whiteDiamondUp,  {4, 5, 3, 1, 2},    nullptr},
    {"★", 4, Leads::CommonFromEdge, blackStarUp,     {},                 blackStarDown},
    {"▲", 5, Leads::CommonFromEdge, blackTriangleUp, {},                 blackTriangleDown},
    {"◆", 6, Leads::CommonFromEdge, blackDiamondUp,  {},                 blackDiamondDown},
    {"≮", 3, Leads::CommonFromEdge, notLessUp,       {3, 1, 2},          nullptr},
    {"∪", 4, Leads::CommonFromEdge, cupUp,           {4, 3, 1, 2},       nullptr},
    {"∝", 4, Leads::CommonFromEdge, proportionalUp,  {3, 4, 2, 1},       nullptr},
    {"≌", 5, Leads::CommonFromEdge, allEqualUp,      {4, 5, 3, 1, 2},    nullptr},
    {"≯", 4, Leads::CommonFromEdge, notGreaterUp,    {4, 2, 3, 1},       nullptr},
    {"∩", 5, Leads::CommonFromEdge, capUp,           {5, 3, 4, 1, 2},    nullptr},
    {"∞", 5, Leads::CommonFromEdge, infinityUp,      {4, 5, 2, 3, 1},    nullptr},
    {"∽", 6, Leads::CommonFromEdge, reversedTildeUp, {5, 6, 3, 4, 1, 2}, nullptr},
};
// clang-format on

const AttachmentKind* attachmentKind(std::string_view kind)
{
    for (const AttachmentKind& k : Kinds)
        if (k.kind == kind)
            return &k;
    return nullptr;
}

// The rows as the marker chooses them, after the common leads.
Layout rowsOf(const AttachmentKind& kind, const LayoutInput& in)
{
    const double Wu = in.Wu, Hu = in.Hu;
    Layout l;
    if (kind.leads == Leads::Common)
        l.wire(pt(0, Hu / 2), pt(quarter, Hu / 2)).wire(pt(Wu - quarter, Hu / 2), pt(Wu, Hu / 2));
    else if (kind.leads == Leads::CommonFromEdge)
        l.wire(pt(0, Hu / 2), pt(quarter, Hu / 2)).wire(pt(Wu, Hu / 2), pt(Wu - quarter, Hu / 2));
    // A formula with fewer fields than the kind reads has nothing to place.
    if (in.n() < kind.fields)
        return l;
    if (in.marker == Up)
        return l.append(kind.up(in));
    if (in.marker == Down) {
        if (kind.down != nullptr)
            return l.append(kind.down(in));
        const std::vector<int> order(kind.mirrorOrder.begin(), kind.mirrorOrder.begin() + kind.fields);
        return l.append(kind.up(in).mirrored(Wu, order));
    }
    return l;
}

// The component's right terminal. Its lead ends on the box's right edge;
// when that edge falls between two pixels (a member of a stretched series),
// the neighbour on the right may start on the next whole pixel, so the lead
// (the level wire that ends there) reaches one pixel beyond the edge, as a
// real component's does.
Layout reachingTheRightNeighbour(const Layout& rows, const LayoutInput& in)
{
    if (!rightEdgeBetweenPixels(in))
        return rows;
    const auto onRightTerminal = [&](const Point& p) {
        return !p.x.edge && p.x.px == 0.0 && !p.y.edge && p.y.px == 0.0 && p.x.units == in.Wu &&
               p.y.units == in.Hu / 2;
    };
    Layout out;
    for (Step s : rows.steps()) {
        if (s.type == Step::Type::Wire && onRightTerminal(s.a) != onRightTerminal(s.b) &&
            s.a.y.units == s.b.y.units && !s.a.y.edge && !s.b.y.edge) {
            for (Point* p : {&s.a, &s.b})
                if (onRightTerminal(*p))
                    p->x = plusPx(in.Wu, 1);
        }
        out.step(std::move(s));
    }
    return out;
}

Layout attachmentLayout(const LayoutInput& in)
{
    const AttachmentKind* kind = attachmentKind(in.kindChar);
    if (kind == nullptr)
        return {};
    return reachingTheRightNeighbour(rowsOf(*kind, in), in);
}

// clang-format off
const KindLayout AttachmentLayouts[] = {
    {"α", attachmentLayout}, {"ε", attachmentLayout}, {"γ", attachmentLayout}, {"ζ", attachmentLayout},
    {"β", attachmentLayout}, {"☆", attachmentLayout}, {"△", attachmentLayout}, {"◇", attachmentLayout},
    {"★", attachmentLayout}, {"▲", attachmentLayout}, {"◆", attachmentLayout}, {"≮", attachmentLayout},
    {"∪", attachmentLayout}, {"∝", attachmentLayout}, {"≌", attachmentLayout}, {"≯", attachmentLayout},
    {"∩", attachmentLayout}, {"∞", attachmentLayout}, {"∽", attachmentLayout},
};
// clang-format on

} // namespace

std::span<const KindLayout> attachmentLayouts() { return AttachmentLayouts; }

} // namespace layout
