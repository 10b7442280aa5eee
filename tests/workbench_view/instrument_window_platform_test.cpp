// The instrument windows on screen: opened, titled and placed as their
// state says, showing their drawing, taking clicks, and closed by the user
// with their closing handler run.
#include "app/tables/kinds.h"
#include "platform/window.h"
#include "view_fixture.h"
#include "workbench_view/resistor_box_window.h"

namespace {

class InstrumentWindowPlatformTest : public ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        installInstrumentWindows();
    }
    void TearDown() override
    {
        closeAllInstrumentWindows();
        platform::processPendingEvents();
        ViewTest::TearDown();
    }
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
