/*
 * Checks what circuit analysis reports for a multimeter on each kind of switch position: DC volts,
 * DC milliamps, ohms, off and AC. Each test places parts, wires the meter's "∧" terminal to the
 * red probe point and its "∨" terminal to the black one, sets the position in the meter's state
 * and calls analyzeCircuit. It then checks the meter's measured values, hintText and
 * meterReadingsText. The ohm tests also check that the probes come off, and their wires are
 * removed or freed, when the source lies in the measured circuit.
 */
#include <gtest/gtest.h>

#include "analysis/analyze.h"
#include "bench_fixture.h"

namespace {

using Parts = std::vector<std::pair<std::string, std::string>>;
// Taken as (in, out) by loop, so the source's "∧" is wired to the next part and the last part's
// out terminal comes back to "∨".
const std::pair<std::string, std::string> Source = {"电源1∨", "电源1∧"};

class MultimeterTest : public BenchTest {
protected:
    int meter = 0;
    // The meter is placed before any other part, so every test's circuit also holds it with the
    // fixture's placing values: off, 90 ohm, probes at y 400.
    void SetUp() override
    {
        BenchTest::SetUp();
        meter = place(kind::Multimeter, "多用表1");
    }
    void probes(const std::string& red, const std::string& black)
    {
        wire("多用表1∧", red);
        wire("多用表1∨", black);
    }
};

// The fixture's 6 V source drives its 100 ohm resistor, so the meter reads the full 6 V on every
// range; only the 2.5 V range is below 6 V and reports over range.
TEST_F(MultimeterTest, DcVoltRanges)
{
    place(kind::Source, "电源1");
    place(kind::Resistor, "电阻1");
    loop({Source, {"电阻1∧", "电阻1∨"}});
    probes("电阻1∧", "电阻1∨");
    const struct {
        int position;
        const char* message;
    } cases[] = {{DcVolts500, ""}, {DcVolts250, ""}, {DcVolts50, ""}, {DcVolts10, ""}, {DcVolts2_5, "超过量程！"}};
    for (const auto& c : cases) {
        at(meter).state = c.position;
        analyzeCircuit();
        EXPECT_DOUBLE_EQ(at(meter).measuredVoltage, 6.0) << c.position;
        EXPECT_EQ(hintText, *c.message ? std::string(" 错误：多用表1") + c.message : MessageCircuitFlowing);
    }
    at(meter).state = DcVolts10;
    analyzeCircuit();
    EXPECT_EQ(meterReadingsText(), " 多用表1：6.000 V");
    // With the probes swapped the meter reads -6 V, and the reversed-probe error replaces the
    // flowing message.
    wireTable.clear();
    loop({Source, {"电阻1∧", "电阻1∨"}});
    probes("电阻1∨", "电阻1∧");
    analyzeCircuit();
    EXPECT_DOUBLE_EQ(at(meter).measuredVoltage, -6.0);
    EXPECT_EQ(hintText, std::string(" 错误：多用表1") + MessageProbesReversed);
}

// The meter closes the loop from the resistor back to the source. 6 V / 3000 ohm = 2 mA exactly,
// so the meter adds no series resistance on these positions, and only the 1 mA range is exceeded.
TEST_F(MultimeterTest, DcMilliampRangesCarryTheLoopCurrent)
{
    place(kind::Source, "电源1");
    place(kind::Resistor, "电阻1", 3000.0);  // 2 mA
    wire("电源1∧", "电阻1∧");
    probes("电阻1∨", "电源1∨");
    const struct {
        int position;
        bool over;
    } cases[] = {{DcMilliamps1, true}, {DcMilliamps10, false}, {DcMilliamps100, false}, {DcMilliamps1000, false}};
    for (const auto& c : cases) {
        at(meter).state = c.position;
        analyzeCircuit();
        EXPECT_NEAR(at(meter).measuredCurrent, 0.002, 1e-15) << c.position;
        EXPECT_EQ(hintText, c.over ? std::string(" 错误：多用表1") + MessageMeterOverRange : MessageCircuitFlowing);
    }
    EXPECT_EQ(meterReadingsText(), " 多用表1：2.000 mA");
}

// There is no source, so the only current is the meter's internal battery through 220 ohm plus its
// internal resistance of 15 times the range factor.
TEST_F(MultimeterTest, OhmRangesReadTheResistanceBetweenTheProbes)
{
    int r = place(kind::Resistor, "电阻1", 220.0);
    probes("电阻1∧", "电阻1∨");
    for (int position : {OhmsX10k, OhmsX1k, OhmsX100, OhmsX10, OhmsX1}) {
        at(meter).state = position;
        analyzeCircuit();
        EXPECT_NEAR(at(meter).measuredResistance, 220.0, 220.0 * 1e-12) << position;
        // The internal battery drives the current out of the black probe.
        double expected = ohmRangeBattery(position) / (220.0 + 15.0 * ohmRangeFactor(position));
        EXPECT_NEAR(at(r).measuredCurrent, -expected, expected * 1e-12) << position;
        EXPECT_EQ(hintText, "");
    }
    EXPECT_EQ(meterReadingsText(), " 多用表1：220.000 Ω");
}

// The black probe's terminal is wired to nothing, so the reading is the infinite sentinel; the
// next wire joins both tips on one node, giving 0 ohm.
TEST_F(MultimeterTest, OhmRangeWithNothingOrAShortBetweenTheProbes)
{
    place(kind::Resistor, "电阻1");
    at(meter).state = OhmsX100;
    wire("多用表1∧", "电阻1∧");  // the black probe touches nothing
    analyzeCircuit();
    EXPECT_EQ(at(meter).measuredResistance, InfiniteSentinel);
    EXPECT_EQ(meterReadingsText(), " 多用表1：∞ Ω");
    wire("多用表1∧", "多用表1∨");  // tips together
    analyzeCircuit();
    EXPECT_EQ(at(meter).measuredResistance, 0.0);
}

// The diode conducts only when the black probe is on "∨", reading 0 ohm; swapped, it blocks and
// reads infinite.
TEST_F(MultimeterTest, OhmRangeFindsTheDiodesDirectionByTheBlackProbe)
{
    int diode = place(kind::Diode, "二极管1");
    at(meter).state = OhmsX1k;
    probes("二极管1∨", "二极管1∧");  // black on the anode: forward
    analyzeCircuit();
    EXPECT_EQ(at(diode).state, static_cast<int>(DiodeState::Conducting));
    EXPECT_EQ(at(meter).measuredResistance, 0.0);
    wireTable.clear();
    probes("二极管1∧", "二极管1∨");
    analyzeCircuit();
    EXPECT_EQ(at(diode).state, static_cast<int>(DiodeState::Blocking));
    EXPECT_EQ(at(meter).measuredResistance, InfiniteSentinel);
}

// On these positions the meter passes no current, so the lamp stays dark, all three readings are
// at rest and no reading text is made.
TEST_F(MultimeterTest, OffAndAcPositionsMeasureNothing)
{
    place(kind::Source, "电源1");
    int lamp = place(kind::Lamp, "电灯1");
    wire("电源1∧", "电灯1∧");
    probes("电灯1∨", "电源1∨");  // the meter would close the loop
    for (int position : {MultimeterOff, AcVolts2_5, AcVolts500}) {
        at(meter).state = position;
        analyzeCircuit();
        EXPECT_NEAR(at(lamp).measuredCurrent, 0.0, 1e-12) << position;
        EXPECT_EQ(at(meter).measuredVoltage, 0.0);
        EXPECT_EQ(at(meter).measuredCurrent, 0.0);
        EXPECT_EQ(at(meter).measuredResistance, InfiniteSentinel);
        EXPECT_EQ(meterReadingsText(), "");
    }
}

// After analysis only the loop's two wires are left. The probe wire with points survives as a free
// wire without its meter end. Both probes move up to y 375 while x stays. The resistor still
// carries 6 V / 100 ohm = 0.06 A.
TEST_F(MultimeterTest, ProbesAreLiftedWhenTheSourceIsInTheMeasuredCircuit)
{
    place(kind::Source, "电源1");
    int r = place(kind::Resistor, "电阻1");
    loop({Source, {"电阻1∧", "电阻1∨"}});
    at(meter).state = OhmsX10;
    wire("多用表1∧", "电阻1∧");
    WireRecord freeContact;  // a free wire whose free end the black probe touches
    freeContact.endA = "电阻1∨";
    freeContact.endB = "多用表1∨";
    freeContact.points = {WirePoint{1, 2}, WirePoint{3, 4}};
    freeContact.color = 255;
    wireTable.append(freeContact);
    analyzeCircuit();
    EXPECT_EQ(wireTable.size(), 2);
    for (const WireRecord& w : wireTable) {
        EXPECT_NE(w.endA.rfind("多用表1", 0), 0u);
        EXPECT_NE(w.endB.rfind("多用表1", 0), 0u);
    }
    ASSERT_EQ(freeWireTable.size(), 1);
    WireRecord back = freeContact;
    back.endB.clear();
    EXPECT_EQ(freeWireTable[1], back);
    EXPECT_EQ(at(meter).probe1Y, 375);
    EXPECT_EQ(at(meter).probe2Y, 375);
    EXPECT_EQ(at(meter).probe1X, 100);
    EXPECT_EQ(at(meter).measuredResistance, InfiniteSentinel);
    EXPECT_DOUBLE_EQ(at(r).measuredCurrent, 0.06);
    EXPECT_EQ(hintText, MessageOhmsWithSource);
}

// 电阻2 has only one end on the source, so the source is not in its measured circuit: all 5 wires
// stay (2 loop, 1 hanging, 2 probe) and the probes stay at y 400.
TEST_F(MultimeterTest, ProbesStayOnAPartThatOnlyHangsFromTheSourceCircuit)
{
    place(kind::Source, "电源1");
    place(kind::Resistor, "电阻1");
    place(kind::Resistor, "电阻2", 47.0);
    loop({Source, {"电阻1∧", "电阻1∨"}});
    wire("电阻2∧", "电源1∨");  // 电阻2 hangs by one end
    at(meter).state = OhmsX1;
    probes("电阻2∧", "电阻2∨");
    analyzeCircuit();
    EXPECT_EQ(wireTable.size(), 5);
    EXPECT_NEAR(at(meter).measuredResistance, 47.0, 47.0 * 1e-12);
    EXPECT_EQ(at(meter).probe1Y, 400);
    EXPECT_EQ(hintText, MessageCircuitFlowing);
}

// Open, the switch keeps the source out and the reading is the resistor's 100 ohm with all 5 wires
// kept; closed, the probes are lifted, leaving the loop's 3 wires.
TEST_F(MultimeterTest, OpenSwitchKeepsTheSourceOutOfTheMeasuredCircuit)
{
    place(kind::Source, "电源1");
    int sw = place(kind::Switch, "开关1");
    place(kind::Resistor, "电阻1");
    loop({Source, {"开关1∧", "开关1∨"}, {"电阻1∧", "电阻1∨"}});
    at(meter).state = OhmsX10;
    probes("电阻1∧", "电阻1∨");
    analyzeCircuit();
    EXPECT_NEAR(at(meter).measuredResistance, 100.0, 1e-10);
    EXPECT_EQ(wireTable.size(), 5);
    at(sw).state = Closed;
    analyzeCircuit();
    EXPECT_EQ(hintText, MessageOhmsWithSource);
    EXPECT_EQ(wireTable.size(), 3);
}

}  // namespace
