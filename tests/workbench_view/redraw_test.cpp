// The redraw: what it does with an empty bench, the hint text, the copy to
// the display canvas, wires, labels, probes, the fire, and missing pictures.
#include "app/tables/kinds.h"
#include "platform/pictures.h"
#include "resources/pictures/embedded_pictures.h"
#include "view_fixture.h"
#include "workbench_view/workbench_geometry.h"

namespace {

class RedrawTest : public ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        // display is the front canvas that the back canvas is copied to, and its white fill shows
        // whether a copy happened.
        display.resize(900, 700);
        display.setBackgroundColor(platform::White);
        display.clear();
        // The fixture's canvas is the back canvas that is drawn on. It has no background picture
        // and is filled with Ground, so every drawn pixel differs from Ground.
        registerWorkbenchCanvases(&canvas, &display);
        canvas.setBackgroundPicture({});
        canvas.setBackgroundColor(Ground);
        // Each text written to the hint box is recorded.
        registerHintBox([this](const std::string& t) { hints.push_back(t); });
    }
    platform::Canvas display;
    std::vector<std::string> hints;
};

TEST_F(RedrawTest, AnEmptyBenchIsResetInsteadOfDrawn)
{
    hintText = " 提示：电路畅通。";
    // With no components the redraw calls resetWorkbench instead. It writes no hint, leaves
    // hintText as it was and copies nothing to the display.
    drawWorkbench(1);
    EXPECT_EQ(resets, 1);
    EXPECT_TRUE(hints.empty());
    EXPECT_EQ(hintText, " 提示：电路畅通。");
    EXPECT_EQ(display.pixel(10, 10), platform::White);
}

TEST_F(RedrawTest, DrawsOnTheBackCanvasCopiesItAndWritesTheHint)
{
    add("电阻1", std::string(kind::Resistor), 100, 100);
    hintText = " 提示：电路畅通。";
    drawWorkbench(0);
    EXPECT_EQ(resets, 0);
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_EQ(hints[0], " 提示：电路畅通。");
    // The resistor picture fills much of the box from (100, 100) to (219, 124), and every seventh
    // pixel of the display in each direction must equal the back canvas.
    EXPECT_GT(drawnPixels(100, 100, 219, 124), 500);
    for (int y = 0; y < 700; y += 7)
        for (int x = 0; x < 900; x += 7)
            ASSERT_EQ(display.pixel(x, y), canvas.pixel(x, y)) << x << "," << y;
}

TEST_F(RedrawTest, TheInstalledUpcallRunsTheRedraw)
{
    add("电阻1", std::string(kind::Resistor), 100, 100);
    // Installing the upcalls replaces the fixture's redraw recorder with the real redraw, so
    // redrawWorkbench now writes a hint.
    installWorkbenchViewUpcalls();
    redrawWorkbench(0);
    EXPECT_EQ(hints.size(), 1u);
}

TEST_F(RedrawTest, TipIsPutInFrontOfTextsWithoutTipOrError)
{
    struct Case {
        std::string hint, readings, expected;
    } cases[] = {
        {"", "", ""},
        {" 提示：电路畅通。", " 电流表1：0.300 A", " 提示：电路畅通。 电流表1：0.300 A"},
        {" 错误：电源正负极短接！", "", " 错误：电源正负极短接！"},
        {"", " 电压表1：1.500 V", "提示： 电压表1：1.500 V"},
        {"电路", "", "提示：电路"},
    };
    // A hint that already starts with the tip or error prefix keeps it and gets the readings
    // appended. Any other non-empty result gets the tip prefix put in front, and two empty texts
    // stay empty.
    for (const Case& c : cases)
        EXPECT_EQ(hintWithReadings(c.hint, c.readings), c.expected) << c.hint << "|" << c.readings;
}

TEST_F(RedrawTest, WiresAndFreeWiresTakeTheirColourAndThePenWidth)
{
    add("电阻1", std::string(kind::Resistor), 600, 600);
    WireRecord w;
    w.endA = "电阻1∧";
    w.endB = "电阻1∨";
    w.color = platform::rgb(200, 0, 0);
    w.points.append({50, 50});
    w.points.append({150, 50});
    wireTable.append(w);
    WireRecord f = w;
    f.endB.clear();
    f.color = platform::rgb(0, 0, 200);
    f.points = {};
    f.points.append({50, 300});
    f.points.append({50, 400});
    freeWireTable.append(f);
    // A 5 px pen around the line at y = 50 reaches row 52 but not row 54, while a 1 px pen covers
    // only row 50. The free wire is drawn in its own colour.
    wirePenWidth = 5;
    drawWorkbench(0);
    EXPECT_EQ(canvas.pixel(100, 50), platform::rgb(200, 0, 0));
    EXPECT_EQ(canvas.pixel(100, 52), platform::rgb(200, 0, 0));
    EXPECT_EQ(canvas.pixel(100, 54), Ground);
    EXPECT_EQ(canvas.pixel(52, 350), platform::rgb(0, 0, 200));
    wirePenWidth = 1;
    drawWorkbench(0);
    EXPECT_EQ(canvas.pixel(100, 50), platform::rgb(200, 0, 0));
    EXPECT_EQ(canvas.pixel(100, 51), Ground);
    EXPECT_EQ(canvas.pixel(150, 50), platform::rgb(200, 0, 0));  // the last point too
}

TEST_F(RedrawTest, LabelsOnlyWhenTheSettingIsOn)
{
    add("电灯1", std::string(kind::Lamp), 200, 200);
    // The checked box is the strip above the lamp at (200, 200) where a label would be written.
    showComponentLabels = 0;
    drawWorkbench(0);
    EXPECT_EQ(drawnPixels(200, 170, 353, 199), 0);
    showComponentLabels = 1;
    drawWorkbench(0);
    EXPECT_GT(drawnPixels(200, 170, 353, 199), 20);
}

TEST_F(RedrawTest, ProbesHangFromTheirTipsWithLeadsToTheMultimeter)
{
    // probe1 is the red probe's tip and probe2 the black probe's tip, both in canvas coordinates.
    ComponentRecord& m = add("多用表1", std::string(kind::Multimeter), 100, 50, 1, 1);
    m.voltage = 225;
    m.measuredResistance = InfiniteSentinel;
    m.probe1X = 400;
    m.probe1Y = 600;
    m.probe2X = 700;
    m.probe2Y = 620;
    multimeterIndex = 1;
    drawWorkbench(0);
    // Red probe: picture above and right of its tip; black: above and left.
    EXPECT_NE(canvas.pixel(401, 599), Ground);
    EXPECT_EQ(canvas.pixel(398, 603), Ground);
    EXPECT_GT(drawnPixels(400, 519, 481, 600), 300);
    EXPECT_NE(canvas.pixel(699, 619), Ground);
    EXPECT_GT(drawnPixels(619, 539, 700, 620), 300);
    // The leads leave the sockets downwards, bending towards the probes on
    // the right, and come out under the body.
    EXPECT_GT(drawnPixels(100, 310, 500, 560), 100);
    // Searches the row 262 px below the multimeter's top, from 3 px left to 25 px right of a
    // socket offset, for the lead colour.
    auto leadBelow = [&](int socketDx, platform::Color colour) {
        bool found = false;
        for (int dx = -3; dx <= 25; ++dx)
            found = found || canvas.pixel(100 + socketDx + dx, 50 + 262) == colour;
        return found;
    };
    EXPECT_TRUE(leadBelow(drawn::RedSocketDx, platform::rgb(198, 40, 40)));
    EXPECT_TRUE(leadBelow(drawn::BlackSocketDx, platform::rgb(32, 32, 32)));
    // Without a multimeter in the table nothing is drawn for probes.
    multimeterIndex = 0;
    drawWorkbench(0);
    EXPECT_EQ(drawnPixels(390, 500, 800, 640), 0);
}

TEST_F(RedrawTest, FireOnlyOnAShortCircuitWhenTheSettingIsOn)
{
    add("电源1", std::string(kind::Source), 300, 300);
    drawWorkbench(0);
    // calm is the bench without fire. The fire must appear only when both shortCircuit and
    // showShortCircuitFire are set, and must go away again once shortCircuit is cleared.
    platform::Canvas calm = canvas;
    auto changedPixels = [&] {
        int n = 0;
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x)
                n += canvas.pixel(x, y) != calm.pixel(x, y);
        return n;
    };
    shortCircuit = 1;
    showShortCircuitFire = 0;
    drawWorkbench(0);
    EXPECT_EQ(changedPixels(), 0);
    showShortCircuitFire = 1;
    drawWorkbench(0);
    EXPECT_GT(changedPixels(), 3000);
    shortCircuit = 0;
    drawWorkbench(0);
    EXPECT_EQ(changedPixels(), 0);
}

TEST_F(RedrawTest, MissingPicturesDrawNothingAndDoNotCrash)
{
    // With the pictures released, the redraw must skip the lamp, the multimeter and probes, the
    // source with the unknown sub-type 42 and the fire, yet still write the hint once.
    releaseWorkbenchPictures();
    add("电灯1", std::string(kind::Lamp), 100, 100);
    ComponentRecord& m = add("多用表1", std::string(kind::Multimeter), 300, 100, 1, 1);
    m.probe1X = 300;
    m.probe1Y = 500;
    m.probe2X = 400;
    m.probe2Y = 500;
    multimeterIndex = 2;
    add("电源9", std::string(kind::Source), 500, 100, 42);  // no such sub-type
    shortCircuit = 1;
    drawWorkbench(0);
    EXPECT_EQ(drawnPixels(100, 100, 253, 213), 0);
    EXPECT_EQ(hints.size(), 1u);
    // Pictures are loaded only once per suite, so they must be reloaded here for the tests that
    // follow.
    loadWorkbenchPictures();
}

TEST_F(RedrawTest, ComponentIsWiredByAnyEndOfAnyWire)
{
    WireRecord w;
    w.endA = "电灯1∧";
    w.endB = "多用表1∨";
    wireTable.append(w);
    WireRecord f;
    f.endA = "";
    f.endB = "双掷开关1左∨";
    freeWireTable.append(f);
    struct Case {
        const char* name;
        int wired;
    } cases[] = {{"电灯1", 1}, {"多用表1", 1}, {"电灯", 0}, {"电灯11", 0}, {"双掷开关1左", 1}, {"双掷开关1", 0}};
    // A name counts as wired only when it is the whole part of a wire end before the ∧ or ∨ mark,
    // on either end of any wire or free wire. Prefixes and longer names do not match.
    for (const Case& c : cases)
        EXPECT_EQ(isComponentWired(c.name), c.wired) << c.name;
}

}  // namespace

namespace {

// A label is written above the middle of its picture box, exactly as the
// canvas writes that text: 11 points for ASCII labels, 9 for the others.
TEST_F(RedrawTest, LabelsAreTheCanvasTextCentredAboveThePicture)
{
    for (int ascii : {0, 1}) {
        // Each pass starts from fresh tables, so the lamp is the only record.
        resetProgramTables();
        ComponentRecord& lamp = add("电灯1", std::string(kind::Lamp), 200, 200);
        lamp.label = ascii ? "L1" : "电灯1";
        lamp.labelIsAscii = ascii;
        showComponentLabels = 1;
        drawWorkbench(0);

        platform::Canvas expected(900, 700);
        expected.setBackgroundColor(Ground);
        expected.clear();
        expected.setFontName("Arial");
        expected.setFontSize(ascii ? 11 : 9);
        expected.setTextColor(platform::rgb(20, 40, 110));
        platform::TextSize size = expected.measureText(lamp.label);
        // The label is centred in the 153 px picture box and sits 2 px above the picture's top
        // edge. The expected canvas writes the same text in Arial in rgb(20, 40, 110).
        int left = 200 + (153 - size.width) / 2, top = 200 - size.height - 2;
        expected.drawText(left, top, lamp.label);
        int ink = 0;
        for (int y = top; y < top + size.height; ++y)
            for (int x = left; x < left + size.width; ++x) {
                // Only the text rectangle is compared, and it must hold more than 20 ink pixels,
                // so an empty label cannot pass.
                ASSERT_EQ(canvas.pixel(x, y), expected.pixel(x, y)) << ascii << " " << x << "," << y;
                ink += expected.pixel(x, y) != Ground;
            }
        EXPECT_GT(ink, 20);
    }
}

}  // namespace
