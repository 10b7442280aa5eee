/*
 * Tests how onWorkbenchLeftButtonDown acts on the text in currentTool. Every press stores the
 * point along with deep copies of the component, motor, wire and free wire tables. A kind's tool
 * text places that kind so its offset point lands under the press, selects it, fills the settings
 * panel and redraws without analysis. A second source, multimeter or diode is refused with a
 * message box and a return to the select tool. The fixture records each redraw argument, and the
 * ScriptedDesktop records each message box.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/tables/kinds.h"
#include "app/tables/upcalls.h"
#include "app/tables/workbench_tables.h"
#include "platform/desktop.h"
#include "settings_panel/panel_controls.h"
#include "workbench_edit/edit_state.h"
#include "workbench_edit/placing.h"
#include "workbench_edit/press_dispatch.h"
#include "workbench_edit/tool_box.h"

namespace {

class PressDispatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetProgramTables();
        resetEditState();
        resetSettingsPanel();
        // Offset 2 makes the placed multimeter rest at 222.0.
        multimeterOffsetSource() = [] { return 2; };
        upcalls().redrawWorkbench = [this](int afterAnalysis) { redraws.push_back(afterAnalysis); };
    }
    void TearDown() override
    {
        upcalls() = Upcalls{};
        resetProgramTables();
        resetEditState();
    }

    static void press(std::string_view tool, int x, int y)
    {
        // The tool is set as raw text, just as a tool-box choice would leave it.
        currentTool = std::string(tool);
        onWorkbenchLeftButtonDown(x, y, 0);
    }

    std::vector<int> redraws;
    platform::ScriptedDesktop desktop;
};

TEST_F(PressDispatchTest, EveryPressRecordsThePointAndDeepCopiesOfTheTables)
{
    press("电阻", 100, 100);
    wireTable.append(WireRecord{"电阻1∧", "电阻1∨", {{1, 2}, {3, 4}}, 7});
    freeWireTable.append(WireRecord{"", "电阻1∨", {{5, 6}}, 0});
    press("电动机", 300, 300);  // the snapshot is taken before the motor is placed

    EXPECT_EQ(pressX, 300);
    EXPECT_EQ(pressY, 300);
    ASSERT_EQ(pressSnapshotComponents.size(), 1);
    EXPECT_EQ(pressSnapshotComponents[1].name, "电阻1");
    EXPECT_TRUE(pressSnapshotMotors.empty());
    EXPECT_EQ(pressSnapshotWires, wireTable);
    EXPECT_EQ(pressSnapshotFreeWires, freeWireTable);
    wireTable[1].points[1].x = 99;
    // Changing the live wire leaves the copy as it was, which shows the copy is deep.
    EXPECT_EQ(pressSnapshotWires[1].points[1].x, 1);

    // With an empty tool nothing is placed, so the copies equal the live tables.
    press("", 10, 10);  // the select press replaces the previous copies
    EXPECT_EQ(pressSnapshotComponents, componentTable);
    EXPECT_EQ(pressSnapshotMotors, motorTable);
    // Only a press that places nothing sets canvasButtonDown; a placing press leaves it at 0.
    EXPECT_EQ(canvasButtonDown, 1);
}

TEST_F(PressDispatchTest, PlacingRedrawsWithoutAnalysisSelectsAndMarksModified)
{
    press("电源", 200, 150);
    ASSERT_EQ(componentTable.size(), 1);
    const ComponentRecord& s = componentTable[1];
    EXPECT_EQ(s.name, "电源1");
    EXPECT_EQ(s.x, 165);
    EXPECT_EQ(s.y, 95);
    EXPECT_DOUBLE_EQ(sourceEmf, 6.0);
    EXPECT_EQ(redraws, std::vector<int>{0});
    EXPECT_EQ(selectedComponent, 1);
    // Selecting the new source fills the panel's category field.
    EXPECT_EQ(settingsPanel().at(panel::CategoryField).text, "通用直流电源");
    EXPECT_EQ(experimentModified, 1);
    EXPECT_EQ(canvasButtonDown, 0);
    // The tool stays on the kind, so every later press places another one.
    EXPECT_EQ(currentTool, "电源");  // the kind stays chosen
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(PressDispatchTest, AllFifteenKindsArePlacedFromTheirToolText)
{
    int n = 0;
    for (std::string_view k : KindCounterOrder) {
        SCOPED_TRACE(std::string(k));
        const KindDefaults* d = kindDefaults(k);
        ASSERT_NE(d, nullptr);
        press(k, 400, 300);
        ASSERT_EQ(componentTable.size(), ++n);
        EXPECT_EQ(componentTable[n].kind, k);
        // The stored corner is the press minus the kind's offset; the fixture's place adds the
        // offset back to aim at a given corner.
        EXPECT_EQ(componentTable[n].x, 400 - d->dx);
        EXPECT_EQ(componentTable[n].y, 300 - d->dy);
        EXPECT_EQ(selectedComponent, n);
        // kindCounterIndex maps a kind's text to its slot in kindCounters.
        EXPECT_EQ(kindCounters[kindCounterIndex(k)], 1);
    }
    EXPECT_EQ(motorTable.size(), 1);
    EXPECT_EQ(bellTable.size(), 1);
    // The multimeter is eleventh in KindCounterOrder.
    EXPECT_EQ(multimeterIndex, 11);
    EXPECT_EQ(componentTable[11].voltage, 222.0);  // k = 2 from the fixed source
    // Each of the fifteen placements gives exactly one plain redraw.
    EXPECT_EQ(static_cast<int>(redraws.size()), 15);
}

struct RefusalCase {
    const char* kind;
    const char* message;
};

TEST_F(PressDispatchTest, SecondSourceMultimeterOrDiodeIsRefusedWithItsMessageAndTheSelectTool)
{
    const RefusalCase cases[] = {
        {"电源", "程序目前只支持一套电源的实验，您可以随意更改电源类型或设置参数。"},
        {"多用表", "程序目前只支持一个多用表的实验。"},
        {"二极管", "程序目前只支持一个二极管的实验。"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.kind);
        hintText = " 提示：电路畅通。";
        // The first press of each kind succeeds; the state is recorded after it so that the
        // refused press can be checked against it.
        press(c.kind, 300, 200);
        const int placed = componentTable.size();
        const Table<int> counters = kindCounters;
        const std::size_t redrawsBefore = redraws.size();
        desktop.messages.clear();

        press(c.kind, 500, 400);

        EXPECT_EQ(componentTable.size(), placed);
        EXPECT_EQ(kindCounters, counters);
        EXPECT_EQ(redraws.size(), redrawsBefore);
        ASSERT_EQ(desktop.messages.size(), 1u);
        EXPECT_EQ(desktop.messages[0].text, c.message);
        EXPECT_EQ(desktop.messages[0].caption, "提示：");
        EXPECT_EQ(desktop.messages[0].style, platform::MbOk | platform::MbIconInformation);
        // A refusal clears the tool, checks the select button, restores hintText in the hint box,
        // and neither places nothing nor redraws.
        EXPECT_EQ(currentTool, "");
        EXPECT_TRUE(toolBox().isChecked(toolbox::SelectButton));
        EXPECT_EQ(toolBox().hintBox, hintText);
        EXPECT_EQ(canvasButtonDown, 0);
    }
}

TEST_F(PressDispatchTest, SingleInstanceKindCanBePlacedAgainOnceItsFlagIsCleared)
{
    press("电源", 200, 150);
    // What deleting the source does to the tables.
    componentTable.removeAt(1);
    // Clearing the source's counter slot is what frees it to be placed again.
    kindCounters[1] = 0;
    press("电源", 250, 150);
    EXPECT_EQ(componentTable.size(), 1);
    EXPECT_EQ(componentTable[1].name, "电源1");
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(PressDispatchTest, NumbersAreNeverGivenTwiceAfterDeletions)
{
    for (int i = 0; i < 3; ++i)
        press("开关", 100 + 50 * i, 100);
    componentTable.removeAt(2);  // 开关2 goes
    press("开关", 300, 300);
    ASSERT_EQ(componentTable.size(), 3);
    EXPECT_EQ(componentTable[1].name, "开关1");
    EXPECT_EQ(componentTable[2].name, "开关3");
    // Numbers continue from the counter, so the deleted 开关2's number is not given out again.
    EXPECT_EQ(componentTable[3].name, "开关4");
}

TEST_F(PressDispatchTest, UnknownToolTextDoesNothingButRecordThePress)
{
    // Tool text must match exactly; the trailing space is enough to make it unknown.
    press("电源 ", 10, 20);  // not equal to any tool text
    EXPECT_TRUE(componentTable.empty());
    EXPECT_EQ(canvasButtonDown, 1);
    EXPECT_EQ(pressX, 10);
    EXPECT_TRUE(redraws.empty());
}

}  // namespace
