/*
 * Each test suite loads the workbench pictures once. Each test then starts from reset tables,
 * closed instrument windows, empty window-shell hooks and upcalls, and a 900 × 700 canvas cleared
 * to Ground. The redraw and reset upcalls are recorded into redraws and resets, which tests read
 * after calling drawing code. TearDown unregisters the canvases and the hint box before resetting
 * again, since the registered canvases are fixture members.
 */
#pragma once
// Shared set-up of the workbench drawing tests: fresh tables, the
// workbench pictures loaded, upcalls recorded, a plain canvas to draw on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tables/upcalls.h"
#include "app/tables/workbench_tables.h"
#include "platform/canvas.h"
#include "workbench_view/instrument_windows.h"
#include "workbench_view/workbench_pictures.h"
#include "workbench_view/workbench_redraw.h"

// A background colour that no picture uses.
inline constexpr platform::Color Ground = platform::rgb(1, 2, 3);

class ViewTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { loadWorkbenchPictures(); }

    void SetUp() override
    {
        resetProgramTables();
        closeAllInstrumentWindows();
        instrumentWindowShell() = {};
        upcalls() = {};
        upcalls().redrawWorkbench = [this](int a) { redraws.push_back(a); };
        upcalls().resetWorkbench = [this] { ++resets; };
        canvas.resize(900, 700);
        canvas.setBackgroundColor(Ground);
        canvas.clear();
    }
    void TearDown() override
    {
        registerWorkbenchCanvases(nullptr, nullptr);
        registerHintBox({});
        closeAllInstrumentWindows();
        upcalls() = {};
        resetProgramTables();
    }

    static ComponentRecord& add(const std::string& name, const std::string& kind, int x, int y, int state = 0,
                                int flipped = 0)
    {
        ComponentRecord r;
        r.name = name;
        r.label = name;
        r.kind = kind;
        r.state = state;
        r.flipped = flipped;
        r.x = x;
        r.y = y;
        componentTable.append(r);
        // Tables are 1-based, so index size() is the record just appended.
        return componentTable[componentTable.size()];
    }

    // Pixels that differ from the ground inside a rectangle.
    int drawnPixels(int left, int top, int right, int bottom) const
    {
        int n = 0;
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                n += canvas.pixel(x, y) != Ground && canvas.pixel(x, y) != platform::NoColor;
        return n;
    }

    platform::Canvas canvas;
    std::vector<int> redraws;
    int resets = 0;
};
