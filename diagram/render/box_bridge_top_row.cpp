// The box pair kinds "┢" "┫" "┣": member i stands in a top row beside one
// or two branches; the left lead climbs a column at x = 1/4 and runs along
// the top edge (y = 1/8) to member i's third terminal. The top row, A and C
// hang from a left bus; the top row's right end, A and B meet on a right bus
// M further on; B feeds member j's third terminal from above; C runs into
// member j's left end; member j's right end meets the right lead.
//
// Roles: A the middle-left branch, B the middle-right one, C the
// bottom-left one, J member j (the last field). Rows: the top row from
// y = 1/8, r1 high; the middle row (A, B) r2 high; the bottom row (C, J)
// r3 high, ending at Hu.
#include <vector>

#include "analysis/network_text.h"
#include "diagram/render/box_bridge_frame.h"
#include "diagram/render/symbol_drawer.h"

namespace layout::boxbridge {

namespace {

struct TopRowKind {
    std::string_view kind;
    int fields;
    std::vector<int> topRow;  // left to right as the "∧" layout draws it
    int a, b, c;              // the fields in the roles A, B, C
};

const TopRowKind TopRowKinds[] = {
    {"┢", 6, {3, 1}, 2, 5, 4},
    {"┫", 6, {1, 3}, 2, 5, 4},
    {"┣", 7, {3, 1, 4}, 2, 6, 5},
};

struct TopRow {
    TopRow(const LayoutInput& in, const TopRowKind& k)
        : in(in), k(k), J(k.fields), wJ(in.w(J)), wB(in.w(k.b)), Wu(in.Wu), Hu(in.Hu)
    {
        std::vector<double> heights;
        for (int f : k.topRow)
            S += in.w(f);
        // The top row's tallest field, member i first: max(h1, h3[, h4]).
        heights.push_back(in.h(1));
        for (int f : k.topRow)
            if (f != 1)
                heights.push_back(in.h(f));
        r1 = largest(heights);
        M = largest({S, in.w(k.a), in.w(k.c)});
        r2 = largest({in.h(k.a), in.h(k.b)});
        r3 = largest({in.h(k.c), in.h(J)});
        yT = row(E, r1);
        yM = row(E + r1, r2);
        yB = row(E + r1 + r2, r3);
    }

    // The top row is narrower than M by more than the tolerance, in pixels.
    bool extended() const { return clearlyLess(S * in.uw, M * in.uw); }

    const LayoutInput& in;
    const TopRowKind& k;
    int J;
    double wJ, wB, Wu, Hu;
    double S = 0.0, M = 0.0, r1 = 0.0, r2 = 0.0, r3 = 0.0;
    Coord yT, yM, yB;
};

Layout topRowUp(const TopRow& g)
{
    const LayoutInput& in = g.in;
    const double M = g.M, r1 = g.r1, r2 = g.r2, r3 = g.r3, wB = g.wB, wJ = g.wJ, Wu = g.Wu;
    const double xJ = 0.5 + M + wB;
    // p: where member i stands in the top row.
    double p = 0.5;
    for (int f : g.k.topRow) {
        if (f == 1)
            break;
        p += in.w(f);
    }
    Layout l;
    l.wire(at(Q, E), at(Q, g.Hu / 2));                                    // 1
    l.wire(at(Wu - Q, g.yB), at(Wu - Q, g.Hu / 2));                       // 2
    l.wire(at(Q, E), at(rail(p, in.w(1)), E));                            // 3
    double x = 0.5;                                                       // 4
    for (int f : g.k.topRow) {
        l.member(in.F(f), {x, E, in.w(f), r1}, 0, f == 1 ? in.K(1) : "");
        x += in.w(f);
    }
    if (g.extended())                                                     // 5
        l.wire(at(0.5 + g.S, g.yT), at(0.5 + M, g.yT));
    l.wire(at(0.5, g.yT), at(0.5, g.yB));                                 // 6
    l.wire(at(0.5 + M, g.yT), at(0.5 + M, g.yM));                         // 7
    l.member(in.F(g.k.a), {0.5, E + r1, M, r2});                          // 8
    l.member(in.F(g.k.b), {0.5 + M, E + r1, wB, r2});
    l.wire(at(xJ, g.yM), at(rail(xJ, wJ), g.yM));                         // 9
    l.wire(at(rail(xJ, wJ), g.yM), at(rail(xJ, wJ), E + r1 + r2));
    l.member(in.F(g.k.c), {0.5, E + r1 + r2, M, r3});                     // 10
    l.member(in.F(g.J), {xJ, E + r1 + r2, wJ, r3}, 0, in.K(2));
    l.wire(at(0.5 + M, g.yB), at(xJ, g.yB));                              // 11
    l.dots({at(0.5, g.yM), at(0.5 + M, g.yM)});                           // 12
    return l;
}

// Not the plain mirror: the top row is laid from x0 against the bus that
// carries A and B, its fields in reverse order, and its extension reaches
// the other bus. Two wires run the other way from their mirror images.
Layout topRowDown(const TopRow& g)
{
    const LayoutInput& in = g.in;
    const double M = g.M, r1 = g.r1, r2 = g.r2, r3 = g.r3, wB = g.wB, wJ = g.wJ, Wu = g.Wu;
    const double x0 = Q + wB + wJ;
    const auto opp = [&](int f) { return getOppositeTerminal(in.F(f)); };
    // q: where member i stands in the reversed top row.
    double q = x0;
    for (auto f = g.k.topRow.rbegin(); f != g.k.topRow.rend() && *f != 1; ++f)
        q += in.w(*f);
    Layout l;
    l.wire(at(Q, g.yB), at(Q, g.Hu / 2));                                 // 1
    l.wire(at(Wu - Q, E), at(Wu - Q, g.Hu / 2));                          // 2
    l.wire(at(Wu - Q, E), at(rail(q, in.w(1)), E));                       // 3
    l.member(in.F(g.J), {Q, E + r1 + r2, wJ, r3}, 0, mirrorSideMarker(in.K(2)));  // 4
    l.wire(at(Q + wJ, g.yB), at(Q + wB + wJ, g.yB));                      // 5
    l.member(opp(g.k.c), {x0, E + r1 + r2, M, r3});                       // 6
    l.member(opp(g.k.b), {Q + wJ, E + r1, wB, r2});                       // 7
    double x = x0;                                                        // 8
    for (auto f = g.k.topRow.rbegin(); f != g.k.topRow.rend(); ++f) {
        if (*f == 1)
            l.member(in.F(1), {x, E, in.w(1), r1}, 0, mirrorSideMarker(in.K(1)));
        else
            l.member(opp(*f), {x, E, in.w(*f), r1});
        x += in.w(*f);
    }
    if (g.extended())                                                     // 9
        l.wire(at(x0 + g.S, g.yT), at(Wu - 0.5, g.yT));
    l.wire(at(x0, g.yT), at(x0, g.yM));                                   // 10
    l.wire(at(Wu - 0.5, g.yT), at(Wu - 0.5, g.yB));                       // 11
    l.member(opp(g.k.a), {x0, E + r1, M, r2});                            // 12
    l.wire(at(rail(Q, wJ), g.yM), at(Q + wJ, g.yM));                      // 13
    l.wire(at(rail(Q, wJ), g.yM), at(rail(Q, wJ), E + r1 + r2));
    l.dots({at(x0, g.yM), at(Wu - 0.5, g.yM)});                           // 14
    return l;
}

} // namespace

Layout topRowLayout(const LayoutInput& in)
{
    Layout l = leads(in);
    for (const TopRowKind& k : TopRowKinds) {
        if (k.kind != in.kindChar)
            continue;
        if (in.n() < k.fields || (in.marker != Up && in.marker != Down))
            return l;
        const TopRow g(in, k);
        return l.append(in.marker == Up ? topRowUp(g) : topRowDown(g));
    }
    return l;
}

} // namespace layout::boxbridge
