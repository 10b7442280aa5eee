#pragma once
// A workbench for the editing tests: empty tables and editing state, a
// recorder of redraws (0 a plain redraw, 1 the end of an analysis) and of
// resets, and a scripted desktop that records message boxes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tables/upcalls.h"
#include "app/tables/workbench_tables.h"
#include "platform/desktop.h"
#include "settings_panel/panel_controls.h"
#include "workbench_edit/edit_state.h"
#include "workbench_edit/placing.h"
#include "workbench_edit/tool_box.h"
#include "workbench_view/instrument_windows.h"

class EditFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetProgramTables();
        resetEditState();
        resetSettingsPanel();
        closeAllInstrumentWindows();
        multimeterOffsetSource() = [] { return 1; };
        upcalls().redrawWorkbench = [this](int afterAnalysis) { calls.push_back(afterAnalysis); };
        upcalls().resetWorkbench = [this] { ++resets; };
        onSelectToolClick();
    }
    void TearDown() override
    {
        upcalls() = Upcalls{};
        instrumentWindowShell() = InstrumentWindowShell{};
        closeAllInstrumentWindows();
        resetProgramTables();
        resetEditState();
    }

public:
    // Places a component of the kind with its picture's top-left corner at
    // (x, y); returns its index. The single-range meters are placed as
    // their dual-range forms and then converted.
    static int place(std::string_view kind, int x, int y)
    {
        const std::string_view placing = kind == "单流表" ? "双流表" : kind == "单压表" ? "双压表" : kind;
        const KindDefaults* d = kindDefaults(placing);
        const int i = placeComponent(placing, x + d->dx, y + d->dy);
        componentTable[i].kind = std::string(kind);
        EXPECT_EQ(componentTable[i].x, x);
        EXPECT_EQ(componentTable[i].y, y);
        return i;
    }

    static WireRecord wire(std::string a, std::string b, std::vector<WirePoint> pts, Color color = 0)
    {
        WireRecord w{std::move(a), std::move(b), {}, color};
        for (const WirePoint& p : pts)
            w.points.append(p);
        return w;
    }

    // A straight line of points from (x1, y) to (x2, y) every 5 pixels.
    static std::vector<WirePoint> line(int x1, int x2, int y)
    {
        std::vector<WirePoint> pts;
        for (int x = x1; x1 <= x2 ? x <= x2 : x >= x2; x += x1 <= x2 ? 5 : -5)
            pts.push_back({x, y});
        return pts;
    }

protected:
    bool analysed() const { return !calls.empty() && calls.back() == 1; }
    int analyses() const { return static_cast<int>(std::count(calls.begin(), calls.end(), 1)); }
    int plainRedraws() const { return static_cast<int>(std::count(calls.begin(), calls.end(), 0)); }

    std::vector<int> calls;
    int resets = 0;
    platform::ScriptedDesktop desktop;
};
