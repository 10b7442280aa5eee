// The box pair kinds "┤" "├" "┥" "┝" "┞" "┧" "┨" "┡" and "┦" "┟" "┠" "┩"
// "┪": three rows, i's (the top group), F2's and j's, between the left
// rail at x = 1/2 and the right bus. The component's "∧" terminal is i's
// third post, reached by the left bus and a wire along the top margin; its
// "∨" terminal is j's right end on the right bus.
//
// In the first eight j's third lead rises from the bottom row on the
// vertical over j's centre to the top row's right end, F2's right end
// joining it by a stub. In the other five a middle-right branch stands
// right of F2 and feeds j's third lead; j sits right of that branch's
// column.
//
// One generator draws all thirteen from each kind's data: the top group
// (i alone, or i with its neighbours left to right), the middle-right and
// bottom-left branches, and the member orders of both variants. "∨" is the
// mirror, except that a group of two or three members is not pushed
// against the right rail: it is laid again from the column's left edge, so
// that it touches the mirrored vertical, with i's third-lead wire to i's
// new centre and a filler wire from the group's right end to the rail when
// the group is narrower than its column.
#include <algorithm>
#include <cstddef>
#include <limits>
#include <string_view>
#include <vector>

#include "diagram/render/box_frame.h"

namespace layout::box {

namespace {

struct RiserKind {
    std::string_view kind;
    int fields;
    std::vector<int> group;  // the top row, left to right; {1} is i alone
    int middleRight;         // the branch feeding j's third lead, or 0
    int bottomLeft;          // the branch left of j, or 0
    std::vector<int> upOrder;    // the members' drawing order in "∧", by field
    std::vector<int> downOrder;  // and in "∨"
};

const std::vector<RiserKind>& riserKinds()
{
    static const std::vector<RiserKind> kinds = {
        {"┤", 3, {1}, 0, 0, {1, 2, 3}, {3, 1, 2}},
        {"├", 4, {3, 1}, 0, 0, {3, 1, 2, 4}, {4, 1, 3, 2}},
        {"┥", 4, {1, 3}, 0, 0, {1, 3, 2, 4}, {4, 3, 1, 2}},
        {"┝", 4, {1}, 0, 3, {1, 2, 3, 4}, {4, 3, 1, 2}},
        {"┞", 5, {3, 1, 4}, 0, 0, {3, 1, 4, 2, 5}, {5, 4, 1, 3, 2}},
        {"┧", 5, {3, 1}, 0, 4, {3, 1, 2, 4, 5}, {5, 4, 1, 3, 2}},
        {"┨", 5, {1, 3}, 0, 4, {1, 3, 2, 4, 5}, {5, 4, 3, 1, 2}},
        {"┡", 6, {3, 1, 4}, 0, 5, {3, 1, 4, 2, 5, 6}, {6, 5, 4, 1, 3, 2}},
        {"┦", 4, {1}, 3, 0, {1, 2, 3, 4}, {4, 3, 1, 2}},
        {"┟", 5, {3, 1}, 4, 0, {3, 1, 2, 4, 5}, {5, 4, 1, 3, 2}},
        {"┠", 5, {1, 3}, 4, 0, {1, 3, 2, 4, 5}, {5, 4, 3, 1, 2}},
        {"┩", 5, {1}, 4, 3, {1, 2, 3, 4, 5}, {5, 3, 4, 1, 2}},
        {"┪", 6, {3, 1, 4}, 5, 0, {3, 1, 4, 2, 5, 6}, {6, 5, 4, 1, 3, 2}},
    };
    return kinds;
}

constexpr std::size_t None = std::numeric_limits<std::size_t>::max();

struct RiserGrid {
    const LayoutInput& in;
    const RiserKind& kind;
    int j;
    double C, T, M, Bt;
    double G;  // the top group's width

    RiserGrid(const LayoutInput& input, const RiserKind& k) : in(input), kind(k), j(k.fields)
    {
        std::vector<int> byField = k.group;
        std::sort(byField.begin(), byField.end());
        double groupWidth = 0.0;
        std::vector<double> heights;
        for (int f : byField) {
            groupWidth += in.w(f);
            heights.push_back(in.h(f));
        }
        std::vector<double> widths{groupWidth, in.w(2)};
        if (k.bottomLeft)
            widths.push_back(in.w(k.bottomLeft));
        C = mx(widths);
        T = mx(heights);
        M = k.middleRight ? mx(in.h(2), in.h(k.middleRight)) : in.h(2);
        Bt = k.bottomLeft ? mx(in.h(k.bottomLeft), in.h(j)) : in.h(j);
        G = iAlone() ? C : groupWidth;
    }

    bool iAlone() const { return kind.group.size() == 1; }
    double wr() const { return kind.middleRight ? in.w(kind.middleRight) : 0.0; }
    double wj() const { return in.w(j); }
    double xR() const { return H + C; }           // the middle-right column
    double xJ() const { return H + C + wr(); }    // j's column
    Coord xV() const { return boxMiddle(xJ(), wj()); }  // over j's centre: its third lead
    double middleY() const { return E + T; }
    double bottomY() const { return E + T + M; }
    Coord yT() const { return midOf(E, T); }
    Coord yM() const { return midOf(middleY(), M); }
    Coord yB() const { return midOf(bottomY(), Bt); }
    // A member's own width in the top row: i alone takes the column.
    double groupWidth(int f) const { return iAlone() ? C : in.w(f); }
    bool narrowGroup() const { return clearlyLess(G, C); }
};

// The "∧" layout with the indices of the steps that "∨" draws anew.
struct Rows {
    Layout l;
    std::size_t iWire = None;
    std::size_t topWire = None;
    std::size_t filler = None;
};

void member(Layout& l, const RiserGrid& g, int f, Box box)
{
    const LayoutInput& in = g.in;
    if (f == 1)
        l.member(in.F(1), box, 0, in.K(1));
    else if (f == g.j)
        l.member(in.F(f), box, 0, in.K(2));
    else
        l.member(in.F(f), box);
}

// The members of a layout drawn in `order` (by field), each keeping its
// box and arguments; `drawn` is the fields in the layout's member order.
Layout inOrder(const Layout& l, const std::vector<int>& drawn, const std::vector<int>& order)
{
    std::vector<const Step*> byField(drawn.size() + 2, nullptr);
    std::size_t k = 0;
    for (const Step& s : l.steps())
        if (s.type == Step::Type::Member)
            byField[static_cast<std::size_t>(drawn[k++])] = &s;
    Layout out;
    k = 0;
    for (const Step& s : l.steps())
        out.step(s.type == Step::Type::Member ? *byField[static_cast<std::size_t>(order[k++])] : s);
    return out;
}

Rows upRows(const RiserGrid& g)
{
    const LayoutInput& in = g.in;
    const double Wu = in.Wu, Hu = in.Hu;
    const bool feedsFromBranch = g.kind.middleRight != 0;
    Rows r;
    Layout& l = r.l;
    std::vector<int> drawn;
    const auto add = [&](int f, Box box) {
        member(l, g, f, box);
        drawn.push_back(f);
    };
    l = leads(in);
    l.wire(pt(Q, E), pt(Q, Hu / 2)).wire(at(Wu - Q, g.yB()), pt(Wu - Q, Hu / 2));
    double x = H, xi = H;
    for (int f : g.kind.group) {
        if (f == 1)
            xi = x;
        add(f, {x, E, g.groupWidth(f), g.T});
        x += g.groupWidth(f);
    }
    r.iWire = l.steps().size();
    l.wire(pt(Q, E), at(boxMiddle(xi, g.groupWidth(1)), E));
    if (!feedsFromBranch) {
        r.topWire = l.steps().size();
        l.wire(at(H + g.G, g.yT()), pt(g.xV(), g.yT()));
    } else if (g.narrowGroup()) {
        r.filler = l.steps().size();
        l.wire(at(H + g.G, g.yT()), at(g.xR(), g.yT()));
    }
    l.wire(at(H, g.yT()), at(H, g.yB()));
    if (!feedsFromBranch)
        l.wire(pt(g.xV(), g.yT()), pt(g.xV(), u(g.bottomY())));
    else
        l.wire(at(g.xR(), g.yT()), at(g.xR(), g.yM()));
    add(2, {H, g.middleY(), g.C, g.M});
    if (!feedsFromBranch) {
        l.wire(at(g.xR(), g.yM()), pt(g.xV(), g.yM()));
    } else {
        add(g.kind.middleRight, {g.xR(), g.middleY(), g.wr(), g.M});
        l.wires({at(g.xJ(), g.yM()), pt(g.xV(), g.yM()), pt(g.xV(), u(g.bottomY()))});
    }
    if (g.kind.bottomLeft) {
        add(g.kind.bottomLeft, {H, g.bottomY(), g.C, g.Bt});
        if (feedsFromBranch)
            l.wire(at(g.xR(), g.yB()), at(g.xJ(), g.yB()));
    } else {
        l.wire(at(H, g.yB()), at(g.xJ(), g.yB()));
    }
    add(g.j, {g.xJ(), g.bottomY(), g.wj(), g.Bt});
    if (!feedsFromBranch)
        l.dots({at(H, g.yM()), pt(g.xV(), g.yM())});
    else
        l.dots({at(H, g.yM()), at(g.xR(), g.yM())});
    r.l = inOrder(l, drawn, g.kind.upOrder);
    return r;
}

// The mirror of the "∧" rows with the members in the "∨" order; a group of
// two or three members laid again from x0 = Wu - 1/2 - C in reverse order,
// i's third-lead wire to i's new centre, the top wire from the mirrored
// vertical to x0 and the filler from the group's right end to the rail.
Layout downRows(const RiserGrid& g, const Rows& up)
{
    const LayoutInput& in = g.in;
    const double Wu = in.Wu;
    std::vector<int> positions;
    for (int f : g.kind.downOrder)
        positions.push_back(static_cast<int>(
            std::find(g.kind.upOrder.begin(), g.kind.upOrder.end(), f) - g.kind.upOrder.begin() + 1));
    const Layout mirror = up.l.mirrored(Wu, positions);
    if (g.iAlone())
        return mirror;

    const double x0 = Wu - H - g.C;
    const auto relaidX = [&](int field) {
        double x = x0;
        for (auto f = g.kind.group.rbegin(); *f != field; ++f)
            x += in.w(*f);
        return x;
    };
    const auto filler = [&](Layout& l) { l.wire(at(x0 + g.G, g.yT()), at(Wu - H, g.yT())); };
    Layout l;
    std::size_t slot = 0;
    for (std::size_t k = 0; k < mirror.steps().size(); ++k) {
        Step s = mirror.steps()[k];
        if (s.type == Step::Type::Member) {
            const int f = g.kind.downOrder[slot++];
            if (std::find(g.kind.group.begin(), g.kind.group.end(), f) != g.kind.group.end())
                s.box.x = relaidX(f);
            l.step(s);
        } else if (k == up.iWire) {
            l.wire(pt(Wu - Q, E), at(boxMiddle(relaidX(1), in.w(1)), E));
        } else if (k == up.topWire) {
            l.wire(pt(boxMiddle(Wu - g.xJ() - g.wj(), g.wj()), g.yT()), at(x0, g.yT()));
            if (g.narrowGroup())
                filler(l);
        } else if (k == up.filler) {
            filler(l);
        } else {
            l.step(s);
        }
    }
    return l;
}

} // namespace

Layout riserLayout(const LayoutInput& in)
{
    const auto& kinds = riserKinds();
    const auto kind =
        std::find_if(kinds.begin(), kinds.end(), [&](const RiserKind& k) { return k.kind == in.kindChar; });
    if (kind == kinds.end() || !hasVariant(in))
        return {};
    if (in.n() < kind->fields)
        return leads(in);
    const RiserGrid g(in, *kind);
    const Rows up = upRows(g);
    return in.marker == Up ? up.l : downRows(g, up);
}

} // namespace layout::box
