#pragma once
// What the box pair kinds "┢" ... "┽" share: two three-terminal members,
// i (F1, side marker K1) and j (the last field, side marker K2), joined
// through four or more two-terminal branches. The "∧" variant draws the
// component's "∧" terminal as the box's left lead, the "∨" variant as its
// right lead; both start with the two outer leads, and any other marker
// draws those leads only.
//
// Lines where a member's end or third lead is met are measured from the
// member's own truncated box (`row`, `rail`), as the member draws its leads,
// so the two meet in a box off the pixel grid too; in whole cells they are
// the plain unit positions.
#include <array>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "diagram/render/layout.h"

namespace layout::boxbridge {

inline constexpr double Q = 1.0 / 4;  // the outer leads' length
inline constexpr double E = 1.0 / 8;  // the thin strip above a row or bridge

inline constexpr std::string_view Up = "∧";
inline constexpr std::string_view Down = "∨";

// The largest of the values, left to right: a value that ties the running
// maximum within the tolerance does not replace it. No value gives 0.
double largest(const std::vector<double>& values);

// The mid-line of a row y .. y + h, where its members draw their side leads.
inline Coord row(double y, double h) { return fromEdge(y, h / 2); }
// The column of the third lead of a member box at x, w wide.
inline Coord rail(double x, double w) { return boxMiddle(x, w); }

inline Point at(Coord x, Coord y) { return {x, y}; }
inline Point at(double x, Coord y) { return {u(x), y}; }
inline Point at(Coord x, double y) { return {x, u(y)}; }
inline Point at(double x, double y) { return pt(x, y); }

// The outer leads (0, Hu/2)-(1/4, Hu/2) and (Wu, Hu/2)-(Wu - 1/4, Hu/2).
Layout leads(const LayoutInput& in);

// A layout told as named items in an order table: the "∧" variant draws
// "colL, colR", the table's "∧" order and "dots"; the "∨" variant draws the
// mirror of every item of "colR, colL", the table's "∨" order and "dots",
// each in place. `names` are the items' names as the order tables write
// them; `item(k)` builds the "∧" steps of item names[k] (none when its
// condition fails). Both variants start with the outer leads; another
// marker, or a formula with fewer than `fields` fields, draws only those.
struct ItemTables {
    std::span<const std::string_view> names;
    std::string_view upOrder;
    std::string_view downOrder;
};
Layout drawItems(const LayoutInput& in, int fields, const ItemTables& tables,
                 const std::function<Layout(int)>& item);

// The positions in `names` of the comma-separated names of an order text.
std::vector<int> itemOrder(std::string_view order, std::span<const std::string_view> names);

// A kind of a generator: the field in each of its four insert slots (0
// when the kind leaves it empty) and its two drawing orders.
struct SlotKind {
    std::string_view kind;
    int fields;
    std::array<int, 4> slot;
    std::string_view upOrder;
    std::string_view downOrder;
    bool filled(int s) const { return slot[static_cast<std::size_t>(s)] != 0; }
};

// The branch in slot s, when the kind fills it, drawn in the whole cell of
// its column and row, however narrow or low it is itself.
void insertSlot(Layout& l, const LayoutInput& in, const SlotKind& k, int s, Box cell);

// The layout of the kind of `in` among `kinds`, with the geometry G (made
// of the input and the kind; `item(k)` builds item names[k]).
template <class G>
Layout drawSlotKind(const LayoutInput& in, std::span<const SlotKind> kinds, std::span<const std::string_view> names)
{
    for (const SlotKind& k : kinds)
        if (k.kind == in.kindChar) {
            const G g(in, k);
            return drawItems(in, k.fields, {names, k.upOrder, k.downOrder}, [&](int it) { return g.item(it); });
        }
    return leads(in);
}

// The three kinds with the top row over two branch rows: "┢" "┫" "┣".
Layout topRowLayout(const LayoutInput& in);
// Members side by side under a bridge: "┴" ... "┰".
Layout sideBySideLayout(const LayoutInput& in);
// Members on the two rails of a ladder: "┹" ... "┽".
Layout ladderLayout(const LayoutInput& in);

} // namespace layout::boxbridge
