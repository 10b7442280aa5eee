// Random workbenches of every kind, randomly wired: the analysis must never
// leave an undefined value and must finish with one redraw and a message of
// the analysis's own form.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>

#include "analysis/analyze.h"
#include "analysis/circuit_model.h"
#include "bench_fixture.h"

namespace {

// Adds nothing to BenchTest.
class RandomBenchTest : public BenchTest {};

TEST_F(RandomBenchTest, EveryKindWiredAtRandomGivesDefinedReadings)
{
    // Fourteen kinds, drawn uniformly for each component.
    const std::string_view kinds[] = {kind::Switch, kind::DoubleThrow, kind::Lamp, kind::Bell, kind::Resistor,
                                      kind::ResistorBox, kind::Rheostat, kind::Motor, kind::Galvanometer,
                                      kind::DualAmmeter, kind::DualVoltmeter, kind::BindingPost, kind::Ammeter,
                                      kind::Voltmeter};
    for (int seed = 0; seed < 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        resetProgramTables();
        // Clearing redraws makes the check below count only this bench's analysis.
        redraws.clear();
        std::mt19937 rng(static_cast<unsigned>(seed));
        auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
        std::vector<std::string> terminals;
        // Places a component and collects every terminal name it has, so random wires can reach
        // any terminal.
        auto add = [&](std::string_view k, const std::string& name, double value = -1.0) {
            int i = place(k, name, value);
            for (const std::string& suffix : circuit::terminalSuffixes(k))
                terminals.push_back(name + suffix);
            return i;
        };
        int source = add(kind::Source, "电源1", 1.0 + pick(12));
        // The internal resistance is 0 half the time; otherwise it is 0, 0.5, 1 or 1.5 ohm.
        sourceInternalResistance = pick(2) ? 0.0 : 0.5 * pick(4);
        int meter = add(kind::Multimeter, "多用表1");
        at(meter).state = 1 + pick(20);
        add(kind::Diode, "二极管1");
        int count = 3 + pick(15);
        for (int c = 0; c < count; ++c) {
            std::string_view k = kinds[pick(static_cast<int>(std::size(kinds)))];
            int i = add(k, std::string(k == kind::DualAmmeter ? "理想电流表" : k == kind::DoubleThrow ? "双掷开关" : k) +
                               std::to_string(c + 1),
                        pick(4) == 0 ? 0.0 : -1.0);
            // A rheostat gets a setting from 0 to 100, and any other kind gets a state from 0 to
            // 3. Lamps are then redrawn from 0 to 5, the range checked below.
            at(i).state = k == kind::Rheostat ? pick(101) : pick(4);
            if (k == kind::Lamp)
                at(i).state = pick(6);
        }
        // Wire ends are drawn with repetition, so a wire can join a terminal to itself or repeat
        // an earlier wire.
        int wires = pick(3 * count);
        for (int w = 0; w < wires; ++w)
            wire(terminals[static_cast<std::size_t>(pick(static_cast<int>(terminals.size())))],
                 terminals[static_cast<std::size_t>(pick(static_cast<int>(terminals.size())))], pick(2));
        analyzeCircuit();
        // Exactly one redraw, with value 1.
        EXPECT_EQ(redraws, std::vector<int>{1});
        EXPECT_EQ(analysisRunning, 0);
        EXPECT_TRUE(hintText.empty() || hintText[0] == ' ') << hintText;
        EXPECT_TRUE(hintText.empty() || hintText.find("提示：") != std::string::npos ||
                    hintText.find("错误：") != std::string::npos);
        // The shortCircuit flag must be set exactly when the message names a shorted source.
        EXPECT_EQ(shortCircuit != 0, hintText.find(MessageSourceShorted) != std::string::npos);
        for (const ComponentRecord& c : componentTable) {
            EXPECT_FALSE(std::isnan(c.measuredCurrent)) << c.name;
            EXPECT_FALSE(std::isnan(c.measuredVoltage)) << c.name;
            EXPECT_FALSE(std::isnan(c.measuredResistance)) << c.name;
            if (c.kind == kind::Lamp) {
                EXPECT_TRUE(c.state >= 0 && c.state <= 5);
            }
        }
        // What the source delivers is bounded by what a short through its
        // own internal resistance would give.
        double i = at(source).measuredCurrent;
        // The bound applies only to a finite reading with a positive internal resistance; for
        // example, 6 V over 0.5 ohm allows at most 12 A.
        if (i != -InfiniteSentinel && sourceInternalResistance > 0.0) {
            EXPECT_LE(std::fabs(i), sourceEmf / sourceInternalResistance + 1e-9);
        }
        // Builds the meter readings text on every bench; the text itself is not checked.
        meterReadingsText();
    }
}

}  // namespace
