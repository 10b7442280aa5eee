// The core circuits of the lessons, as placed and wired on the bench, drawn
// by the real driver and read back by the five checks: a rheostat used as a
// potential divider feeding a lamp, and a double-throw switch choosing
// between two lamps.
#include <gtest/gtest.h>

#include <string>

#include "app/tables/kinds.h"
#include "diagram/checks/bench_fixture.h"

using namespace diagramcheck;

namespace {

using AttachmentBenchTest = BenchFixture;

TEST_F(AttachmentBenchTest, APotentialDividerFeedingALampPassesAllFiveChecks)
{
    // The coil across the source either way round, the lamp from the slider
    // (taken at either end of its bar) to either end of the coil, with or
    // without a voltmeter across the lamp, in both source directions.
    for (bool coilTurned : {false, true})
        for (bool lampToRight : {false, true})
            for (bool voltmeter : {false, true})
                for (int direction : {0, 1}) {
                    SCOPED_TRACE(std::string(coilTurned ? "coil turned" : "coil straight") +
                                 (lampToRight ? ", lamp to the right end" : ", lamp to the left end") +
                                 (voltmeter ? ", voltmeter across" : "") + ", direction " + std::to_string(direction));
                    resetProgramTables();
                    sourceEmf = 3.0;
                    diagramSourceDirection = direction;
                    part("电源1", kind::Source);
                    part("变阻器1", kind::Rheostat, 50);
                    part("电灯1", kind::Lamp);
                    const std::string left = "变阻器1左∧", right = "变阻器1右∨";
                    const std::string slider = lampToRight ? "变阻器1右∧" : "变阻器1左∨";
                    wire("电源1∧", coilTurned ? right : left);
                    wire(coilTurned ? left : right, "电源1∨");
                    wire(slider, "电灯1∧");
                    wire("电灯1∨", lampToRight ? right : left);
                    if (voltmeter) {
                        part("理想电压表1", kind::DualVoltmeter);
                        wire("理想电压表1∧", slider);
                        wire("理想电压表1∨", lampToRight ? right : left);
                    }
                    expectDrawnAs("ε");
                }
}

TEST_F(AttachmentBenchTest, ADoubleThrowSwitchChoosingBetweenTwoLampsPassesAllFiveChecks)
{
    // The common post on either pole, either lever position, both source
    // directions.
    for (bool commonOnPlus : {true, false})
        for (int lever : {LeverLeftClosed, LeverRightClosed})
            for (int direction : {0, 1}) {
                SCOPED_TRACE(std::string(commonOnPlus ? "common post on +" : "common post on −") + ", lever " +
                             std::to_string(lever) + ", direction " + std::to_string(direction));
                resetProgramTables();
                sourceEmf = 3.0;
                diagramSourceDirection = direction;
                part("电源1", kind::Source);
                part("双掷开关1", kind::DoubleThrow, lever);
                part("电灯1", kind::Lamp);
                part("电灯2", kind::Lamp);
                const std::string common = commonOnPlus ? "电源1∧" : "电源1∨";
                const std::string back = commonOnPlus ? "电源1∨" : "电源1∧";
                wire(common, "双掷开关1左∨");
                wire("双掷开关1左∧", "电灯1∧");
                wire("双掷开关1右∨", "电灯2∧");
                wire("电灯1∨", back);
                wire("电灯2∨", back);
                expectDrawnAs("β");
            }
}

} // namespace
