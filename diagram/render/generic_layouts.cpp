// The layouts that involve no three-terminal component: the virtual source
// "*", series "-", parallel "|", bridge "#", self loop "@" and stub group "&".
// Every member gets thirdLeadDown 0 and no side marker.
#include "analysis/network_text.h"
#include "app/tables/text.h"
#include "diagram/render/layout_families.h"

namespace layout {

namespace {

constexpr std::string_view Up = "∧";
constexpr std::string_view Down = "∨";

} // namespace

Layout virtualSourceLayout(const LayoutInput& c)
{
    // The parts: the far terminal of a switch folded in at the source's "∧"
    // side, the source itself, the near terminal of one folded in at its "∨"
    // side. The element's own marker is not consulted: the source-direction
    // rule decides.
    const std::string& f = c.formula;
    const std::string a = f.substr(0, f.find('*'));
    const std::string b = f.substr(f.rfind('*') + 1);
    const int positiveLeft =
        sourcePositiveOnLeft(c.sourceDirection, c.sourceSubtype, c.sourceFlipped);
    std::vector<std::string> parts;
    if (positiveLeft == 1) {
        for (const std::string& p : {a, std::string("电源1∧"), b})
            if (!p.empty())
                parts.push_back(p);
    } else if (positiveLeft == 0) {
        for (const std::string& p : {b, std::string("电源1∧"), a})
            if (!p.empty())
                parts.push_back(getOppositeTerminal(p));
    }
    Layout l;
    for (std::size_t k = 0; k < parts.size(); ++k)
        l.member(parts[k], {static_cast<double>(k), 0.0, 1.0, c.Hu});
    return l;
}

Layout seriesLayout(const LayoutInput& c)
{
    if (c.marker != Up && c.marker != Down)
        return {};
    Layout l;
    double s = 0.0;
    for (int i = 1; i <= c.n(); ++i) {
        l.member(c.F(i), {s, 0.0, c.w(i), c.Hu});
        s += c.w(i);
    }
    return c.marker == Up ? l : l.mirrored(c.Wu, Layout::reversedOrder(c.n()));
}

namespace {

// Members stacked from the top, each with its own height, starting at
// x = 1/4 and `width` units wide.
void stack(const LayoutInput& c, Layout& l, double width, bool opposite)
{
    double t = 0.0;
    for (int i = 1; i <= c.n(); ++i) {
        l.member(opposite ? getOppositeTerminal(c.F(i)) : c.F(i), {0.25, t, width, c.h(i)});
        t += c.h(i);
    }
}

} // namespace

Layout parallelLayout(const LayoutInput& c)
{
    const double Wu = c.Wu, Hu = c.Hu;
    Layout l;
    if ((c.marker == Up || c.marker == Down) && c.n() > 0)
        stack(c, l, Wu - 0.5, c.marker == Down);
    const double top = c.n() > 0 ? c.h(1) / 2.0 : 0.0;
    const double bottom = c.n() > 0 ? Hu - c.h(c.n()) / 2.0 : Hu;
    l.wire(pt(0, Hu / 2), pt(0.25, Hu / 2))
        .wire(pt(Wu - 0.25, Hu / 2), pt(plusPx(Wu, 1), u(Hu / 2)))
        .wire(pt(0.25, top), pt(0.25, bottom))
        .wire(pt(Wu - 0.25, top), pt(Wu - 0.25, bottom))
        .dots({pt(0.25, Hu / 2), pt(Wu - 0.25, Hu / 2)});
    return l;
}

Layout bridgeLayout(const LayoutInput& c)
{
    if ((c.marker != Up && c.marker != Down) || c.n() < 5)
        return {};
    const bool up = c.marker == Up;
    const double Wu = c.Wu, Hu = c.Hu;
    // Column widths: the left column holds F1 and F4 in the "∧" form and the
    // mirrored F2 and F5 in the "∨" form.
    const double wL = maxWithTolerance(c.w(1), c.w(4));
    const double wR = maxWithTolerance(c.w(2), c.w(5));
    const double a = up ? wL : wR, b = up ? wR : wL;
    const double hT = up ? maxWithTolerance(c.h(1), c.h(2)) : maxWithTolerance(c.h(2), c.h(1));
    const double hB = maxWithTolerance(c.h(4), c.h(5));
    const double w3 = c.w(3), h3 = c.h(3);
    auto opposite = [](const std::string& t) { return getOppositeTerminal(t); };
    const std::string topLeft = up ? c.F(1) : opposite(c.F(2));
    const std::string topRight = up ? c.F(2) : opposite(c.F(1));
    const std::string bottomLeft = up ? c.F(4) : opposite(c.F(5));
    const std::string bottomRight = up ? c.F(5) : opposite(c.F(4));

    // The bridging member's wires end half its height below its own box's
    // top pixel; the bottom row's wire half the row's height below its top,
    // and the bridging member's lower wire and its dot meet it there.
    const Coord yC = fromEdge(hT / 2 + 0.5, h3 / 2);
    const Coord yB = fromEdge(Hu - hB, hB / 2);

    Layout first;
    first.member(topLeft, {0.25, 0, a, hT})
        .member(topRight, {Wu - 0.25 - b, 0, b, hT})
        .wire(pt(0.25 + a, hT / 2), pt(Wu - 0.25 - b, hT / 2))
        .member(c.F(3), {0.5 + a, hT / 2 + 0.5, w3, h3})
        .wire(pt(0.5 + a, hT / 2), pt(u(0.5 + a), yC))
        .wire(pt(u(0.5 + a + w3), yC), pt(u(0.5 + a + w3), yB))
        .member(bottomLeft, {0.25, Hu - hB, a, hB})
        .member(bottomRight, {Wu - 0.25 - b, Hu - hB, b, hB})
        .wire(pt(u(0.25 + a), yB), pt(u(Wu - 0.25 - b), yB))
        .wire(pt(0, Hu / 2), pt(0.25, Hu / 2))
        .wire(pt(Wu - 0.25, Hu / 2), pt(Wu, Hu / 2))
        .wire(pt(0.25, hT / 2), pt(0.25, Hu - hB / 2))
        .wire(pt(Wu - 0.25, hT / 2), pt(Wu - 0.25, Hu - hB / 2))
        .dots({pt(0.25, Hu / 2), pt(Wu - 0.25, Hu / 2), pt(0.5 + a, hT / 2), pt(u(0.5 + a + w3), yB)});
    return first;
}

Layout selfLoopLayout(const LayoutInput& c)
{
    // Whatever the element's marker, the member is the formula without its
    // "@", drawn as X∧.
    // The loop turns down where the member's right lead ends: its box's
    // truncated left edge plus its width, which falls a pixel short of Wu
    // when the box lies off the pixel grid.
    const double Wu = c.Wu, Hu = c.Hu;
    const Coord right = fromEdge(0.25, Wu - 0.25);
    Layout l;
    l.member(dropLastChar(c.formula), {0.25, 1.0 / 16, Wu - 0.25, Hu - 0.125})
        .wire(pt(0, Hu / 2), pt(0.25, Hu / 2))
        .wire(pt(0.25, Hu / 2), pt(0.25, Hu - 1.0 / 32))
        .wire(pt(right, u(Hu / 2)), pt(right, u(Hu - 1.0 / 32)))
        .wire(pt(0.25, Hu - 1.0 / 32), pt(right, u(Hu - 1.0 / 32)))
        .dots({pt(0.25, Hu / 2)});
    return l;
}

Layout stubGroupLayout(const LayoutInput& c)
{
    const double Wu = c.Wu, Hu = c.Hu;
    Layout l;
    if (c.marker == Up && c.n() > 0)
        stack(c, l, Wu - 0.25, false);
    const double top = c.n() > 0 ? c.h(1) / 2.0 : 0.0;
    const double bottom = c.n() > 0 ? Hu - c.h(c.n()) / 2.0 : Hu;
    l.wire(pt(0, Hu / 2), pt(0.25, Hu / 2)).wire(pt(0.25, top), pt(0.25, bottom)).dots({pt(0.25, Hu / 2)});
    return l;
}

const KindLayout GenericKinds[] = {
    {"*", virtualSourceLayout}, {"-", seriesLayout},   {"|", parallelLayout},
    {"#", bridgeLayout},        {"@", selfLoopLayout}, {"&", stubGroupLayout},
};

std::span<const KindLayout> genericLayouts() { return GenericKinds; }

} // namespace layout
