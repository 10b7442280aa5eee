// The instrument windows on screen: opened, titled and placed as their
// state says, showing their drawing, taking clicks, and closed by the user
// with their closing handler run.
#include <functional>
#include <vector>

#include "app/tables/kinds.h"
#include "platform/window.h"
#include "view_fixture.h"
#include "workbench_view/multimeter_window.h"
#include "workbench_view/resistor_box_window.h"

namespace {

constexpr const char* MainWindowName = "测试主窗体";

// One instrument window: how the program opens it and draws it again.
struct InstrumentCase {
    const char* what;
    InstrumentWindow which;
    const char* windowName;
    std::function<void()> open;
    std::function<void()> drawAgain;
};

class InstrumentWindowPlatformTest : public ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        platform::WindowForm main;
        main.name = MainWindowName;
        main.width = 900;
        main.height = 700;
        mainWindow = platform::loadWindow(main);
        installInstrumentWindows(MainWindowName);
    }
    void TearDown() override
    {
        closeAllInstrumentWindows();
        mainWindow.close();
        platform::processPendingEvents();
        ViewTest::TearDown();
    }

    // Every kind of instrument window, opened on a fresh bench.
    std::vector<InstrumentCase> instrumentCases()
    {
        auto meter = [](std::string_view k) {
            ComponentRecord& m = add("电流表1", std::string(k), 0, 0);
            m.ratedCurrent = 0.6;
            m.ratedVoltage = 3;
            m.measuredCurrent = 0.1;
            m.measuredVoltage = 0.5;
            askForMeterWindow(m);
        };
        return {
            {"galvanometer", MeterWindow1, "电表窗口1", [=] { meter(kind::Galvanometer); },
             [] { drawEnlargedMeter(1, kind::Galvanometer, 0.6, -0.5); }},
            {"ammeter", MeterWindow1, "电表窗口1", [=] { meter(kind::DualAmmeter); },
             [] { drawEnlargedMeter(1, kind::DualAmmeter, 3, 2.5); }},
            {"voltmeter", MeterWindow1, "电表窗口1", [=] { meter(kind::DualVoltmeter); },
             [] { drawEnlargedMeter(1, kind::DualVoltmeter, 15, 9); }},
            {"resistor box", ResistorBoxWindow, "电阻箱窗口",
             [] {
                 add("电阻箱1", std::string(kind::ResistorBox), 0, 0).resistance = 12.5;
                 resistorBoxWindowComponent = "电阻箱1";
                 openResistorBoxWindow(12.5);
             },
             [] { drawResistorBoxDials(8765.4); }},
            {"multimeter", MultimeterWindow, "多用表窗口",
             [] {
                 add("多用表1", std::string(kind::Multimeter), 0, 0, 3, 1).voltage = 225;
                 multimeterIndex = 1;
                 openMultimeterWindow();
             },
             [] {
                 componentTable[1].state = 12;
                 drawMultimeterWindow();
             }},
        };
    }

    platform::Window mainWindow;
};

TEST_F(InstrumentWindowPlatformTest, MeterWindowsOpenPlacedAndCloseByTheUser)
{
    ComponentRecord& a = add("理想电流表1", std::string(kind::DualAmmeter), 0, 0);
    a.label = "电流表1";
    a.ratedCurrent = 3;
    ComponentRecord& b = add("理想电压表1", std::string(kind::DualVoltmeter), 0, 0);
    b.label = "电压表1";
    b.ratedVoltage = 15;
    askForMeterWindow(componentTable[1]);
    askForMeterWindow(componentTable[2]);
    platform::Window w1 = platform::findWindow("电表窗口1"), w2 = platform::findWindow("电表窗口2");
    ASSERT_TRUE(w1.exists());
    ASSERT_TRUE(w2.exists());
    EXPECT_EQ(w1.title(), "电流表1");
    EXPECT_EQ(w2.title(), "电压表1");
    int half = platform::screenWidth() / 2;
    EXPECT_EQ(w2.left(), half - 472);
    EXPECT_EQ(w1.left(), half + 6);
    EXPECT_EQ(w1.width(), 466);
    // The window shows the dial drawn for it.
    platform::Canvas* shown = w1.canvas("仪表画板");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->pixel(100, 100), instrumentWindowCanvas(MeterWindow1).pixel(101, 100));

    ASSERT_TRUE(w2.simulateUserClose());
    platform::processPendingEvents();
    EXPECT_EQ(meterWindow2Open, 0);
    EXPECT_EQ(meterWindow2Component, "");
    EXPECT_EQ(lastMeterWindow, 1);
    EXPECT_EQ(w1.left(), half - 233);
    EXPECT_FALSE(platform::findWindow("电表窗口2").exists());
}

// Pixels where what the window shows on the screen differs from the
// drawing made for it (the meter dials keep their middle in a window two
// pixels narrower), and how many of them are not plain white.
struct ScreenCompare {
    int differing = 0;
    int notWhite = 0;
};

ScreenCompare compareWithScreen(InstrumentWindow which, const char* windowName)
{
    platform::Window w = platform::findWindow(windowName);
    const platform::Image shown = w.control("仪表画板").grab();
    const platform::Canvas& drawn = instrumentWindowCanvas(which);
    ScreenCompare c;
    if (shown.empty())
        return {1, 0};
    const int offset = (drawn.width() - shown.width) / 2;
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x) {
            c.differing += shown.at(x, y) != drawn.pixel(x + offset, y);
            c.notWhite += shown.at(x, y) != platform::White;
        }
    return c;
}

// Every drawing of an instrument window is on the screen right after the
// call that made it: the opening call first, then a later drawing.
TEST_F(InstrumentWindowPlatformTest, EveryDrawingOfAnInstrumentWindowReachesTheScreenAtOnce)
{
    for (const InstrumentCase& c : instrumentCases()) {
        resetProgramTables();
        c.open();
        ASSERT_TRUE(platform::findWindow(c.windowName).exists()) << c.what;
        ScreenCompare opened = compareWithScreen(c.which, c.windowName);
        EXPECT_EQ(opened.differing, 0) << c.what << ": the opened window does not show its drawing";
        // A dial, a face or dials, not an empty window.
        EXPECT_GT(opened.notWhite, instrumentWindowCanvas(c.which).width() * 100) << c.what;

        const platform::Image before = platform::findWindow(c.windowName).control("仪表画板").grab();
        c.drawAgain();
        EXPECT_EQ(compareWithScreen(c.which, c.windowName).differing, 0) << c.what << ": a later drawing";
        EXPECT_NE(platform::findWindow(c.windowName).control("仪表画板").grab(), before) << c.what;
        closeAllInstrumentWindows();
        platform::processPendingEvents();
    }
}

// The instrument windows belong to the main window: the desktop keeps them
// above it, so a pupil watches the big dial while working on the bench.
TEST_F(InstrumentWindowPlatformTest, EveryInstrumentWindowBelongsToTheMainWindow)
{
    for (const InstrumentCase& c : instrumentCases()) {
        resetProgramTables();
        c.open();
        platform::Window w = platform::findWindow(c.windowName);
        ASSERT_TRUE(w.exists()) << c.what;
        EXPECT_EQ(w.owner(), mainWindow) << c.what;
        EXPECT_FALSE(mainWindow.owner().exists()) << c.what;
        closeAllInstrumentWindows();
        platform::processPendingEvents();
    }
}

TEST_F(InstrumentWindowPlatformTest, AClickOnTheResistorBoxWindowTurnsADial)
{
    ComponentRecord& box = add("电阻箱1", std::string(kind::ResistorBox), 0, 0);
    box.resistance = 10;
    resistorBoxWindowComponent = "电阻箱1";
    openResistorBoxWindow(10);
    platform::Window w = platform::findWindow("电阻箱窗口");
    ASSERT_TRUE(w.exists());
    platform::MouseEvent press{DialLeft + 3 * DialPitch + 80, DialTop + 40, platform::LeftButton, 0};
    w.control("仪表画板").simulateMouse(0, press);
    EXPECT_NEAR(componentTable[1].resistance, 11.0, 1e-9);
    // Closing it from the program releases it; the user's close later runs
    // no second closing.
    closeResistorBoxWindow();
    platform::processPendingEvents();
    EXPECT_EQ(resistorBoxWindowOpen, 0);
    EXPECT_FALSE(platform::findWindow("电阻箱窗口").exists());
}

}  // namespace
