// Parts hanging from the posts of one three-terminal part F1, their other
// ends free: "$" (a stub on the middle post), "!" (a stub on a side post),
// "^" (stubs on both side posts) and "~" (stubs on the middle post and one
// side post). F1 gets its third lead up and the record's kind text as its
// side ("∨" forms: the mirrored one), and is always passed as it is; the
// stubs get no side. None of these draws a junction dot. Where a wire meets
// a member's lead it is measured from the member's own box, so the two meet
// in a stretched box too; the comments give each in the element's units.
#include <algorithm>

#include "analysis/network_text.h"
#include "app/tables/text.h"
#include "diagram/render/post_layouts.h"
#include "diagram/render/symbol_drawer.h"

namespace layout::post {

namespace {

constexpr std::string_view Up = "∧";
constexpr std::string_view Down = "∨";

bool upOrDown(const LayoutInput& in) { return in.marker == Up || in.marker == Down; }

} // namespace

Layout middleStub(const LayoutInput& in)
{
    const double Wu = in.Wu, Hu = in.Hu;
    const double w1 = in.w(1), h1 = in.h(1), w2 = in.w(2), h2 = in.h(2);
    Layout l;
    l.wire(pt(0, Hu / 2), pt(1.0 / 4, Hu / 2)).wire(pt(Wu, Hu / 2), pt(Wu - 1.0 / 4, Hu / 2));
    if (in.n() < 2)
        return l;
    const Box b1{1.0 / 4, h2, w1, h1}, b2{1.0 / 4 + w1, 0, w2, h2};
    const Coord y1 = middleOf(b1);  // h2 + h1/2
    const Coord x1 = centreOf(b1);  // 1/4 + w1/2
    l.wire(pt(1.0 / 4, Hu / 2), pt(u(1.0 / 4), y1)).wire(pt(Wu - 1.0 / 4, Hu / 2), pt(u(Wu - 1.0 / 4), y1));
    // With a marker other than "∧" and "∨" the wires and the stub are drawn
    // without the three-terminal part.
    if (upOrDown(in))
        l.member(in.F(1), b1, 0, in.marker == Up ? in.kindText : mirrorSideMarker(in.kindText));
    l.wires({pt(x1, u(h2)), pt(x1, middleOf(b2)), pt(u(1.0 / 4 + w1), middleOf(b2))})
        .wire(pt(fromEdge(1.0 / 4, w1), y1), pt(u(Wu - 1.0 / 4), y1))
        .member(in.F(2), b2);
    return l;
}

Layout sideStub(const LayoutInput& in)
{
    if (!upOrDown(in))
        return {};
    const double Wu = in.Wu, Hu = in.Hu;
    const double h1 = in.h(1), h2 = in.h(2);
    const double m = maxWithTolerance(in.w(1), in.w(2));
    Layout l;
    l.wire(pt(0, Hu / 2), pt(1.0 / 4, Hu / 2)).wire(pt(Wu, Hu / 2), pt(Wu - 1.0 / 4, Hu / 2));
    if (in.n() < 2)
        return l;
    const Box b1{1.0 / 2, 1.0 / 8, m, h1};
    const Coord y1 = middleOf(b1);  // 1/8 + h1/2
    const Coord x1 = centreOf(b1);  // 1/2 + m/2
    if (in.marker == Up) {
        // The left lead climbs into F1's third lead; F1's right end turns
        // down to the right lead; the stub hangs from F1's left end.
        const Box b2{1.0 / 2, 1.0 / 8 + h1, m, h2};
        l.wire(pt(1.0 / 4, Hu / 2), pt(1.0 / 4, 1.0 / 8))
            .wire(pt(1.0 / 4, 1.0 / 8), pt(x1, u(1.0 / 8)))
            .member(in.F(1), b1, 0, in.kindText)
            .wire(pt(u(1.0 / 2 + m), y1), pt(u(Wu - 1.0 / 4), y1))
            .wire(pt(u(Wu - 1.0 / 4), y1), pt(Wu - 1.0 / 4, Hu / 2))
            .member(in.F(2), b2)
            .wire(pt(u(1.0 / 2), y1), pt(u(1.0 / 2), middleOf(b2)));  // down to 1/8 + h1 + h2/2
        return l;
    }
    // "∨": the left lead enters F1's left end, its third lead goes over to
    // the right lead, and the stub, an eighth lower, hangs from F1's right
    // end by a wire 1/16 below F1's box.
    const Box b2{1.0 / 2, 1.0 / 4 + h1, m, h2};
    l.wire(pt(1.0 / 4, Hu / 2), pt(u(1.0 / 4), y1))
        .wire(pt(u(1.0 / 4), y1), pt(u(1.0 / 2), y1))
        .member(in.F(1), b1, 0, mirrorSideMarker(in.kindText))
        .wire(pt(x1, u(1.0 / 8)), pt(Wu - 1.0 / 4, 1.0 / 8))
        .wire(pt(Wu - 1.0 / 4, 1.0 / 8), pt(Wu - 1.0 / 4, Hu / 2))
        .member(in.F(2), b2)
        .wire(pt(u(Wu - 1.0 / 2), y1), pt(Wu - 1.0 / 2, 3.0 / 16 + h1))
        .wire(pt(1.0 / 2, 3.0 / 16 + h1), pt(Wu - 1.0 / 2, 3.0 / 16 + h1))
        .wire(pt(1.0 / 2, 3.0 / 16 + h1), pt(u(1.0 / 2), middleOf(b2)));  // down to 1/4 + h1 + h2/2
    return l;
}

Layout twoSideStubs(const LayoutInput& in)
{
    if (in.marker != Up)
        return {};
    const double Hu = in.Hu;
    const double w1 = in.w(1), w2 = in.w(2), h2 = in.h(2), w3 = in.w(3);
    const double t = maxWithTolerance(in.h(1), in.h(3));
    Layout l;
    l.wire(pt(0, Hu / 2), pt(1.0 / 4, Hu / 2));
    if (in.n() < 3)
        return l;
    const Box b1{1.0 / 2, 1.0 / 8, w1, t}, b3{1.0 / 2 + w1, 1.0 / 8, w3, t},
        b2{1.0 / 2, 1.0 / 8 + t, maxWithTolerance(w2, w1 + w3), h2};
    l.wire(pt(1.0 / 4, Hu / 2), pt(1.0 / 4, 1.0 / 8))
        .wire(pt(1.0 / 4, 1.0 / 8), pt(centreOf(b1), u(1.0 / 8)))  // to 1/2 + w1/2
        .member(in.F(1), b1, 0, in.kindText)
        .member(in.F(3), b3)
        .wire(pt(u(1.0 / 2), middleOf(b1)), pt(u(1.0 / 2), middleOf(b2)))  // 1/8 + t/2 to 1/8 + t + h2/2
        .member(in.F(2), b2);
    return l;
}

Layout middleAndSideStubs(const LayoutInput& in)
{
    if (in.marker != Up)
        return {};
    const double Wu = in.Wu, Hu = in.Hu;
    const double w1 = in.w(1), h2 = in.h(2);
    const double t = maxWithTolerance(in.h(1), in.h(3));
    Layout l;
    l.wire(pt(0, Hu / 2), pt(1.0 / 4, Hu / 2));
    if (in.n() < 3)
        return l;
    // The stubs fill the box to its right edge. A record grown by a second
    // folded stub is as wide as its members without the quarter unit of
    // the left lead, so the widest stub is drawn that much narrower instead
    // of reaching past the box.
    const double stubWidth = Wu - 1.0 / 4 - w1;
    const Box b1{1.0 / 4, h2, w1, t}, b2{1.0 / 4 + w1, 0, stubWidth, h2}, b3{1.0 / 4 + w1, h2, stubWidth, t};
    const Coord x1 = centreOf(b1);  // 1/4 + w1/2
    const Coord y2 = middleOf(b2);  // h2/2
    l.wire(pt(1.0 / 4, Hu / 2), pt(u(1.0 / 4), middleOf(b1)))  // down to h2 + t/2
        .member(in.F(1), b1, 0, in.kindText)
        .wire(pt(x1, y2), pt(x1, u(h2)))
        .wire(pt(x1, y2), pt(u(1.0 / 4 + w1), y2))
        .member(in.F(2), b2)
        .member(in.F(3), b3);
    return l;
}

} // namespace layout::post
