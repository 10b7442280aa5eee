// The attachment kinds: a three-terminal component (rheostat, double-throw
// switch or a three-terminal group) folded together with the two-terminal
// parts that hang on its posts. F1 is the three-terminal member with its
// post marker; it alone gets the record's kind text as its side marker and
// its third lead up, joined by a wire at the middle of its top edge. The
// other fields are two-terminal members, each written with the terminal
// that the "∧" layout draws at the left end of its box.
//
// Every kind is one "∧" row; its "∨" row is either that row mirrored with
// the members drawn in an order of its own, or (for the staircases) a row of
// its own. Kinds whose outer leads do not belong to their rows draw the two
// leads before the marker is looked at, so that any other marker still gets
// them.
#include <array>

#include "analysis/network_text.h"
#include "diagram/render/layout_families.h"
#include "diagram/render/symbol_drawer.h"

namespace layout {

namespace {

constexpr std::string_view Up = "∧";
constexpr std::string_view Down = "∨";

constexpr double half = 1.0 / 2;
constexpr double quarter = 1.0 / 4;
constexpr double eighth = 1.0 / 8;
constexpr double sixteenth = 1.0 / 16;

// ---- rows of the kinds with two to five members ---------------------------

// The potential divider: F2 above and right of F1, from F1's slider to F1's
// far end.
Layout epsilonUp(const LayoutInput& in)
{
    const double Wu = in.Wu, Hu = in.Hu;
    const double w1 = in.w(1), h1 = in.h(1), w2 = in.w(2), h2 = in.h(2);
    Layout l;
    l.member(in.F(1), {quarter, h2, w1, h1}, 0, in.kindText)
        .member(in.F(2), {w1 + quarter, 0, w2, h2})
        .wire(pt(quarter, Hu / 2), pt(quarter, h2 + h1 / 2))
        .wires({pt(w1 + quarter, h2 / 2), pt(w1 / 2 + quarter, h2 / 2), pt(w1 / 2 + quarter, h2)})
        .wires({pt(w1 + w2 + quarter, h2 / 2), pt(w1 + w2 + quarter, h2 + h1 / 2), pt(w1 + quarter, h2 + h1 / 2)})
        .dots({pt(Wu - quarter, Hu / 2)});
    return l;
}

// The double-throw switch choosing between F2 (at its left post) and F3 (at
// its right post), its common post fed from the left lead.
Layout betaUp(const LayoutInput& in)
{
    const double Wu = in.Wu, Hu = in.Hu;
    const double w1 = in.w(1), w2 = in.w(2), w3 = in.w(3);
    Layout l;
    l.member(in.F(2), {half, eighth, w2, Hu - quarter})
        .member(in.F(1), {w2 + half, eighth, w1, Hu - quarter}, 0, in.kindText)
        .member(in.F(3), {w1 + w2 + half, eighth, w3, Hu - quarter})
        .wires({pt(0, Hu / 2), pt(quarter, Hu / 2), pt(quarter, sixteenth)})
        .wire(pt(half, Hu / 2), pt(half, Hu - sixteenth))
        .wires({pt(quarter, sixteenth), pt(w2 + w1 / 2 + half, sixteenth), pt(w2 + w1 / 2 + half, eighth)})
        .wires({pt(Wu, Hu / 2), pt(Wu - quarter, Hu / 2), pt(Wu - quarter, Hu - sixteenth),
                pt(half, Hu - sixteenth)})
        .dots({pt(Wu - quarter, Hu / 2)});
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
    {"ε", 2, Leads::Common, epsilonUp, {2, 1}, nullptr},
    {"β", 3, Leads::InRows, betaUp, {3, 2, 1}, nullptr},
};
// clang-format on

const AttachmentKind* attachmentKind(std::string_view kind)
{
    for (const AttachmentKind& k : Kinds)
        if (k.kind == kind)
            return &k;
    return nullptr;
}

Layout attachmentLayout(const LayoutInput& in)
{
    const AttachmentKind* kind = attachmentKind(in.kindChar);
    if (kind == nullptr)
        return {};
    const double Wu = in.Wu, Hu = in.Hu;
    Layout l;
    if (kind->leads == Leads::Common)
        l.wire(pt(0, Hu / 2), pt(quarter, Hu / 2)).wire(pt(Wu - quarter, Hu / 2), pt(Wu, Hu / 2));
    else if (kind->leads == Leads::CommonFromEdge)
        l.wire(pt(0, Hu / 2), pt(quarter, Hu / 2)).wire(pt(Wu, Hu / 2), pt(Wu - quarter, Hu / 2));
    // A formula with fewer fields than the kind reads has nothing to place.
    if (in.n() < kind->fields)
        return l;
    if (in.marker == Up)
        return l.append(kind->up(in));
    if (in.marker == Down) {
        if (kind->down != nullptr)
            return l.append(kind->down(in));
        const std::vector<int> order(kind->mirrorOrder.begin(), kind->mirrorOrder.begin() + kind->fields);
        return l.append(kind->up(in).mirrored(Wu, order));
    }
    return l;
}

// clang-format off
const KindLayout AttachmentLayouts[] = {
    {"ε", attachmentLayout},
    {"β", attachmentLayout},
};
// clang-format on

} // namespace

std::span<const KindLayout> attachmentLayouts() { return AttachmentLayouts; }

} // namespace layout
