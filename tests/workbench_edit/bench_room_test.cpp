// The editing tools keep the bench within what an experiment file holds:
// the number of components, wires and points, name numbers and coordinates.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/tables/kinds.h"
#include "app/tables/limits.h"
#include "edit_fixture.h"
#include "workbench_edit/bench_room.h"
#include "workbench_edit/pointer_move.h"
#include "workbench_edit/press_dispatch.h"
#include "workbench_edit/release.h"
#include "workbench_edit/wire_path.h"
#include "workbench_edit/wire_tool.h"

namespace {

bool onBench(const PointList& points)
{
    return std::all_of(points.begin(), points.end(), [](const WirePoint& p) {
        return std::abs(p.x) <= limits::MaxCoordinate && std::abs(p.y) <= limits::MaxCoordinate;
    });
}

TEST(WirePointLimits, ALongDrawnPathIsResampledEvenlyIntoTheRoomItHas)
{
    // 30,000 pointer positions 7 pixels apart: every one would be kept.
    PointList path;
    for (int k = 0; k < 30000; ++k)
        path.append({k * 7, 0});
    PointList all;
    resampleWirePoints(path, all, 1000000);
    ASSERT_EQ(all.size(), 30000);

    PointList fitted;
    resampleWirePoints(path, fitted);
    ASSERT_EQ(fitted.size(), limits::MaxPointsPerWire);
    EXPECT_EQ(fitted[1], path[1]);
    EXPECT_EQ(fitted.last(), path.last());
    // Evenly: no gap between neighbours larger than the average (10.5) by
    // more than one of the 7-pixel steps.
    double widest = 0;
    for (int k = 2; k <= fitted.size(); ++k)
        widest = std::max(widest, measureDistance(fitted[k - 1], fitted[k]));
    EXPECT_LE(widest, 14.0);

    PointList tiny;
    resampleWirePoints(path, tiny, 1);  // never fewer than its two ends
    EXPECT_EQ(tiny, (PointList{path[1], path.last()}));
}

TEST(WirePointLimits, SmoothingAWireThatReachesFarAwaySamplesItMoreCoarsely)
{
    const PointList corners{{390, 350}, {1000000, 1000000}, {-1000000, -1000000}};
    for (int room : {limits::MaxPointsPerWire, 100, 2}) {
        PointList smooth;
        smoothWirePath(corners, smooth, room);
        EXPECT_LE(smooth.size(), room);
        EXPECT_GE(smooth.size(), 2);
        EXPECT_EQ(smooth[1], corners[1]);
        EXPECT_EQ(smooth.last(), corners.last());
        EXPECT_TRUE(onBench(smooth));  // the curve swings past the far corner; it is kept on the bench
    }
    // A short wire keeps its 5-pixel spacing.
    PointList shortWire;
    smoothWirePath(PointList{{0, 0}, {100, 0}}, shortWire);
    EXPECT_EQ(shortWire.size(), 21);
}

class BenchRoomTest : public EditFixture {
protected:
    static void press(int x, int y) { onWorkbenchLeftButtonDown(x, y, 0); }
    // Free wires of one point each, hung on a terminal, until both tables
    // hold `count` wires.
    static void fillWires(int count, const std::string& end)
    {
        while (wireTable.size() + freeWireTable.size() < count)
            freeWireTable.append(wire(end, "", {{0, 0}}));
    }
};

TEST_F(BenchRoomTest, TheWireToolStartsNoWireTheTablesHaveNoRoomFor)
{
    place("电阻", 100, 100);  // "∧" centre (101, 112), "∨" centre (218, 110)
    fillWires(limits::MaxWires, "电阻1∨");
    onWireToolClick();
    press(105, 115);
    EXPECT_EQ(wireInProgress, 0);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, WiresFullMessage);

    freeWireTable.removeAt(1);
    press(105, 115);
    EXPECT_EQ(wireInProgress, 1);
    press(220, 112);
    EXPECT_EQ(wireTable.size() + freeWireTable.size(), limits::MaxWires);
}

TEST_F(BenchRoomTest, AWireDrawnOnAFullBenchGetsOnlyThePointsLeft)
{
    place("电阻", 100, 100);
    // 1,999,990 points: 99 wires of 20,000 and one of 19,990.
    for (int w = 0; w < 100; ++w) {
        WireRecord full = wire("电阻1∨", "", {});
        full.points.items().assign(w == 99 ? 19990 : 20000, WirePoint{300, 300});
        freeWireTable.append(full);
    }
    onWireToolClick();
    press(105, 115);
    for (int x = 120; x < 900; x += 6)
        onWorkbenchMouseMove(x, 500 + x % 12, 0);
    press(220, 112);
    ASSERT_EQ(wireTable.size(), 1);
    EXPECT_EQ(wireTable[1].points.size(), 10);
    EXPECT_EQ(pointsOnBench(), limits::MaxPointsInAll);
}

TEST_F(BenchRoomTest, AProbeTouchesNothingWhenTheTablesHaveNoRoomForItsContact)
{
    const int meter = place("多用表", 600, 50);  // tips at (599, 398) and (677, 398)
    place("电灯", 100, 300);                      // "∧" centre (122, 396)
    fillWires(limits::MaxWires, "电灯1∨");
    currentTool.clear();
    press(599 + 30, 398 - 30);  // picks up the red probe
    ASSERT_EQ(grabbedProbe, 1);
    press(125, 400);
    EXPECT_EQ(wireTable.size(), 0);
    EXPECT_EQ(componentTable[meter].probe1X, 122);
    EXPECT_EQ(componentTable[meter].probe1Y, 366);  // stopped above the post, as at a refused post
}

TEST_F(BenchRoomTest, PanningStopsAtTheEdgeOfTheBench)
{
    const int near = place("电阻", 100, 100);
    const int far = place("电灯", limits::MaxCoordinate - 50, 100);
    freeWireTable.append(wire("电灯1∧", "", {{300, 300}, {limits::MaxCoordinate - 10, -limits::MaxCoordinate}}));
    currentTool.clear();
    press(700, 700);
    onWorkbenchMouseMove(800, 600, 0);
    // 50 pixels to the right and 100 up would take the lamp and the wire's
    // corner past the edge: the pan goes as far as the edge, no further.
    EXPECT_EQ(componentTable[far].x, limits::MaxCoordinate - 40);
    EXPECT_EQ(componentTable[near].x, 110);
    EXPECT_EQ(componentTable[near].y, 100);
    EXPECT_EQ(freeWireTable[1].points[2], (WirePoint{limits::MaxCoordinate, -limits::MaxCoordinate}));
    onWorkbenchMouseMove(500, 900, 0);  // back the other way, freely
    EXPECT_EQ(componentTable[near].x, -100);
    EXPECT_EQ(componentTable[near].y, 300);
    onWorkbenchLeftButtonUp(500, 900, 0);
}

TEST_F(BenchRoomTest, PlacingStopsAtTheLargestBenchAndTheLargestNumber)
{
    kindCounters[kindCounterIndex("电灯")] = limits::MaxNameNumber - 1;
    currentTool = "电灯";
    press(300, 300);
    EXPECT_EQ(componentTable.last().name, "电灯1000000");
    press(500, 300);
    EXPECT_EQ(componentTable.size(), 1);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, "电灯的编号已经用完（最大为1000000），不能再放置。");
    EXPECT_EQ(currentTool, "");  // back to the select tool, as after every refusal

    while (componentTable.size() < limits::MaxComponents)
        componentTable.append(componentTable[1]);
    currentTool = "电阻";
    press(500, 300);
    EXPECT_EQ(componentTable.size(), limits::MaxComponents);
    EXPECT_EQ(desktop.messages.back().text, "实验区的元件已达到5000个，不能再放置元件。");
    EXPECT_EQ(kindCounters[kindCounterIndex("电阻")], 0);
}

}  // namespace
