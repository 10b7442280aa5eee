/*
 * Handles the right button on the canvas. A press abandons an unfinished wire of the wire tool,
 * refreshing connections and redrawing; otherwise it switches to the select tool. A release with
 * the select tool checked and no wire in progress looks for the first instrument whose picture
 * holds the point. It fills the settings panel with that instrument and then opens or focuses its
 * window.
 */
#include "workbench_edit/right_button.h"

#include <algorithm>

#include "app/tables/kinds.h"
#include "app/tables/text.h"
#include "app/tables/upcalls.h"
#include "app/tables/workbench_tables.h"
#include "settings_panel/panel_controls.h"
#include "settings_panel/settings_panel.h"
#include "workbench_edit/edit_state.h"
#include "workbench_edit/select_press.h"
#include "workbench_edit/tool_box.h"
#include "workbench_view/instrument_windows.h"
#include "workbench_view/multimeter_window.h"
#include "workbench_view/resistor_box_window.h"

namespace {

ScreenRect canvasRect()
{
    const auto& f = workbenchScreenGeometry().canvasRect;
    // The canvas counts as 1024 x 768 at the origin when the main window has installed no
    // callback.
    return f ? f() : ScreenRect{0, 0, 1024, 768};
}

int mainWindowTop()
{
    const auto& f = workbenchScreenGeometry().mainWindowTop;
    return f ? f() : 0;
}

void focus(InstrumentWindow w)
{
    if (instrumentWindowShell().focus)
        instrumentWindowShell().focus(w);
}

void moveTo(InstrumentWindow w, int left, int top)
{
    WindowFrame& f = instrumentWindowFrame(w);
    // Windows are clamped to non-negative screen coordinates, and update is called only if the
    // shell provides it.
    f.left = std::max(left, 0);
    f.top = std::max(top, 0);
    if (instrumentWindowShell().update)
        instrumentWindowShell().update(w);
}

void openForResistorBox(const ComponentRecord& c)
{
    resistorBoxWindowComponent = c.name;
    // An open window just redraws its dials from the record. A new one starts from the leading
    // number of the panel's resistance field, which was filled just before.
    if (resistorBoxWindowOpen == 1) {
        drawResistorBoxDials(c.resistance);
        focus(ResistorBoxWindow);
    } else {
        openResistorBoxWindow(text::leadingNumber(settingsPanel().at(panel::ResistanceField).text));
    }
    WindowFrame& f = instrumentWindowFrame(ResistorBoxWindow);
    f.title = c.label + "设置面板";
    const ScreenRect r = canvasRect();
    // Docked in the canvas's bottom-right corner. For example, a 300 x 200 window on the default
    // canvas goes to (724, 568).
    moveTo(ResistorBoxWindow, r.right - f.width, r.bottom - f.height);
}

void openForMultimeter(const ComponentRecord& c)
{
    if (multimeterWindowOpen == 1)
        focus(MultimeterWindow);
    else
        openMultimeterWindow();
    WindowFrame& f = instrumentWindowFrame(MultimeterWindow);
    f.title = c.label + "设置面板";
    // The multimeter window is aligned with the canvas's right edge and with the top of the main
    // window.
    moveTo(MultimeterWindow, canvasRect().right - f.width, mainWindowTop());
}

}  // namespace

WorkbenchScreenGeometry& workbenchScreenGeometry()
{
    static WorkbenchScreenGeometry g;
    return g;
}

void onWorkbenchRightButtonDown(int, int, int)
{
    // Only the wire tool's unfinished wire is cancelled; any other press returns to the select
    // tool.
    if (wireInProgress == 1 && currentTool == toolbox::WireTool) {
        wireInProgress = 0;
        wireStartTerminal.clear();
        wireInProgressPoints.clear();
        refreshConnectionState();
        redrawWorkbench(0);
        return;
    }
    switchToSelectTool();
}

void onWorkbenchRightButtonUp(int x, int y, int)
{
    // Any current tool, a wire in progress, or an unchecked select button makes the release do
    // nothing.
    if (!currentTool.empty() || wireInProgress != 0 || !toolBox().isChecked(toolbox::SelectButton))
        return;
    for (int i = 1; i <= componentTable.size(); ++i) {
        const ComponentRecord& c = componentTable[i];
        const bool instrument = c.kind == kind::ResistorBox || c.kind == kind::Galvanometer ||
                                c.kind == kind::DualAmmeter || c.kind == kind::DualVoltmeter ||
                                c.kind == kind::Multimeter;
        // Only these instrument kinds open a window; the lowest-index hit wins.
        if (!instrument || !isPointInComponent(x, y, c.kind, c.state, c.x, c.y))
            continue;
        fillSettingsPanel(i);
        const ComponentRecord& shown = componentTable[i];
        if (shown.kind == kind::ResistorBox)
            openForResistorBox(shown);
        else if (shown.kind == kind::Multimeter)
            openForMultimeter(shown);
        else
            askForMeterWindow(shown);
        return;
    }
}
