// Random editing sessions through the program's own handlers: every kind
// placed, every tool used on the canvas, the panel's fields and the
// parameter dialog given hostile input, the resistor-box and multimeter
// windows turned. Every so often, and at the end, the bench is saved and
// opened again: the reader must accept it and give back the same tables.
//
// The number of sessions is small in CI; set ZK_EDITING_SESSIONS for a long
// run (each session is 400 events).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "app/experiment_file.h"
#include "app/reset_workbench.h"
#include "app/tables/kinds.h"
#include "bench_roundtrip_fixture.h"
#include "settings_panel/panel_handlers.h"
#include "temp_folder.h"
#include "workbench_edit/random_targets.h"
#include "workbench_edit/double_click.h"
#include "workbench_view/multimeter_window.h"
#include "workbench_view/resistor_box_window.h"

// workbench_edit/right_button.h and settings_panel/panel_handlers.h both
// define a ScreenRect and cannot be included together; the two right-button
// handlers are declared here.
void onWorkbenchRightButtonDown(int x, int y, int keys);
void onWorkbenchRightButtonUp(int x, int y, int keys);

namespace {

// What a paste or a slip of the keyboard can bring into the dialog.
const std::vector<std::string>& hostileTexts()
{
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> t = {
            "", " ", "0", " 0 ", "00", "-0", "0.0", "1e-8", "1e-7", "1.0000001e-7", "2e-7", "9e-7", "0.9999999",
            "0.99999995", "1.00000001", "2.9999999", "3.00000009", "3.9999999", "4.0000001", "2.5", "5", "1e9",
            "1000000000", "1000000001", "1e10", "1e200", "1e302", "1e308", "1.7e308", "1e309", "-1e309", "1e-320",
            "inf", "nan", "-5", "≈0", " ≈0 ", "∞", "无穷大", "abc", "12abc", ".5", "5.", "+3", "3e", "3e+", "0x10",
            "1,5", "\t", "a\tb", "\n", "灯\r", "\x7f", "\xff", "\xe5\x8f", "电灯 1", "Lamp", "理想", "电灯1∧",
        };
        std::string longLabel;
        for (int i = 0; i < 256; ++i)
            longLabel += "灯";
        t.push_back(longLabel);
        t.push_back(longLabel + "a");
        t.push_back(std::string(300, 'x'));
        return t;
    }();
    return texts;
}

class EditingSessions : public BenchRoundTrip {
protected:
    void SetUp() override
    {
        BenchRoundTrip::SetUp();
        // What the program installs: an empty bench is reset instead of drawn.
        upcalls().resetWorkbench = resetWorkbenchNow;
        upcalls().redrawWorkbench = [](int) {
            if (componentTable.empty())
                resetWorkbench();
        };
        instrumentWindowShell().screenWidth = [] { return 1600; };
        desktop.answers.clear();
    }
    void TearDown() override
    {
        instrumentWindowShell() = InstrumentWindowShell{};
        BenchRoundTrip::TearDown();
    }

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

    // A point likely to hit something: a component, a terminal, a wire's
    // point, a probe, or anywhere on the canvas.
    WirePoint somewhere()
    {
        // The wire tool mostly aims at terminals, the select tool at wires.
        std::optional<WirePoint> p;
        if (currentTool == toolbox::WireTool && pick(4) != 0)
            p = targets.inTerminal();
        else if (currentTool.empty() && pick(2) == 0)
            p = grabbedWireIndex != 0 && pick(2) ? targets.onSelectedWire() : targets.onWire();
        else
            switch (pick(6)) {
            case 0: p = targets.nearComponent(); break;
            case 1: p = targets.inTerminal(); break;
            case 2: p = targets.onWire(); break;
            case 3: p = targets.onProbe(); break;
            default: break;
            }
        return p ? *p : WirePoint{pick(1400) - 60, pick(1000) - 60};
    }
    static WirePoint onCanvas(WirePoint p) { return {std::clamp(p.x, -60, 1400), std::clamp(p.y, -60, 1000)}; }

    void chooseTool()
    {
        switch (pick(8)) {
        case 0:
        case 1:
        case 7: onWireToolClick(); break;
        case 2: onDeleteToolClick(); break;
        case 3:
            onSelectToolClick();
            currentTool = "导线染色";
            currentWireColor = pick(0x1000000);
            break;
        case 4:
            onComponentSlotClick(1 + pick(14));
            currentTool = std::string(KindCounterOrder[static_cast<std::size_t>(pick(15))]);
            break;
        default: onSelectToolClick(); break;
        }
    }

    // Pans drift the bench off the canvas; the user drags it back into view
    // with the select tool, as far as one drag across the canvas goes.
    bool bringBenchIntoView()
    {
        if (componentTable.empty())
            return false;
        long long sx = 0, sy = 0;
        for (const ComponentRecord& c : componentTable) {
            sx += c.x;
            sy += c.y;
        }
        const int cx = static_cast<int>(sx / componentTable.size()), cy = static_cast<int>(sy / componentTable.size());
        if (cx > 0 && cx < 1100 && cy > 0 && cy < 700)
            return false;
        onSelectToolClick();
        const WirePoint from{pick(1300), pick(900)};
        const WirePoint to = onCanvas({from.x + std::clamp(500 - cx, -1300, 1300), from.y + std::clamp(350 - cy, -900, 900)});
        onWorkbenchLeftButtonDown(from.x, from.y, 0);
        onWorkbenchMouseMove(to.x, to.y, 0);
        onWorkbenchLeftButtonUp(to.x, to.y, 0);
        return true;
    }

    void canvasEvent()
    {
        if (pick(3) == 0 && bringBenchIntoView())
            return;
        const WirePoint p = onCanvas(somewhere());
        switch (pick(9)) {
        case 0: chooseTool(); break;
        case 1: onWorkbenchDoubleClick(p.x, p.y, 0); break;
        case 2:
            onWorkbenchRightButtonDown(p.x, p.y, 0);
            onWorkbenchRightButtonUp(p.x, p.y, 0);
            break;
        case 3: abortWorkbenchActivity(); break;
        case 4: onWorkbenchMouseMove(p.x, p.y, 0); break;
        default: {
            if (componentTable.size() > 30 && !currentTool.empty() && currentTool != toolbox::WireTool &&
                currentTool != toolbox::DeleteTool && currentTool != toolbox::DyeTool)
                onDeleteToolClick();
            onWorkbenchLeftButtonDown(p.x, p.y, 0);
            WirePoint q = p;
            // Mostly short drags; now and then a long wandering pointer path.
            const int moves = pick(20) == 0 ? 200 + pick(400) : pick(5);
            for (int k = 0; k < moves; ++k) {
                q = pick(6) == 0 ? somewhere() : WirePoint{q.x + pick(61) - 30, q.y + pick(61) - 30};
                q = onCanvas(q);
                onWorkbenchMouseMove(q.x, q.y, 0);
            }
            onWorkbenchLeftButtonUp(q.x, q.y, 0);
            break;
        }
        }
    }

    // The dialog as a user with a clipboard of odd texts would drive it.
    void dialogTurns()
    {
        for (int turn = 0; turn < 3 && paramDialog().open; ++turn) {
            ParamDialogControls& d = paramDialog();
            switch (pick(5)) {
            case 0: onParamDefaultOptionClick(); break;
            case 1: onParamInputOptionClick(); break;
            default: onParamValueFieldGotFocus(); break;
            }
            d.comboIndex = pick(5) - 1;
            if (pick(4) == 0) {
                char number[64];
                std::snprintf(number, sizeof number, "%.*g", 1 + pick(12),
                              std::pow(10.0, std::uniform_real_distribution<double>(-9, 11)(rng)));
                d.valueText = number;
            } else {
                const auto& texts = hostileTexts();
                d.valueText = texts[static_cast<std::size_t>(pick(static_cast<int>(texts.size())))];
            }
            if (pick(12) == 0)
                onParamDialogCancelClick();
            else
                onParamDialogOkClick();
        }
        if (paramDialog().open)
            onParamDialogCancelClick();
    }

    void panelEvent()
    {
        if (componentTable.empty())
            return;
        // On its way to the panel the pointer mostly crosses the panel's
        // frame, which ends what the canvas was doing; a quick jump may not.
        if (pick(4) != 0)
            abortWorkbenchActivity();
        fillSettingsPanel(1 + pick(componentTable.size()));
        // A field takes presses only while it is enabled (a disabled control
        // receives no input); the captions test their fields themselves.
        struct Target {
            void (*handler)();
            std::string_view field;
        };
        static const Target targets[] = {
            {onNameFieldLeftButtonDown, panel::NameField},
            {onCategoryFieldLeftButtonDown, panel::CategoryField},
            {onVoltageLabelLeftButtonDown, ""},
            {onVoltageFieldLeftButtonDown, panel::VoltageField},
            {onResistanceLabelLeftButtonDown, ""},
            {onResistanceFieldLeftButtonDown, panel::ResistanceField},
            {onRatedCurrentLabelLeftButtonDown, ""},
            {onRatedCurrentFieldLeftButtonDown, panel::RatedCurrentField},
            {onRatedVoltageLabelLeftButtonDown, ""},
            {onRatedVoltageFieldLeftButtonDown, panel::RatedVoltageField},
            {onContactLabelLeftButtonUp, ""},
            {onContactFieldLeftButtonUp, panel::ContactField},
            {onAnswerBoxDoubleClick, ""},
        };
        const Target& t = targets[pick(static_cast<int>(std::size(targets)))];
        if (t.field.empty() || settingsPanel()[t.field].enabled)
            t.handler();
        dialogTurns();
    }

    void instrumentEvent()
    {
        if (resistorBoxWindowOpen == 1 && pick(2) == 0)
            onResistorBoxDialClick(DialLeft + pick(5) * DialPitch + (pick(2) ? 75 : 25), DialTop + 50);
        else if (multimeterWindowOpen == 1)
            switch (pick(3)) {
            case 0: onMultimeterWindowClick(MultimeterKnobCentreX + (pick(2) ? 30 : -30), MultimeterKnobCentreY); break;
            case 1: onMultimeterWindowClick(ZeroKnobLeftX, ZeroKnobY); break;
            default: onMultimeterWindowClick(ZeroKnobRightX, ZeroKnobY); break;
            }
    }

    // Saves the bench and opens the saved text as the program opens a file.
    void saveAndReopen(const char* when)
    {
        SCOPED_TRACE(when);
        const std::string problem = reopen();
        ASSERT_EQ(problem, "") << "the saved bench does not open again";
        ExperimentContent read;
        std::string message;
        ASSERT_EQ(readExperimentText(buildExperimentText(), read, message), 1);
        resetWorkbenchNow();
        installExperiment(std::move(read));
        analyzeCircuit();
        switchToSelectTool();
        ++reopened;
    }

    void session(unsigned seed)
    {
        SCOPED_TRACE("seed " + std::to_string(seed));
        rng.seed(seed);
        resetWorkbenchNow();
        // Every kind once, in a random order and place, then a few more.
        std::vector<std::string_view> kinds(KindCounterOrder.begin(), KindCounterOrder.end());
        std::shuffle(kinds.begin(), kinds.end(), rng);
        for (int k = 0; k < 5; ++k)
            kinds.push_back(KindCounterOrder[static_cast<std::size_t>(pick(15))]);
        for (std::size_t k = 0; k < kinds.size(); ++k) {
            currentTool = std::string(kinds[k]);
            click(WirePoint{150 + static_cast<int>(k % 5) * 240 + pick(40), 150 + static_cast<int>(k / 5) * 200 + pick(40)});
        }
        onSelectToolClick();
        for (int event = 1; event <= 400 && !HasFatalFailure(); ++event) {
            const int what = pick(10);
            if (what < 6)
                canvasEvent();
            else if (what < 9)
                panelEvent();
            else
                instrumentEvent();
            if (event % 100 == 0)
                saveAndReopen("checkpoint");
        }
    }

    std::mt19937 rng;
    RandomTargets targets{rng};
    int reopened = 0;
};

TEST_F(EditingSessions, EverySessionSavesAndOpensAgainAsTheSameBench)
{
    int sessions = 6;
    if (const char* wanted = std::getenv("ZK_EDITING_SESSIONS"))
        sessions = std::max(1, std::atoi(wanted));
    unsigned first = 1;
    if (const char* start = std::getenv("ZK_EDITING_SESSIONS_FIRST"))
        first = static_cast<unsigned>(std::atoi(start));
    for (unsigned seed = first; seed < first + static_cast<unsigned>(sessions) && !HasFatalFailure(); ++seed)
        session(seed);
    EXPECT_EQ(reopened, 4 * sessions);

    // Once through a real file as well: enciphered, written and read.
    TempFolder folder;
    const std::string path = folder.file("会话.aie");
    ASSERT_EQ(writeExperimentFile(path, BuiltInExperimentKey), 1);
    ExperimentContent read;
    std::string message;
    ASSERT_EQ(readExperimentFile(path, BuiltInExperimentKey, read, message), 1) << message;
    EXPECT_EQ(read, (ExperimentContent{componentTable, wireTable, freeWireTable}));
}

}  // namespace
