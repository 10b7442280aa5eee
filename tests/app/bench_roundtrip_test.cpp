// Eight ways a bench could once be brought, through the program's own
// handlers, into a state that saved without complaint and then would not
// open again. Each ends with the bench saved and read back: the input that
// led there is refused with a message, or the file opens as the same tables.
#include <cmath>

#include "bench_roundtrip_fixture.h"
#include "settings_panel/panel_handlers.h"

namespace {

std::string repeated(std::string_view piece, int times)
{
    std::string s;
    for (int i = 0; i < times; ++i)
        s += piece;
    return s;
}

// A component as a file holds it.
ComponentRecord inFile(const char* name, const char* kindText, int x, int y, double resistance = 0,
                       double ratedVoltage = 0)
{
    ComponentRecord c;
    c.name = c.label = name;
    c.kind = kindText;
    c.x = x;
    c.y = y;
    c.resistance = resistance;
    c.ratedVoltage = ratedVoltage;
    return c;
}

bool showsInfiniteOrNan(const std::string& text)
{
    return text.find("inf") != std::string::npos || text.find("nan") != std::string::npos;
}

TEST_F(BenchRoundTrip, ALabelLongerThanAFileHoldsIsRefused)
{
    const int lamp = placeByPress("电灯", 300, 300);
    typeInto(lamp, onNameFieldLeftButtonDown, repeated("灯", 257));
    EXPECT_EQ(lastMessage(), "元件名称不能超过256个字符，请重新输入。");
    EXPECT_EQ(componentTable[lamp].label, "电灯1");
    EXPECT_TRUE(paramDialog().open);

    const std::string longest = repeated("灯", 256);
    typeInto(lamp, onNameFieldLeftButtonDown, longest);
    EXPECT_EQ(componentTable[lamp].label, longest);
    EXPECT_EQ(reopen(), "");
}

TEST_F(BenchRoundTrip, ALabelHoldingAControlCharacterIsRefused)
{
    const int lamp = placeByPress("电灯", 300, 300);
    for (std::string_view pasted : {"电灯\t1", "a\nb", "\x7f", "\xff\xfe"}) {
        typeInto(lamp, onNameFieldLeftButtonDown, pasted);
        EXPECT_EQ(lastMessage(), "元件名称含有无效字符，请重新输入。") << pasted;
        EXPECT_EQ(componentTable[lamp].label, "电灯1");
    }
    EXPECT_EQ(reopen(), "");
}

TEST_F(BenchRoundTrip, AHugeSourceShortedThroughAnAmmeterReadsFiniteAndReopens)
{
    const int source = placeByPress("电源", 200, 200);
    const int ammeter = placeByPress("双流表", 600, 300);
    typeInto(source, onVoltageFieldLeftButtonDown, "1e302");
    EXPECT_EQ(lastMessage(), "数值不能大于1000000000，请重新输入。");
    EXPECT_EQ(componentTable[source].voltage, 6.0);

    typeInto(source, onVoltageFieldLeftButtonDown, "1000000000");
    typeInto(source, onResistanceFieldLeftButtonDown, "2e-7");
    EXPECT_EQ(sourceEmf, 1e9);
    EXPECT_EQ(sourceInternalResistance, 2e-7);
    drawWire(terminalPoint(source, "电源1∧"), {{500, 260}}, terminalPoint(ammeter, "理想电流表1∧"));
    drawWire(terminalPoint(source, "电源1∨"), {{500, 420}}, terminalPoint(ammeter, "理想电流表1∨"));
    ASSERT_EQ(wireTable.size(), 2);
    EXPECT_TRUE(std::isfinite(componentTable[ammeter].measuredCurrent));
    EXPECT_NEAR(componentTable[ammeter].measuredCurrent, 5e15, 1e6);
    EXPECT_FALSE(showsInfiniteOrNan(meterReadingsText())) << meterReadingsText();
    EXPECT_FALSE(showsInfiniteOrNan(hintText)) << hintText;
    EXPECT_EQ(reopen(), "");
}

TEST_F(BenchRoundTrip, AMotorRatedVoltageThatMakesAnInfiniteResistanceIsRefused)
{
    const int motor = placeByPress("电动机", 300, 300);
    typeInto(motor, onRatedVoltageFieldLeftButtonDown, "1e200");
    EXPECT_EQ(lastMessage(), "数值不能大于1000000000，请重新输入。");
    // Within the limit itself, but 1e9 squared over 2 W is no resistance a
    // bench may hold.
    typeInto(motor, onRatedVoltageFieldLeftButtonDown, "1000000000");
    EXPECT_EQ(lastMessage(), "电动机1的额定电压和额定功率算出的电阻超出了范围，请重新输入。");
    EXPECT_EQ(componentTable[motor].ratedVoltage, 6.0);
    EXPECT_EQ(componentTable[motor].resistance, 18.0);
    EXPECT_EQ(reopen(), "");
}

TEST_F(BenchRoundTrip, AMotorRatedValueThatMakesAZeroResistanceIsRefused)
{
    const int motor = placeByPress("电动机", 300, 300);
    typeInto(motor, onRatedCurrentFieldLeftButtonDown, "1e6");  // the motor's rated power
    EXPECT_DOUBLE_EQ(componentTable[motor].resistance, 36.0 / 1e6);
    typeInto(motor, onRatedVoltageFieldLeftButtonDown, "2e-7");
    EXPECT_EQ(lastMessage(), "电动机1的额定电压和额定功率算出的电阻超出了范围，请重新输入。");
    EXPECT_EQ(componentTable[motor].ratedVoltage, 6.0);
    EXPECT_EQ(reopen(), "");
}

TEST_F(BenchRoundTrip, PlacingPastTheLargestNameNumberIsRefused)
{
    ExperimentContent file;
    file.components.append(inFile("电灯1000000", "电灯", 0, 0, 10.0, 6.0));
    std::string message;
    ASSERT_EQ(parseExperimentText(buildExperimentText(file), message), 1) << message;

    EXPECT_EQ(placeByPress("电灯", 500, 500), 0);
    EXPECT_EQ(lastMessage(), "电灯的编号已经用完（最大为1000000），不能再放置。");
    EXPECT_EQ(componentTable.size(), 1);
    EXPECT_NE(placeByPress("电阻", 500, 500), 0);  // other kinds keep their own numbers
    EXPECT_EQ(reopen(), "");
}

TEST_F(BenchRoundTrip, AWireDrawnAlongAVeryLongPathIsResampledToWhatAFileHolds)
{
    const int source = placeByPress("电源", 200, 200);
    const int lamp = placeByPress("电灯", 600, 300);
    // 26,000 pointer moves 7 pixels apart: each one a point of the drawn path.
    std::vector<WirePoint> path;
    for (int k = 0; k < 26000; ++k) {
        const int along = (k % 300) * 7;
        path.push_back({k / 300 % 2 == 0 ? 40 + along / 2 : 1090 - along / 2, 500 + (k % 2) * 7});
    }
    drawWire(terminalPoint(source, "电源1∧"), path, terminalPoint(lamp, "电灯1∧"));
    ASSERT_EQ(wireTable.size(), 1);
    EXPECT_EQ(wireTable[1].points.size(), 20000);
    EXPECT_EQ(reopen(), "");
}

TEST_F(BenchRoundTrip, DraggingAComponentWhoseWiresReachFarAwayKeepsThemWithinAFile)
{
    // A file the reader accepts: the lamp's wire runs from one far corner of
    // the bench to the other.
    ExperimentContent file;
    file.components.append(inFile("电灯1", "电灯", 300, 300, 10.0, 6.0));
    file.components.append(inFile("接线柱1", "接线柱", -1000000, -1000000));
    WireRecord w;
    w.endA = "电灯1∧";
    w.endB = "接线柱1∧";
    w.points = Table<WirePoint>{{390, 350}, {1000000, 1000000}, {-1000000, -1000000}};
    file.wires.append(w);
    std::string message;
    ASSERT_EQ(parseExperimentText(buildExperimentText(file), message), 1) << message;

    // Drag the lamp 10 pixels, in two moves.
    onWorkbenchLeftButtonDown(330, 400, 0);
    onWorkbenchMouseMove(335, 400, 0);
    onWorkbenchMouseMove(340, 400, 0);
    onWorkbenchLeftButtonUp(340, 400, 0);
    ASSERT_EQ(componentTable[1].x, 310);
    EXPECT_LE(wireTable[1].points.size(), 20000);
    EXPECT_EQ(wireTable[1].points.last(), (WirePoint{-1000000, -1000000}));
    EXPECT_EQ(reopen(), "");
}

TEST_F(BenchRoundTrip, AWireStartedAtAMeterTheDialogRenamesIsCancelled)
{
    // Found by the editing sessions: the pointer may jump from the canvas
    // into the panel without ending the wire being drawn.
    const int ammeter = placeByPress("双流表", 300, 300);
    const int lamp = placeByPress("电灯", 700, 300);
    onWireToolClick();
    click(terminalPoint(ammeter, "理想电流表1∨"));
    ASSERT_EQ(wireInProgress, 1);
    typeInto(ammeter, onResistanceFieldLeftButtonDown, "0.2");
    ASSERT_EQ(componentTable[ammeter].name, "电流表1");
    click(terminalPoint(lamp, "电灯1∧"));
    EXPECT_EQ(wireInProgress, 0);
    EXPECT_TRUE(wireTable.empty());
    // Nor does a free wire keep the old name.
    click(terminalPoint(ammeter, "电流表1∨"));
    typeInto(ammeter, onResistanceFieldLeftButtonDown, "≈0");
    click({1000, 800});
    EXPECT_TRUE(freeWireTable.empty());
    EXPECT_EQ(reopen(), "");
}

TEST_F(BenchRoundTrip, NearlyOneStorageCellIsOneCell)
{
    const int source = placeByPress("电源", 200, 200);
    fillSettingsPanel(source);
    onCategoryFieldLeftButtonDown();
    paramDialog().comboIndex = 2;  // "蓄电池"
    onParamDialogOkClick();
    ASSERT_EQ(componentTable[source].state, 7);
    typeInto(source, onVoltageFieldLeftButtonDown, "0.9999999");
    EXPECT_EQ(parameterDialogTitle, "修改蓄电池数");
    EXPECT_EQ(componentTable[source].state, 5);
    EXPECT_EQ(componentTable[source].voltage, 2.0);
    EXPECT_EQ(sourceEmf, 2.0);
    EXPECT_EQ(reopen(), "");
}

}  // namespace
