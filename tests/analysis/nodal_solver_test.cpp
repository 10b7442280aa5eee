// The two grades of zero ohms are a limit: conductors far smaller than ideal
// meters, meters far smaller than any resistor. Random networks full of
// zero-ohm loops, solved in the limit, must agree with the same networks
// solved with small resistances of that order in their place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "analysis/nodal_solver.h"

namespace {

constexpr double MeterOhms = 3e-4;      // far below the smallest resistor (1 ohm)
constexpr double ConductorOhms = 1e-7;  // far below a meter

TEST(NodalSolverTest, ZeroOhmGradesAreTheLimitOfSmallResistances)
{
    int compared = 0, withSeveralMeters = 0;
    for (unsigned seed = 0; seed < 200; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(seed);
        auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
        const int nodes = 3 + pick(6);
        std::vector<Branch> limit, small;
        int meters = 0;
        for (int k = 0, count = nodes + pick(2 * nodes); k < count; ++k) {
            int a = pick(nodes), b = pick(nodes);
            if (a == b)
                continue;
            switch (pick(3)) {
            case 0: {
                double r = 1.0 + pick(100);
                limit.push_back({a, b, r});
                small.push_back({a, b, r});
                break;
            }
            case 1:
                limit.push_back({a, b, 0.0, true});
                small.push_back({a, b, MeterOhms});
                ++meters;
                break;
            default:
                limit.push_back({a, b, 0.0});
                small.push_back({a, b, ConductorOhms});
                break;
            }
        }
        const double internal = pick(2) ? 0.0 : 0.5;
        const std::vector<SourceBranch> sources = {{0, 1, 6.0, internal}};
        NetworkSolution exact, approx;
        solveNetwork(nodes, limit, sources, exact);
        if (!exact.solved || (exact.sourceShorted[0] && internal == 0.0))
            continue;  // an unbounded short has no small-resistance counterpart
        solveNetwork(nodes, small, sources, approx);
        ASSERT_TRUE(approx.solved);
        double scale = std::fabs(approx.sourceCurrent[0]);
        for (double i : approx.current)
            scale = std::max(scale, std::fabs(i));
        // The approximation is off by about MeterOhms / 1 ohm and
        // ConductorOhms / MeterOhms of the currents, and by rounding: a
        // conductor's current is a difference of voltages near 6 V divided
        // by ConductorOhms. A wrong share is off by a good part of them.
        const double tolerance = 1e-2 * scale + 1e-6;
        for (std::size_t k = 0; k < limit.size(); ++k)
            EXPECT_NEAR(exact.current[k], approx.current[k], tolerance) << "branch " << k;
        EXPECT_NEAR(exact.sourceCurrent[0], approx.sourceCurrent[0], tolerance);
        for (int v = 0; v < nodes; ++v)
            EXPECT_NEAR(exact.voltage[static_cast<std::size_t>(v)], approx.voltage[static_cast<std::size_t>(v)],
                        1e-2 * 6.0);
        ++compared;
        withSeveralMeters += meters >= 2;
    }
    EXPECT_GT(compared, 100);
    EXPECT_GT(withSeveralMeters, 50);
}

}  // namespace
