#include "app/reset_workbench.h"

#include "app/tables/kinds.h"
#include "app/tables/workbench_tables.h"
#include "workbench_view/instrument_windows.h"
#include "workbench_view/motor_timer.h"
#include "workbench_view/workbench_redraw.h"
#include "settings_panel/panel_controls.h"
#include "workbench_edit/edit_state.h"
#include "workbench_edit/tool_box.h"

void resetWorkbenchData()
{
    componentTable.clear();
    wireTable.clear();
    freeWireTable.clear();
    bellTable.clear();
    motorTable.clear();
    kindCounters.clear();
    for (std::size_t k = 0; k < KindCounterOrder.size(); ++k)
        kindCounters.append(0);
    multimeterIndex = 0;
    selectedComponent = 0;
    sourceEmf = 0.0;
    sourceInternalResistance = 0.0;
    hintText.clear();
    experimentModified = 0;
    shortCircuit = 0;
    analysisRunning = 0;
    clearEditStateForReset();
}

void resetWorkbenchNow()
{
    resetWorkbenchData();
    stopBellSound();
    closeAllInstrumentWindows();
    clearSettingsPanel();
    // The source becomes the tool, the component box turns to its first
    // page, the placing hint is shown and the focus rests on the back canvas.
    resetToolBox();
    // Both workbench canvases show the bare table top.
    showEmptyTableTop();
}
