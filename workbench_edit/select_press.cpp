/*
 * Hit tests and the select tool's left press. selectPress puts down a probe already picked up, or
 * else tries to pick one up. Failing that, it lets grabWireAt take a wire end or point, and only
 * then searches the components, starting either a slider drag on a rheostat's slider or a
 * component drag. isPointInComponent tests a fixed picture box per kind, chosen by subtype for
 * sources.
 */
#include "workbench_edit/select_press.h"

#include <cmath>
#include <cstdlib>

#include "app/tables/kinds.h"
#include "app/tables/workbench_tables.h"
#include "settings_panel/settings_panel.h"
#include "workbench_edit/edit_state.h"
#include "workbench_edit/press_branches.h"
#include "workbench_edit/probe_contact.h"
#include "workbench_edit/wire_grab.h"

namespace {

struct PictureBox {
    int width;
    int height;
    int topOffset;  // the storage-cell sources begin a few rows below y
};

// An unknown kind, or a source subtype outside 0 to 7, returns false, which isPointInComponent
// reports as a miss.
bool boxOf(std::string_view k, int subType, PictureBox& box)
{
    if (k == kind::Source) {
        static constexpr PictureBox sources[8] = {{75, 110, 0},  {72, 34, 0},   {144, 34, 0},  {216, 34, 0},
                                                  {288, 34, 0},  {175, 220, 35}, {194, 220, 20}, {220, 220, 0}};
        if (subType < 0 || subType > 7)
            return false;
        box = sources[subType];
        return true;
    }
    struct Row {
        std::string_view kind;
        PictureBox box;
    };
    static constexpr Row rows[] = {
        {kind::Switch, {153, 80, 0}},       {kind::DoubleThrow, {206, 80, 0}},  {kind::Lamp, {153, 113, 0}},
        {kind::Bell, {154, 121, 0}},        {kind::Resistor, {119, 24, 0}},     {kind::ResistorBox, {175, 112, 0}},
        {kind::Rheostat, {208, 74, 0}},     {kind::Motor, {165, 118, 0}},       {kind::Diode, {100, 158, 0}},
        {kind::Multimeter, {140, 251, 0}},  {kind::Galvanometer, {177, 165, 0}}, {kind::Ammeter, {177, 165, 0}},
        {kind::Voltmeter, {177, 165, 0}},   {kind::DualAmmeter, {177, 165, 0}}, {kind::DualVoltmeter, {177, 165, 0}},
        {kind::BindingPost, {140, 75, 0}},
    };
    for (const Row& r : rows)
        if (r.kind == k) {
            box = r.box;
            return true;
        }
    return false;
}

// The two wedges of the pen band, with (a, b) the far corner and (c, d) the
// near one.
bool inBand(int x, int y, int a, int b, int c, int d)
{
    // The point must lie below the far corner inside a 45-degree wedge opening downward, and above
    // the near corner inside one opening upward. Tolerance widens both wedges.
    return y - b + Tolerance >= std::abs(x - a) && d - y + Tolerance >= std::abs(x - c);
}

bool onProbe1(int x, int y, int px, int py)
{
    // c moves both corners by the same small amount along the diagonal. For probe 1, the band runs
    // from about 12 to 80 pixels up and to the right of the tip.
    const double c = 5 * std::cos(0.785398163375);
    return inBand(x, y, static_cast<int>(std::floor(px + 80 - c)), static_cast<int>(std::floor(py - 80 - c)),
                  static_cast<int>(std::floor(px + 12 + c)), static_cast<int>(std::floor(py - 12 + c)));
}

bool onProbe2(int x, int y, int px, int py)
{
    // This mirrors probe 1: the band runs up and to the left of probe 2's tip.
    const double c = 5 * std::cos(0.785398163375);
    return inBand(x, y, static_cast<int>(std::floor(px - 80 + c)), static_cast<int>(std::floor(py - 80 - c)),
                  static_cast<int>(std::floor(px - 12 - c)), static_cast<int>(std::floor(py - 12 + c)));
}

}  // namespace

int isPointInComponent(int x, int y, std::string_view k, int subType, int left, int top)
{
    PictureBox box{};
    if (!boxOf(k, subType, box))
        return 0;
    // Edges are inclusive, and the top edge is lowered by topOffset. For example, a resistor at
    // (100, 50) is hit for x from 100 to 219 and y from 50 to 74.
    return x >= left && x <= left + box.width && y >= top + box.topOffset && y <= top + box.height ? 1 : 0;
}

int hitTestMultimeterProbe(int index, int x, int y)
{
    if (!componentTable.valid(index))
        return 0;
    const ComponentRecord& m = componentTable[index];
    // Probe 1 is tested first, so where the two bands overlap the press goes to probe 1.
    if (onProbe1(x, y, m.probe1X, m.probe1Y))
        return 1;
    if (onProbe2(x, y, m.probe2X, m.probe2Y))
        return 2;
    return 0;
}

int isPointOnRheostatSlider(int x, int y, int position, int left, int top)
{
    // For example, position 40 on a rheostat at left 100 is hit for x from 176 to 209, and from
    // top down to top + 20.
    return x >= left + position + 36 && x <= left + position + 69 && y >= top && y <= top + 20 ? 1 : 0;
}

void selectPress(int x, int y)
{
    if (grabbedProbe != 0) {
        putProbeDown(x, y);
        return;
    }
    if (multimeterIndex > 0)
        grabbedProbe = hitTestMultimeterProbe(multimeterIndex, x, y);
    if (grabbedProbe == 1 || grabbedProbe == 2) {
        // Picking up a probe cancels the button-down and any grab, so the moves and release that
        // follow drag nothing.
        canvasButtonDown = 0;
        grabbedWireList.clear();
        grabbedWireIndex = 0;
        wireEndDragActive = 0;
        componentDragActive = 0;
        fillSettingsPanel(multimeterIndex);
        return;
    }

    grabWireAt(x, y);
    // The wire step may have pulled a wire off or deleted a free wire; a pan
    // started by this press must move the tables as they are now.
    takePressSnapshot();
    // A grabbed wire end or point takes the press, so no component is searched.
    if (wireEndDragActive == 1 || grabbedPointIndex != 0)
        return;

    // Components are searched from the highest index down, so a later record wins where pictures
    // overlap.
    for (int i = componentTable.size(); i >= 1; --i) {
        const ComponentRecord& c = componentTable[i];
        if (!isPointInComponent(x, y, c.kind, c.state, c.x, c.y))
            continue;
        if (c.kind == kind::Rheostat && isPointOnRheostatSlider(x, y, c.state, c.x, c.y)) {
            selectedComponent = i;
            sliderDragActive = 1;
            sliderPositionAtPress = c.state;
            fillSettingsPanel(i);
            return;
        }
        fillSettingsPanel(i);
        componentDragActive = 1;
        componentDragFirstMove = 1;
        // The grab offset. For example, a press at (130, 70) on a component at (100, 50) gives
        // (30, 20).
        grabOffsetX = x - componentTable[i].x;
        grabOffsetY = y - componentTable[i].y;
        attachedWiresEndA.clear();
        attachedWiresEndB.clear();
        attachedWiresBothEnds.clear();
        attachedFreeWires.clear();
        if (componentTable.valid(selectedComponent) && componentTable[selectedComponent].name != "多用表1")
            collectAttachedWires(componentTable[selectedComponent].name, attachedWiresEndA, attachedWiresEndB,
                                 attachedWiresBothEnds, attachedFreeWires);
        return;
    }
}
