/*
 * Handles pointer moves over the workbench canvas. After refreshing the hint box, it hands the
 * move to at most one drag, chosen by the edit-state flags in a fixed priority. Drags measure dx
 * and dy from the press point and rebuild positions from point lists taken at the press, so each
 * move replaces rather than accumulates; only the wire rubber band advances the press point.
 * Stretched wires are clamped to the bench and smoothed within the room wirePointRoom reports, and
 * probe contacts broken by a drag trigger analysis.
 */
#include "workbench_edit/pointer_move.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "analysis/analyze.h"
#include "app/tables/kinds.h"
#include "app/tables/limits.h"
#include "app/tables/text.h"
#include "app/tables/upcalls.h"
#include "app/tables/workbench_tables.h"
#include "settings_panel/panel_controls.h"
#include "workbench_edit/bench_room.h"
#include "workbench_edit/edit_state.h"
#include "workbench_edit/probe_contact.h"
#include "workbench_edit/tool_box.h"
#include "workbench_edit/wire_grab.h"
#include "workbench_edit/wire_path.h"
#include "workbench_edit/wire_tool.h"

namespace {

const std::string WiringFirstLine =
    " 连接导线：  点击导线工具，在一接线柱上点击，移动鼠标到另一接线柱再次点击即完成导线连接。在连线途中单击空白区可生成游离导线。";
const std::string CancelWiringLine = " 取消连接：  在连线途中右击鼠标可取消连线，在非连线时右击鼠标可切换到选择工具。";

// The full wiring hint shows only while the wire tool is checked and no connected wire exists yet.
// Otherwise the short hint shows during wiring and hintText at other times, and each is written
// only when the box differs.
void updateHintBox()
{
    if (!wireTable.empty() || !toolBox().isChecked(toolbox::WireButton)) {
        if (wireInProgress == 1) {
            const std::string shortHint = WiringFirstLine + "\r\n" + CancelWiringLine + " ";
            if (toolBox().hintBox != shortHint)
                showInHintBox(shortHint);
        } else if (toolBox().hintBox != hintText) {
            showInHintBox(hintText);
        }
        return;
    }
    if (toolBox().hintBox != toolbox::WiringHint)
        showInHintBox(toolbox::WiringHint);
}

int offset(int d, double a, double b)
{
    if (a == 0 && b == 0)
        return 0;
    // Each point gets the share a/b of the offset, floored: for a = 3, b = 4 and d = 10 that is 7,
    // and for d = -10 it is -8. The a = b = 0 case, which a one-point wire produces, returns 0
    // instead of dividing zero by zero.
    return static_cast<int>(std::floor(d * a / b));
}

void moveWhole(Table<WirePoint>& points, int dx, int dy)
{
    for (WirePoint& p : points) {
        p.x = clampToBench(static_cast<long long>(p.x) + dx);
        p.y = clampToBench(static_cast<long long>(p.y) + dy);
    }
}

// The stretched path, smoothed into at most maxCount points: a wire whose
// far end lies far away is sampled more coarsely instead of growing.
Table<WirePoint> stretchedAndSmoothed(const Table<WirePoint>& points, Stretch how, int dx, int dy, int maxCount,
                                      int g = 0)
{
    Table<WirePoint> stretched = stretchPoints(points, how, dx, dy, g);
    clampToBench(stretched);
    Table<WirePoint> result;
    smoothWirePath(stretched, result, maxCount);
    return result;
}

// Replaces a wire's points by the stretched ones, within the room the bench
// has for them; `pointsInAll` follows.
void stretchWire(WireRecord& w, const Table<WirePoint>& from, Stretch how, int dx, int dy, long long& pointsInAll,
                 int g = 0)
{
    const int before = w.points.size();
    w.points = stretchedAndSmoothed(from, how, dx, dy, wirePointRoom(pointsInAll, before), g);
    // The size change is added back, so the next wire stretched in the same move sees the points
    // this one now holds; a wire going from 40 to 25 points lowers pointsInAll by 15.
    pointsInAll += w.points.size() - before;
}

void sliderDrag(int dx)
{
    // The slider position is the press-time value plus the horizontal offset, held to 0 through
    // 100; the circuit is analysed even when no valid component is selected.
    int v = sliderPositionAtPress + dx;
    if (v <= 0)
        v = 0;
    if (v >= 100)
        v = 100;
    if (componentTable.valid(selectedComponent)) {
        componentTable[selectedComponent].state = v;
        settingsPanel()[panel::ContactField].text = text::fromInt(v);
        notifySettingsPanelChanged();
    }
    analyzeCircuit();
}

void wireRubberBand(int x, int y)
{
    // Each move appends a point and draws from the previous one, and the press point then moves
    // along, so the next segment starts here.
    wireInProgressPoints.append({x, y});
    drawWireSegment(pressX, pressY, x, y);
    pressX = x;
    pressY = y;
}

// Takes out of wireTable every record with an end for which `lifted` holds;
// a record with points returns to freeWireTable with that end emptied.
template <typename Pred>
void removeContacts(Pred lifted)
{
    WireTable kept;
    for (const WireRecord& w : wireTable) {
        const bool a = lifted(w.endA);
        const bool b = lifted(w.endB);
        if (!a && !b) {
            kept.append(w);
            continue;
        }
        if (!w.points.empty())
            freeWireTable.append(WireRecord{a ? std::string() : w.endA, a ? w.endB : std::string(), w.points, w.color});
    }
    wireTable = std::move(kept);
}

void rematch(AttachedWireList& list)
{
    // removeContacts shifts wireTable indexes, so attached wires are found again by their two
    // ends; for each wire, the first list entry with the same ends takes its index.
    for (int i = 1; i <= wireTable.size(); ++i)
        for (AttachedWire& a : list)
            if (a.endA == wireTable[i].endA && a.endB == wireTable[i].endB) {
                a.wireIndex = i;
                break;
            }
}

// First move of a component drag: breaks the probe contacts on the
// component. Returns true when some were broken.
bool breakProbeContacts(const ComponentRecord& c)
{
    if (!componentTable.valid(multimeterIndex))
        return false;
    ComponentRecord& m = componentTable[multimeterIndex];
    bool lift1 = false, lift2 = false;
    // Only records without points, joining an end that names this component after
    // stripTerminalSuffix to a probe contact, count as probe contacts.
    auto isProbe = [](const std::string& e) { return e == Probe1Contact || e == Probe2Contact; };
    for (const WireRecord& w : wireTable) {
        if (!w.points.empty())
            continue;
        const bool touches = (stripTerminalSuffix(w.endA) == c.name && isProbe(w.endB)) ||
                             (stripTerminalSuffix(w.endB) == c.name && isProbe(w.endA));
        if (!touches)
            continue;
        for (int probe : {1, 2}) {
            const char* contact = probe == 1 ? Probe1Contact : Probe2Contact;
            if (w.endA != contact && w.endB != contact)
                continue;
            (probe == 1 ? lift1 : lift2) = true;
            // Probes sharing a spot are moved apart as well as up by 20; otherwise only the lifted
            // probe moves up by 20, each coordinate clamped to the bench.
            if (m.probe1X == m.probe2X && m.probe1Y == m.probe2Y) {
                m.probe1Y = clampToBench(m.probe1Y - 20LL);
                m.probe2Y = clampToBench(m.probe2Y - 20LL);
                m.probe1X = clampToBench(m.probe1X + 20LL);
                m.probe2X = clampToBench(m.probe2X - 20LL);
            } else if (probe == 1) {
                m.probe1Y = clampToBench(m.probe1Y - 20LL);
            } else {
                m.probe2Y = clampToBench(m.probe2Y - 20LL);
            }
        }
    }
    if (!lift1 && !lift2)
        return false;
    // This lifts every contact of a lifted probe, not only the ones on this component.
    removeContacts([&](const std::string& e) { return (lift1 && e == Probe1Contact) || (lift2 && e == Probe2Contact); });
    rematch(attachedWiresBothEnds);
    rematch(attachedWiresEndA);
    rematch(attachedWiresEndB);
    return true;
}

void componentDrag(int x, int y, int dx, int dy)
{
    if (!componentTable.valid(selectedComponent))
        return;
    ComponentRecord& c = componentTable[selectedComponent];
    if (c.kind == kind::Motor)
        for (MotorRecord& mr : motorTable)
            if (mr.name == c.name) {
                mr.x = x - grabOffsetX;
                mr.y = y - grabOffsetY;
                break;
            }
    c.x = x - grabOffsetX;
    c.y = y - grabOffsetY;
    bool broken = false;
    // The multimeter's probes are placed relative to its body on every move. On the first move,
    // records ending at its ∧ or ∨ names are removed, and a change in wireTable size marks
    // contacts as broken.
    if (c.name == "多用表1") {
        c.probe1X = c.x - 1;
        c.probe1Y = c.y + 348;
        c.probe2X = c.x + 77;
        c.probe2Y = c.y + 348;
        if (componentDragFirstMove == 1) {
            const std::string up = c.name + "∧", down = c.name + "∨";
            const int before = wireTable.size();
            removeContacts([&](const std::string& e) { return e == up || e == down; });
            broken = wireTable.size() != before;
        }
    } else if (componentDragFirstMove == 1) {
        broken = breakProbeContacts(c);
    }
    // Cleared so that contacts are broken only on a drag's first move.
    componentDragFirstMove = 0;

    // Each attached wire is checked against the table before it is written:
    // an analysis after the press may have shortened wireTable.
    for (const AttachedWire& a : attachedFreeWires)
        if (attachedWireMatches(a, freeWireTable)) {
            Table<WirePoint> p = a.points;
            moveWhole(p, dx, dy);
            freeWireTable[a.wireIndex].points = p;
        }
    for (const AttachedWire& a : attachedWiresBothEnds)
        if (attachedWireMatches(a, wireTable)) {
            Table<WirePoint> p = a.points;
            moveWhole(p, dx, dy);
            wireTable[a.wireIndex].points = p;
        }
    long long pointsInAll = pointsOnBench();
    for (const AttachedWire& a : attachedWiresEndA)
        if (attachedWireMatches(a, wireTable))
            stretchWire(wireTable[a.wireIndex], a.points, Stretch::EndA, dx, dy, pointsInAll);
    for (const AttachedWire& a : attachedWiresEndB)
        if (attachedWireMatches(a, wireTable))
            stretchWire(wireTable[a.wireIndex], a.points, Stretch::EndB, dx, dy, pointsInAll);

    // Analysis runs only when contacts were broken; plain moves just redraw.
    if (broken)
        analyzeCircuit();
    else
        redrawWorkbench(0);
}

void freeEndDrag(int dx, int dy)
{
    if (!grabbedWireStillValid())
        return;
    WireRecord& f = freeWireTable[grabbedWireIndex];
    long long pointsInAll = pointsOnBench();
    // Only the empty end is stretched; a free wire with both ends set is left as it is apart from
    // the redraw.
    if (f.endA.empty())
        stretchWire(f, reshapePoints, Stretch::EndA, dx, dy, pointsInAll);
    else if (f.endB.empty())
        stretchWire(f, reshapePoints, Stretch::EndB, dx, dy, pointsInAll);
    redrawWorkbench(0);
}

void reshapeDrag(int dx, int dy)
{
    if (!grabbedWireStillValid())
        return;
    wireReshapeMoved = 1;
    long long pointsInAll = pointsOnBench();
    // grabbedPointIndex is the point that follows the pointer fully; the others taper towards both
    // fixed ends.
    stretchWire((*grabbedWireTable())[grabbedWireIndex], reshapePoints, Stretch::Reshape, dx, dy, pointsInAll,
                grabbedPointIndex);
    redrawWorkbench(0);
}

// Narrows a pan so that nothing leaves the bench; what already lies beyond
// its edge (only a file can put it there) may still come back.
void keepPanOnBench(int& dx, int& dy)
{
    const PositionBounds& b = pressSnapshotBounds;
    const long long edge = limits::MaxCoordinate;
    // dx is held between -MaxCoordinate - lowX and MaxCoordinate - highX, widened to include 0. If
    // the rightmost snapshot position lies 30 short of the edge, dx is at most 30; if it already
    // lies beyond the edge, no rightward pan is allowed but a leftward one is.
    dx = static_cast<int>(std::clamp<long long>(dx, std::min(0LL, -edge - b.lowX), std::max(0LL, edge - b.highX)));
    dy = static_cast<int>(std::clamp<long long>(dy, std::min(0LL, -edge - b.lowY), std::max(0LL, edge - b.highY)));
}

void pan(int dx, int dy)
{
    keepPanOnBench(dx, dy);
    // Positions are rebuilt from the snapshot, and each loop stops at the shorter of the live and
    // snapshot tables, so records added after the press are not moved.
    for (int i = 1; i <= componentTable.size() && i <= pressSnapshotComponents.size(); ++i) {
        const ComponentRecord& s = pressSnapshotComponents[i];
        ComponentRecord& c = componentTable[i];
        c.x = s.x + dx;
        c.y = s.y + dy;
        if (i == multimeterIndex) {
            c.probe1X = s.probe1X + dx;
            c.probe1Y = s.probe1Y + dy;
            c.probe2X = s.probe2X + dx;
            c.probe2Y = s.probe2Y + dy;
        }
    }
    for (int i = 1; i <= motorTable.size() && i <= pressSnapshotMotors.size(); ++i) {
        motorTable[i].x = pressSnapshotMotors[i].x + dx;
        motorTable[i].y = pressSnapshotMotors[i].y + dy;
    }
    for (auto [table, snapshot] : {std::pair{&freeWireTable, &pressSnapshotFreeWires},
                                   std::pair{&wireTable, &pressSnapshotWires}})
        for (int i = 1; i <= table->size() && i <= snapshot->size(); ++i) {
            Table<WirePoint> p = (*snapshot)[i].points;
            moveWhole(p, dx, dy);
            (*table)[i].points = p;
        }
    redrawWorkbench(0);
}

}  // namespace

Table<WirePoint> stretchPoints(const Table<WirePoint>& points, Stretch how, int dx, int dy, int g)
{
    const int n = points.size();
    Table<WirePoint> out = points;
    for (int k = 1; k <= n; ++k) {
        double a = 0, b = 0;
        // EndA moves point 1 fully and the last point not at all, and EndB does the reverse.
        // Reshape moves point g fully, with the share falling to 0 at both ends. For EndA with n =
        // 5 and dx = 8, points 1 to 5 move 8, 6, 4, 2 and 0.
        switch (how) {
        case Stretch::EndA:
            a = n - k;
            b = n - 1;
            break;
        case Stretch::EndB:
            a = k - 1;
            b = n - 1;
            break;
        case Stretch::Reshape:
            if (k <= g) {
                a = k - 1;
                b = g - 1;
            } else {
                a = n - k;
                b = n - g - 1;
            }
            break;
        }
        out[k].x += offset(dx, a, b);
        out[k].y += offset(dy, a, b);
    }
    return out;
}

void onWorkbenchMouseMove(int x, int y, int /*keys*/)
{
    // With no components, only the reset hint is shown and no drag runs.
    if (componentTable.empty()) {
        if (toolBox().hintBox != toolbox::ResetHint)
            showInHintBox(toolbox::ResetHint);
        return;
    }
    updateHintBox();

    const int dx = x - pressX;
    const int dy = y - pressY;
    // The first matching flag wins, so an active slider or a wire being drawn takes precedence
    // over any drag, and pan needs no tool, grabbed wire or grabbed probe.
    if (sliderDragActive == 1)
        sliderDrag(dx);
    else if (wireInProgress == 1)
        wireRubberBand(x, y);
    else if (componentDragActive == 1)
        componentDrag(x, y, dx, dy);
    else if (wireEndDragActive == 1 && grabbedWireIndex != 0 && grabbedWireList == "半导线")
        freeEndDrag(dx, dy);
    else if (canvasButtonDown == 1 && grabbedWireIndex != 0 && grabbedPointIndex != 0)
        reshapeDrag(dx, dy);
    else if (canvasButtonDown == 1 && currentTool.empty() && grabbedWireIndex == 0 && grabbedProbe == 0)
        pan(dx, dy);
}
