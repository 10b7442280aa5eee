/*
 * Implements the delete and dye tools. A delete press removes the highest-indexed component whose
 * picture holds the point, and otherwise a nearby wire; a dye press recolours one wire. Deleting a
 * component first drops every wire whose end names it, closes its windows and shifts the indexes
 * kept into componentTable. Only then is the record removed, and the bench is either reanalysed
 * or, when emptied, reset.
 */
#include "workbench_edit/delete_dye.h"

#include <cstdlib>
#include <string>

#include "analysis/analyze.h"
#include "app/tables/kinds.h"
#include "app/tables/upcalls.h"
#include "app/tables/workbench_tables.h"
#include "settings_panel/panel_controls.h"
#include "settings_panel/settings_panel.h"
#include "workbench_edit/edit_state.h"
#include "workbench_edit/press_branches.h"
#include "workbench_edit/select_press.h"
#include "workbench_edit/wire_grab.h"
#include "workbench_view/instrument_windows.h"
#include "workbench_view/multimeter_window.h"
#include "workbench_view/resistor_box_window.h"

namespace {

// The test is a square of half-side h around (x, y), not a circle; a wire with no points never
// matches.
bool anyPointWithin(const WireRecord& w, int x, int y, int h)
{
    for (const WirePoint& p : w.points)
        if (std::abs(p.x - x) <= h && std::abs(p.y - y) <= h)
            return true;
    return false;
}

// The first wire of the table near (x, y), or 0.
int wireNear(const WireTable& table, int x, int y, int h)
{
    for (int i = 1; i <= table.size(); ++i)
        if (anyPointWithin(table[i], x, y, h))
            return i;
    return 0;
}

WireTable withoutWiresOf(const WireTable& table, const std::string& name)
{
    // Builds a new table rather than erasing in place; ends are compared after
    // stripTerminalSuffix, so an end carrying a terminal suffix still matches the bare component
    // name.
    WireTable kept;
    for (const WireRecord& w : table)
        if (stripTerminalSuffix(w.endA) != name && stripTerminalSuffix(w.endB) != name)
            kept.append(w);
    return kept;
}

template <typename Records>
void removeFirstNamed(Records& table, const std::string& name)
{
    for (int i = 1; i <= table.size(); ++i)
        if (table[i].name == name) {
            table.removeAt(i);
            return;
        }
}

}  // namespace

void deleteComponent(int index)
{
    if (!componentTable.valid(index))
        return;
    experimentModified = 1;
    const std::string name = componentTable[index].name;
    const std::string k = componentTable[index].kind;
    wireTable = withoutWiresOf(wireTable, name);
    freeWireTable = withoutWiresOf(freeWireTable, name);

    if (meterWindow1Component == name && meterWindow1Open == 1)
        closeMeterWindow(1);
    if (meterWindow2Component == name && meterWindow2Open == 1)
        closeMeterWindow(2);
    if (resistorBoxWindowComponent == name && resistorBoxWindowOpen == 1) {
        resistorBoxWindowComponent.clear();
        closeResistorBoxWindow();
    }

    // removeAt(index) below shifts later records down by one, so stored indexes above the deleted
    // one are lowered to keep naming the same records.
    if (index == multimeterIndex) {
        multimeterIndex = 0;
        grabbedProbe = 0;
        kindCounters[11] = 0;
        if (multimeterWindowOpen == 1) {
            closeMultimeterWindow();
        }
    } else if (multimeterIndex > index) {
        --multimeterIndex;
    }

    if (index == selectedComponent) {
        selectedComponent = 0;
        emptySettingsPanel();
    } else if (selectedComponent > index) {
        --selectedComponent;
    }

    if (k == kind::Source) {
        sourceEmf = 0.0;
        sourceInternalResistance = 0.0;
        kindCounters[1] = 0;
    } else if (k == kind::Diode) {
        kindCounters[14] = 0;
    } else if (k == kind::Motor) {
        removeFirstNamed(motorTable, name);
    } else if (k == kind::Bell) {
        removeFirstNamed(bellTable, name);
    }

    componentTable.removeAt(index);
    // An emptied table goes to resetWorkbench instead of being analysed.
    if (!componentTable.empty()) {
        refreshConnectionState();
        analyzeCircuit();
    } else {
        resetWorkbench();
    }
}

void deleteWireAt(int x, int y)
{
    // Removing a connected wire is followed by analyzeCircuit; removing a free wire is followed
    // only by a redraw.
    if (const int i = wireNear(wireTable, x, y, 10)) {
        experimentModified = 1;
        wireTable.removeAt(i);
        refreshConnectionState();
        analyzeCircuit();
        return;
    }
    if (const int i = wireNear(freeWireTable, x, y, 10)) {
        experimentModified = 1;
        freeWireTable.removeAt(i);
        refreshConnectionState();
        redrawWorkbench(0);
    }
}

void dyeWireAt(int x, int y)
{
    // Only the colour changes, so the bench is redrawn and no analysis runs.
    for (WireTable* table : {&freeWireTable, &wireTable})
        if (const int i = wireNear(*table, x, y, 15)) {
            (*table)[i].color = currentWireColor;
            redrawWorkbench(0);
            return;
        }
}

void deletePress(int x, int y)
{
    // Clearing the flag means later pointer moves start no reshape or pan, since
    // onWorkbenchMouseMove gates both on it.
    canvasButtonDown = 0;
    // Scanning from the last index down makes the latest-appended component under the point win
    // where pictures overlap.
    for (int i = componentTable.size(); i >= 1; --i) {
        const ComponentRecord& c = componentTable[i];
        if (isPointInComponent(x, y, c.kind, c.state, c.x, c.y)) {
            deleteComponent(i);
            return;
        }
    }
    deleteWireAt(x, y);
}

void dyePress(int x, int y)
{
    canvasButtonDown = 0;
    dyeWireAt(x, y);
}
