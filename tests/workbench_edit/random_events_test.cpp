/*
 * Runs four seeded streams of 1500 random bench events over a bench that starts with one component
 * of every kind, and validates the shared tables after each event as well as inside presses, moves
 * and right presses. Each event takes a pointer point from RandomTargets, which favours terminals,
 * wire points, probes and the selected wire, and feeds it to the workbench handlers. check() then
 * compares the component, wire, free-wire, motor, bell and counter tables with each other and with
 * the drag flags. The fixture's reset upcall is replaced so that emptying the bench clears the
 * tables check() reads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "app/tables/kinds.h"
#include "app/tables/text.h"
#include "edit_fixture.h"
#include "random_targets.h"
#include "settings_panel/settings_panel.h"
#include "workbench_edit/double_click.h"
#include "workbench_edit/pointer_move.h"
#include "workbench_edit/press_dispatch.h"
#include "workbench_edit/release.h"
#include "workbench_edit/right_button.h"
#include "workbench_edit/terminal_hit_test.h"
#include "workbench_edit/wire_grab.h"

namespace {

// Drives long random runs of presses, moves, releases, double-clicks,
// right clicks and tool changes over a bench that holds every kind, and
// checks the tables after every event.
class RandomEventsTest : public EditFixture {
protected:
    void SetUp() override
    {
        EditFixture::SetUp();
        // What emptying the bench does to the tables this layer reads.
        upcalls().resetWorkbench = [this] {
            ++resets;
            componentTable.clear();
            wireTable.clear();
            freeWireTable.clear();
            motorTable.clear();
            bellTable.clear();
            // Rebuilt as 15 zeros, one slot for each of the 15 kind names chooseTool can draw from
            // KindCounterOrder, so the counters start in step with the emptied componentTable.
            kindCounters = Table<int>();
            for (int k = 0; k < 15; ++k)
                kindCounters.append(0);
            multimeterIndex = 0;
            selectedComponent = 0;
            clearEditStateForReset();
            closeAllInstrumentWindows();
        };
    }

    // Looks without touching the selection (the handlers check it themselves).
    static bool selectedWireHasPoints()
    {
        const WireTable* t = grabbedWireTable();
        return t && t->valid(grabbedWireIndex) && !(*t)[grabbedWireIndex].points.empty();
    }

    // Uniform in 0..n-1; n must be at least 1.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

    // A point on the canvas (the pointer never leaves it) that is likely to
    // hit something: a terminal area, a wire point, a probe tip or pen, or
    // anywhere.
    WirePoint somewhere(int choice = -1)
    {
        // With no choice given, one of eight is drawn. Terminals (1, 6) and wires (2, 5) get twice
        // the weight of the other targets, and 4 falls through to a plain random point. The clamp
        // keeps even jittered targets within the bounds the test allows.
        WirePoint p = anywhere(choice < 0 ? pick(8) : choice);
        p.x = std::clamp(p.x, -60, 1400);
        p.y = std::clamp(p.y, -60, 1000);
        return p;
    }
    WirePoint anywhere(int choice)
    {
        std::optional<WirePoint> p;
        switch (choice) {
        case 0: p = targets.nearComponent(); break;
        case 1:
        case 6: p = targets.inTerminal(); break;
        case 2:
        case 5: p = targets.onWire(); break;
        case 3: p = targets.onProbe(); break;
        case 7: p = targets.onSelectedWire(); break;
        default: break;
        }
        // When the target has nothing to offer, such as no wires yet, this falls back to a uniform
        // point in -50..1249 by -50..849.
        return p ? *p : WirePoint{pick(1300) - 50, pick(900) - 50};
    }

    void chooseTool()
    {
        // Draws 4 to 7 all end on the select tool, so half of tool changes go there. Draw 2 sets
        // "导线染色" by hand, unchecks the select button and picks a colour in 0..0xFFFFFE.
        const int t = pick(8);
        if (t == 0)
            onWireToolClick();
        else if (t == 1)
            onDeleteToolClick();
        else if (t == 2) {
            onSelectToolClick();
            currentTool = "导线染色";
            toolBox().checked[std::string(toolbox::SelectButton)] = false;
            currentWireColor = pick(0xFFFFFF);
        } else if (t == 3) {
            // Starts from the component slot, then overwrites currentTool with any of the 15 kind
            // names, so every kind can be placed again.
            onComponentSlotClick(1);
            currentTool = std::string(KindCounterOrder[static_cast<std::size_t>(pick(15))]);
        } else {
            onSelectToolClick();
        }
    }

    void event()
    {
        // The wire tool mostly aims at terminals, the select tool at wires.
        int choice = -1;
        // Biases the point before the event is drawn. With the select tool and a selected wire,
        // two presses in three aim at that wire. With "导线", three in four aim at terminals.
        // Otherwise, half of select-tool events aim at some wire.
        if (currentTool.empty() && selectedWireHasPoints() && pick(3) != 0)
            choice = 7;
        else if (currentTool == "导线" && pick(4) != 0)
            choice = 1;
        else if (currentTool.empty() && pick(2) == 0)
            choice = 2;
        const WirePoint p = somewhere(choice);
        // Draws 5 to 9 all give a full left press, drag and release, so edits outnumber tool
        // changes, double clicks, right clicks, aborts and bare moves.
        switch (pick(10)) {
        case 0:
            chooseTool();
            break;
        case 1:
            onWorkbenchDoubleClick(p.x, p.y, 0);
            break;
        case 2:
            onWorkbenchRightButtonDown(p.x, p.y, 0);
            check("right press");
            onWorkbenchRightButtonUp(p.x, p.y, 0);
            break;
        case 3:
            abortWorkbenchActivity();
            break;
        case 4:
            onWorkbenchMouseMove(p.x, p.y, 0);
            break;
        default: {
            // Caps growth: with more than 24 components and a tool that would place another kind,
            // the delete tool is chosen so that the press removes instead of adding.
            if (componentTable.size() > 24 && !currentTool.empty() && currentTool != "导线" &&
                currentTool != "删除元件及导线" && currentTool != "导线染色")
                onDeleteToolClick();
            onWorkbenchLeftButtonDown(p.x, p.y, 0);
            check("press");
            WirePoint q = p;
            for (int k = pick(4); k > 0; --k) {
                // One move in five jumps to a fresh target; the others step by -20..20 on each
                // axis from the last point, clamped to the allowed bounds.
                q = pick(5) == 0 ? somewhere() : WirePoint{std::clamp(q.x + pick(41) - 20, -60, 1400), std::clamp(q.y + pick(41) - 20, -60, 1000)};
                onWorkbenchMouseMove(q.x, q.y, 0);
                check("move");
            }
            onWorkbenchLeftButtonUp(q.x, q.y, 0);
            break;
        }
        }
        // A failing ASSERT inside check() only returns from check(), so the event still finishes;
        // the test loop stops on HasFatalFailure.
        check("event");
    }

    static bool isTerminalOf(const std::string& end)
    {
        // Multimeter probe ends name no component row, so they count as terminals only while a
        // multimeter is placed.
        if (end == "多用表1∧" || end == "多用表1∨")
            return multimeterIndex > 0;
        const std::string name = stripTerminalSuffix(end);
        for (const ComponentRecord& c : componentTable)
            if (c.name == name)
                return true;
        return false;
    }

    void check(const char* when)
    {
        SCOPED_TRACE(when);
        const int n = componentTable.size();
        // Zero means nothing is selected, so the valid range is 0..n inclusive.
        ASSERT_TRUE(selectedComponent >= 0 && selectedComponent <= n) << selectedComponent;
        int meters = 0, expectedMeterIndex = 0, sources = 0, diodes = 0, motors = 0, bells = 0;
        std::set<std::string> names;
        for (int i = 1; i <= n; ++i) {
            const ComponentRecord& c = componentTable[i];
            ASSERT_TRUE(names.insert(c.name).second) << c.name;
            if (c.kind == kind::Multimeter) {
                ++meters;
                expectedMeterIndex = i;
            }
            sources += c.kind == kind::Source;
            diodes += c.kind == kind::Diode;
            motors += c.kind == kind::Motor;
            bells += c.kind == kind::Bell;
        }
        ASSERT_LE(meters, 1);
        // multimeterIndex must be the row of the single multimeter, or 0 when there is none.
        ASSERT_EQ(multimeterIndex, expectedMeterIndex);
        // Only counter slots 1, 11 and 14 are compared, against the counts of sources, multimeters
        // and diodes; motors and bells are checked through the sizes of their own tables.
        ASSERT_EQ(kindCounters[1], sources);
        ASSERT_EQ(kindCounters[11], meters);
        ASSERT_EQ(kindCounters[14], diodes);
        ASSERT_EQ(motorTable.size(), motors);
        ASSERT_EQ(bellTable.size(), bells);
        for (const WireRecord& w : wireTable) {
            ASSERT_TRUE(isTerminalOf(w.endA) && isTerminalOf(w.endB)) << w.endA << " " << w.endB;
            ASSERT_NE(w.endA, w.endB);
            const bool contact = text::contains(w.endA, "多用表1") || text::contains(w.endB, "多用表1");
            // Only a wire touching "多用表1" may have no points; every other joined wire needs a
            // path.
            ASSERT_TRUE(contact || !w.points.empty());
        }
        for (const WireRecord& w : freeWireTable) {
            // A free wire has exactly one end attached, and that end must name a live terminal.
            ASSERT_NE(w.endA.empty(), w.endB.empty()) << w.endA << " " << w.endB;
            ASSERT_TRUE(isTerminalOf(w.endA.empty() ? w.endB : w.endA));
            ASSERT_FALSE(w.points.empty());
        }
        if (wireEndDragActive == 1) {
            ASSERT_TRUE(grabbedWireList == "半导线" && freeWireTable.valid(grabbedWireIndex));
        }
        if (componentDragActive == 1 || sliderDragActive == 1) {
            ASSERT_TRUE(componentTable.valid(selectedComponent));
        }
        ASSERT_TRUE(grabbedProbe == 0 || multimeterIndex > 0);
        if (wireInProgress == 1) {
            ASSERT_TRUE(isTerminalOf(wireStartTerminal));
        }
        // Counts only the checks that passed every assertion.
        ++checks;
    }

    std::mt19937 rng;
    RandomTargets targets{rng};
    int checks = 0;
};

TEST_F(RandomEventsTest, TablesStayConsistentThroughThousandsOfEvents)
{
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        // Starts each seed from a fresh fixture; on the first pass this tears down what the
        // framework's own SetUp built.
        TearDown();
        SetUp();
        rng.seed(seed);
        int x = 20, y = 20;
        // Places one of each kind on a 230 by 260 px grid. x runs 20, 250, 480, 710, 940 and wraps
        // back to 20 when it reaches 1170, giving five per row. Each press lands 150 px in from
        // its cell corner.
        for (std::string_view k : KindCounterOrder) {
            currentTool = std::string(k);
            onWorkbenchLeftButtonDown(x + 150, y + 150, 0);
            x += 230;
            if (x > 1000) {
                x = 20;
                y += 260;
            }
        }
        for (int i = 0; i < 1500 && !HasFatalFailure(); ++i)
            event();
    }
    // Each completed event adds at least one check, so 4 × 1500 events give exactly 6000.
    // Exceeding that needs every seed to run to the end, plus some press, move or right-press
    // checks that also pass.
    EXPECT_GT(checks, 6000);
}

}  // namespace
