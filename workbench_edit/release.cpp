/*
 * Ends the drag that a left press started. onWorkbenchLeftButtonUp clears the press flags and the
 * drag's lists. A dragged free-wire end goes to dropWireEnd, which takes the first eligible
 * terminal under the pointer: on success it joins the wire into wireTable, on refusal it deletes
 * the wire, and otherwise it leaves the wire free. Short free wires are then swept away, and the
 * circuit is reanalysed if a connection was made, or only redrawn if not.
 */
#include "workbench_edit/release.h"

#include <cstdlib>
#include <string>

#include "analysis/analyze.h"
#include "app/tables/kinds.h"
#include "app/tables/text.h"
#include "app/tables/upcalls.h"
#include "app/tables/workbench_tables.h"
#include "platform/desktop.h"
#include "settings_panel/settings_panel.h"
#include "workbench_edit/bench_room.h"
#include "workbench_edit/edit_state.h"
#include "workbench_edit/terminal_hit_test.h"
#include "workbench_edit/wire_grab.h"
#include "workbench_edit/wire_path.h"

namespace {

// Kinds whose terminals take a wire end at any post; dual meters qualify only through posts 0 to
// 2.
bool isPlainTerminalKind(std::string_view k)
{
    for (std::string_view p : {kind::Source, kind::Diode, kind::Switch, kind::DoubleThrow, kind::Lamp, kind::Bell,
                               kind::Resistor, kind::ResistorBox, kind::Rheostat, kind::Motor, kind::Galvanometer,
                               kind::Ammeter, kind::Voltmeter, kind::BindingPost})
        if (k == p)
            return true;
    return false;
}

bool within(int x, int y, int px, int py, int d) { return std::abs(x - px) <= d && std::abs(y - py) <= d; }

// Removes the free wires whose ends lie less than 70 pixels apart both
// across and down, and those left without points. True when any went.
bool removeShortFreeWires()
{
    WireTable kept;
    for (const WireRecord& w : freeWireTable) {
        if (w.points.empty())
            continue;
        int fx = 0, fy = 0, lx = 0, ly = 0;
        getWireEndpoints(w.points, fx, fy, lx, ly);
        if (std::abs(fx - lx) < 70 && std::abs(fy - ly) < 70)
            continue;
        kept.append(w);
    }
    // The sweep only removes records, so a change in size means at least one wire went.
    const bool removed = kept.size() != freeWireTable.size();
    freeWireTable = std::move(kept);
    return removed;
}

void dropWireEnd(int x, int y)
{
    // Only a still-valid grab in the list named "半导线" is dropped; any other grab just ends the
    // drag.
    if (!grabbedWireStillValid() || grabbedWireList != "半导线") {
        wireEndDragActive = 0;
        return;
    }
    const int fi = grabbedWireIndex;
    WireRecord& f = freeWireTable[fi];
    // The empty end is the one being dragged; fixed is the terminal held by the other end.
    const bool freeEndIsA = f.endA.empty();
    const std::string fixed = freeEndIsA ? f.endB : f.endA;

    bool anyHit = false, accepted = false, refused = false;
    std::string terminal;
    int cx = 0, cy = 0;
    int acceptedComponent = 0;
    for (int i = 1; i <= componentTable.size(); ++i) {
        ComponentRecord& c = componentTable[i];
        int post = -1;
        if (!hitTestTerminal(x, y, c.name, c.kind, c.state, c.flipped, c.x, c.y, terminal, cx, cy, post))
            continue;
        const bool dual = c.kind == kind::DualAmmeter || c.kind == kind::DualVoltmeter;
        if (!isPlainTerminalKind(c.kind) && !(dual && post >= 0 && post <= 2))
            continue;
        anyHit = true;
        // A drop is refused on the fixed terminal itself, or when hasConnection reports 1 for the
        // pair.
        const bool refusedHere = terminal == fixed || hasConnection(terminal, fixed) == 1;
        if (dual && (post == 1 || post == 2)) {
            const bool ammeter = c.kind == kind::DualAmmeter;
            // Here the wire is neither accepted nor refused. Its points near the post are cut away
            // and it stays free, unless its fixed end contains the text tested below.
            if (c.state == 3 - post) {
                // The other positive post is in use: the wire is pushed off.
                removePointsNear(f.points, c.x + (post == 1 ? 67 : 97), c.y + 131, 80, f.points);
            } else if (refusedHere) {
                refused = true;
            } else {
                accepted = true;
                acceptedComponent = i;
                c.state = post;
                if (ammeter)
                    c.ratedCurrent = post == 1 ? 0.6 : 3.0;
                else
                    c.ratedVoltage = post == 1 ? 3.0 : 15.0;
            }
            // Post 1 fills the settings panel whichever of the three outcomes happened.
            if (post == 1)
                fillSettingsPanel(i);
        } else if (refusedHere) {
            refused = true;
        } else {
            accepted = true;
            acceptedComponent = i;
        }
        // The first eligible terminal ends the search, even when the drop is refused.
        break;
    }

    bool probeMessage = false;
    if (accepted) {
        WireRecord joined = f;
        // The terminal point goes first for end A and last for end B, so the points still run from
        // endA to endB. The list is then fitted to the room that wirePointRoom computes.
        if (freeEndIsA) {
            joined.endA = terminal;
            joined.points.insertAt(1, {cx, cy});
        } else {
            joined.endB = terminal;
            joined.points.append({cx, cy});
        }
        fitWirePoints(joined.points, wirePointRoom(pointsOnBench(), f.points.size()));
        wireTable.append(joined);
        freeWireTable.removeAt(fi);
        fillSettingsPanel(acceptedComponent);
    } else if (refused || text::contains(fixed, "多用表")) {
        freeWireTable.removeAt(fi);
    } else if (!anyHit && componentTable.valid(multimeterIndex) && !f.points.empty()) {
        const ComponentRecord& m = componentTable[multimeterIndex];
        int fx = 0, fy = 0, lx = 0, ly = 0;
        getWireEndpoints(f.points, fx, fy, lx, ly);
        const int ex = freeEndIsA ? fx : lx, ey = freeEndIsA ? fy : ly;
        if (within(ex, ey, m.probe1X, m.probe1Y, 20)) {
            removePointsNear(f.points, m.probe1X, m.probe1Y, 30, f.points);
            probeMessage = true;
        } else if (within(ex, ey, m.probe2X, m.probe2Y, 20)) {
            removePointsNear(f.points, m.probe2X, m.probe2Y, 30, f.points);
            probeMessage = true;
        }
    }

    // The grab is cleared before the sweep, since removeShortFreeWires renumbers freeWireTable and
    // grabbedWireIndex would then point at another wire.
    wireEndDragActive = 0;
    grabbedWireList.clear();
    grabbedWireIndex = 0;
    reshapePoints.clear();
    if (removeShortFreeWires())
        refreshConnectionState();
    if (accepted)
        analyzeCircuit();
    else
        redrawWorkbench(0);
    // The message box opens only after the redraw or analysis has been requested.
    if (probeMessage)
        platform::messageBox("程序只支持用表笔去接触导线端头，不支持用导线去连接表笔。", "提示：", platform::MbOk);
}

}  // namespace

// The kept points are built in a separate list and assigned at the end, which is what allows
// points and result to be the same table.
void removePointsNear(const Table<WirePoint>& points, int x, int y, int r, Table<WirePoint>& result)
{
    Table<WirePoint> kept;
    for (const WirePoint& p : points)
        if (!within(p.x, p.y, x, y, r))
            kept.append(p);
    result = std::move(kept);
}

void onWorkbenchLeftButtonUp(int x, int y, int /*keys*/)
{
    canvasButtonDown = 0;
    componentDragFirstMove = 0;
    sliderDragActive = 0;
    if (componentDragActive == 1) {
        componentDragActive = 0;
        attachedWiresEndA.clear();
        attachedWiresEndB.clear();
        attachedWiresBothEnds.clear();
        attachedFreeWires.clear();
    } else if (wireEndDragActive == 1) {
        dropWireEnd(x, y);
    } else if (grabbedPointIndex > 0) {
        grabbedPointIndex = 0;
        reshapePoints.clear();
        if (wireReshapeMoved == 1) {
            wireReshapeMoved = 0;
            grabbedWireList.clear();
            grabbedWireIndex = 0;
        }
    }
}
