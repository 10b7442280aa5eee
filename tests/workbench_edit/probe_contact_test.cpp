/*
 * Tests putting a picked-up multimeter probe down with a press while grabbedProbe names probe 1 or
 * 2. Putting it down moves that tip to the target and adds a contact record from 多用表1∧ or 多用表1∨ to
 * the terminal touched, and it selects the touched component. It analyses whenever contacts
 * change. A press on the probe's own pen lifts it, which removes its contacts. The fixture's SetUp
 * places the meter, lamp, source and ammeter in fixed spots, and the cases aim at their terminal
 * centres.
 */
#include <gtest/gtest.h>

#include "edit_fixture.h"
#include "settings_panel/panel_controls.h"
#include "workbench_edit/press_dispatch.h"

namespace {

// A multimeter with its tips at (599, 398) and (677, 398), a lamp, a source
// and a dual-range ammeter.
class ProbeContactTest : public EditFixture {
protected:
    void SetUp() override
    {
        EditFixture::SetUp();
        // A multimeter at (600, 50) has its rest tips at (599, 398) and (677, 398).
        meter = place("多用表", 600, 50);
        lamp = place("电灯", 100, 300);      // "∧" centre (122, 396)
        source = place("电源", 100, 100);    // "∧" centre (121, 105)
        ammeter = place("双流表", 300, 500);  // posts centred at (338|367|397, 631)
        // Clearing the calls keeps the placement redraws out of the checks.
        calls.clear();
    }
    static void press(int x, int y)
    {
        currentTool.clear();
        onWorkbenchLeftButtonDown(x, y, 0);
    }
    ComponentRecord& m() { return componentTable[meter]; }
    WirePoint tip1() { return {m().probe1X, m().probe1Y}; }

    int meter = 0, lamp = 0, source = 0, ammeter = 0;
};

TEST_F(ProbeContactTest, PickUpThenPutDownOnEachTarget)
{
    struct Case {
        const char* what;
        std::vector<WireRecord> wiresBefore;
        int ammeterState;
        int x, y;
        WirePoint tip;
        std::vector<WireRecord> wiresAfter;
        int analysed;
        int shown;  // the component selected afterwards (0: the multimeter)
    };
    // A tip snaps to the centre of the terminal it lands on: a press at (125, 400) puts it at the
    // lamp's ∧, (122, 396). Landing within 5 px of the other tip puts it on that tip and adds a
    // tip-to-tip record. The 0.6 A post, refused while the 3 A range is in use, leaves the tip 30
    // px above the post with no contact, though the move still analyses.
    const Case cases[] = {
        {"empty canvas, no contact", {}, 0, 800, 700, {800, 700}, {}, 0, 0},
        {"empty canvas after a terminal contact", {wire("多用表1∧", "电灯1∧", {})}, 0, 800, 700, {800, 700}, {}, 1, 0},
        {"5 px right of the other tip", {}, 0, 682, 398, {677, 398}, {wire("多用表1∧", "多用表1∨", {})}, 1, 0},
        {"lamp terminal", {}, 0, 125, 400, {122, 396}, {wire("多用表1∧", "电灯1∧", {})}, 1, 2},
        {"0.6 A post while 3 A is in use", {wire("电灯1∨", "理想电流表1∧", {{228, 396}, {397, 631}})}, 2, 367, 631,
         {367, 601}, {wire("电灯1∨", "理想电流表1∧", {{228, 396}, {397, 631}})}, 1, 0},
        {"3 A post, no range in use", {}, 0, 397, 631, {397, 631}, {wire("多用表1∧", "理想电流表1∧", {})}, 1, 4},
        {"∨ post", {}, 1, 338, 631, {338, 631}, {wire("多用表1∧", "理想电流表1∨", {})}, 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wireTable.clear();
        for (const WireRecord& w : c.wiresBefore)
            wireTable.append(w);
        componentTable[ammeter].state = c.ammeterState;
        // State 2 goes with the 3 A range, and every other state goes with 0.6 A.
        componentTable[ammeter].ratedCurrent = c.ammeterState == 2 ? 3.0 : 0.6;
        m().probe1X = 599;
        m().probe1Y = 398;
        // Each case starts by picking probe 1 up from its rest tip.
        press(640, 358);  // on probe 1's pen
        ASSERT_EQ(grabbedProbe, 1);
        calls.clear();

        press(c.x, c.y);

        EXPECT_EQ(grabbedProbe, 0);
        EXPECT_EQ(canvasButtonDown, 0);
        // The press only put the probe down: no component taken, no wire selected.
        EXPECT_EQ(componentDragActive, 0);
        EXPECT_EQ(grabbedWireList, "");
        EXPECT_EQ(tip1(), c.tip);
        EXPECT_EQ(wireTable.items(), c.wiresAfter);
        EXPECT_EQ(calls, std::vector<int>{c.analysed});
        // A terminal contact selects the component touched; every other case leaves the meter
        // selected.
        EXPECT_EQ(selectedComponent, c.shown ? c.shown : meter);
        if (c.ammeterState == 2) {
            EXPECT_EQ(componentTable[ammeter].state, 2);  // the refused post leaves the range
        }
    }
}

TEST_F(ProbeContactTest, ThreeAmpPostSetsRangeAndSourceDisablesTheContactField)
{
    grabbedProbe = 1;
    press(397, 631);
    // Touching the 3 A post while no range is in use sets state 2 and a rated current of 3.0.
    EXPECT_EQ(componentTable[ammeter].state, 2);
    EXPECT_DOUBLE_EQ(componentTable[ammeter].ratedCurrent, 3.0);

    grabbedProbe = 2;
    press(121, 105);
    EXPECT_EQ(selectedComponent, source);
    // Selecting the source disables the panel's contact field.
    EXPECT_FALSE(settingsPanel().at(panel::ContactField).enabled);
    ASSERT_EQ(wireTable.size(), 2);
    // The second probe's contact is added after the first.
    EXPECT_EQ(wireTable[2], wire("多用表1∨", "电源1∧", {}));
}

TEST_F(ProbeContactTest, FreeWireEndBecomesAContactAndComesBackLast)
{
    freeWireTable.append(wire("", "电灯1∨", {}));  // damaged: no points, passed over
    freeWireTable.append(wire("电灯1∨", "", {{228, 396}, {400, 400}}, 0xFF));
    freeWireTable.append(wire("", "电源1∨", {{800, 800}, {454, 105}}));
    grabbedProbe = 1;
    // Pressing within reach of a loose end takes over that free wire. It becomes a wire whose
    // blank end is replaced by the probe's terminal, the tip moves to the loose end's point, and
    // the free table keeps the other two records.
    press(415, 385);  // 15 px from the loose end B of the second free wire
    EXPECT_EQ(tip1(), (WirePoint{400, 400}));
    ASSERT_EQ(wireTable.size(), 1);
    EXPECT_EQ(wireTable[1], wire("电灯1∨", "多用表1∧", {{228, 396}, {400, 400}}, 0xFF));
    EXPECT_EQ(freeWireTable.size(), 2);
    EXPECT_EQ(calls, std::vector<int>{1});

    grabbedProbe = 1;
    // Putting probe 1 down elsewhere gives the earlier wire back to the free table. It goes in
    // last, with its end blank again.
    press(790, 810);  // the loose end A of the other free wire
    EXPECT_EQ(tip1(), (WirePoint{800, 800}));
    ASSERT_EQ(wireTable.size(), 1);
    EXPECT_EQ(wireTable[1], wire("多用表1∧", "电源1∨", {{800, 800}, {454, 105}}));
    ASSERT_EQ(freeWireTable.size(), 2);
    EXPECT_EQ(freeWireTable[2], wire("电灯1∨", "", {{228, 396}, {400, 400}}, 0xFF));
}

TEST_F(ProbeContactTest, CoincidentTipsHandTheContactsOver)
{
    grabbedProbe = 1;
    press(125, 400);
    grabbedProbe = 2;
    press(135, 400);  // both on the lamp's "∧" (more than 6 px from the other tip): equal tips
    EXPECT_EQ(m().probe1X, m().probe2X);
    EXPECT_EQ(m().probe1Y, m().probe2Y);
    // The tip-to-tip record is added by hand, as a contact of one tip with the other would add it.
    wireTable.append(wire("多用表1∧", "多用表1∨", {}));

    grabbedProbe = 1;
    calls.clear();
    // Lifting probe 1 off coincident tips removes the tip-to-tip record and hands probe 1's lamp
    // contact to probe 2. The duplicate this makes is kept.
    press(900, 100);
    EXPECT_EQ(wireTable.items(),
              (std::vector<WireRecord>{wire("多用表1∨", "电灯1∧", {}), wire("多用表1∨", "电灯1∧", {})}));
    EXPECT_EQ(tip1(), (WirePoint{900, 100}));
    EXPECT_EQ(calls, std::vector<int>{1});
}

TEST_F(ProbeContactTest, PressOnTheProbesOwnPenKeepsItPickedUp)
{
    wireTable.append(wire("多用表1∧", "电灯1∧", {}));
    grabbedProbe = 1;
    press(640, 358);
    EXPECT_EQ(grabbedProbe, 1);
    EXPECT_EQ(tip1(), (WirePoint{599, 398}));
    EXPECT_TRUE(wireTable.empty());
    EXPECT_EQ(calls, std::vector<int>{1});  // the readings follow the lifted contact
    calls.clear();
    // A second press on the pen finds no contacts to lift, so it makes no redraw.
    press(640, 358);
    EXPECT_EQ(grabbedProbe, 1);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
