/*
 * Picks and grabs wires on the workbench for the select tool. The selection is the pair
 * grabbedWireList and grabbedWireIndex, where the list is 导线 for wireTable or 半导线 for
 * freeWireTable. grabWireAt first lets the already selected wire take the press, at an end or at a
 * point, and otherwise selects the first wire with a point near the press. The file also strips
 * terminal names back to component names and gathers the wires attached to one component.
 */
#include "workbench_edit/wire_grab.h"

#include <cstdlib>

#include "analysis/analyze.h"
#include "app/tables/text.h"
#include "app/tables/upcalls.h"
#include "app/tables/workbench_tables.h"
#include "settings_panel/settings_panel.h"
#include "workbench_edit/wire_path.h"

namespace {

constexpr std::string_view ConnectedList = "导线";
constexpr std::string_view FreeList = "半导线";

// A square test: with d = 10, a point up to 10 pixels off on each axis, diagonals included, counts
// as near.
bool within(int x, int y, int px, int py, int d) { return std::abs(x - px) <= d && std::abs(y - py) <= d; }

void clearSelection()
{
    grabbedWireList.clear();
    grabbedWireIndex = 0;
}

// The first point of the list within 10 pixels of (x, y), or 0.
int pointNear(const Table<WirePoint>& points, int x, int y)
{
    // Tables are 1-based, and the earliest matching point wins.
    for (int k = 1; k <= points.size(); ++k)
        if (within(x, y, points[k].x, points[k].y, 10))
            return k;
    return 0;
}

// Pulls one end of the selected connected wire off its terminal: the wire
// becomes the last free wire with that end empty and its free end taken.
void pullEndOff(bool endA)
{
    // Copied by value because the row is removed below while its ends, points and colour are still
    // needed.
    const WireRecord wire = wireTable[grabbedWireIndex];
    WireRecord freeWire{endA ? std::string() : wire.endA, endA ? wire.endB : std::string(), wire.points, wire.color};
    freeWireTable.append(freeWire);
    // After removal the wire is the last row of the free table, so the selection moves to that
    // index.
    wireTable.removeAt(grabbedWireIndex);
    grabbedWireList = std::string(FreeList);
    grabbedWireIndex = freeWireTable.size();
    wireEndDragActive = 1;
    refreshConnectionState();
    reshapePoints = freeWire.points;
    // The circuit is analysed again because cutting the terminal link changed the connections.
    analyzeCircuit();
}

// Steps 1 and 2: the selected wire. Returns true when the press was used
// up by it.
bool pressOnSelectedWire(int x, int y)
{
    if (!grabbedWireStillValid())
        return false;
    WireTable& table = *grabbedWireTable();
    const WireRecord& w = table[grabbedWireIndex];
    int fx = 0, fy = 0, lx = 0, ly = 0;
    getWireEndpoints(w.points, fx, fy, lx, ly);
    // A connected wire's end within 15 pixels is pulled off its terminal; the first end is tested
    // before the last.
    if (grabbedWireList == ConnectedList) {
        if (within(x, y, fx, fy, 15)) {
            pullEndOff(true);
            return true;
        }
        if (within(x, y, lx, ly, 15)) {
            pullEndOff(false);
            return true;
        }
    } else {
        // On a free wire, an empty end near the press starts dragging that end.
        if ((w.endA.empty() && within(x, y, fx, fy, 15)) || (w.endB.empty() && within(x, y, lx, ly, 15))) {
            wireEndDragActive = 1;
            reshapePoints = w.points;
            return true;
        }
        // Pressing near a free wire's end that is still on a terminal deletes the whole free wire.
        if ((!w.endA.empty() && within(x, y, fx, fy, 15)) || (!w.endB.empty() && within(x, y, lx, ly, 15))) {
            freeWireTable.removeAt(grabbedWireIndex);
            clearSelection();
            wireEndDragActive = 0;
            refreshConnectionState();
            redrawWorkbench(0);
            return true;
        }
    }
    // Otherwise a point within 10 pixels is grabbed for reshaping, working on a copy of the
    // points.
    if (const int k = pointNear(w.points, x, y)) {
        grabbedPointIndex = k;
        reshapePoints = w.points;
        return true;
    }
    // A press that misses the selected wire deselects it, and grabWireAt then searches all wires
    // afresh.
    clearSelection();
    return false;
}

}  // namespace

std::string stripTerminalSuffix(std::string_view terminalName)
{
    std::string s = dropLastChar(terminalName);
    for (std::string_view side : {std::string_view("左"), std::string_view("右")}) {
        // After an erase, the search restarts at the same position, because the following text has
        // moved into it.
        for (std::size_t at = s.find(side); at != std::string::npos; at = s.find(side, at))
            s.erase(at, side.size());
    }
    return s;
}

WireTable* grabbedWireTable()
{
    if (grabbedWireList == ConnectedList)
        return &wireTable;
    if (grabbedWireList == FreeList)
        return &freeWireTable;
    return nullptr;
}

bool grabbedWireStillValid()
{
    // With nothing selected this returns false without touching any drag state.
    if (grabbedWireList.empty() && grabbedWireIndex == 0)
        return false;
    WireTable* table = grabbedWireTable();
    if (table && table->valid(grabbedWireIndex) && !(*table)[grabbedWireIndex].points.empty())
        return true;
    // A selection whose row is gone or has no points is dropped together with all grab and reshape
    // state.
    clearSelection();
    wireEndDragActive = 0;
    grabbedPointIndex = 0;
    wireReshapeMoved = 0;
    reshapePoints.clear();
    return false;
}

bool attachedWireMatches(const AttachedWire& attached, const WireTable& table)
{
    // True only while the row at the remembered index still has the same two ends, which shows the
    // table has not shifted under it.
    return table.valid(attached.wireIndex) && table[attached.wireIndex].endA == attached.endA &&
           table[attached.wireIndex].endB == attached.endB;
}

void grabWireAt(int x, int y)
{
    if (pressOnSelectedWire(x, y))
        return;
    clearSelection();
    // Free wires are searched before connected ones, and the earliest row wins.
    for (int i = 1; i <= freeWireTable.size(); ++i)
        if (pointNear(freeWireTable[i].points, x, y)) {
            grabbedWireList = std::string(FreeList);
            grabbedWireIndex = i;
            return;
        }
    for (int i = 1; i <= wireTable.size(); ++i)
        if (pointNear(wireTable[i].points, x, y)) {
            grabbedWireList = std::string(ConnectedList);
            grabbedWireIndex = i;
            return;
        }
}

void collectAttachedWires(std::string_view componentName, AttachedWireList& endAList, AttachedWireList& endBList,
                          AttachedWireList& bothEndsList, AttachedWireList& freeList)
{
    endAList.clear();
    endBList.clear();
    bothEndsList.clear();
    freeList.clear();
    for (int i = 1; i <= wireTable.size(); ++i) {
        const WireRecord& w = wireTable[i];
        const bool probeEnd = w.endA == "多用表1∧" || w.endA == "多用表1∨" || w.endB == "多用表1∧" ||
                              w.endB == "多用表1∨";
        // A wire without points that ends on a 多用表1 probe terminal is left out of every list.
        if (w.points.empty() && probeEnd)
            continue;
        const std::string a = stripTerminalSuffix(w.endA);
        const std::string b = stripTerminalSuffix(w.endB);
        const AttachedWire record{i, w.endA, w.endB, w.points};
        // A wire with both ends on this component goes to bothEndsList; one with only endA or only
        // endB on it goes to the matching list; any other wire is not recorded.
        if (a == componentName && b == a)
            bothEndsList.append(record);
        else if (a == componentName)
            endAList.append(record);
        else if (b == componentName && a != b)
            endBList.append(record);
    }
    for (int i = 1; i <= freeWireTable.size(); ++i) {
        const WireRecord& w = freeWireTable[i];
        // A free wire is collected when either end belongs to the component, with no split by end.
        if (stripTerminalSuffix(w.endA) == componentName || stripTerminalSuffix(w.endB) == componentName)
            freeList.append(AttachedWire{i, w.endA, w.endB, w.points});
    }
}
