// The enlarged instrument windows: meter-window placement and alternation,
// the meter dial's pointer, the resistor-box dials and the multimeter's
// range knob and zero screw.
#include <algorithm>
#include <cmath>

#include "app/tables/kinds.h"
#include "view_fixture.h"
#include "workbench_view/meter_pointer.h"
#include "workbench_view/multimeter_window.h"
#include "workbench_view/resistor_box_window.h"

namespace {

class InstrumentWindowsTest : public ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        // The shell hooks are routed to the fixture, so window placement reads the test's
        // screenWidth and every show and focus request is recorded in order.
        instrumentWindowShell().screenWidth = [this] { return screenWidth; };
        instrumentWindowShell().show = [this](InstrumentWindow w) { shown.push_back(w); };
        instrumentWindowShell().focus = [this](InstrumentWindow w) { focused.push_back(w); };
    }
    // Every analysis ends with redrawWorkbench(1).
    int analyses() const { return int(std::count(redraws.begin(), redraws.end(), 1)); }
    // The record name gets the "理想" prefix while the label keeps the bare name, which is what the
    // window title shows. The rated 3 A and 15 V set the full scales the dial uses.
    ComponentRecord& meter(const std::string& name, std::string_view kind = kind::DualAmmeter)
    {
        ComponentRecord& m = add("理想" + name, std::string(kind), 0, 0);
        m.label = name;
        m.ratedCurrent = 3.0;
        m.ratedVoltage = 15.0;
        return m;
    }
    // Reads a meter window's left and top from its frame as a pair, so it compares directly with
    // the expected placements.
    static std::pair<int, int> at(InstrumentWindow w)
    {
        return {instrumentWindowFrame(w).left, instrumentWindowFrame(w).top};
    }
    int screenWidth = 1024;
    std::vector<InstrumentWindow> shown, focused;
};

TEST_F(InstrumentWindowsTest, MetersAlternateBetweenTheTwoWindows)
{
    meter("电流表1");
    meter("电流表2");
    meter("电流表3");
    // The middle of a 1280 screen is 640. One window stands at 640 - 233 = 407, and two windows
    // stand 6 px either side of the middle: at 646, and at 640 - 6 - 466 = 168, where 466 is twice
    // 233.
    screenWidth = 1280;  // half 640
    struct Step {
        int meter;  // 1-based record
        int last;
        const char* window1;
        const char* window2;
        std::pair<int, int> place1, place2;  // left, top of open windows
    } steps[] = {
        {1, 1, "理想电流表1", "", {407, 0}, {0, 0}},
        {2, 2, "理想电流表1", "理想电流表2", {646, 0}, {168, 0}},
        {3, 1, "理想电流表3", "理想电流表2", {168, 0}, {646, 0}},
        {2, 2, "理想电流表3", "理想电流表2", {646, 0}, {168, 0}},  // asked again: moves left
        {2, 2, "理想电流表3", "理想电流表2", {646, 0}, {168, 0}},
    };
    // In each step the window that is not the last one takes a new meter. In every two-window step
    // the window asked for last stands on the left, so asking again for a meter already shown only
    // swaps the two places.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.meter);
        askForMeterWindow(componentTable[s.meter]);
        EXPECT_EQ(lastMeterWindow, s.last);
        EXPECT_EQ(meterWindow1Component, s.window1);
        EXPECT_EQ(meterWindow2Component, s.window2);
        EXPECT_EQ(at(MeterWindow1), s.place1);
        // Window 2's place is checked only once it is open, because in the first step its frame is
        // still at the origin.
        if (meterWindow2Open) {
            EXPECT_EQ(at(MeterWindow2), s.place2);
        }
    }
    EXPECT_EQ(instrumentWindowFrame(MeterWindow1).title, "电流表3");
    EXPECT_EQ(instrumentWindowFrame(MeterWindow2).title, "电流表2");
    // Each window was opened once; window 1 was focused when it took the third meter.
    EXPECT_EQ(shown, (std::vector<InstrumentWindow>{MeterWindow1, MeterWindow2}));
    EXPECT_EQ(focused, (std::vector<InstrumentWindow>{MeterWindow1}));
}

TEST_F(InstrumentWindowsTest, OneWindowStandsInTheMiddleAndKeepsItsTopWhenAskedAgain)
{
    meter("电流表1");
    askForMeterWindow(componentTable[1]);
    EXPECT_EQ(at(MeterWindow1), std::make_pair(279, 0));  // 512 - 233
    instrumentWindowFrame(MeterWindow1).top = 90;        // the user moved it
    instrumentWindowFrame(MeterWindow1).left = 5;
    askForMeterWindow(componentTable[1]);
    // Asking again puts the left edge back in the middle but keeps the user's top of 90. It shows
    // nothing new, so the window was opened only once.
    EXPECT_EQ(at(MeterWindow1), std::make_pair(279, 90));
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(InstrumentWindowsTest, ClosingAMeterWindowHandsOverToTheOther)
{
    meter("电流表1");
    meter("电流表2");
    struct Case {
        int close;
        int lastBefore;
        int lastAfter;
    } cases[] = {{1, 1, 2}, {1, 2, 2}, {2, 2, 1}, {2, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.close);
        // Each case starts with everything closed and opens both windows with meters 1 and 2. It
        // then forces lastMeterWindow so that both handovers are tested.
        closeAllInstrumentWindows();
        askForMeterWindow(componentTable[1]);
        askForMeterWindow(componentTable[2]);
        lastMeterWindow = c.lastBefore;
        // Closing either window makes the other the last one, whichever was last before. It clears
        // the closed window's open flag and component name and moves the remaining window to the
        // single-window centre, 279 on the 1024 screen.
        closeMeterWindow(c.close);
        EXPECT_EQ(lastMeterWindow, c.lastAfter);
        EXPECT_EQ(c.close == 1 ? meterWindow1Open : meterWindow2Open, 0);
        EXPECT_EQ(c.close == 1 ? meterWindow1Component : meterWindow2Component, "");
        // The cast relies on MeterWindow1 and MeterWindow2 converting from 1 and 2, so 3 - close
        // names the other window.
        EXPECT_EQ(at(InstrumentWindow(3 - c.close)), std::make_pair(279, 0));
        // Closing the other one too leaves no last window.
        closeMeterWindow(3 - c.close);
        EXPECT_EQ(lastMeterWindow, 0);
    }
}

TEST_F(InstrumentWindowsTest, PointerStandsAtTheReadingAndStopsAtTheEnds)
{
    struct Case {
        std::string_view kind;
        double fullScale, reading, angle;
    } cases[] = {
        {kind::DualAmmeter, 3.0, 1.5, 270.0},  {kind::DualAmmeter, 0.6, 0.6, 315.0},
        {kind::DualAmmeter, 0.6, 2.0, 315.0},  {kind::DualAmmeter, 0.6, -0.3, 225.0},
        {kind::DualVoltmeter, 0.0, 5.0, 225.0}, {kind::DualVoltmeter, 15, 3.75, 247.5},
        {kind::Galvanometer, 0.003, 0.0, 270.0}, {kind::Galvanometer, 0.003, -0.003, 225.0},
        {kind::Galvanometer, 0.003, 0.0015, 292.5}, {kind::Galvanometer, 0.003, 1.0, 315.0},
        {kind::Galvanometer, 0.0, 1.0, 270.0},
    };
    // For the ammeter and voltmeter the cases expect a scale from 225 degrees at zero to 315 at
    // full scale; for example, 3.75 of 15 V gives 225 + 90 × 0.25 = 247.5. The galvanometer's zero
    // is at 270 and it swings 45 degrees each way, so 0.0015 of 0.003 gives 292.5. Readings past
    // either end stop at 225 or 315, and a zero full scale leaves the pointer at its zero.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.reading) + "/" + std::to_string(c.fullScale));
        EXPECT_NEAR(meterPointerAngle(c.kind, c.reading, c.fullScale), c.angle, 1e-9);
        drawEnlargedMeter(1, c.kind, c.fullScale, c.reading);
        // The pointer crosses the point three quarters along it.
        int x = 0, y = 0;
        // The sampled point lies 150 px from the pivot at (230, 272) along the expected angle. A
        // channel sum under 150 means a dark pointer pixel is there.
        pointerEnd(230, 272, c.angle, 150, x, y);
        platform::Color p = instrumentWindowCanvas(MeterWindow1).pixel(x, y);
        EXPECT_LT(platform::redOf(p) + platform::greenOf(p) + platform::blueOf(p), 150) << x << "," << y;
    }
}

TEST_F(InstrumentWindowsTest, OnlyWindowsOneAndTwoHaveDials)
{
    // A snapshot of window 2 taken after a valid draw must survive draws asked for windows 3 and
    // 0, which are ignored.
    drawEnlargedMeter(2, kind::DualAmmeter, 3, 1);
    platform::Canvas before = instrumentWindowCanvas(MeterWindow2);
    drawEnlargedMeter(3, kind::DualAmmeter, 3, 3);
    drawEnlargedMeter(0, kind::DualAmmeter, 3, 3);
    EXPECT_TRUE(before.image().pixels == instrumentWindowCanvas(MeterWindow2).image().pixels);
}

TEST_F(InstrumentWindowsTest, TheRedrawFollowsTheMetersInOpenWindows)
{
    ComponentRecord& m = meter("电压表1", kind::DualVoltmeter);
    askForMeterWindow(m);
    // drawWorkbench alone, without asking for the meter window again, must repaint the open window
    // from the record's measured voltage, so the pointer is found at 315 degrees.
    componentTable[1].measuredVoltage = 15.0;  // full deflection
    drawWorkbench(0);
    int x = 0, y = 0;
    pointerEnd(230, 272, 315.0, 150, x, y);
    platform::Color p = instrumentWindowCanvas(MeterWindow1).pixel(x, y);
    EXPECT_LT(platform::redOf(p) + platform::greenOf(p) + platform::blueOf(p), 150);
}

TEST_F(InstrumentWindowsTest, ResistorBoxDigitsAndValues)
{
    struct Case {
        double value;
        std::array<int, 5> digits;
    } cases[] = {
        {0.0, {0, 0, 0, 0, 0}},     {10.0, {0, 0, 1, 0, 0}},      {9999.9, {9, 9, 9, 9, 9}},
        {1234.5, {1, 2, 3, 4, 5}},  {0.06, {0, 0, 0, 0, 1}},      {12000.0, {9, 9, 9, 9, 9}},
        {-3.0, {0, 0, 0, 0, 0}},    {705.3, {0, 7, 0, 5, 3}},
    };
    // The five digits are thousands, hundreds, tens, ones and tenths. Values round to the nearest
    // tenth, so 0.06 gives a 1 in the tenths; they clamp to 9999.9 above and to zero below. Only
    // in-range values are expected to round-trip through resistorBoxValue within half a tenth.
    for (const Case& c : cases) {
        EXPECT_EQ(resistorBoxDigits(c.value), c.digits) << c.value;
        if (c.value >= 0 && c.value <= 9999.9) {
            EXPECT_NEAR(resistorBoxValue(c.digits), c.value, 0.05);
        }
    }
}

TEST_F(InstrumentWindowsTest, ADialClickTurnsOneDecadeAndAnalyses)
{
    ComponentRecord& box = add("电阻箱1", std::string(kind::ResistorBox), 0, 0);
    box.resistance = 1090.0;
    // The window is bound to the box by its record name, and the panel updater records every
    // resistance the box is set to.
    resistorBoxWindowComponent = "电阻箱1";
    std::vector<double> panel;
    resistorBoxPanelUpdater() = [&](const ComponentRecord& r) { panel.push_back(r.resistance); };
    openResistorBoxWindow(1090.0);
    EXPECT_EQ(resistorBoxWindowOpen, 1);
    struct Case {
        int dial;
        bool right;
        double after;
    } cases[] = {
        {3, true, 1091.0},   // ones up
        {2, true, 1001.0},   // tens 9 -> 0
        {2, false, 1091.0},  // tens 0 -> 9
        {0, false, 91.0},    // thousands down
        {0, false, 9091.0},  // 0 -> 9
        {4, true, 9091.1},   // tenths
    };
    for (const Case& c : cases) {
        int calls = analyses();
        // Clicks land 25 or 75 px into a dial: the right half turns that decade up and the left
        // half turns it down. A digit wraps from 9 to 0 or from 0 to 9 without carrying into its
        // neighbour, so turning the tens of 1090 up from 9 gives 1001.
        int x = DialLeft + c.dial * DialPitch + (c.right ? 75 : 25);
        onResistorBoxDialClick(x, DialTop + 50);
        EXPECT_NEAR(componentTable[1].resistance, c.after, 1e-9) << c.dial;
        // Every turn runs exactly one analysis and one panel update carrying the new resistance.
        EXPECT_EQ(analyses(), calls + 1);
        EXPECT_NEAR(panel.back(), c.after, 1e-9);
    }
    // Between dials and below them nothing happens.
    onResistorBoxDialClick(DialLeft + DialSize + 4, DialTop + 50);
    onResistorBoxDialClick(DialLeft + 50, DialTop + DialSize + 3);
    EXPECT_NEAR(componentTable[1].resistance, 9091.1, 1e-9);
    // Six panel updates in all means the two ignored clicks added none.
    EXPECT_EQ(panel.size(), 6u);
    closeResistorBoxWindow();
    EXPECT_EQ(resistorBoxWindowOpen, 0);
    // Once the window is closed, a click on a dial no longer changes the resistance.
    onResistorBoxDialClick(DialLeft + 75, DialTop + 50);
    EXPECT_NEAR(componentTable[1].resistance, 9091.1, 1e-9);
}

TEST_F(InstrumentWindowsTest, ResistorBoxWindowLosesTheHeightCorrection)
{
    windowHeightCorrection = 12;
    openResistorBoxWindow(5.0);
    // The frame height is 214 minus the height correction, here 202.
    EXPECT_EQ(instrumentWindowFrame(ResistorBoxWindow).height, 214 - 12);
    // The dials were drawn: the ones dial differs from the zero dials.
    platform::Canvas& c = instrumentWindowCanvas(ResistorBoxWindow);
    int differing = 0;
    // At 5 Ω the ones dial shows 5 and the tens dial shows 0, so more than 100 differing pixels
    // between the two dial squares show that the dials were painted.
    for (int y = DialTop; y < DialTop + DialSize; ++y)
        for (int x = 0; x < DialSize; ++x)
            differing += c.pixel(DialLeft + 3 * DialPitch + x, y) != c.pixel(DialLeft + 2 * DialPitch + x, y);
    EXPECT_GT(differing, 100);
}

TEST_F(InstrumentWindowsTest, RangeSelectorWrapsAround)
{
    struct Case {
        int from, step, to;
    } cases[] = {{1, 1, 2}, {1, -1, 20}, {20, 1, 1}, {20, -1, 19}, {6, 1, 7}, {12, -1, 11}};
    // Ranges run from 1 to 20, and a step past either end wraps to the other end.
    for (const Case& c : cases)
        EXPECT_EQ(steppedRange(c.from, c.step), c.to) << c.from << " " << c.step;
}

TEST_F(InstrumentWindowsTest, ClicksOnTheKnobStepTheRangeAndAnalyse)
{
    // State 20 is the last range position, and the voltage field holds the pointer's rest angle of
    // 225.
    ComponentRecord& m = add("多用表1", std::string(kind::Multimeter), 0, 0, 20, 1);
    m.voltage = 225.0;
    multimeterIndex = 1;
    openMultimeterWindow();
    // A click right of the knob centre steps up, wrapping 20 to 1; a click left steps down,
    // wrapping back to 20. Each turn runs one analysis.
    onMultimeterWindowClick(MultimeterKnobCentreX + 30, MultimeterKnobCentreY);
    EXPECT_EQ(componentTable[1].state, 1);
    EXPECT_EQ(analyses(), 1);
    onMultimeterWindowClick(MultimeterKnobCentreX - 30, MultimeterKnobCentreY + 10);
    EXPECT_EQ(componentTable[1].state, 20);
    EXPECT_EQ(analyses(), 2);
    onMultimeterWindowClick(5, 5);  // not on a control
    EXPECT_EQ(componentTable[1].state, 20);
    EXPECT_EQ(analyses(), 2);
    // Exactly two redraws happened, and both were analyses.
    EXPECT_EQ(redraws, (std::vector<int>{1, 1}));
    closeMultimeterWindow();
}

TEST_F(InstrumentWindowsTest, ZeroKnobsTurnTheScrewAndRedrawWithoutAnalysis)
{
    // flipped 1 is the screw's starting picture frame, and voltage holds the rest angle that the
    // zero screw moves.
    ComponentRecord& m = add("多用表1", std::string(kind::Multimeter), 0, 0, 1, 1);
    m.voltage = 222.6;
    multimeterIndex = 1;
    openMultimeterWindow();
    struct Click {
        int x;
        double angle;
        int frame;
    } clicks[] = {
        {ZeroKnobRightX, 223.2, 2}, {ZeroKnobRightX, 223.8, 3}, {ZeroKnobRightX, 224.4, 4},
        {ZeroKnobRightX, 225.0, 1}, {ZeroKnobLeftX, 224.4, 4},
    };
    // Each right click adds 0.6 degrees and moves the frame on through 1 to 4 in a cycle, so four
    // clicks take 222.6 to 225.0 and frame 1 round to 1 again. A left click takes 0.6 off and
    // steps the frame back from 1 to 4.
    for (const Click& c : clicks) {
        onMultimeterWindowClick(c.x, ZeroKnobY);
        EXPECT_NEAR(componentTable[1].voltage, c.angle, 1e-9);
        EXPECT_EQ(componentTable[1].flipped, c.frame);
    }
    // Every screw turn redraws with 0, so no analysis runs.
    EXPECT_EQ(redraws, (std::vector<int>(5, 0)));
    EXPECT_EQ(analyses(), 0);
    closeMultimeterWindow();
}

TEST_F(InstrumentWindowsTest, ZeroScrewStopsSixDegreesFromTrueZero)
{
    struct Case {
        double angle;
        int frame, step;
        double angleAfter;
        int frameAfter;
    } cases[] = {
        {230.4, 2, 1, 231.0, 3}, {231.0, 3, 1, 231.0, 3}, {219.0, 1, -1, 219.0, 1}, {219.6, 1, -1, 219.0, 4},
    };
    // The rest angle stops at 219 and at 231, six degrees either side of 225. A step that would
    // pass a stop is cut to it and still turns the frame, while a step from the stop itself
    // changes neither the angle nor the frame.
    for (const Case& c : cases) {
        double angle = c.angle;
        int frame = c.frame;
        turnZeroScrew(angle, frame, c.step);
        EXPECT_NEAR(angle, c.angleAfter, 1e-9) << c.angle;
        EXPECT_EQ(frame, c.frameAfter) << c.angle;
    }
}

TEST_F(InstrumentWindowsTest, MultimeterPointerFollowsItsRange)
{
    struct Case {
        int position;
        double volts, amperes, ohms, angle;
    } cases[] = {
        {MultimeterOff, 5, 1, 0, 225},         {AcVolts10, 5, 0, 0, 225},
        {DcVolts10, 5, 0, 0, 270},             {DcVolts2_5, 5, 0, 0, 315},
        {DcVolts50, -5, 0, 0, 225},            {DcMilliamps10, 0, 0.0025, 0, 247.5},
        {OhmsX1, 0, 0, 15, 270},               {OhmsX1k, 0, 0, 0, 315},
        {OhmsX10, 0, 0, InfiniteSentinel, 225}, {OhmsX10k, 0, 0, 450000, 225 + 90 * 0.25},
    };
    // From the 225 rest, the off and AC positions stay at rest for these readings. DC ranges
    // deflect 90 × reading / range, clamped at both ends, so 2.5 mA on the 10 mA range gives
    // 247.5. Ohm ranges deflect 90 × c / (c + R) with c = 15 × multiplier: 15 Ω on ×1 gives 270, 0
    // Ω gives full scale, the infinite sentinel gives rest, and 450 kΩ on ×10k gives a quarter.
    for (const Case& c : cases)
        EXPECT_NEAR(multimeterPointerAngle(225.0, c.position, c.volts, c.amperes, c.ohms), c.angle, 1e-9)
            << c.position;
    // The rest angle shifts the whole scale.
    EXPECT_NEAR(multimeterPointerAngle(222.6, DcVolts10, 10, 0, 0), 312.6, 1e-9);
}

}  // namespace
