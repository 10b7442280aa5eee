// The box pair kinds "┐" "┙" "┑" "┛" "┓": members i and j in one column
// with the branch F2 between them, two rails joining the left ends and the
// right ends of the column's three rows. The component's "∧" terminal is
// i's third post, its "∨" terminal j's: i's third lead (up) is wired to the
// bus of the "∧" side, j's (down) to the bus of the "∨" side.
//
// The kinds differ only in the branches that stand in side cells left and
// right of i and j, so one generator draws them all from each kind's table
// of cells. "∨" keeps the whole picture, members, rails, stubs, dots and
// leads alike, and exchanges the two buses with their third-lead wires:
// the "∨" lead must reach j's third post, which is the other side's.
#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "diagram/render/box_frame.h"

namespace layout::box {

namespace {

// Field numbers in the left, middle and right cell of a row; 0 is an empty
// cell. The middle row always holds F2 alone.
using Cells = std::array<int, 3>;

struct RailKind {
    std::string_view kind;
    int fields;
    Cells top;     // i in the middle
    Cells bottom;  // j in the middle
};

constexpr RailKind RailKinds[] = {
    {"┐", 3, {0, 1, 0}, {0, 3, 0}},
    {"┙", 4, {3, 1, 0}, {0, 4, 0}},
    {"┑", 5, {3, 1, 4}, {0, 5, 0}},
    {"┛", 6, {3, 1, 4}, {5, 6, 0}},
    {"┓", 7, {3, 1, 4}, {5, 7, 6}},
};

constexpr int Left = 0, Middle = 1, Right = 2;

// The largest of the sizes of the given fields, taken in field order; 0
// without fields (an absent column).
template <typename Size>
double largest(std::vector<int> fields, Size size)
{
    std::sort(fields.begin(), fields.end());
    std::vector<double> sizes;
    for (int k : fields)
        if (k > 0)
            sizes.push_back(size(k));
    return sizes.empty() ? 0.0 : mx(sizes);
}

struct RailGrid {
    const LayoutInput& in;
    const RailKind& kind;
    double C, cL, cR, T, Bt;

    RailGrid(const LayoutInput& input, const RailKind& k)
        : in(input), kind(k),
          C(largest({1, 2, k.fields}, [&](int f) { return in.w(f); })),
          cL(largest({k.top[Left], k.bottom[Left]}, [&](int f) { return in.w(f); })),
          cR(largest({k.top[Right], k.bottom[Right]}, [&](int f) { return in.w(f); })),
          T(largest({k.top[0], k.top[1], k.top[2]}, [&](int f) { return in.h(f); })),
          Bt(largest({k.bottom[0], k.bottom[1], k.bottom[2]}, [&](int f) { return in.h(f); }))
    {
    }

    bool hasLeft() const { return kind.top[Left] > 0 || kind.bottom[Left] > 0; }
    bool hasRight() const { return kind.top[Right] > 0 || kind.bottom[Right] > 0; }
    double h2() const { return in.h(2); }
    double topY() const { return E; }
    double middleY() const { return E + T; }
    double bottomY() const { return E + T + h2(); }
    Coord yT() const { return midOf(topY(), T); }
    Coord yM() const { return midOf(middleY(), h2()); }
    Coord yB() const { return midOf(bottomY(), Bt); }
    double columnX(int c) const { return c == Left ? H : c == Middle ? H + cL : H + cL + C; }
    double columnW(int c) const { return c == Left ? cL : c == Middle ? C : cR; }
    Coord centre() const { return boxMiddle(H + cL, C); }  // i's and j's third leads
    Coord foot() const { return bottomOf(bottomY(), Bt); }  // the end of j's, Hu - 1/8
};

// The members of one row, left to right, each in its cell.
void row(Layout& l, const RailGrid& g, const Cells& cells, double y, double h)
{
    const LayoutInput& in = g.in;
    for (int c : {Left, Middle, Right}) {
        const int f = cells[static_cast<std::size_t>(c)];
        if (f == 0)
            continue;
        const Box box{g.columnX(c), y, g.columnW(c), h};
        if (f == 1)
            l.member(in.F(1), box, 0, in.K(1));
        else if (f == g.kind.fields)
            l.member(in.F(f), box, 1, in.K(2));
        else
            l.member(in.F(f), box);
    }
}

// A side column's stub at a row's middle, from the rail to the column's
// inner edge, where that row has no member in the column.
void stubs(Layout& l, const RailGrid& g, const Coord& y, bool left, bool right)
{
    const double Wu = g.in.Wu;
    if (left)
        l.wire(at(H, y), at(H + g.cL, y));
    if (right)
        l.wire(at(Wu - H, y), at(Wu - H - g.cR, y));
}

Layout rails(const LayoutInput& in, const RailKind& kind)
{
    const double Wu = in.Wu, Hu = in.Hu;
    const RailGrid g(in, kind);
    const bool up = in.marker == Up;
    // The "∧" side's bus takes i's wire along the top margin, the "∨"
    // side's j's wire along the bottom margin.
    const double iSide = up ? Q : Wu - Q, jSide = up ? Wu - Q : Q;
    Layout l = leads(in);
    if (up)
        l.wire(pt(Q, E), pt(Q, Hu / 2)).wire(at(Wu - Q, g.foot()), pt(Wu - Q, Hu / 2));
    else
        l.wire(at(Q, g.foot()), pt(Q, Hu / 2)).wire(pt(Wu - Q, E), pt(Wu - Q, Hu / 2));
    l.wire(pt(iSide, E), at(g.centre(), E)).wire(at(jSide, g.foot()), pt(g.centre(), g.foot()));
    row(l, g, kind.top, g.topY(), g.T);
    l.wire(at(H, g.yT()), at(H, g.yB())).wire(at(Wu - H, g.yT()), at(Wu - H, g.yB()));
    l.member(in.F(2), {H + g.cL, g.middleY(), g.C, g.h2()});
    stubs(l, g, g.yM(), g.hasLeft(), g.hasRight());
    row(l, g, kind.bottom, g.bottomY(), g.Bt);
    stubs(l, g, g.yB(), g.hasLeft() && kind.bottom[Left] == 0, g.hasRight() && kind.bottom[Right] == 0);
    l.dots({at(H, g.yM()), at(Wu - H, g.yM())});
    return l;
}

} // namespace

Layout railLayout(const LayoutInput& in)
{
    const auto kind = std::find_if(std::begin(RailKinds), std::end(RailKinds),
                                   [&](const RailKind& k) { return k.kind == in.kindChar; });
    if (kind == std::end(RailKinds) || !hasVariant(in))
        return {};
    if (in.n() < kind->fields)
        return leads(in);
    return rails(in, *kind);
}

} // namespace layout::box
