// "〓": two three-terminal parts joined at all three posts, folded into one
// three-terminal element. The two are stacked in boxes as wide as the wider
// of them, the upper with its third lead up and the lower with it down (F1
// above F2 for thirdLeadDown 0, F2 above F1 for 1); their third leads are
// joined by a wire on the right ("左") or on the left ("右"), and the
// element's own third lead leaves the box at its top (0) or bottom (1)
// middle. With "右" the members keep their places, a quarter unit further
// right, with mirrored sides. The four forms are written out: the wires of
// "右" do not all run as a mirror of "左" would draw them.
//
// The vertical wire from the upper part's third lead down to the lower
// part passes the upper part's end where the wire to the bus starts: a
// crossing, drawn without a dot, not a joint. Where a wire meets a member's
// lead it is measured from the member's own box, so the two meet in a
// stretched box too; the comments give each in the element's units.
#include "analysis/network_text.h"
#include "diagram/render/post_layouts.h"
#include "diagram/render/symbol_drawer.h"

namespace layout::post {

Layout joinedAtThreePosts(const LayoutInput& in)
{
    const double Wu = in.Wu, Hu = in.Hu;
    Layout l;
    l.wire(pt(0, Hu / 2), pt(1.0 / 4, Hu / 2)).wire(pt(Wu, Hu / 2), pt(Wu - 1.0 / 4, Hu / 2));
    const bool left = in.sideMarker == "左", right = in.sideMarker == "右";
    if ((in.thirdLeadDown != 0 && in.thirdLeadDown != 1) || (!left && !right) || in.n() < 2)
        return l;
    const double h1 = in.h(1), h2 = in.h(2);
    const double m = maxWithTolerance(in.w(1), in.w(2));  // max(w1, w2)
    const std::string &F1 = in.F(1), &F2 = in.F(2);
    const std::string &K1 = in.K(1), &K2 = in.K(2);
    if (in.thirdLeadDown == 0) {
        // F1 above with its third lead up, F2 below with it down; F2's
        // third lead ends on F2's box bottom, Hu - 1/8.
        const double x = left ? 1.0 / 4 : 1.0 / 2;
        const Box b1{x, 1.0 / 4, m, h1}, b2{x, h1 + 1.0 / 4, m, h2};
        const Coord y1 = middleOf(b1);      // h1/2 + 1/4
        const Coord y2 = middleOf(b2);      // h1 + h2/2 + 1/4
        const Coord x1 = centreOf(b1);      // m/2 + 1/4 ("左"), m/2 + 1/2 ("右")
        const Coord x2 = centreOf(b2);      // as x1
        const Coord yLow = bottomOf(b2);    // Hu - 1/8, h1 + h2 + 1/4
        if (left) {
            l.wire(pt(u(1.0 / 4), y1), pt(u(1.0 / 4), y2))
                .wire(pt(u(Wu - 1.0 / 4), y1), pt(u(Wu - 1.0 / 4), yLow))
                .wire(pt(Wu / 2, 0), pt(Wu / 2, 1.0 / 4))
                .wire(pt(x1, u(1.0 / 4)), pt(m + 1.0 / 4, 1.0 / 4))
                .wire(pt(u(m + 1.0 / 4), y1), pt(u(Wu - 1.0 / 4), y1))
                .member(F1, b1, 0, K1)
                .member(F2, b2, 1, K2)
                .wire(pt(x2, yLow), pt(u(Wu - 1.0 / 4), yLow))
                .wire(pt(m + 1.0 / 4, 1.0 / 4), pt(u(m + 1.0 / 4), y2));
        } else {
            l.wire(pt(u(Wu - 1.0 / 4), y1), pt(u(Wu - 1.0 / 4), y2))
                .wire(pt(u(1.0 / 4), y1), pt(u(1.0 / 4), yLow))
                .wire(pt(Wu / 2, 0), pt(Wu / 2, 1.0 / 4))
                .wire(pt(x1, u(1.0 / 4)), pt(1.0 / 2, 1.0 / 4))
                .wire(pt(u(1.0 / 4), y1), pt(u(1.0 / 2), y1))
                .member(F1, b1, 0, mirrorSideMarker(K1))
                .member(F2, b2, 1, mirrorSideMarker(K2))
                .wire(pt(u(1.0 / 4), yLow), pt(x2, yLow))
                .wire(pt(1.0 / 2, 1.0 / 4), pt(u(1.0 / 2), y2));
        }
        l.dots({pt(1.0 / 4, Hu / 2), pt(Wu - 1.0 / 4, Hu / 2), pt(Wu / 2, 1.0 / 4)});
    } else {
        // F2 above with its third lead up, F1 below with it down; F1's
        // third lead ends on F1's box bottom, Hu - 1/4, where the
        // element's own third lead leaves.
        const double x = left ? 1.0 / 4 : 1.0 / 2;
        const Box b2{x, 1.0 / 8, m, h2}, b1{x, h2 + 1.0 / 8, m, h1};
        const Coord y2 = middleOf(b2);      // h2/2 + 1/8
        const Coord y1 = middleOf(b1);      // h1/2 + h2 + 1/8, Hu - h1/2 - 1/4
        const Coord x1 = centreOf(b1);      // m/2 + 1/4 ("左"), m/2 + 1/2 ("右")
        const Coord x2 = centreOf(b2);      // as x1
        const Coord yLow = bottomOf(b1);    // Hu - 1/4
        if (left) {
            l.wire(pt(u(1.0 / 4), y2), pt(u(1.0 / 4), y1))
                .wire(pt(Wu - 1.0 / 4, 1.0 / 8), pt(u(Wu - 1.0 / 4), y1))
                .wire(pt(Wu / 2, Hu), pt(u(Wu / 2), yLow))
                .wire(pt(x1, yLow), pt(u(m + 1.0 / 4), yLow))
                .wire(pt(u(m + 1.0 / 4), y1), pt(u(Wu - 1.0 / 4), y1))
                .member(F2, b2, 0, K2)
                .member(F1, b1, 1, K1)
                .wire(pt(x2, u(1.0 / 8)), pt(Wu - 1.0 / 4, 1.0 / 8))
                .wire(pt(u(m + 1.0 / 4), yLow), pt(u(m + 1.0 / 4), y2));
        } else {
            l.wire(pt(u(Wu - 1.0 / 4), y2), pt(u(Wu - 1.0 / 4), y1))
                .wire(pt(1.0 / 4, 1.0 / 8), pt(u(1.0 / 4), y1))
                .wire(pt(Wu / 2, Hu), pt(u(Wu / 2), yLow))
                .wire(pt(u(1.0 / 2), yLow), pt(x1, yLow))
                .wire(pt(u(1.0 / 4), y1), pt(u(1.0 / 2), y1))
                .member(F2, b2, 0, mirrorSideMarker(K2))
                .member(F1, b1, 1, mirrorSideMarker(K1))
                .wire(pt(x2, u(1.0 / 8)), pt(1.0 / 4, 1.0 / 8))
                .wire(pt(u(1.0 / 2), yLow), pt(u(1.0 / 2), y2));
        }
        l.dots({pt(1.0 / 4, Hu / 2), pt(Wu - 1.0 / 4, Hu / 2), pt(u(Wu / 2), yLow)});
    }
    return l;
}

} // namespace layout::post
