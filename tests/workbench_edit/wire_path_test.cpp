#include <gtest/gtest.h>

#include "app/tables/workbench_tables.h"
#include "workbench_edit/wire_path.h"

namespace {

PointList pts(std::initializer_list<WirePoint> list)
{
    return PointList(list);
}

TEST(ResampleWirePoints, ExamplesKeepPointsAboutFivePixelsApart)
{
    struct Case {
        PointList in;
        PointList out;
    };
    const Case cases[] = {
        {pts({{0, 0}, {3, 0}, {20, 0}, {22, 0}}), pts({{0, 0}, {5, 0}, {10, 0}, {15, 0}, {20, 0}, {22, 0}})},
        {pts({{0, 0}, {0, 12}, {0, 13}}), pts({{0, 0}, {0, 5}, {0, 10}, {0, 13}})},
        // Two points are stored as they are, whatever their distance.
        {pts({{0, 0}, {300, 400}}), pts({{0, 0}, {300, 400}})},
        {pts({{7, 7}}), pts({{7, 7}})},
        // 25 <= d <= 49 keeps the point itself.
        {pts({{0, 0}, {5, 0}, {10, 2}, {11, 2}}), pts({{0, 0}, {5, 0}, {10, 2}, {11, 2}})},
        // A diagonal piece: d = 200, h = 14, k = 2; cut at 5/14 and 10/14.
        {pts({{0, 0}, {10, 10}, {10, 11}}), pts({{0, 0}, {3, 3}, {7, 7}, {10, 11}})},
        // Negative directions truncate toward zero.
        {pts({{0, 0}, {-12, 0}, {-13, 0}}), pts({{0, 0}, {-5, 0}, {-10, 0}, {-13, 0}})},
    };
    for (const auto& c : cases) {
        PointList result;
        resampleWirePoints(c.in, result);
        EXPECT_EQ(result, c.out);
    }
}

TEST(ResampleWirePoints, AppendsWithoutEmptyingTheResult)
{
    PointList result = pts({{1, 1}});
    resampleWirePoints(pts({{0, 0}, {1, 0}}), result);
    EXPECT_EQ(result, pts({{1, 1}, {0, 0}, {1, 0}}));
}

TEST(SmoothWirePath, ThreeKnotExampleGivesControlPointsAndTwentyOnePoints)
{
    const PointList knots = pts({{0, 0}, {30, 40}, {60, 0}});
    PointList c1, c2;
    computeSplineControlPoints(knots, c1, c2);
    EXPECT_EQ(c1, pts({{10, 20}, {40, 40}}));
    EXPECT_EQ(c2, pts({{20, 40}, {50, 20}}));

    PointList result;
    smoothWirePath(knots, result);
    ASSERT_EQ(result.size(), 21);
    EXPECT_EQ(result[1], (WirePoint{0, 0}));
    EXPECT_EQ(result[11], (WirePoint{30, 40}));
    EXPECT_EQ(result[21], (WirePoint{60, 0}));
    // The curve rises from the first knot toward the second.
    EXPECT_GT(result[5].y, result[2].y);
}

TEST(SmoothWirePath, EdgeCases)
{
    PointList result = pts({{9, 9}});
    smoothWirePath(PointList{}, result);
    EXPECT_TRUE(result.empty());

    smoothWirePath(pts({{4, 5}}), result);
    EXPECT_EQ(result, pts({{4, 5}}));

    // Everything within 20 px of the first point but the last: one segment,
    // C1 a third of the way (truncated), C2 mirrored from it.
    const PointList close = pts({{0, 0}, {5, 5}, {10, 10}, {100, 1}});
    smoothWirePath(close, result);
    EXPECT_EQ(result[1], (WirePoint{0, 0}));
    EXPECT_EQ(result.last(), (WirePoint{100, 1}));
    EXPECT_EQ(result.size(), 21);  // n = 20: the start knot, 19 samples, the end knot
    PointList c1, c2;
    computeSplineControlPoints(pts({{0, 0}, {100, 1}}), c1, c2);
    EXPECT_EQ(c1, pts({{33, 0}}));
    EXPECT_EQ(c2, pts({{66, 0}}));

    // A segment shorter than 10 px gives only its start knot.
    smoothWirePath(pts({{0, 0}, {9, 0}}), result);
    EXPECT_EQ(result, pts({{0, 0}, {9, 0}}));
}

TEST(SmoothWirePath, KeepsTheEndsOfALongWigglyPath)
{
    PointList path;
    for (int i = 0; i <= 200; ++i)
        path.append({i * 3, (i % 20) * 4 - 30});
    PointList result;
    smoothWirePath(path, result);
    EXPECT_EQ(result[1], path[1]);
    EXPECT_EQ(result.last(), path.last());
    for (int i = 2; i <= result.size(); ++i)
        EXPECT_LT(measureDistance(result[i - 1], result[i]), 40.0) << i;
}

TEST(SolveControlPointSystem, SolvesTheTridiagonalSystem)
{
    // Diagonal 2, 4, 4, 3.5 with ones beside it.
    const std::vector<double> x{1.0, -2.0, 0.5, 3.0};
    const std::vector<double> rhs{2 * x[0] + x[1], x[0] + 4 * x[1] + x[2], x[1] + 4 * x[2] + x[3],
                                  x[2] + 3.5 * x[3]};
    std::vector<double> solution{42.0};
    solveControlPointSystem(rhs, solution);
    ASSERT_EQ(solution.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(solution[i], x[i], 1e-12);
}

TEST(HasConnection, LooksAtWireTableInEitherOrderOnly)
{
    resetProgramTables();
    wireTable.append({"电源1∧", "开关1∨", {}, 0});
    freeWireTable.append({"电灯1∧", "", {}, 0});
    EXPECT_EQ(hasConnection("电源1∧", "开关1∨"), 1);
    EXPECT_EQ(hasConnection("开关1∨", "电源1∧"), 1);
    EXPECT_EQ(hasConnection("电源1∧", "开关1∧"), 0);
    EXPECT_EQ(hasConnection("电灯1∧", ""), 0);
    resetProgramTables();
}

}  // namespace
