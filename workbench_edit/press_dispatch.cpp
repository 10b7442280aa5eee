/*
 * Handles a left press on the workbench. onWorkbenchLeftButtonDown records the press first, then
 * sends it to placingPress when currentTool names a kind in KindCounterOrder, or else to the wire,
 * delete, dye or select branch. placingPress clears canvasButtonDown, so a placing press starts no
 * drag.
 */
#include "workbench_edit/press_dispatch.h"

#include <string>

#include "app/tables/kinds.h"
#include "app/tables/upcalls.h"
#include "app/tables/workbench_tables.h"
#include "platform/desktop.h"
#include "settings_panel/settings_panel.h"
#include "workbench_edit/edit_state.h"
#include "workbench_edit/placing.h"
#include "workbench_edit/press_branches.h"
#include "workbench_edit/tool_box.h"

void placingPress(std::string_view kind, int x, int y)
{
    canvasButtonDown = 0;
    const int index = placeComponent(kind, x, y);
    // placeComponent returns 0 when it refuses; the tool then falls back to select, so the next
    // press does not place again.
    if (index == 0) {
        platform::messageBox(placementRefusalMessage(kind), "提示：", platform::MbOk | platform::MbIconInformation);
        switchToSelectTool();
        return;
    }
    redrawWorkbench(0);
    fillSettingsPanel(index);
    experimentModified = 1;
}

void onWorkbenchLeftButtonDown(int x, int y, int /*keys*/)
{
    pressX = x;
    pressY = y;
    takePressSnapshot();
    canvasButtonDown = 1;

    // Copy: a branch may change currentTool.
    const std::string tool = currentTool;
    for (std::string_view k : KindCounterOrder)
        if (tool == k) {
            placingPress(k, x, y);
            return;
        }
    // A tool that matches no kind and none of these branches does nothing beyond recording the
    // press.
    if (tool == toolbox::WireTool)
        wireToolPress(x, y);
    else if (tool == toolbox::DeleteTool)
        deletePress(x, y);
    else if (tool == toolbox::DyeTool)
        dyePress(x, y);
    else if (tool.empty())
        selectPress(x, y);
}
