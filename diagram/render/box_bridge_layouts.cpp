// The box pair kinds "┢" ... "┽": their table and the pieces they share.
// The top-row kinds are in box_bridge_top_row.cpp, the side-by-side kinds
// in box_bridge_side_by_side.cpp, the ladder kinds in box_bridge_ladder.cpp.
#include <cassert>

#include "analysis/network_text.h"
#include "diagram/render/box_bridge_frame.h"
#include "diagram/render/layout_families.h"

namespace layout {

namespace boxbridge {

// The first value seeds the running maximum as it is, so the 0.0 start is returned only for an
// empty list.
double largest(const std::vector<double>& values)
{
    double running = 0.0;
    for (std::size_t k = 0; k < values.size(); ++k)
        running = k == 0 ? values[k] : maxWithTolerance(running, values[k]);
    return running;
}

Layout leads(const LayoutInput& in)
{
    Layout l;
    // Both leads sit at mid-height, the right one drawn from the edge inward; for Wu = 3, Hu = 2
    // they run (0, 1)-(1/4, 1) and (3, 1)-(2.75, 1).
    l.wire(pt(0, in.Hu / 2), pt(Q, in.Hu / 2)).wire(pt(in.Wu, in.Hu / 2), pt(in.Wu - Q, in.Hu / 2));
    return l;
}

std::vector<int> itemOrder(std::string_view order, std::span<const std::string_view> names)
{
    std::vector<int> items;
    while (!order.empty()) {
        const std::size_t comma = order.find(',');
        std::string_view name = order.substr(0, comma);
        // With no comma left, this name is the last, so the loop ends; a trailing comma also ends
        // it, while two commas in a row give an empty name.
        order = comma == std::string_view::npos ? std::string_view{} : order.substr(comma + 1);
        while (name.starts_with(' '))
            name.remove_prefix(1);
        while (name.ends_with(' '))
            name.remove_suffix(1);
        int found = -1;
        // With a name listed twice in `names`, the last position wins.
        for (std::size_t k = 0; k < names.size(); ++k)
            if (names[k] == name)
                found = static_cast<int>(k);
        assert(found >= 0 && "an order table names an item the layout does not have");
        // With asserts off, an unknown name is dropped and the rest of the order still draws.
        if (found >= 0)
            items.push_back(found);
    }
    return items;
}

Layout drawItems(const LayoutInput& in, int fields, const ItemTables& tables,
                 const std::function<Layout(int)>& item)
{
    Layout l = leads(in);
    const bool up = in.marker == Up;
    // Another marker, or fewer fields than the kind needs, leaves only the outer leads.
    if ((!up && in.marker != Down) || in.n() < fields)
        return l;
    const std::vector<int> order =
        itemOrder(up ? std::string("colL, colR, ") + std::string(tables.upOrder) + ", dots"
                     : std::string("colR, colL, ") + std::string(tables.downOrder) + ", dots",
                  tables.names);
    for (int k : order)
        l.append(up ? item(k) : item(k).mirrored(in.Wu));
    return l;
}

void insertSlot(Layout& l, const LayoutInput& in, const SlotKind& k, int s, Box cell)
{
    if (k.filled(s))
        l.member(in.F(k.slot[static_cast<std::size_t>(s)]), cell);
}

} // namespace boxbridge

namespace {

using namespace boxbridge;

// Each kind character maps to the generator for its family; the other kind tables must use the
// same characters.
const KindLayout BoxBridgeKinds[] = {
    {"┢", topRowLayout},     {"┫", topRowLayout},     {"┣", topRowLayout},
    {"┴", sideBySideLayout}, {"┬", sideBySideLayout}, {"┵", sideBySideLayout}, {"┭", sideBySideLayout},
    {"┶", sideBySideLayout}, {"┮", sideBySideLayout}, {"┷", sideBySideLayout}, {"┯", sideBySideLayout},
    {"┸", sideBySideLayout}, {"┰", sideBySideLayout},
    {"┹", ladderLayout},     {"┱", ladderLayout},     {"┺", ladderLayout},     {"┲", ladderLayout},
    {"┻", ladderLayout},     {"┳", ladderLayout},     {"╄", ladderLayout},     {"┼", ladderLayout},
    {"╅", ladderLayout},     {"┽", ladderLayout},
};

} // namespace

std::span<const KindLayout> boxBridgeLayouts() { return BoxBridgeKinds; }

} // namespace layout
