// The box pair kinds "┎" ... "┪" and what their layouts share.
#include <array>
#include <cassert>

#include "analysis/network_text.h"
#include "diagram/reduce/lists/list_routines.h"
#include "diagram/render/box_frame.h"
#include "diagram/render/layout_families.h"

namespace layout::box {

double mx(double a, double b) { return maxWithTolerance(a, b); }

double mx(double a, double b, double c, double d) { return maxOfFive(a, b, c, d); }

double mx(const std::vector<double>& sizes)
{
    // Callers must pass one to five sizes; the assert checks this only in builds without NDEBUG.
    assert(!sizes.empty() && sizes.size() <= 5);
    // A single size is returned as it is, and two sizes go through the tolerant pair compare
    // without padding.
    if (sizes.size() == 1)
        return sizes[0];
    if (sizes.size() == 2)
        return mx(sizes[0], sizes[1]);
    // The value-initialised slots left over stay zero, so sizes {2, 3, 1} reach maxOfFive as (2,
    // 3, 1, 0, 0).
    std::array<double, 5> five{};
    for (std::size_t k = 0; k < sizes.size(); ++k)
        five[k] = sizes[k];
    return maxOfFive(five[0], five[1], five[2], five[3], five[4]);
}

Layout leads(const LayoutInput& in)
{
    Layout l;
    // The two outer leads run inward from each edge, Q long, at half the box height. For example,
    // Wu = 4 and Hu = 2 give (0, 1)-(Q, 1) and (4, 1)-(4 - Q, 1).
    l.wire(pt(0, in.Hu / 2), pt(Q, in.Hu / 2)).wire(pt(in.Wu, in.Hu / 2), pt(in.Wu - Q, in.Hu / 2));
    return l;
}

// Returns the bus dot, mapped the same way as the wire ends.
Point busBetweenRows(Layout& l, const LayoutInput& in, double x, const RowMiddle& upper, const RowMiddle& lower)
{
    // The rule compares the rows' middles in units; the bus then ends where
    // the rows' members draw their leads, and at the lead's own height.
    const Bus bus = busRule(x, upper.units, lower.units, in.Hu);
    // Maps an end that busRule placed on a row middle to that row's drawn height. Any other end
    // keeps its point.
    const auto drawn = [&](const Point& p) {
        // The upper row is tested first, so it wins when both middles have the same units.
        if (p.y.units == upper.units)
            return at(x, upper.drawn);
        if (p.y.units == lower.units)
            return at(x, lower.drawn);
        return p;
    };
    l.wire(drawn(bus.from), drawn(bus.to));
    return drawn(bus.dot);
}

} // namespace layout::box

namespace layout {

namespace {

using namespace box;

// Each marker maps to its layout. The rail kinds share one function, and so do the riser kinds.
constexpr KindLayout Table[] = {
    {"┎", downHeavyRightLayout},
    {"┗", heavyUpRightLayout},
    {"┏", heavyDownRightLayout},
    {"┘", upLeftLayout},
    {"┐", railLayout},
    {"┙", railLayout},
    {"┑", railLayout},
    {"┛", railLayout},
    {"┓", railLayout},
    {"┤", riserLayout},
    {"├", riserLayout},
    {"┥", riserLayout},
    {"┝", riserLayout},
    {"┦", riserLayout},
    {"┞", riserLayout},
    {"┧", riserLayout},
    {"┟", riserLayout},
    {"┨", riserLayout},
    {"┠", riserLayout},
    {"┩", riserLayout},
    {"┡", riserLayout},
    {"┪", riserLayout},
};

} // namespace

// The span views the static table, so it stays valid for the whole program.
std::span<const KindLayout> boxLayouts() { return Table; }

} // namespace layout
