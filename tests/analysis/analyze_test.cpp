/*
 * Tests analyzeCircuit on benches built with BenchTest: components are placed, joined with loop
 * and wire, and given states. Each test then runs the analysis and checks the measured values,
 * component states, hintText, the message flags and the recorded redraws. The expectations fix the
 * defaults used throughout: a 6 V source without internal resistance, 10 ohm lamps (6 / 10 = 0.6
 * A), 100 ohm resistors and a 50 ohm rheostat coil. A test that builds a second bench in one body
 * calls resetProgramTables between cases.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/analyze.h"
#include "bench_fixture.h"

namespace {

using Parts = std::vector<std::pair<std::string, std::string>>;
// The source's two terminals, given to loop as its first pair. The order inside a pair matters:
// swapping it reverses a diode, a motor or a meter in these tests.
const std::pair<std::string, std::string> Source = {"电源1∨", "电源1∧"};

class AnalyzeTest : public BenchTest {};

// States are stored as int, so enum levels are converted before comparing.
int level(LampLevel l)
{
    return static_cast<int>(l);
}

TEST_F(AnalyzeTest, LampLightsInAClosedLoopAndTheRedrawFollows)
{
    int source = place(kind::Source, "电源1");
    int sw = place(kind::Switch, "开关1");
    int lamp = place(kind::Lamp, "电灯1");
    int spare = place(kind::Resistor, "电阻1");
    loop({Source, {"开关1∧", "开关1∨"}, {"电灯1∧", "电灯1∨"}});
    at(sw).state = Closed;
    analyzeCircuit();
    EXPECT_DOUBLE_EQ(at(lamp).measuredCurrent, 0.6);
    EXPECT_DOUBLE_EQ(at(lamp).measuredVoltage, 6.0);
    EXPECT_EQ(at(lamp).state, level(LampLevel::Bright));
    EXPECT_DOUBLE_EQ(at(source).measuredCurrent, 0.6);
    EXPECT_DOUBLE_EQ(at(source).measuredVoltage, 6.0);
    EXPECT_DOUBLE_EQ(at(sw).measuredCurrent, 0.6);
    EXPECT_EQ(hintText, MessageCircuitFlowing);
    EXPECT_EQ(shortCircuit, 0);
    // Each analysis expects exactly one redraw, and the running flag must already be clear while
    // it happens.
    EXPECT_EQ(redraws, std::vector<int>{1});
    EXPECT_EQ(runningDuringRedraw, 0);
    EXPECT_EQ(at(lamp).inSolvedCircuit, 1);
    EXPECT_EQ(at(spare).inSolvedCircuit, 0);
    // The unwired resistor takes no part in the solution and reads InfiniteSentinel as its
    // resistance.
    EXPECT_EQ(at(spare).measuredResistance, InfiniteSentinel);

    at(sw).state = Open;
    analyzeCircuit();
    EXPECT_EQ(at(lamp).measuredCurrent, 0.0);
    EXPECT_EQ(at(lamp).state, level(LampLevel::Off));
    // The open switch takes the whole 6 V across its posts.
    EXPECT_DOUBLE_EQ(at(sw).measuredVoltage, 6.0);
    EXPECT_EQ(hintText, MessageNoClosedLoop);
}

TEST_F(AnalyzeTest, LampBrightnessBands)
{
    // The lamp sits alone across an ideal source, so its voltage is the EMF. The band edges 1.5,
    // 3.0, 4.5, 6.6 and 7.2 V are 0.25, 0.5, 0.75, 1.1 and 1.2 times the default 6 V rating.
    const std::pair<double, LampLevel> cases[] = {
        {1.5, LampLevel::Off},    {1.6, LampLevel::Glowing}, {3.0, LampLevel::Glowing},
        {3.1, LampLevel::Dim},    {4.5, LampLevel::Dim},     {4.6, LampLevel::Bright},
        {6.6, LampLevel::Bright}, {6.7, LampLevel::Dazzling}, {7.2, LampLevel::Dazzling},
        {7.3, LampLevel::BurntOut},
    };
    place(kind::Source, "电源1");
    int lamp = place(kind::Lamp, "电灯1");
    loop({Source, {"电灯1∧", "电灯1∨"}});
    for (const auto& [emf, expected] : cases) {
        // The state is reset every round, because a burnt lamp stays burnt, as the checks below
        // show.
        at(lamp).state = 0;
        sourceEmf = emf;
        analyzeCircuit();
        EXPECT_EQ(at(lamp).state, level(expected)) << emf;
    }
    // The burnt lamp opened: no current, and the message names it.
    EXPECT_EQ(at(lamp).measuredCurrent, 0.0);
    EXPECT_EQ(hintText, std::string(" 错误：电灯1") + MessageLampBurntOut);
    // It stays burnt at a safe voltage until repaired.
    sourceEmf = 1.0;
    analyzeCircuit();
    EXPECT_EQ(at(lamp).state, level(LampLevel::BurntOut));
    EXPECT_EQ(hintText, MessageNoClosedLoop);
    // Setting the state back to 0 repairs the lamp.
    at(lamp).state = 0;
    sourceEmf = 6.0;
    analyzeCircuit();
    EXPECT_EQ(at(lamp).state, level(LampLevel::Bright));
}

TEST_F(AnalyzeTest, BurntLampIsTakenOutAndTheCircuitSolvedAgain)
{
    // 12 V with 2 ohm inside; two 10 ohm lamps in parallel, rated 6 V and 12 V.
    int source = place(kind::Source, "电源1", 12.0);
    sourceInternalResistance = 2.0;
    int weak = place(kind::Lamp, "电灯1");
    int strong = place(kind::Lamp, "电灯2");
    at(strong).ratedVoltage = 12.0;
    loop({Source, {"电灯1∧", "电灯1∨"}});
    wire("电灯2∧", "电灯1∧");
    wire("电灯2∨", "电灯1∨");
    analyzeCircuit();
    // Together they would see 12 * 5 / 7 = 8.57 V: the weak lamp burns, the
    // strong one then sees 10 V and is bright, not dim.
    EXPECT_EQ(at(weak).state, level(LampLevel::BurntOut));
    EXPECT_EQ(at(strong).state, level(LampLevel::Bright));
    EXPECT_DOUBLE_EQ(at(strong).measuredVoltage, 10.0);
    // With the weak lamp gone: 12 / (2 + 10) = 1 A, and the terminals show 12 − 1 × 2 = 10 V.
    EXPECT_DOUBLE_EQ(at(source).measuredCurrent, 1.0);
    EXPECT_DOUBLE_EQ(at(source).measuredVoltage, 10.0);
    EXPECT_EQ(hintText, std::string(" 错误：电灯1") + MessageLampBurntOut);
}

TEST_F(AnalyzeTest, ShortedSources)
{
    // A wire across an ideal source: unbounded current, nothing else driven.
    int source = place(kind::Source, "电源1");
    int lamp = place(kind::Lamp, "电灯1");
    loop({Source, {"电灯1∧", "电灯1∨"}});
    wire("电源1∧", "电源1∨");
    analyzeCircuit();
    EXPECT_EQ(shortCircuit, 1);
    EXPECT_EQ(hintText, MessageSourceShorted);
    // A short across an ideal source reads as negative InfiniteSentinel, and the lamp in parallel
    // gets 0 V and stays off.
    EXPECT_EQ(at(source).measuredCurrent, -InfiniteSentinel);
    EXPECT_EQ(at(lamp).measuredVoltage, 0.0);
    EXPECT_EQ(at(lamp).state, 0);
}

TEST_F(AnalyzeTest, ShortThroughSwitchAndIdealAmmeter)
{
    int source = place(kind::Source, "电源1");
    int sw = place(kind::Switch, "开关1");
    int meter = place(kind::DualAmmeter, "理想电流表1");
    int lamp = place(kind::Lamp, "电灯1");
    at(sw).state = Closed;
    // The switch and the zero-ohm meter close a path straight across the source, which shorts the
    // lamp. The messages and readings name the meter without its "理想" prefix.
    loop({Source, {"开关1∧", "开关1∨"}, {"理想电流表1∧", "理想电流表1∨"}});
    wire("电灯1∧", "电源1∧");
    wire("电灯1∨", "电源1∨");
    analyzeCircuit();
    EXPECT_EQ(shortCircuit, 1);
    EXPECT_EQ(at(source).measuredCurrent, -InfiniteSentinel);
    EXPECT_EQ(at(meter).measuredCurrent, -InfiniteSentinel);
    EXPECT_EQ(at(lamp).measuredCurrent, 0.0);
    EXPECT_EQ(hintText, std::string(MessageSourceShorted) + " 错误：电流表1" + MessageMeterOverRange);
    EXPECT_EQ(meterReadingsText(), " 电流表1：∞ A");

    // With internal resistance the short current is finite: 6 V / 0.5 ohm.
    sourceInternalResistance = 0.5;
    // The rating is raised to 20 A so the 12 A short is not over range, and only the short message
    // remains. The terminal voltage is 6 − 12 × 0.5 = 0.
    at(meter).ratedCurrent = 20.0;
    analyzeCircuit();
    EXPECT_EQ(shortCircuit, 1);
    EXPECT_DOUBLE_EQ(at(source).measuredCurrent, 12.0);
    EXPECT_DOUBLE_EQ(at(meter).measuredCurrent, 12.0);
    EXPECT_EQ(at(source).measuredVoltage, 0.0);
    EXPECT_EQ(hintText, MessageSourceShorted);
}

TEST_F(AnalyzeTest, DiodeConductsOnlyFromItsUpperToItsLowerEnd)
{
    place(kind::Source, "电源1");
    int r = place(kind::Resistor, "电阻1");
    int diode = place(kind::Diode, "二极管1");
    loop({Source, {"电阻1∧", "电阻1∨"}, {"二极管1∧", "二极管1∨"}});
    analyzeCircuit();
    EXPECT_EQ(at(diode).state, static_cast<int>(DiodeState::Conducting));
    // 6 V / 100 ohm = 0.06 A, and a conducting diode drops nothing.
    EXPECT_DOUBLE_EQ(at(r).measuredCurrent, 0.06);
    EXPECT_DOUBLE_EQ(at(diode).measuredCurrent, 0.06);
    EXPECT_EQ(at(diode).measuredVoltage, 0.0);

    // Rebuilt with the diode's pair swapped: it blocks and takes the full −6 V.
    wireTable.clear();
    loop({Source, {"电阻1∧", "电阻1∨"}, {"二极管1∨", "二极管1∧"}});
    analyzeCircuit();
    EXPECT_EQ(at(diode).state, static_cast<int>(DiodeState::Blocking));
    EXPECT_EQ(at(r).measuredCurrent, 0.0);
    EXPECT_DOUBLE_EQ(at(diode).measuredVoltage, -6.0);
    EXPECT_EQ(hintText, MessageNoClosedLoop);
}

TEST_F(AnalyzeTest, RheostatSplitsItsCoilAtTheSlider)
{
    place(kind::Source, "电源1");
    int rheostat = place(kind::Rheostat, "变阻器1");
    int meter = place(kind::DualVoltmeter, "理想电压表1");
    loop({Source, {"变阻器1左∧", "变阻器1右∨"}});
    wire("变阻器1右∧", "理想电压表1∧");  // the far end of the slider bar
    wire("理想电压表1∨", "变阻器1右∨");
    // The whole 50 ohm coil stays in the loop, so the current is always 6 / 50 = 0.12 A. The meter
    // reads 6 × (100 − p) / 100, so 30 gives 4.2. EXPECT_NEAR absorbs rounding.
    const std::pair<int, double> cases[] = {{30, 4.2}, {0, 6.0}, {100, 0.0}, {50, 3.0}};
    for (const auto& [percent, volts] : cases) {
        at(rheostat).state = percent;
        analyzeCircuit();
        EXPECT_NEAR(at(meter).measuredVoltage, volts, 1e-12) << percent;
        EXPECT_DOUBLE_EQ(at(rheostat).measuredCurrent, 0.12) << percent;
        EXPECT_DOUBLE_EQ(at(rheostat).measuredVoltage, 6.0) << percent;
    }
}

TEST_F(AnalyzeTest, RheostatAsVariableResistor)
{
    place(kind::Source, "电源1");
    int rheostat = place(kind::Rheostat, "变阻器1");
    int lamp = place(kind::Lamp, "电灯1");
    loop({Source, {"变阻器1左∧", "变阻器1左∨"}, {"电灯1∧", "电灯1∨"}});
    at(rheostat).state = 30;  // 15 ohm in the circuit
    analyzeCircuit();
    // 15 + 10 = 25 ohm gives 0.24 A, and 2.4 V on the lamp falls in the Glowing band (1.6–3.0).
    EXPECT_DOUBLE_EQ(at(lamp).measuredCurrent, 0.24);
    EXPECT_EQ(at(lamp).state, level(LampLevel::Glowing));
    at(rheostat).state = 0;   // slider at the end: the coil is bypassed
    analyzeCircuit();
    EXPECT_DOUBLE_EQ(at(lamp).measuredCurrent, 0.6);
}

TEST_F(AnalyzeTest, DoubleThrowSwitchChoosesALamp)
{
    place(kind::Source, "电源1");
    int dt = place(kind::DoubleThrow, "双掷开关1");
    int left = place(kind::Lamp, "电灯1");
    int right = place(kind::Lamp, "电灯2");
    wire("电源1∧", "双掷开关1左∨");
    wire("双掷开关1左∧", "电灯1∧");
    wire("双掷开关1右∨", "电灯2∧");
    wire("电灯1∨", "电源1∨");
    wire("电灯2∨", "电源1∨");
    // Each lever position closes at most one lamp's path; the two open positions give no current
    // and the no-loop message.
    const struct {
        int state;
        double left, right;
    } cases[] = {{LeverLeftClosed, 0.6, 0.0}, {LeverRightClosed, 0.0, 0.6}, {LeverLeftOpen, 0, 0}, {LeverRightOpen, 0, 0}};
    for (const auto& c : cases) {
        at(dt).state = c.state;
        analyzeCircuit();
        EXPECT_DOUBLE_EQ(at(left).measuredCurrent, c.left) << c.state;
        EXPECT_DOUBLE_EQ(at(right).measuredCurrent, c.right) << c.state;
        EXPECT_EQ(hintText, c.left + c.right > 0 ? MessageCircuitFlowing : MessageNoClosedLoop) << c.state;
    }
}

TEST_F(AnalyzeTest, BellRingsFromTwoThirdsOfItsRatedVoltage)
{
    place(kind::Source, "电源1");
    place(kind::Bell, "电铃1");
    loop({Source, {"电铃1∧", "电铃1∨"}});
    // The edge is 2.0 V: 1.99 stays silent. bellTable row 1 is the only bell placed.
    const std::pair<double, int> cases[] = {{2.0, 1}, {1.99, 0}, {3.5, 1}};
    for (const auto& [emf, ringing] : cases) {
        sourceEmf = emf;
        analyzeCircuit();
        EXPECT_EQ(bellTable[1].ringing, ringing) << emf;
    }
}

TEST_F(AnalyzeTest, MotorSpeedBandsAndDirection)
{
    place(kind::Source, "电源1");
    place(kind::Motor, "电动机1");
    motorTable[1].frame = 3;
    // Speed bands by voltage: up to 2.0 slow, 2.1 to 4.0 medium, above 4.0 fast.
    const std::pair<double, int> cases[] = {{2.0, MotorSlow}, {2.1, MotorMedium}, {4.0, MotorMedium}, {4.1, MotorFast}};
    loop({Source, {"电动机1∧", "电动机1∨"}});
    for (const auto& [emf, period] : cases) {
        sourceEmf = emf;
        analyzeCircuit();
        EXPECT_EQ(motorTable[1].period, period) << emf;
        EXPECT_EQ(motorTable[1].direction, MotorClockwise) << emf;
    }
    EXPECT_EQ(motorTable[1].frame, 3);  // the animation frame is the timer's
    // Swapping the posts reverses the direction. With no wires at all the motor is still and
    // stopped.
    wireTable.clear();
    loop({Source, {"电动机1∨", "电动机1∧"}});
    analyzeCircuit();
    EXPECT_EQ(motorTable[1].direction, MotorCounterClockwise);
    wireTable.clear();
    analyzeCircuit();
    EXPECT_EQ(motorTable[1].period, MotorStill);
    EXPECT_EQ(motorTable[1].direction, MotorStopped);
}

TEST_F(AnalyzeTest, RealAndIdealMetersLoadTheCircuitByTheirResistance)
{
    // 6 V, ammeter of 2 ohm in series with 100 ohm; a 1000 ohm voltmeter and
    // an ideal voltmeter across the resistor.
    int source = place(kind::Source, "电源1");
    int ammeter = place(kind::Ammeter, "电流表1", 2.0);
    int r = place(kind::Resistor, "电阻1");
    int real = place(kind::Voltmeter, "电压表1", 1000.0);
    int ideal = place(kind::DualVoltmeter, "理想电压表2");
    loop({Source, {"电流表1∧", "电流表1∨"}, {"电阻1∧", "电阻1∨"}});
    for (const char* meter : {"电压表1", "理想电压表2"}) {
        wire(std::string(meter) + "∧", "电阻1∧");
        wire(std::string(meter) + "∨", "电阻1∨");
    }
    analyzeCircuit();
    // 100 ∥ 1000 = 90.91 ohm, and 6 / 92.91 ≈ 0.0646 A. The ideal voltmeter adds no load and draws
    // no current.
    const double parallel = 100.0 * 1000.0 / 1100.0;
    const double total = 6.0 / (2.0 + parallel);
    EXPECT_NEAR(at(ammeter).measuredCurrent, total, 1e-12);
    EXPECT_NEAR(at(source).measuredCurrent, total, 1e-12);
    EXPECT_NEAR(at(ideal).measuredVoltage, total * parallel, 1e-12);
    EXPECT_NEAR(at(real).measuredCurrent, total * parallel / 1000.0, 1e-12);
    EXPECT_NEAR(at(r).measuredCurrent, total * parallel / 100.0, 1e-12);
    EXPECT_EQ(at(ideal).measuredCurrent, 0.0);
    EXPECT_EQ(hintText, MessageCircuitFlowing);
}

TEST_F(AnalyzeTest, MeterMessages)
{
    struct Case {
        const char* kindText;
        const char* name;
        double rated;
        bool reversed;
        double resistance;  // of the resistor in the loop
        std::string message;
    };
    // 0.6 A on a 0.6 A meter is allowed, and 1.2 A through 5 ohm is over range. A reversed 3 A
    // meter is reported, but a galvanometer is not. The galvanometer's 0.006 A through 1000 ohm
    // exceeds its 0.003 A rating.
    const Case cases[] = {
        {"双流表", "理想电流表1", 0.6, false, 10.0, ""},  // exactly full scale
        {"双流表", "理想电流表1", 0.6, false, 5.0, std::string(" 错误：电流表1") + MessageMeterOverRange},
        {"双流表", "理想电流表1", 3.0, true, 10.0, std::string(" 错误：电流表1") + MessageMeterReversed},
        {"单流计", "理想电流计1", 0.003, true, 3000.0, ""},  // a galvanometer may swing either way
        {"单流计", "理想电流计1", 0.003, true, 1000.0, std::string(" 错误：电流计1") + MessageMeterOverRange},
    };
    for (const auto& c : cases) {
        // Each case starts from empty tables, so the same names can be placed again.
        resetProgramTables();
        place(kind::Source, "电源1");
        int meter = place(c.kindText, c.name);
        at(meter).ratedCurrent = c.rated;
        place(kind::Resistor, "电阻1", c.resistance);
        std::string up = std::string(c.name) + "∧", down = std::string(c.name) + "∨";
        loop({Source, c.reversed ? std::make_pair(down, up) : std::make_pair(up, down), {"电阻1∧", "电阻1∨"}});
        analyzeCircuit();
        EXPECT_EQ(hintText, c.message.empty() ? std::string(MessageCircuitFlowing) : c.message) << c.name << c.rated;
        // The absolute value is compared, because a reversed meter reads a negative current.
        EXPECT_NEAR(std::fabs(at(meter).measuredCurrent), 6.0 / c.resistance, 1e-12);
    }
    // A voltmeter across the source with its posts the wrong way round.
    resetProgramTables();
    place(kind::Source, "电源1");
    place(kind::Voltmeter, "理想电压表1");
    // The voltmeter's ∨ post goes to the source's ∧ post, and its ∧ post to the source's ∨ post.
    wire("电源1∧", "理想电压表1∨");
    wire("电源1∨", "理想电压表1∧");
    analyzeCircuit();
    EXPECT_EQ(hintText, std::string(" 错误：电压表1") + MessageMeterReversed);
}

TEST_F(AnalyzeTest, ResistorBoxAtZeroJoinsItsPosts)
{
    place(kind::Source, "电源1");
    int lamp = place(kind::Lamp, "电灯1");
    int box = place(kind::ResistorBox, "电阻箱1", 0.0);
    loop({Source, {"电阻箱1∧", "电阻箱1∨"}, {"电灯1∧", "电灯1∨"}});
    analyzeCircuit();
    // A box at 0 ohm acts as a plain wire: the lamp gets the full 0.6 A, and the box drops
    // nothing.
    EXPECT_DOUBLE_EQ(at(lamp).measuredCurrent, 0.6);
    EXPECT_DOUBLE_EQ(at(box).measuredCurrent, 0.6);
    EXPECT_EQ(at(box).measuredVoltage, 0.0);
}

TEST_F(AnalyzeTest, BindingPostIsAJunction)
{
    place(kind::Source, "电源1");
    int lamp = place(kind::Lamp, "电灯1");
    int post = place(kind::BindingPost, "接线柱1");
    wire("电源1∧", "接线柱1∧");
    wire("接线柱1∧", "电灯1∧");
    wire("电灯1∨", "电源1∨");
    analyzeCircuit();
    EXPECT_DOUBLE_EQ(at(lamp).measuredCurrent, 0.6);
    // The post only joins wires; it is not itself part of the solved circuit.
    EXPECT_EQ(at(post).inSolvedCircuit, 0);
}

TEST_F(AnalyzeTest, NoSourceOnTheBench)
{
    place(kind::Lamp, "电灯1");
    wire("电灯1∧", "电灯1∨");
    analyzeCircuit();
    EXPECT_EQ(hintText, MessageNoSource);
    // Even without a source, the analysis redraws once.
    EXPECT_EQ(redraws, std::vector<int>{1});
}

TEST_F(AnalyzeTest, ASourceWithoutAFiniteValueCannotBeSolved)
{
    // NaN and infinite EMFs give the unsolvable message, zero readings and a cleared running flag.
    // Tables are reset at the end of each round so the next round starts a fresh bench.
    for (double emf : {std::nan(""), HUGE_VAL}) {
        int source = place(kind::Source, "电源1");
        int lamp = place(kind::Lamp, "电灯1");
        loop({Source, {"电灯1∧", "电灯1∨"}});
        sourceEmf = emf;
        analyzeCircuit();
        EXPECT_EQ(hintText, MessageUnsolvable) << emf;
        EXPECT_EQ(at(lamp).measuredCurrent, 0.0);
        EXPECT_EQ(at(source).measuredVoltage, 0.0);
        EXPECT_EQ(analysisRunning, 0);
        resetProgramTables();
    }
}

TEST_F(AnalyzeTest, ReadingsTextListsWiredMetersInTableOrder)
{
    place(kind::Source, "电源1");
    place(kind::DualAmmeter, "理想电流表1");
    place(kind::Lamp, "电灯1");
    place(kind::DualVoltmeter, "理想电压表1");
    place(kind::Galvanometer, "理想电流计1");  // not wired: not listed
    loop({Source, {"理想电流表1∧", "理想电流表1∨"}, {"电灯1∧", "电灯1∨"}});
    wire("理想电压表1∧", "电灯1∧");
    wire("理想电压表1∨", "电灯1∨");
    analyzeCircuit();
    // Only wired meters are listed, in table order, with three decimals; the unwired galvanometer
    // is left out.
    EXPECT_EQ(meterReadingsText(), " 电流表1：0.600 A 电压表1：6.000 V");
}

}  // namespace
