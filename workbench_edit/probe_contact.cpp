/*
 * Puts a picked-up multimeter probe down. If both tips stand on one spot, putProbeDown first hands
 * the moving probe's contacts to the other probe, then lifts all its contacts. Only then does it
 * decide what the tip touches: the other tip, its own pen, the first eligible component terminal,
 * or a free wire's loose end. Otherwise the tip stays at the press point. A new contact is
 * appended to wireTable, and the circuit is reanalysed whenever a contact was made or lost;
 * otherwise it is only redrawn.
 */
#include "workbench_edit/probe_contact.h"

#include <cstdlib>
#include <string>

#include "analysis/analyze.h"
#include "app/tables/kinds.h"
#include "app/tables/upcalls.h"
#include "app/tables/workbench_tables.h"
#include "settings_panel/panel_controls.h"
#include "settings_panel/settings_panel.h"
#include "workbench_edit/bench_room.h"
#include "workbench_edit/edit_state.h"
#include "workbench_edit/select_press.h"
#include "workbench_edit/terminal_hit_test.h"
#include "workbench_edit/wire_path.h"

namespace {

// This is a square test, not a circle: with d = 6, (106, 100) is within reach of (100, 100) but
// (107, 100) is not.
bool within(int x, int y, int px, int py, int d) { return std::abs(x - px) <= d && std::abs(y - py) <= d; }

// Kinds whose terminals take a probe at any post; dual meters are sorted by post below, and every
// other kind is skipped.
bool isPlainTerminalKind(std::string_view k)
{
    for (std::string_view p : {kind::Source, kind::Switch, kind::DoubleThrow, kind::Lamp, kind::Bell, kind::Resistor,
                               kind::ResistorBox, kind::Rheostat, kind::Motor, kind::Galvanometer, kind::Ammeter,
                               kind::Voltmeter, kind::Diode, kind::BindingPost})
        if (k == p)
            return true;
    return false;
}

// Step 2: when both tips stand on one spot, the picked-up probe's contacts
// pass to the other probe (the probe-to-probe contact stays).
void handOverContacts(const std::string& n, const std::string& m)
{
    // A contact joining n to m itself is left alone. For example, {n, T} becomes {m, T}, but {n,
    // m} stays.
    for (WireRecord& w : wireTable) {
        if (w.endA == n && w.endB != m)
            w.endA = m;
        else if (w.endB == n && w.endA != m)
            w.endB = m;
    }
}

// Step 3: takes every contact of the probe out of wireTable; a free-wire
// contact goes back to freeWireTable with the probe's end empty.
bool liftContacts(const std::string& n)
{
    // The table is rebuilt rather than erased in place. A pointless contact is dropped outright,
    // while one with points goes back to freeWireTable keeping its shape and colour.
    WireTable kept;
    bool removed = false;
    for (const WireRecord& w : wireTable) {
        if (w.endA == n) {
            removed = true;
            if (!w.points.empty())
                freeWireTable.append(WireRecord{"", w.endB, w.points, w.color});
        } else if (w.endB == n) {
            removed = true;
            if (!w.points.empty())
                freeWireTable.append(WireRecord{w.endA, "", w.points, w.color});
        } else {
            kept.append(w);
        }
    }
    wireTable = std::move(kept);
    // This refreshes the connection state so that later lookups no longer see the lifted contacts.
    refreshConnectionState();
    return removed;
}

}  // namespace

void putProbeDown(int x, int y)
{
    canvasButtonDown = 0;
    // Without a valid multimeter, the grab is only cleared.
    if (!componentTable.valid(multimeterIndex)) {
        grabbedProbe = 0;
        return;
    }
    const int p = grabbedProbe;
    // n is the moving probe's contact name and m the other probe's; 3 - p maps 1 to 2 and 2 to 1.
    const std::string n = p == 1 ? Probe1Contact : Probe2Contact;
    const std::string m = p == 1 ? Probe2Contact : Probe1Contact;
    // tipOf returns references into the multimeter record, so assigning tipX or tipY below moves
    // the tip itself.
    auto tipOf = [](int probe) -> std::pair<int&, int&> {
        ComponentRecord& mm = componentTable[multimeterIndex];
        return probe == 1 ? std::pair<int&, int&>(mm.probe1X, mm.probe1Y)
                          : std::pair<int&, int&>(mm.probe2X, mm.probe2Y);
    };
    {
        const ComponentRecord& mm = componentTable[multimeterIndex];
        // This must run before liftContacts; otherwise these contacts would be lost instead of
        // passed on.
        if (mm.probe1X == mm.probe2X && mm.probe1Y == mm.probe2Y)
            handOverContacts(n, m);
    }
    const bool contactsRemoved = liftContacts(n);

    auto [tipX, tipY] = tipOf(p);
    auto [otherX, otherY] = tipOf(3 - p);
    // Lying within 6 pixels of the other tip on each axis wins over the pen hit test, which
    // reports 1, 2 or 0.
    int target = within(x, y, otherX, otherY, 6) ? 3 - p : hitTestMultimeterProbe(multimeterIndex, x, y);
    // A contact is a wire of its own; with the wire tables full the probe
    // touches nothing.
    if (target == 3 - p && roomForWire()) {
        tipX = otherX;
        tipY = otherY;
        wireTable.append(WireRecord{Probe1Contact, Probe2Contact, {}, 0});
        grabbedProbe = 0;
        analyzeCircuit();
        return;
    }
    // Also reached when the other tip was the target but the wire tables were full; then the
    // search below runs as for any point.
    if (target == p) {
        // The press fell on the probe's own pen: it stays picked up where it
        // is. The contacts it just gave up are analysed at once, so that the
        // readings shown never count a contact that is gone.
        if (contactsRemoved)
            analyzeCircuit();
        return;
    }

    bool terminalHit = false;
    bool touched = false;
    // Components are scanned from index 1 up, and the first terminal of an eligible kind and post
    // ends the search.
    for (int i = 1; i <= componentTable.size(); ++i) {
        ComponentRecord& c = componentTable[i];
        std::string terminal;
        int cx = 0, cy = 0, post = -1;
        if (!hitTestTerminal(x, y, c.name, c.kind, c.state, c.flipped, c.x, c.y, terminal, cx, cy, post))
            continue;
        bool accepted = false;
        if (isPlainTerminalKind(c.kind)) {
            accepted = true;
            fillSettingsPanel(i);
            // For a source, the panel's contact field is disabled after filling, and the panel is
            // told it changed.
            if (c.kind == kind::Source) {
                settingsPanel()[panel::ContactField].enabled = false;
                notifySettingsPanelChanged();
            }
        } else if (c.kind == kind::DualAmmeter || c.kind == kind::DualVoltmeter) {
            const bool ammeter = c.kind == kind::DualAmmeter;
            // Post 0 always takes the probe. c.state records which of posts 1 and 2 is in use.
            if (post == 0) {
                accepted = true;
            } else if (post == 1 || post == 2) {
                // If the other post is in use, the probe is refused and parked above this post.
                // For example, state 1 with a press on post 2 gives 3 - 2 = 1, so it is refused.
                if (c.state == 3 - post) {
                    tipX = cx;
                    tipY = clampToBench(cy - 30LL);
                } else {
                    c.state = post;
                    if (ammeter)
                        c.ratedCurrent = post == 1 ? 0.6 : 3.0;
                    else
                        c.ratedVoltage = post == 1 ? 3.0 : 15.0;
                    accepted = true;
                }
            } else {
                continue;
            }
            if (accepted)
                fillSettingsPanel(i);
        } else {
            continue;
        }
        terminalHit = true;
        // With the wire tables full, an accepted terminal only parks the tip 30 pixels above it,
        // clamped to the bench.
        if (accepted && !roomForWire()) {
            tipX = cx;
            tipY = clampToBench(cy - 30LL);
        } else if (accepted) {
            tipX = cx;
            tipY = cy;
            wireTable.append(WireRecord{n, terminal, {}, 0});
        }
        break;
    }

    if (!terminalHit) {
        for (int i = 1; i <= freeWireTable.size(); ++i) {
            const WireRecord f = freeWireTable[i];
            // A free wire without points has no end to touch (only a damaged
            // file could hold one).
            if (f.points.empty())
                continue;
            int fx = 0, fy = 0, lx = 0, ly = 0;
            getWireEndpoints(f.points, fx, fy, lx, ly);
            // Only an empty end can be touched, and only within 20 pixels on each axis. The
            // probe's name fills that end and the wire moves to wireTable.
            if (f.endA.empty() && within(x, y, fx, fy, 20)) {
                tipX = fx;
                tipY = fy;
                wireTable.append(WireRecord{n, f.endB, f.points, f.color});
            } else if (f.endB.empty() && within(x, y, lx, ly, 20)) {
                tipX = lx;
                tipY = ly;
                wireTable.append(WireRecord{f.endA, n, f.points, f.color});
            } else {
                continue;
            }
            freeWireTable.removeAt(i);
            touched = true;
            break;
        }
    }
    // When nothing was touched, the tip stays where the press fell.
    if (!terminalHit && !touched) {
        tipX = x;
        tipY = y;
    }
    grabbedProbe = 0;
    // contactsRemoved alone forces analysis, so readings drop the contacts just lifted.
    if (terminalHit || touched || contactsRemoved)
        analyzeCircuit();
    else
        redrawWorkbench(0);
}
