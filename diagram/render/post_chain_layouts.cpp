// The joined-post chains: two or more three-terminal parts whose middle
// posts share one node and whose side posts are joined pairwise, drawn as a
// staircase of unit cells (member i one unit right of and below member
// i - 1). A left bus joins the members' left ends, a right bus their right
// ends and a post bus their third leads. The kinds differ in which of the
// three joints become the component's terminals:
//   "≡"  all three: a three-terminal element, its third lead at Wu/2;
//   "\"  the two side buses; the post bus keeps a short unconnected stub;
//   "/"  the post bus led out to one lead, the side bus at the other lead;
//   "∴"  "\" without the right lead, "∵" "/" without it.
// Each member's wires start from its own truncated box, so they meet the
// leads the member draws even in a stretched box; they end on the buses as
// the element's units place them.
#include <string>
#include <vector>

#include "app/tables/text.h"
#include "diagram/render/post_layouts.h"
#include "diagram/render/symbol_drawer.h"

namespace layout::post {

namespace {

constexpr std::string_view Up = "∧";
constexpr std::string_view Down = "∨";

// The members' side markers from the chain's K: K for a member written with
// its "○" post, the mirrored K for one written with its "●" post; with a K
// other than "左" or "右" a member keeps the side of the one before it, so
// every member has none. `mirror` passes each through mirrorSideMarker once
// more (the "∨" forms of "\" and "/").
std::vector<std::string> memberSides(const LayoutInput& in, const std::string& K, bool mirror)
{
    const bool known = K == "左" || K == "右";
    std::vector<std::string> sides;
    std::string side;
    for (int i = 1; i <= in.n(); ++i) {
        const std::string post = text::lastChar(in.F(i));
        if (known && post == "○")
            side = K;
        else if (known && post == "●")
            side = mirrorSideMarker(K);
        sides.push_back(mirror ? mirrorSideMarker(side) : side);
    }
    return sides;
}

// Where one form of the staircase puts member i and its buses: its unit
// box at (i + ox, i + oy); its third lead leaves the box's top middle (the
// bottom middle when `down`) for the post bus at postY; its left end goes
// to the left bus at leftX, its right end to the right bus at rightX.
struct Staircase {
    double ox, oy;
    bool down;
    double postY, leftX, rightX;
};

// Member i with its three wires, and its three dots when it is an inner
// member (1 < i < n). Each wire starts on the member as the member draws
// its leads: the third lead at the middle of its truncated box, the side
// leads at its middle height. The right end is where the element's units
// put it: the member's right lead reaches a pixel past its box, so it
// covers that point whichever way the pixels fall, while a start on the
// box's own edge would leave a piece of wire lying along the lead's last
// pixel (at the last member, a third wire end at the bus's corner).
void staircase(Layout& l, const LayoutInput& in, const Staircase& s, const std::vector<std::string>& sides)
{
    const int n = in.n();
    const int third = s.down ? 1 : 0;
    for (int i = 1; i <= n; ++i) {
        const double x = i + s.ox, y = i + s.oy;
        l.member(in.F(i), {x, y, 1, 1}, third, sides[static_cast<std::size_t>(i - 1)])
            .wire(pt(fromEdge(x, 1.0 / 2), fromEdge(y, third)), pt(x + 1.0 / 2, s.postY))
            .wire(pt(fromEdge(x, 0), fromEdge(y, 1.0 / 2)), pt(s.leftX, y + 1.0 / 2))
            .wire(pt(u(x + 1), fromEdge(y, 1.0 / 2)), pt(s.rightX, y + 1.0 / 2));
        if (1 < i && i < n)
            l.dots({pt(x + 1.0 / 2, s.postY), pt(s.leftX, y + 1.0 / 2), pt(s.rightX, y + 1.0 / 2)});
    }
}

// A chain reads two members or more; a shorter formula draws its leads only.
bool tooShort(const LayoutInput& in) { return in.n() < 2; }

Layout leftLead(const LayoutInput& in)
{
    Layout l;
    l.wire(pt(0, in.Hu / 2), pt(1.0 / 4, in.Hu / 2));
    return l;
}

Layout bothLeads(const LayoutInput& in)
{
    Layout l = leftLead(in);
    l.wire(pt(in.Wu, in.Hu / 2), pt(in.Wu - 1.0 / 4, in.Hu / 2));
    return l;
}

// "≡" with the third leads up; "\" and "∴" ("∴" without the right lead).
Layout postBusAbove(const LayoutInput& in, const std::vector<std::string>& sides, bool rightLead)
{
    const double Wu = in.Wu, Hu = in.Hu;
    const int n = in.n();
    if (tooShort(in))
        return rightLead ? bothLeads(in) : leftLead(in);
    Layout l;
    l.wire(pt(0, Hu / 2), pt(1.0 / 4, Hu / 2));
    if (rightLead)
        l.wire(pt(Wu, Hu / 2), pt(Wu - 1.0 / 4, Hu / 2));
    l.wire(pt(Wu / 2, 0), pt(Wu / 2, 1.0 / 4))
        .wire(pt(3.0 / 4, 1.0 / 4), pt(Wu - 3.0 / 4, 1.0 / 4))
        .wire(pt(1.0 / 4, 3.0 / 4), pt(1.0 / 4, n - 1.0 / 4))
        .wire(pt(Wu - 1.0 / 4, 3.0 / 4), pt(Wu - 1.0 / 4, n - 1.0 / 4));
    staircase(l, in, {-3.0 / 4, -3.0 / 4, false, 1.0 / 4, 1.0 / 4, Wu - 1.0 / 4}, sides);
    if (rightLead)
        l.dots({pt(Wu / 2, 1.0 / 4), pt(1.0 / 4, Hu / 2), pt(Wu - 1.0 / 4, Hu / 2)});
    else
        l.dots({pt(Wu / 2, 1.0 / 4), pt(1.0 / 4, Hu / 2)});
    return l;
}

// "≡" with the third leads down.
Layout postBusBelow(const LayoutInput& in, const std::vector<std::string>& sides)
{
    const double Wu = in.Wu, Hu = in.Hu;
    Layout l = bothLeads(in);
    if (tooShort(in))
        return l;
    l.wire(pt(Wu / 2, Hu), pt(Wu / 2, Hu - 1.0 / 4))
        .wire(pt(3.0 / 4, Hu - 1.0 / 4), pt(Wu - 3.0 / 4, Hu - 1.0 / 4))
        .wire(pt(1.0 / 4, 1.0 / 2), pt(1.0 / 4, Hu - 3.0 / 4))
        .wire(pt(Wu - 1.0 / 4, 1.0 / 2), pt(Wu - 1.0 / 4, Hu - 3.0 / 4));
    staircase(l, in, {-3.0 / 4, -1, true, Hu - 1.0 / 4, 1.0 / 4, Wu - 1.0 / 4}, sides);
    l.dots({pt(Wu / 2, Hu - 1.0 / 4), pt(1.0 / 4, Hu / 2), pt(Wu - 1.0 / 4, Hu / 2)});
    return l;
}

// "/" for "∧" and "∵" ("∵" without the right lead): the post bus led out
// to the left lead, the left bus joined to nothing else.
Layout postBusToLeftLead(const LayoutInput& in, const std::vector<std::string>& sides, bool rightLead)
{
    const double Wu = in.Wu, Hu = in.Hu;
    const double n = in.n();
    if (tooShort(in))
        return rightLead ? bothLeads(in) : leftLead(in);
    Layout l;
    l.wire(pt(0, Hu / 2), pt(1.0 / 4, Hu / 2))
        .wire(pt(1.0 / 4, Hu / 2), pt(1.0 / 4, 1.0 / 8)).wire(pt(1.0 / 4, 1.0 / 8), pt(n / 2 + 1.0 / 2, 1.0 / 8));
    if (rightLead)
        l.wire(pt(Wu, Hu / 2), pt(Wu - 1.0 / 4, Hu / 2));
    l.wire(pt(n / 2 + 1.0 / 2, 1.0 / 8), pt(n / 2 + 1.0 / 2, 3.0 / 8))
        .wire(pt(1, 3.0 / 8), pt(Wu - 3.0 / 4, 3.0 / 8))
        .wire(pt(1.0 / 2, 7.0 / 8), pt(1.0 / 2, n - 1.0 / 8))
        .wire(pt(Wu - 1.0 / 4, 7.0 / 8), pt(Wu - 1.0 / 4, n - 1.0 / 8));
    staircase(l, in, {-1.0 / 2, -5.0 / 8, false, 3.0 / 8, 1.0 / 2, Wu - 1.0 / 4}, sides);
    if (rightLead)
        l.dots({pt(n / 2 + 1.0 / 2, 3.0 / 8), pt(Wu - 1.0 / 4, Hu / 2)});
    else
        l.dots({pt(n / 2 + 1.0 / 2, 3.0 / 8)});
    return l;
}

// "/" for "∨": the post bus led out to the right lead. Not a mirror: the
// staircase still runs from top left to bottom right, and each member is
// passed as it is.
Layout postBusToRightLead(const LayoutInput& in, const std::vector<std::string>& sides)
{
    const double Wu = in.Wu, Hu = in.Hu;
    const double n = in.n();
    Layout l = bothLeads(in);
    if (tooShort(in))
        return l;
    l.wire(pt(Wu - 1.0 / 4, Hu / 2), pt(Wu - 1.0 / 4, 1.0 / 8))
        .wire(pt(Wu - 1.0 / 4, 1.0 / 8), pt(n / 2 + 1.0 / 4, 1.0 / 8))
        .wire(pt(n / 2 + 1.0 / 4, 1.0 / 8), pt(n / 2 + 1.0 / 4, 3.0 / 8))
        .wire(pt(3.0 / 4, 3.0 / 8), pt(Wu - 1, 3.0 / 8))
        .wire(pt(1.0 / 4, 7.0 / 8), pt(1.0 / 4, n - 1.0 / 8))
        .wire(pt(Wu - 1.0 / 2, 7.0 / 8), pt(Wu - 1.0 / 2, n - 1.0 / 8));
    staircase(l, in, {-3.0 / 4, -5.0 / 8, false, 3.0 / 8, 1.0 / 4, Wu - 1.0 / 2}, sides);
    l.dots({pt(n / 2 + 1.0 / 4, 3.0 / 8), pt(1.0 / 4, Hu / 2)});
    return l;
}

} // namespace

Layout joinedPosts(const LayoutInput& in)
{
    // The element's own side marker is the K of its members; its third
    // lead, not its marker, chooses the form.
    const std::vector<std::string> sides = memberSides(in, in.sideMarker, false);
    if (in.thirdLeadDown == 0)
        return postBusAbove(in, sides, true);
    if (in.thirdLeadDown == 1)
        return postBusBelow(in, sides);
    return {};
}

Layout openMiddlePosts(const LayoutInput& in)
{
    // Drawn alike for every marker; "∨" only turns the members round.
    const std::string K = in.kindText == "左" ? "左" : "";
    return postBusAbove(in, memberSides(in, K, in.marker == Down), true);
}

Layout ledOutMiddlePosts(const LayoutInput& in)
{
    if (in.marker == Up)
        return postBusToLeftLead(in, memberSides(in, in.kindText, false), true);
    if (in.marker == Down)
        return postBusToRightLead(in, memberSides(in, in.kindText, true));
    return {};
}

Layout oneSidePosts(const LayoutInput& in)
{
    if (in.marker != Up)
        return {};
    return postBusAbove(in, memberSides(in, in.kindText, false), false);
}

Layout middlePostsOnly(const LayoutInput& in)
{
    if (in.marker != Up)
        return {};
    return postBusToLeftLead(in, memberSides(in, in.kindText, false), false);
}

} // namespace layout::post
