#pragma once
// The editing tests' bench (empty tables, redraws recorded, a scripted
// desktop) driven through the real handlers (placing, the wire tool, pointer
// moves, the panel's openers and the parameter dialog), with the analysis
// running, and the one question these tests ask at the end: does the bench
// save into a text that opens again as the same tables?
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/analyze.h"
#include "app/experiment_text.h"
#include "app/tables/upcalls.h"
#include "app/tables/workbench_tables.h"
#include "platform/desktop.h"
#include "settings_panel/panel_controls.h"
#include "settings_panel/param_dialog.h"
#include "settings_panel/settings_panel.h"
#include "workbench_edit/edit_state.h"
#include "workbench_edit/placing.h"
#include "workbench_edit/pointer_move.h"
#include "workbench_edit/press_dispatch.h"
#include "workbench_edit/release.h"
#include "workbench_edit/terminal_hit_test.h"
#include "workbench_edit/tool_box.h"
#include "workbench_edit/edit_fixture.h"
#include "workbench_view/instrument_windows.h"

class BenchRoundTrip : public EditFixture {
protected:
    void SetUp() override
    {
        EditFixture::SetUp();
        parameterDialogTitle.clear();
    }

public:
    // Places a component of the kind with a press of the placing tool at
    // (x, y); its index, or 0 when the placing was refused.
    static int placeByPress(std::string_view kind, int x, int y)
    {
        onComponentSlotClick(1);
        currentTool = std::string(kind);
        const int before = componentTable.size();
        onWorkbenchLeftButtonDown(x, y, 0);
        onWorkbenchLeftButtonUp(x, y, 0);
        onSelectToolClick();
        return componentTable.size() > before ? componentTable.size() : 0;
    }

    // The centre of a terminal of component i, found by pressing around it
    // as the user would; {0, 0} when none of its posts has that name.
    static WirePoint terminalPoint(int i, const std::string& terminal)
    {
        const ComponentRecord& c = componentTable[i];
        for (int y = c.y - 40; y <= c.y + 260; y += 2)
            for (int x = c.x - 40; x <= c.x + 360; x += 2) {
                std::string name;
                int cx = 0, cy = 0, post = -1;
                if (hitTestTerminal(x, y, c.name, c.kind, c.state, c.flipped, c.x, c.y, name, cx, cy, post) &&
                    name == terminal)
                    return {x, y};
            }
        ADD_FAILURE() << "no terminal " << terminal;
        return {};
    }

    static void click(WirePoint p)
    {
        onWorkbenchLeftButtonDown(p.x, p.y, 0);
        onWorkbenchLeftButtonUp(p.x, p.y, 0);
    }

    // Draws a wire with the wire tool from one terminal to another along the
    // given pointer path.
    static void drawWire(WirePoint from, const std::vector<WirePoint>& path, WirePoint to)
    {
        onWireToolClick();
        click(from);
        for (const WirePoint& p : path)
            onWorkbenchMouseMove(p.x, p.y, 0);
        click(to);
        onSelectToolClick();
    }

    // Opens the dialog through the panel's own opener (the component is
    // selected first), types the text and presses OK.
    void typeInto(int component, void (*opener)(), std::string_view text)
    {
        fillSettingsPanel(component);
        opener();
        paramDialog().valueText = std::string(text);
        onParamDialogOkClick();
    }

    std::string lastMessage() const { return desktop.messages.empty() ? "" : desktop.messages.back().text; }

    // Saves the bench and reads it back: the reader's message ("" when it
    // accepted the text), and the tables read must equal the bench.
    static std::string reopen()
    {
        ExperimentContent read;
        std::string message;
        if (!readExperimentText(buildExperimentText(), read, message))
            return message;
        EXPECT_EQ(read.components, componentTable);
        EXPECT_EQ(read.wires, wireTable);
        EXPECT_EQ(read.freeWires, freeWireTable);
        return "";
    }
};
