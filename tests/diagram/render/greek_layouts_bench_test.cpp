// Two-way switching end to end: a lamp switched from both ends of a stair
// by two double-throw switches, as placed and wired on the bench, drawn by
// the real driver and read back by the five checks.
#include <gtest/gtest.h>

#include <string>

#include "app/tables/kinds.h"
#include "diagram/checks/bench_fixture.h"

using namespace diagramcheck;

namespace {

class TwoWaySwitchingTest : public BenchFixture {
protected:
    // The source, the lamp on its "+" or "−" side, each switch's common
    // post towards the source and lamp, and the two travellers between the
    // switches' contacts, straight or crossed.
    void build(bool lampOnPlus, bool crossed, int state1, int state2)
    {
        sourceEmf = 3.0;
        part("电源1", kind::Source);
        part("电灯1", kind::Lamp);
        part("双掷开关1", kind::DoubleThrow, state1);
        part("双掷开关2", kind::DoubleThrow, state2);
        const std::string common1 = "双掷开关1左∨", common2 = "双掷开关2左∨";
        if (lampOnPlus) {
            wire("电源1∧", "电灯1∧");
            wire("电灯1∨", common1);
            wire(common2, "电源1∨");
        } else {
            wire("电源1∧", common1);
            wire(common2, "电灯1∧");
            wire("电灯1∨", "电源1∨");
        }
        wire("双掷开关1左∧", crossed ? "双掷开关2右∨" : "双掷开关2左∧");
        wire("双掷开关1右∨", crossed ? "双掷开关2左∧" : "双掷开关2右∨");
    }
};

TEST_F(TwoWaySwitchingTest, EveryWiringAndLeverPositionDrawsThePairOfSwitchesAndPassesAllFiveChecks)
{
    for (bool lampOnPlus : {true, false})
        for (bool crossed : {false, true})
            for (int state1 : {LeverLeftClosed, LeverRightClosed})
                for (int state2 : {LeverLeftOpen, LeverRightClosed})
                    for (int direction : {0, 1}) {
                        SCOPED_TRACE(std::string(lampOnPlus ? "lamp on +" : "lamp on −") +
                                     (crossed ? ", crossed" : ", straight") + ", levers " + std::to_string(state1) +
                                     " " + std::to_string(state2) + ", direction " + std::to_string(direction));
                        resetProgramTables();
                        build(lampOnPlus, crossed, state1, state2);
                        diagramSourceDirection = direction;
                        // The two switches become one two-way pair.
                        expectDrawnAs("η");
                    }
}

} // namespace
