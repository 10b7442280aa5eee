/*
 * Holds the fixed geometry of each component kind's picture: its box, the spots of its terminals
 * and the offset used when it is placed. Each is looked up by the kind text. Sources are split by
 * sub-type through `state`, and sources and diodes by `flipped`, into separate layouts. Every
 * lookup gives false or an empty span for a kind or state it has no entry for. Spans returned
 * point into static arrays that last for the whole program.
 */
#include "workbench_view/workbench_geometry.h"

#include <array>

#include "app/tables/kinds.h"

namespace {

struct KindBox {
    std::string_view kind;
    PictureBox box;
};

// Sources by sub-type 0 .. 7.
constexpr std::array<PictureBox, 8> sourceBoxes = {{
    {75, 110, 0}, {72, 34, 0}, {144, 34, 0}, {216, 34, 0}, {288, 34, 0},
    {175, 220, 35}, {194, 220, 20}, {220, 220, 0},
}};

// The galvanometer, ammeter, voltmeter and both dual meters share one box. The search takes the
// first entry whose kind matches.
constexpr std::array<KindBox, 16> kindBoxes = {{
    {kind::Switch, {153, 80, 0}},       {kind::DoubleThrow, {206, 80, 0}},  {kind::Lamp, {153, 113, 0}},
    {kind::Bell, {154, 121, 0}},        {kind::Resistor, {119, 24, 0}},     {kind::ResistorBox, {175, 112, 0}},
    {kind::Rheostat, {208, 74, 0}},     {kind::Motor, {165, 118, 0}},       {kind::Diode, {100, 158, 0}},
    {kind::Multimeter, {140, 251, 0}},  {kind::Galvanometer, {177, 165, 0}}, {kind::Ammeter, {177, 165, 0}},
    {kind::Voltmeter, {177, 165, 0}},   {kind::DualAmmeter, {177, 165, 0}}, {kind::DualVoltmeter, {177, 165, 0}},
    {kind::BindingPost, {140, 75, 0}},
}};

using Spot = TerminalSpot;

// Source posts: the positive pole "∧" is the left (or front) post unless
// the source is flipped.
constexpr std::array<Spot, 2> general0 = {{{"∧", 21, 5}, {"∨", 54, 5}}};
// Flipped general and dry-cell sources keep the same two post positions and only swap the pole
// labels.
constexpr std::array<Spot, 2> general1 = {{{"∨", 21, 5}, {"∧", 54, 5}}};
// Dry cells are indexed by `state - 1`. The second post moves 72 pixels further right for each
// extra cell, from 72 to 288.
constexpr std::array<std::array<Spot, 2>, 4> dry0 = {{
    {{{"∧", 0, 17}, {"∨", 72, 17}}}, {{{"∧", 0, 17}, {"∨", 144, 17}}},
    {{{"∧", 0, 17}, {"∨", 216, 17}}}, {{{"∧", 0, 17}, {"∨", 288, 17}}},
}};
constexpr std::array<std::array<Spot, 2>, 4> dry1 = {{
    {{{"∨", 0, 17}, {"∧", 72, 17}}}, {{{"∨", 0, 17}, {"∧", 144, 17}}},
    {{{"∨", 0, 17}, {"∧", 216, 17}}}, {{{"∨", 0, 17}, {"∧", 288, 17}}},
}};
// Storage cells keep the positive post near (128, 66). Their flipped layouts move the posts a few
// pixels as well as swapping them, so they are not a simple label swap.
constexpr std::array<std::array<Spot, 2>, 3> storage0 = {{
    {{{"∧", 128, 66}, {"∨", 43, 54}}}, {{{"∧", 128, 66}, {"∨", 152, 52}}}, {{{"∧", 128, 66}, {"∨", 94, 24}}},
}};
constexpr std::array<std::array<Spot, 2>, 3> storage1 = {{
    {{{"∧", 43, 56}, {"∨", 128, 70}}}, {{{"∧", 152, 54}, {"∨", 128, 70}}}, {{{"∧", 94, 26}, {"∨", 128, 70}}},
}};
constexpr std::array<Spot, 2> diode0 = {{{"∧", 42, 158}, {"∨", 58, 143}}};
constexpr std::array<Spot, 2> diode1 = {{{"∨", 43, 143}, {"∧", 60, 158}}};
constexpr std::array<Spot, 2> switchSpots = {{{"∧", 23, 62}, {"∨", 129, 62}}};
// Labels with a side prefix name the terminals of two- and three-terminal parts; these labels are
// what the spots are told apart by.
constexpr std::array<Spot, 3> doubleThrowSpots = {{{"左∧", 23, 62}, {"左∨", 94, 67}, {"右∨", 182, 62}}};
constexpr std::array<Spot, 2> lampSpots = {{{"∧", 22, 96}, {"∨", 128, 96}}};
constexpr std::array<Spot, 2> bellSpots = {{{"∧", 62, 105}, {"∨", 89, 105}}};
constexpr std::array<Spot, 2> resistorSpots = {{{"∧", 1, 12}, {"∨", 118, 10}}};
constexpr std::array<Spot, 2> resistorBoxSpots = {{{"∧", 20, 48}, {"∨", 154, 48}}};
constexpr std::array<Spot, 4> rheostatSpots = {{{"左∧", 59, 40}, {"左∨", 9, 12}, {"右∧", 200, 12}, {"右∨", 164, 40}}};
constexpr std::array<Spot, 2> motorSpots = {{{"∨", 28, 89}, {"∧", 104, 103}}};
constexpr std::array<Spot, 2> meterSpots = {{{"∨", 38, 131}, {"∧", 97, 131}}};
// The dual meters have one negative and two positive posts. Unlike the other spots, they carry a
// fourth value, 0 to 2 in order.
constexpr std::array<Spot, 3> dualMeterSpots = {{{"∨", 38, 131, 0}, {"∧", 67, 131, 1}, {"∧", 97, 131, 2}}};
constexpr std::array<Spot, 1> postSpots = {{{"∧", 72, 35}}};

struct KindOffset {
    std::string_view kind;
    int dx, dy;
};
// Ammeter and Voltmeter have no entry here, so `placementOffsetOf` returns false for them.
constexpr std::array<KindOffset, 15> placementOffsets = {{
    {kind::Source, 35, 55},       {kind::Switch, 77, 40},        {kind::Lamp, 77, 57},
    {kind::Resistor, 60, 12},     {kind::Rheostat, 104, 37},     {kind::Motor, 83, 59},
    {kind::DualAmmeter, 89, 83},  {kind::DualVoltmeter, 89, 83}, {kind::Galvanometer, 89, 83},
    {kind::ResistorBox, 88, 56},  {kind::Multimeter, 70, 126},   {kind::DoubleThrow, 103, 40},
    {kind::Bell, 77, 61},         {kind::Diode, 50, 79},         {kind::BindingPost, 70, 37},
}};

}  // namespace

bool pictureBoxOf(std::string_view kindText, int state, PictureBox& box)
{
    if (kindText == kind::Source) {
        // Only sub-types 0 to 7 have a box; any other state returns false and leaves `box` as it
        // was.
        if (state < 0 || state >= int(sourceBoxes.size()))
            return false;
        box = sourceBoxes[state];
        return true;
    }
    // Kinds not in the table, and the source handled above, leave `box` unchanged.
    for (const KindBox& k : kindBoxes)
        if (k.kind == kindText) {
            box = k.box;
            return true;
        }
    return false;
}

std::span<const TerminalSpot> terminalSpots(std::string_view k, int state, int flipped)
{
    if (k == kind::Source) {
        if (state == GeneralDc)
            return flipped == 0 ? std::span<const Spot>(general0) : std::span<const Spot>(general1);
        if (state >= DryCells1 && state <= DryCells4)
            return flipped == 0 ? std::span<const Spot>(dry0[state - 1]) : std::span<const Spot>(dry1[state - 1]);
        if (state >= StorageCells1 && state <= StorageCells3) {
            // For storage cells, only `flipped` values 0 and 1 have a layout; any other value
            // falls through to the empty span.
            if (flipped == 0)
                return storage0[state - StorageCells1];
            if (flipped == 1)
                return storage1[state - StorageCells1];
        }
        return {};
    }
    if (k == kind::Diode) {
        // Diodes likewise give spots only for `flipped` 0 or 1.
        if (flipped == 0)
            return diode0;
        if (flipped == 1)
            return diode1;
        return {};
    }
    if (k == kind::Switch)
        return switchSpots;
    if (k == kind::DoubleThrow)
        return doubleThrowSpots;
    if (k == kind::Lamp)
        return lampSpots;
    if (k == kind::Bell)
        return bellSpots;
    if (k == kind::Resistor)
        return resistorSpots;
    if (k == kind::ResistorBox)
        return resistorBoxSpots;
    if (k == kind::Rheostat)
        return rheostatSpots;
    if (k == kind::Motor)
        return motorSpots;
    // The three single meters share the two-post layout, and the dual meters below share the
    // three-post one.
    if (k == kind::Galvanometer || k == kind::Ammeter || k == kind::Voltmeter)
        return meterSpots;
    if (k == kind::DualAmmeter || k == kind::DualVoltmeter)
        return dualMeterSpots;
    if (k == kind::BindingPost)
        return postSpots;
    return {};
}

bool placementOffsetOf(std::string_view kindText, int& dx, int& dy)
{
    // A linear search over 15 entries. When no kind matches, `dx` and `dy` are left as the caller
    // passed them.
    for (const KindOffset& k : placementOffsets)
        if (k.kind == kindText) {
            dx = k.dx;
            dy = k.dy;
            return true;
        }
    return false;
}
