/*
 * Tests placeComponent directly, with no upcalls or desktop. It checks each kind's name, label,
 * corner offset and initial values, and the multimeter's probe positions and rest angles. It also
 * checks that a second source, multimeter or diode is refused, that numbers are never given twice,
 * and that motors and bells bring their extra records. Every test begins and ends with
 * resetProgramTables. The multimeter offset source is pinned so the rest angle it picks is known
 * in advance.
 */
#include <gtest/gtest.h>

#include "app/tables/workbench_tables.h"
#include "workbench_edit/placing.h"

namespace {

class PlacingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetProgramTables();
        // Pinning the offset at 3 makes the multimeter in the first test rest at
        // multimeterRestAngle(3) = 227.4, which is the voltage its case expects.
        multimeterOffsetSource() = [] { return 3; };
    }
    void TearDown() override { resetProgramTables(); }
};

struct PlaceCase {
    const char* kind;
    const char* name;
    const char* label;
    // The corner is the press point minus the kind's own offset; the source's (165, 95) from (200,
    // 150) means its offset is (35, 55).
    int x, y;  // for a press at (200, 150)
    int state;
    double voltage, resistance, ratedCurrent, ratedVoltage, ratedPower;
};

// All fifteen kinds go into one table in this order, so each is the first of its kind and every
// counter ends at 1.
TEST_F(PlacingTest, EveryKindGetsItsNameOffsetAndInitialValues)
{
    const PlaceCase cases[] = {
        {"电源", "电源1", "电源1", 165, 95, 0, 6.0, 0, 0, 0, 0},
        {"开关", "开关1", "开关1", 123, 110, 0, 0, 0, 0, 0, 0},
        {"电灯", "电灯1", "电灯1", 123, 93, 0, 0, 10.0, 0, 6.0, 0},
        {"电阻", "电阻1", "电阻1", 140, 138, 0, 0, 100.0, 0, 0, 0},
        {"变阻器", "变阻器1", "变阻器1", 96, 113, 50, 0, 50.0, 0, 0, 0},
        {"电动机", "电动机1", "电动机1", 117, 91, 0, 0, 18.0, 0, 6.0, 2.0},
        {"双流表", "理想电流表1", "电流表1", 111, 67, 0, 0, 0, 3.0, 0, 0},
        {"双压表", "理想电压表1", "电压表1", 111, 67, 0, 0, 0, 0, 15.0, 0},
        {"单流计", "理想电流计1", "电流计1", 111, 67, 0, 0, 0, 0.003, 0, 0},
        {"电阻箱", "电阻箱1", "电阻箱1", 112, 94, 0, 0, 10.0, 0, 0, 0},
        {"多用表", "多用表1", "多用表1", 130, 24, 1, 227.4, 90.0, 0, 0, 0},
        {"双掷", "双掷开关1", "双掷开关1", 97, 110, 0, 0, 0, 0, 0, 0},
        {"电铃", "电铃1", "电铃1", 123, 89, 0, 0, 5.0, 0, 3.0, 0},
        {"二极管", "二极管1", "二极管1", 150, 71, 0, 0, 0, 0, 0, 0},
        {"接线柱", "接线柱1", "接线柱1", 130, 113, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const int index = placeComponent(c.kind, 200, 150);
        // A successful placement returns the new last place, so the returned index always equals
        // the table's size.
        ASSERT_EQ(index, componentTable.size());
        const ComponentRecord& r = componentTable[index];
        EXPECT_EQ(r.name, c.name);
        EXPECT_EQ(r.label, c.label);
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.labelIsAscii, 0);
        EXPECT_EQ(r.x, c.x);
        EXPECT_EQ(r.y, c.y);
        EXPECT_EQ(r.state, c.state);
        EXPECT_DOUBLE_EQ(r.voltage, c.voltage);
        EXPECT_DOUBLE_EQ(r.resistance, c.resistance);
        EXPECT_DOUBLE_EQ(r.ratedCurrent, c.ratedCurrent);
        EXPECT_DOUBLE_EQ(r.ratedVoltage, c.ratedVoltage);
        EXPECT_DOUBLE_EQ(r.ratedPower, c.ratedPower);
    }
    // Placing marks the experiment modified, and placing the source sets sourceEmf to its 6.0
    // volts.
    EXPECT_EQ(experimentModified, 1);
    EXPECT_DOUBLE_EQ(sourceEmf, 6.0);
    // The multimeter is the eleventh case, so multimeterIndex holds place 11.
    EXPECT_EQ(multimeterIndex, 11);
    // kindCounters has one slot per kind, numbered 1 to 15.
    for (int i = 1; i <= 15; ++i)
        EXPECT_EQ(kindCounters[i], 1) << i;
}

TEST_F(PlacingTest, MultimeterProbesAndRestAngles)
{
    // The rest angle for each offset value k from 1 to 5.
    const double angles[] = {222.6, 222.0, 227.4, 223.8, 226.8};
    for (int k = 1; k <= 5; ++k)
        EXPECT_DOUBLE_EQ(multimeterRestAngle(k), angles[k - 1]);
    multimeterOffsetSource() = [] { return 5; };
    placeComponent("电灯", 0, 0);
    // Pressing at (300, 200) with the multimeter's offset of (70, 126), read from its (130, 24)
    // case, gives the corner (230, 74). The probes start at (-1, +348) and (+77, +348) from that
    // corner, and offset 5 stores the rest angle 226.8 in voltage.
    const int index = placeComponent("多用表", 300, 200);
    const ComponentRecord& m = componentTable[index];
    EXPECT_EQ(index, 2);
    EXPECT_EQ(multimeterIndex, 2);
    EXPECT_EQ(m.x, 230);
    EXPECT_EQ(m.y, 74);
    EXPECT_EQ(m.probe1X, 229);
    EXPECT_EQ(m.probe1Y, 422);
    EXPECT_EQ(m.probe2X, 307);
    EXPECT_EQ(m.probe2Y, 422);
    EXPECT_EQ(m.flipped, 1);
    EXPECT_DOUBLE_EQ(m.voltage, 226.8);
    EXPECT_DOUBLE_EQ(m.measuredResistance, InfiniteSentinel);
}

TEST_F(PlacingTest, SingleInstanceKindsAreRefusedUntilDeleted)
{
    for (const char* kind : {"电源", "多用表", "二极管"}) {
        SCOPED_TRACE(kind);
        // A successful placement returns a place number above 0; a refusal returns 0 and leaves
        // the table and the counters as they were.
        ASSERT_GT(placeComponent(kind, 100, 100), 0);
        const int before = componentTable.size();
        const auto counters = kindCounters;
        EXPECT_EQ(placeComponent(kind, 300, 300), 0);
        EXPECT_EQ(componentTable.size(), before);
        EXPECT_EQ(kindCounters, counters);
        EXPECT_FALSE(placementRefusalMessage(kind).empty());
    }
    // Deleting the source clears its presence flag; the next one is 电源1 again.
    componentTable.removeAt(1);
    kindCounters[1] = 0;
    const int index = placeComponent("电源", 10, 10);
    ASSERT_GT(index, 0);
    EXPECT_EQ(componentTable[index].name, "电源1");
    // Kinds that may appear more than once have no refusal message.
    EXPECT_TRUE(placementRefusalMessage("电灯").empty());
}

TEST_F(PlacingTest, NumbersNeverRepeatAndMeterCountersAreSeparate)
{
    placeComponent("开关", 0, 0);
    placeComponent("开关", 0, 0);
    placeComponent("开关", 0, 0);
    // Removing 开关2 frees no number, because the counter only rises: the next switch is 开关4.
    componentTable.removeAt(2);
    const int index = placeComponent("开关", 0, 0);
    EXPECT_EQ(componentTable[index].name, "开关4");
    // The ammeter and voltmeter have counters of their own. Their names carry the 理想 prefix, but
    // their labels do not.
    placeComponent("双流表", 0, 0);
    EXPECT_EQ(componentTable.last().name, "理想电流表1");
    placeComponent("双压表", 0, 0);
    EXPECT_EQ(componentTable.last().name, "理想电压表1");
    EXPECT_EQ(componentTable.last().label, "电压表1");
}

TEST_F(PlacingTest, MotorsAndBellsBringTheirRecordsAndNegativeCornersAreKept)
{
    placeComponent("电动机", 300, 300);
    ASSERT_EQ(motorTable.size(), 1);
    // The motor record takes the motor's name and its corner: (300, 300) minus the motor's offset
    // of (83, 59) gives (217, 241).
    EXPECT_EQ(motorTable[1], (MotorRecord{"电动机1", 217, 241, 0, 1, 0, 0}));
    placeComponent("电铃", 5, 5);
    ASSERT_EQ(bellTable.size(), 1);
    EXPECT_EQ(bellTable[1], (BellRecord{"电铃1", 0}));
    const int index = placeComponent("变阻器", 10, 20);
    // (10, 20) minus the rheostat's offset of (104, 37) gives (-94, -17); negative corners are
    // stored unclamped.
    EXPECT_EQ(componentTable[index].x, -94);
    EXPECT_EQ(componentTable[index].y, -17);
    // 导线 is not a placeable kind, so the call returns 0.
    EXPECT_EQ(placeComponent("导线", 0, 0), 0);
}

}  // namespace
