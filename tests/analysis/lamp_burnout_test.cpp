// Overloaded lamps burn out one at a time, the most overloaded first, and
// the circuit is solved again after each.
#include <gtest/gtest.h>

#include "analysis/analyze.h"
#include "bench_fixture.h"

namespace {

class LampBurnoutTest : public BenchTest {};

struct Lamp {
    double rated;
    bool upper;  // from the source's "∧" to node A; otherwise from A to its "∨"
    LampLevel expected;
    double current;
};

struct Case {
    const char* circuit;
    std::vector<Lamp> lamps;             // 电灯1, 电灯2, ... (10 ohm each)
    bool resistor;                       // a 10 ohm resistor from A to the source's "∨"
    std::vector<int> burnOrder;          // lamp numbers as the message lists them
    double delivered;                    // by the source in the end (the resistor's current too)
};

// Node A of the circuits.
const std::string A = "接线柱1∧";

TEST_F(LampBurnoutTest, TheMostOverloadedLampBurnsFirst)
{
    const Case cases[] = {
        // 12 V: 电灯2 sees 8 V (133 % of 6 V), 电灯1 4 V (160 % of 2.5 V).
        // Once 电灯1 is out, 电灯2 sees exactly its rated 6 V.
        {"lamp beside a resistor, in series with a second lamp",
         {{2.5, false, LampLevel::BurntOut, 0.0}, {6.0, true, LampLevel::Bright, 0.6}},
         true,
         {1},
         0.6},
        // Rounds: A at 3 V (电灯3 250 %, 电灯1 200 %, 电灯2 150 %), then 4 V
        // (电灯2 200 %, 电灯1 178 %), then 6 V (电灯1 133 %).
        {"three overloaded lamps",
         {{4.5, true, LampLevel::BurntOut, 0.0},
          {2.0, false, LampLevel::BurntOut, 0.0},
          {1.2, false, LampLevel::BurntOut, 0.0}},
         true,
         {3, 2, 1},
         0.0},
        // Two lamps in series, 6 V each: ratios within 1e-7 burn together.
        {"two lamps in series tied within the tolerance",
         {{4.5, true, LampLevel::BurntOut, 0.0}, {4.5 * (1.0 + 1e-8), false, LampLevel::BurntOut, 0.0}},
         false,
         {1, 2},
         0.0},
        // 133 % against 130 %: the first one's opening saves the second.
        {"two lamps in series, one a little less overloaded",
         {{4.5, true, LampLevel::BurntOut, 0.0}, {4.6, false, LampLevel::Off, 0.0}},
         false,
         {1},
         0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.circuit);
        resetProgramTables();
        int source = place(kind::Source, "电源1", 12.0);
        place(kind::BindingPost, "接线柱1");
        std::vector<int> lamps;
        for (std::size_t k = 0; k < c.lamps.size(); ++k) {
            std::string name = "电灯" + std::to_string(k + 1);
            int i = place(kind::Lamp, name);
            at(i).ratedVoltage = c.lamps[k].rated;
            lamps.push_back(i);
            wire(name + "∧", c.lamps[k].upper ? "电源1∧" : A);
            wire(name + "∨", c.lamps[k].upper ? A : "电源1∨");
        }
        int resistor = 0;
        if (c.resistor) {
            resistor = place(kind::Resistor, "电阻1", 10.0);
            wire("电阻1∧", A);
            wire("电阻1∨", "电源1∨");
        }
        analyzeCircuit();
        std::string message;
        for (int n : c.burnOrder)
            message += " 错误：电灯" + std::to_string(n) + MessageLampBurntOut;
        EXPECT_EQ(hintText, message);
        for (std::size_t k = 0; k < c.lamps.size(); ++k) {
            EXPECT_EQ(at(lamps[k]).state, static_cast<int>(c.lamps[k].expected)) << "电灯" << k + 1;
            EXPECT_NEAR(at(lamps[k]).measuredCurrent, c.lamps[k].current, 1e-12) << "电灯" << k + 1;
        }
        if (resistor) {
            EXPECT_NEAR(at(resistor).measuredCurrent, c.delivered, 1e-12);
        }
        EXPECT_NEAR(at(source).measuredCurrent, c.delivered, 1e-12);
    }
}

}  // namespace
