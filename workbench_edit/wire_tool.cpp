/*
 * A wire is built across presses. wireToolPress asks findTerminal for the terminal under the
 * pointer; findTerminal also fills the settings panel and may bind a dual-range meter's post to
 * its range. A first hit sets wireInProgress and records wireStartTerminal and the first two
 * points. A second hit hands over to finishWireAtTerminal, which stores the wire in wireTable and
 * reruns analyzeCircuit, while a press on empty space leaves a free wire or discards it.
 */
#include "workbench_edit/wire_tool.h"

#include <algorithm>
#include <cstdlib>

#include "analysis/analyze.h"
#include "app/tables/kinds.h"
#include "app/tables/upcalls.h"
#include "app/tables/workbench_tables.h"
#include "platform/canvas.h"
#include "platform/desktop.h"
#include "settings_panel/panel_controls.h"
#include "settings_panel/settings_panel.h"
#include "workbench_edit/bench_room.h"
#include "workbench_edit/edit_state.h"
#include "workbench_edit/press_branches.h"
#include "workbench_edit/terminal_hit_test.h"
#include "workbench_edit/wire_grab.h"
#include "workbench_edit/tool_box.h"
#include "workbench_edit/wire_path.h"

namespace {

// All fields are disabled first, then a single change notification is sent.
void disableFields(std::initializer_list<std::string_view> fields)
{
    for (std::string_view f : fields)
        settingsPanel()[f].enabled = false;
    notifySettingsPanelChanged();
}

// Step 3 of the press: the terminal under (x, y). found is set when a
// component reported a terminal; terminal stays empty when the press may not
// take it (the other positive post of a dual-range meter is in use).
void findTerminal(int x, int y, bool& found, std::string& terminal, int& cx, int& cy)
{
    // Components are tried in table order and the first one that reports a terminal wins; later
    // overlapping components are never tried.
    for (int i = 1; i <= componentTable.size(); ++i) {
        ComponentRecord& c = componentTable[i];
        std::string name;
        int hx = 0, hy = 0, post = -1;
        if (!hitTestTerminal(x, y, c.name, c.kind, c.state, c.flipped, c.x, c.y, name, hx, hy, post))
            continue;
        found = true;
        if (c.kind == kind::DualAmmeter || c.kind == kind::DualVoltmeter) {
            bool take = true;
            // Posts 1 and 2 are the two positive posts, and state records which one is wired (0
            // for none). Its first use fixes the range: 0.6 A or 3 A, 3 V or 15 V. Pressing the
            // other post while one is in use cancels any wire in progress and leaves terminal
            // empty.
            if (post == 1 || post == 2) {
                if (c.state == 0 || c.state == post) {
                    c.state = post;
                    if (c.kind == kind::DualAmmeter)
                        c.ratedCurrent = post == 1 ? 0.6 : 3.0;
                    else
                        c.ratedVoltage = post == 1 ? 3.0 : 15.0;
                } else {
                    cancelWireInProgress();
                    refreshConnectionState();
                    take = false;
                }
            }
            if (take) {
                terminal = name;
                cx = hx;
                cy = hy;
            }
            // The panel is filled even when the post was refused; found stays true, so
            // wireToolPress does nothing more with this press.
            fillSettingsPanel(i);
            disableFields({panel::CategoryField});
            return;
        }
        terminal = name;
        cx = hx;
        cy = hy;
        fillSettingsPanel(i);
        if (c.kind == kind::Source)
            disableFields({panel::CategoryField, panel::ContactField});
        else if (c.kind == kind::Galvanometer || c.kind == kind::Ammeter || c.kind == kind::Voltmeter)
            disableFields({panel::CategoryField});
        else if (c.kind == kind::Diode)
            disableFields({panel::ContactField});
        return;
    }
}

// The points a wire finished now may have: at least its two ends, which
// the room checked at its start leaves.
int newWirePointRoom()
{
    return std::max(2, wirePointRoom(pointsOnBench(), 0));
}

// The parameter dialog renames a meter when it makes it ideal or not; a
// wire started at its terminal before that has an end no component has.
bool startTerminalStillExists()
{
    const std::string name = stripTerminalSuffix(wireStartTerminal);
    for (const ComponentRecord& c : componentTable)
        if (c.name == name)
            return true;
    return false;
}

bool nearProbeTip(int x, int y)
{
    // The test is a 20 px box, not a circle, around either probe tip; callers must already have
    // checked multimeterIndex.
    const ComponentRecord& m = componentTable[multimeterIndex];
    return (std::abs(x - m.probe2X) <= 20 && std::abs(y - m.probe2Y) <= 20) ||
           (std::abs(x - m.probe1X) <= 20 && std::abs(y - m.probe1Y) <= 20);
}

}  // namespace

std::function<WireDrawingCanvases()>& wireDrawingCanvases()
{
    // Empty until a provider is installed; until then drawWireSegment draws nothing.
    static std::function<WireDrawingCanvases()> provider;
    return provider;
}

void drawWireSegment(int x1, int y1, int x2, int y2)
{
    const WireDrawingCanvases c = wireDrawingCanvases() ? wireDrawingCanvases()() : WireDrawingCanvases{};
    platform::Canvas* backCanvas = c.back;
    platform::Canvas* displayCanvas = c.display;
    if (!backCanvas)
        return;
    backCanvas->setPenWidth(wirePenWidth);
    backCanvas->setPenColor(currentWireColor);
    backCanvas->drawLine(x1, y1, x2, y2);
    // The whole back canvas is copied, not just the new segment.
    if (displayCanvas)
        displayCanvas->copyRect(*backCanvas, 0, 0, backCanvas->width(), backCanvas->height(), 0, 0);
}

void showInHintBox(const std::string& text)
{
    toolBox().hintBox = text;
    // hintWrites rises on every write, even one with unchanged text, and the observer runs only
    // when one is installed.
    ++toolBox().hintWrites;
    if (toolBoxObserver())
        toolBoxObserver()();
}

void cancelWireInProgress()
{
    wireInProgress = 0;
    wireInProgressPoints.clear();
    wireStartTerminal.clear();
    redrawWorkbench(0);
    refreshConnectionState();
}

void finishWireAtTerminal(const std::string& endTerminal, int centreX, int centreY)
{
    // The checks run in order: same terminal, terminals already joined in either direction, then a
    // start component that no longer exists.
    if (endTerminal == wireStartTerminal || hasConnection(wireStartTerminal, endTerminal) ||
        !startTerminalStillExists()) {
        cancelWireInProgress();
        return;
    }
    experimentModified = 1;
    // The end terminal's centre becomes the last point, which resampling keeps, so the stored wire
    // ends exactly there.
    wireInProgressPoints.append({centreX, centreY});
    Table<WirePoint> r;
    resampleWirePoints(wireInProgressPoints, r, newWirePointRoom());
    wireTable.append(WireRecord{wireStartTerminal, endTerminal, r, currentWireColor});
    wireInProgressPoints.clear();
    // Only wires joined at both ends rerun the analysis; finishFreeWire does not.
    analyzeCircuit();
}

void finishFreeWire(int x, int y)
{
    if (!startTerminalStillExists()) {
        cancelWireInProgress();
        return;
    }
    experimentModified = 1;
    wireInProgressPoints.append({x, y});
    Table<WirePoint> r;
    resampleWirePoints(wireInProgressPoints, r, newWirePointRoom());
    freeWireTable.append(WireRecord{wireStartTerminal, "", r, currentWireColor});
    wireInProgressPoints.clear();
}

void wireToolPress(int x, int y)
{
    // With no components, the press only releases the button state.
    if (componentTable.empty()) {
        canvasButtonDown = 0;
        return;
    }
    bool found = false;
    std::string terminal;
    int cx = 0, cy = 0;
    findTerminal(x, y, found, terminal, cx, cy);

    if (found && !terminal.empty()) {
        if (wireInProgress == 0) {
            // The room is checked before anything changes, so a refused start leaves no partial
            // wire.
            if (!roomForWire() || wirePointRoom(pointsOnBench(), 0) < 2) {
                canvasButtonDown = 0;
                platform::messageBox(WiresFullMessage, "提示：", platform::MbOk | platform::MbIconInformation);
                return;
            }
            wireInProgress = 1;
            wireInProgressPoints.clear();
            // The points start with the terminal centre and then the press point; the rubber band
            // joins them.
            wireInProgressPoints.append({cx, cy});
            wireInProgressPoints.append({x, y});
            wireStartTerminal = terminal;
            drawWireSegment(x, y, cx, cy);
        } else {
            wireInProgress = 0;
            finishWireAtTerminal(terminal, cx, cy);
        }
        return;
    }
    // Reached only when no terminal was hit. A press near a probe tip drops any wire in progress
    // and switches to the select tool.
    if (!found && multimeterIndex > 0 && componentTable.valid(multimeterIndex) && nearProbeTip(x, y)) {
        found = true;
        if (wireInProgress == 1)
            cancelWireInProgress();
        fillSettingsPanel(multimeterIndex);
        switchToSelectTool();
        platform::messageBox("程序只允许用表笔去接触导线端头，不支持用导线去连接表笔。", "提示", platform::MbOk);
        return;
    }
    if (!found && wireInProgress == 1) {
        wireInProgress = 0;
        const WirePoint f = wireInProgressPoints.empty() ? WirePoint{x, y} : wireInProgressPoints[1];
        // A press within a 50 px box of the start point (the terminal centre) discards the wire.
        // Example: start (100,100) and press (140,120) differ by 40 and 20, both under 50. With no
        // points, f is the press point itself, so the wire is always discarded.
        if (std::abs(x - f.x) < 50 && std::abs(y - f.y) < 50) {
            wireInProgressPoints.clear();
            wireStartTerminal.clear();
            refreshConnectionState();
            redrawWorkbench(0);
        } else {
            finishFreeWire(x, y);
        }
        showInHintBox(hintText);
    }
}
