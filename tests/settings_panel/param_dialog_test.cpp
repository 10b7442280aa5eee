/*
 * Tests the settings panel's parameter dialog. For each mode it opens the dialog on a selected
 * component, gives it text or a combo choice, and checks four things: the message shown, the
 * component record, the panel field and the redraw upcall. The fixture resets the program tables,
 * panel and instrument windows before every test and records each redrawWorkbench argument, so a
 * test sees only the redraws its own dialog action caused. The first group drives the dialog model
 * straight through its click handlers. ParamDialogWindowTest installs the on-screen window and
 * sends keys to its controls, and the last test checks per-character filtering of the edit box.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/tables/upcalls.h"
#include "app/tables/workbench_tables.h"
#include "platform/desktop.h"
#include "platform/window.h"
#include "settings_panel/panel_controls.h"
#include "settings_panel/param_dialog.h"
#include "settings_panel/param_dialog_window.h"
#include "settings_panel/settings_panel.h"
#include "workbench_view/instrument_windows.h"

namespace {

using namespace paramdlg;

// Shared fixture for the model-level dialog tests; ParamDialogWindowTest builds on it.
class ParamDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetProgramTables();
        resetSettingsPanel();
        closeAllInstrumentWindows();
        parameterDialogTitle.clear();
        // Each redraw request pushes its argument: 1 when an analysis ran first, 0 for a plain
        // redraw.
        upcalls().redrawWorkbench = [this](int afterAnalysis) { redraws.push_back(afterAnalysis); };
    }
    void TearDown() override
    {
        // The redraw hook captures this fixture, so default upcalls are restored before the
        // fixture is destroyed.
        upcalls() = Upcalls{};
        closeAllInstrumentWindows();
        resetProgramTables();
    }

    // Places the component, selects it and opens the dialog in the mode.
    int select(ComponentRecord c)
    {
        // Does not open the dialog; it only appends the component and fills the panel from it.
        componentTable.append(std::move(c));
        // The index is the table size after appending, so indices are 1-based, as the later
        // componentTable[1] and wireTable[1] checks rely on.
        const int index = componentTable.size();
        fillSettingsPanel(index);
        // Redraws caused by filling the panel are dropped, so the assertions count only what the
        // dialog does.
        redraws.clear();
        return index;
    }
    // Drives the dialog model without a window: open in the mode, put the text in the value field,
    // click OK.
    void type(std::string_view mode, std::string_view text)
    {
        openParameterDialog(mode);
        paramDialog().valueText = std::string(text);
        onParamDialogOkClick();
    }

    std::vector<int> redraws;
    // Collects each message the code under test shows, with its text, caption and style.
    platform::ScriptedDesktop desktop;
};

// Builds a record from only the fields the tests read; arguments follow field order, so make(kind,
// name, label, 0, 0, 0.2, 1) has resistance 0.2 and rated current 1.
ComponentRecord make(const char* kind, const char* name, const char* label, int state = 0, double voltage = 0,
                     double resistance = 0, double ratedCurrent = 0, double ratedVoltage = 0, double ratedPower = 0)
{
    ComponentRecord c;
    c.kind = kind;
    c.name = name;
    c.label = label;
    c.state = state;
    c.voltage = voltage;
    c.resistance = resistance;
    c.ratedCurrent = ratedCurrent;
    c.ratedVoltage = ratedVoltage;
    c.ratedPower = ratedPower;
    return c;
}

// source(2, 3) is two dry cells at 3 V; the accepted cases show 1.5 V per dry cell and 2 V per
// storage cell.
ComponentRecord source(int state = 0, double v = 6) { return make("电源", "电源1", "电池组", state, v); }
// Lamp with resistance 10 and rated voltage 6.
ComponentRecord lamp() { return make("电灯", "电灯1", "台灯", 0, 0, 10, 0, 6); }
// Motor with rated voltage 6 and power 2, whose resistance 18 equals 6 squared over 2.
ComponentRecord motor() { return make("电动机", "电动机1", "马达", 0, 0, 18, 0, 6, 2); }

// Most refusals expect an information icon; a few expect a plain OK box, and both are compared
// exactly.
constexpr int Info = platform::MbOk | platform::MbIconInformation;
constexpr int Plain = platform::MbOk;

// One refused input: the component to select, the dialog mode, the typed text, and the message box
// it must produce.
struct RefusalCase {
    ComponentRecord component;
    std::string_view mode;
    const char* typed;
    const char* message;
    const char* caption;
    int style;
};

TEST_F(ParamDialogTest, EveryRefusalShowsItsMessageAndKeepsTheDialogOpen)
{
    // The generic message for text that does not parse or is negative. The zero-specific message
    // appears only for a plain zero: " 0 " gets the zero message for a source voltage, while "0.0"
    // gets this one.
    const char* retype = "输入内容不正确，请重新输入。";
    // What a saved experiment could not hold, or the analysis not compute with.
    const char* tooLarge = "数值不能大于1000000000，请重新输入。";
    const char* motorResistance = "马达的额定电压和额定功率算出的电阻超出了范围，请重新输入。";
    // The label alternates one-byte and multi-byte characters, 257 in all.
    std::string longLabel;
    for (int i = 0; i < 257; ++i)
        longLabel += i % 2 ? "灯" : "a";
    // The two message families use different captions, so the caption column is checked too. The
    // tooLarge bound is inclusive: 1000000001 is refused here, and 1000000000 is accepted in the
    // next test.
    const RefusalCase cases[] = {
        {lamp(), Name, "   ", "元件名称不能为空，请重新输入。", "提示：", Info},
        {source(), SourceVoltage, " 0 ", "电池组电压不能为零，请重新输入。", "提示：", Info},
        {source(), SourceVoltage, "0.0", retype, "提示", Info},
        {source(), SourceVoltage, "abc", retype, "提示", Info},
        // The resistance message names the component, not its label.
        {lamp(), Resistance, "0", "电灯1电阻不能为零，请重新输入。", "提示：", Info},
        {lamp(), Resistance, "-3", retype, "提示", Info},
        {source(), SourceResistance, "-0.5", retype, "提示", Info},
        {make("单流计", "理想电流计1", "电流计1"), GalvanometerResistance, "x", retype, "提示", Info},
        {make("单流表", "电流表1", "电流表1", 0, 0, 0.2, 1), AmmeterResistance, "0.0", retype, "提示", Info},
        {make("单压表", "理想电压表1", "电压表1"), VoltmeterResistance, "0", retype, "提示", Plain},
        {lamp(), RatedVoltage, "0", "台灯额定电压不能为零，请重新输入。", "提示：", Info},
        {lamp(), RatedVoltage, "-6", retype, "提示", Info},
        {make("单流计", "理想电流计1", "检流计", 0, 0, 0, 0.003), RatedCurrent, "0", "检流计额定电流不能为零，请重新输入。",
         "提示：", Info},
        {make("单流计", "理想电流计1", "检流计", 0, 0, 0, 0.003), RatedCurrent, ".", retype, "提示", Info},
        {motor(), RatedPower, "0", "马达额定功率不能为零，请重新输入。", "提示：", Info},
        {motor(), RatedPower, "-2", retype, "提示", Info},
        {source(2, 3), DryCells, "0", "电池数不能为零，请重新输入。", "提示：", Info},
        {source(2, 3), DryCells, "5", "电池数不能大于4，请重新输入。", "提示：", Info},
        {source(2, 3), DryCells, "0.5", retype, "提示", Plain},
        {source(6, 4), StorageCells, "0", "电池数不能为零，请重新输入。", "提示：", Info},
        {source(6, 4), StorageCells, "4", "电池数不能大于3，请重新输入。", "提示：", Info},
        {source(6, 4), StorageCells, "-1", retype, "提示", Plain},
        {lamp(), Name, longLabel.c_str(), "元件名称不能超过256个字符，请重新输入。", "提示：", Info},
        {lamp(), Name, "台\t灯", "元件名称含有无效字符，请重新输入。", "提示：", Info},
        {lamp(), Name, "\xe5\x8f", "元件名称含有无效字符，请重新输入。", "提示：", Info},
        {source(), SourceVoltage, "1e302", tooLarge, "提示：", Info},
        {lamp(), Resistance, "1000000001", tooLarge, "提示：", Info},
        {source(), SourceResistance, "2e9", tooLarge, "提示：", Info},
        {make("单流表", "电流表1", "电流表1", 0, 0, 0.2, 1), AmmeterResistance, "1e300", tooLarge, "提示：", Info},
        {make("单压表", "理想电压表1", "电压表1"), VoltmeterResistance, "5e9", tooLarge, "提示：", Info},
        {lamp(), RatedVoltage, "1e10", tooLarge, "提示：", Info},
        {make("单流计", "理想电流计1", "检流计", 0, 0, 0, 0.003), RatedCurrent, "1e10", tooLarge, "提示：", Info},
        {motor(), RatedPower, "1e200", tooLarge, "提示：", Info},
        // V² / P of a motor: 1e18 / 2 ohms, and 36 / 1e9 ohms.
        {motor(), RatedVoltage, "1000000000", motorResistance, "提示：", Info},
        {motor(), RatedPower, "1e9", motorResistance, "提示：", Info},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " / " + c.typed);
        // Every case starts from fresh tables and an empty message list.
        resetProgramTables();
        desktop.messages.clear();
        const int index = select(c.component);
        // Snapshots of the record and the panel controls, so a refusal that changes anything fails
        // the comparison below.
        const ComponentRecord before = componentTable[index];
        const SettingsPanelControls panelBefore = settingsPanel();

        type(c.mode, c.typed);

        // ASSERT rather than EXPECT, so the checks that follow never index an empty message list.
        ASSERT_EQ(desktop.messages.size(), 1u);
        EXPECT_EQ(desktop.messages[0].text, c.message);
        EXPECT_EQ(desktop.messages[0].caption, c.caption);
        EXPECT_EQ(desktop.messages[0].style, c.style);
        // After a refusal the dialog stays open with its value cleared, focus back in the edit box
        // and the input option checked, ready for a retype.
        EXPECT_TRUE(paramDialog().open);
        EXPECT_EQ(paramDialog().valueText, "");
        EXPECT_EQ(paramDialog().focus, ValueField);
        EXPECT_TRUE(paramDialog().inputOptionChecked);
        EXPECT_EQ(componentTable[index], before);
        EXPECT_EQ(settingsPanel().controls, panelBefore.controls);
        EXPECT_TRUE(redraws.empty());
    }
}

// One accepted input and everything it must change.
struct AcceptCase {
    const char* what;
    ComponentRecord component;
    std::string_view mode;
    const char* typed;
    std::string_view field;
    const char* fieldText;
    // Checked only when set; cases where colour is not part of the behaviour leave it empty.
    std::optional<Color> fieldColor;
    // Checks the record and the solver's copies after the input.
    std::function<void(const ComponentRecord&)> check;
    int redraw;  // 1: analysed (the analysis ends with a redraw after it), 0: only redrawn
};

TEST_F(ParamDialogTest, AcceptedInputChangesTheRecordAndFieldThenAnalysesOrRedraws)
{
    using panel::NameField, panel::VoltageField, panel::ResistanceField, panel::RatedVoltageField,
        panel::RatedCurrentField;
    // Field text is trimmed for some modes and shown as typed for others: " 25 " shows as "25",
    // while " 9 " and " 500 " keep their spaces. Labels lose every space, so "Lamp A" becomes
    // "LampA".
    const AcceptCase cases[] = {
        {"label", lamp(), Name, " 新 灯 ", NameField, "新灯", std::nullopt,
         [](const ComponentRecord& c) {
             EXPECT_EQ(c.label, "新灯");
             // labelIsAscii is 0 for this label and 1 for the all-ASCII "LampA".
             EXPECT_EQ(c.labelIsAscii, 0);
             // A label change leaves the name, which is what wire ends refer to.
             EXPECT_EQ(c.name, "电灯1");
         },
         0},
        {"ascii label", lamp(), Name, "Lamp A", NameField, "LampA", std::nullopt,
         [](const ComponentRecord& c) { EXPECT_EQ(c.labelIsAscii, 1); }, 0},
        {"emf", source(), SourceVoltage, " 9 ", VoltageField, " 9 ", std::nullopt,
         [](const ComponentRecord& c) {
             EXPECT_DOUBLE_EQ(c.voltage, 9);
             // sourceEmf is the solver's copy of the EMF and follows the record.
             EXPECT_DOUBLE_EQ(sourceEmf, 9);
         },
         1},
        {"resistance", lamp(), Resistance, " 25 ", ResistanceField, "25", std::nullopt,
         [](const ComponentRecord& c) { EXPECT_DOUBLE_EQ(c.resistance, 25); }, 1},
        {"internal resistance 0", source(), SourceResistance, "0", ResistanceField, "0", PanelBlack,
         [](const ComponentRecord& c) { EXPECT_DOUBLE_EQ(c.resistance, 0); }, 1},
        {"internal resistance ≈0", source(), SourceResistance, " ≈0 ", ResistanceField, "0", PanelBlack,
         [](const ComponentRecord&) { EXPECT_DOUBLE_EQ(sourceInternalResistance, 0); }, 1},
        {"internal resistance 0.5", source(), SourceResistance, "0.5 ", ResistanceField, "0.5", PanelRed,
         [](const ComponentRecord& c) {
             // Internal resistance shows black at 0 (typed or ≈0) and red for a real value such as
             // 0.5.
             EXPECT_DOUBLE_EQ(c.resistance, 0.5);
             EXPECT_DOUBLE_EQ(sourceInternalResistance, 0.5);
         },
         1},
        {"ammeter made real", make("单流表", "理想电流表1", "电流表1", 0, 0, 0, 1), AmmeterResistance, "0.2",
         ResistanceField, "0.2", PanelRed,
         [](const ComponentRecord& c) {
             // Giving an ideal ammeter a real resistance drops the 理想 prefix from its name; the
             // label stays.
             EXPECT_EQ(c.name, "电流表1");
             EXPECT_EQ(c.label, "电流表1");
             EXPECT_DOUBLE_EQ(c.resistance, 0.2);
         },
         1},
        {"galvanometer made ideal", make("单流计", "电流计1", "电流计1", 0, 0, 5), GalvanometerResistance, "≈0",
         ResistanceField, "≈0", PanelBlack,
         [](const ComponentRecord& c) {
             // Making a meter ideal adds the prefix back and stores resistance 0, while the panel
             // shows ≈0.
             EXPECT_EQ(c.name, "理想电流计1");
             EXPECT_DOUBLE_EQ(c.resistance, 0);
         },
         1},
        {"voltmeter ∞", make("单压表", "电压表1", "电压表1", 0, 0, 1000), VoltmeterResistance, " ∞ ", ResistanceField,
         "∞", PanelBlack, [](const ComponentRecord& c) { EXPECT_EQ(c.name, "理想电压表1"); }, 1},
        {"voltmeter 无穷大", make("双压表", "电压表1", "电压表1", 0, 0, 1000), VoltmeterResistance, "无穷大",
         ResistanceField, "∞", PanelBlack, [](const ComponentRecord& c) { EXPECT_DOUBLE_EQ(c.resistance, 0); }, 1},
        {"voltmeter made real", make("单压表", "理想电压表1", "电压表1"), VoltmeterResistance, " 500 ",
         ResistanceField, " 500 ", PanelRed,
         [](const ComponentRecord& c) {
             // A typed " 500 " turns the ideal voltmeter real and shows red.
             EXPECT_EQ(c.name, "电压表1");
             EXPECT_DOUBLE_EQ(c.resistance, 500);
         },
         1},
        {"lamp rated voltage", lamp(), RatedVoltage, "2.5", RatedVoltageField, "2.5", std::nullopt,
         [](const ComponentRecord& c) {
             EXPECT_DOUBLE_EQ(c.ratedVoltage, 2.5);
             // A lamp's resistance stays 10 when its rated voltage changes; only the motor derives
             // resistance from its ratings.
             EXPECT_DOUBLE_EQ(c.resistance, 10);
         },
         1},
        {"motor rated voltage", motor(), RatedVoltage, "3", RatedVoltageField, "3", std::nullopt,
         [](const ComponentRecord& c) { EXPECT_DOUBLE_EQ(c.resistance, 4.5); }, 1},
        {"rated current", make("单流计", "理想电流计1", "检流计", 0, 0, 0, 0.003), RatedCurrent, "0.5 ",
         RatedCurrentField, "0.5", std::nullopt, [](const ComponentRecord& c) { EXPECT_DOUBLE_EQ(c.ratedCurrent, 0.5); },
         1},
        {"rated power", motor(), RatedPower, "3", RatedCurrentField, "3", std::nullopt,
         [](const ComponentRecord& c) {
             // Motor resistance is rated voltage squared over power. Voltage 3 with power 2 gives
             // 9/2 = 4.5, and power 3 with voltage 6 gives 36/3 = 12. Rated power is shown in the
             // rated-current field.
             EXPECT_DOUBLE_EQ(c.ratedPower, 3);
             EXPECT_DOUBLE_EQ(c.resistance, 12);
         },
         1},
        {"three dry cells", source(2, 3), DryCells, "3", VoltageField, "3", std::nullopt,
         [](const ComponentRecord& c) {
             // Three dry cells: state 3 and 3 × 1.5 = 4.5 V. Cell changes only redraw, with no
             // analysis.
             EXPECT_EQ(c.state, 3);
             EXPECT_DOUBLE_EQ(c.voltage, 4.5);
             EXPECT_DOUBLE_EQ(sourceEmf, 4.5);
             EXPECT_EQ(sourceSubtype, 3);
         },
         0},
        // Cells and EMF agree: a fraction of a cell is dropped from both.
        {"two and a half dry cells", source(4, 6), DryCells, "2.5", VoltageField, "2", std::nullopt,
         [](const ComponentRecord& c) {
             // 2.5 cells become 2, so 2 × 1.5 = 3.0 V.
             EXPECT_EQ(c.state, 2);
             EXPECT_DOUBLE_EQ(c.voltage, 3.0);
             EXPECT_DOUBLE_EQ(sourceEmf, 3.0);
         },
         0},
        // Within 1e-7 of a whole number is that number: 0.9999999 cells are
        // one cell, not none (a source without EMF, of another sub-type).
        {"nearly one dry cell", source(4, 6), DryCells, "0.9999999", VoltageField, "1", std::nullopt,
         [](const ComponentRecord& c) {
             EXPECT_EQ(c.state, 1);
             EXPECT_DOUBLE_EQ(c.voltage, 1.5);
         },
         0},
        {"nearly three storage cells", source(5, 2), StorageCells, "2.99999995", VoltageField, "3", std::nullopt,
         [](const ComponentRecord& c) {
             // Storage cells map to state cells + 4: three cells give 7 and 3 × 2 = 6.0 V, two
             // give 6 and 4.0 V. 2.99999995 is 5e-8 below 3, and 4.00000009 is 9e-8 above 4, so
             // each rounds to the whole number and neither is refused.
             EXPECT_EQ(c.state, 7);
             EXPECT_DOUBLE_EQ(sourceEmf, 6.0);
         },
         0},
        {"just over four dry cells", source(1, 1.5), DryCells, "4.00000009", VoltageField, "4", std::nullopt,
         [](const ComponentRecord& c) { EXPECT_EQ(c.state, 4); }, 0},
        {"the largest resistance", lamp(), Resistance, "1000000000", ResistanceField, "1000000000", std::nullopt,
         [](const ComponentRecord& c) { EXPECT_DOUBLE_EQ(c.resistance, 1e9); }, 1},
        {"two storage cells", source(7, 6), StorageCells, "2", VoltageField, "2", std::nullopt,
         [](const ComponentRecord& c) {
             EXPECT_EQ(c.state, 6);
             EXPECT_DOUBLE_EQ(c.voltage, 4.0);
             EXPECT_EQ(sourceSubtype, 6);
         },
         0},
    };
    for (const AcceptCase& c : cases) {
        SCOPED_TRACE(c.what);
        resetProgramTables();
        const int index = select(c.component);
        type(c.mode, c.typed);
        // An accepted value shows no message and closes the dialog.
        EXPECT_TRUE(desktop.messages.empty());
        EXPECT_FALSE(paramDialog().open);
        EXPECT_EQ(settingsPanel()[c.field].text, c.fieldText);
        // Colour is compared only for the cases that name one.
        if (c.fieldColor) {
            EXPECT_EQ(settingsPanel()[c.field].textColor, *c.fieldColor);
        }
        c.check(componentTable[index]);
        // Exactly one redraw, of the expected kind, per accepted input.
        EXPECT_EQ(redraws, std::vector<int>{c.redraw});
        // parameterDialogTitle keeps the mode after the dialog closes.
        EXPECT_EQ(parameterDialogTitle, c.mode);
    }
}

TEST_F(ParamDialogTest, EmptyInputOrCancelClosesAndChangesNothing)
{
    const int index = select(lamp());
    const ComponentRecord before = componentTable[index];
    // OK on an empty edit box closes the dialog like Cancel, with no message.
    type(Resistance, "");
    EXPECT_FALSE(paramDialog().open);
    openParameterDialog(Resistance);
    paramDialog().valueText = "55";
    // Cancel discards the typed 55.
    onParamDialogCancelClick();
    EXPECT_FALSE(paramDialog().open);
    EXPECT_EQ(componentTable[index], before);
    EXPECT_TRUE(redraws.empty());
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(ParamDialogTest, DiodeColourComesFromTheChosenEntry)
{
    const int index = select(make("二极管", "二极管1", "二极管1"));
    openParameterDialog(DiodeColor);
    // A diode offers three colour entries and starts on the first.
    EXPECT_EQ(paramDialog().comboItems, (std::vector<std::string>{"红色", "黄色", "蓝色"}));
    EXPECT_EQ(paramDialog().comboIndex, 0);
    paramDialog().comboIndex = 2;
    onParamDialogOkClick();
    // The chosen entry index is stored as the voltage: entry 2 gives 2.0, and the window test
    // shows entry 0 giving 0.
    EXPECT_DOUBLE_EQ(componentTable[index].voltage, 2.0);
    EXPECT_EQ(settingsPanel()[panel::VoltageField].text, "蓝色");
    // A colour change redraws without analysing.
    EXPECT_EQ(redraws, std::vector<int>{0});
    EXPECT_FALSE(paramDialog().open);
}

TEST_F(ParamDialogTest, RenamingAMeterRenamesItsWireEndsInBothTablesAndItsWindow)
{
    select(make("单流表", "理想电流表1", "电流表1", 0, 0, 0, 1));
    componentTable.append(make("单流表", "理想电流表10", "电流表10"));
    // A wire end is a component name followed by an end mark.
    wireTable.append(WireRecord{"理想电流表1∧", "电源1∧", {}, 0});
    wireTable.append(WireRecord{"电阻1∨", "理想电流表1∨", {}, 0});
    wireTable.append(WireRecord{"理想电流表10∧", "电阻1∧", {}, 0});  // another meter's end
    freeWireTable.append(WireRecord{"", "理想电流表1∨", {}, 0});
    meterWindow2Open = 1;
    meterWindow2Component = "理想电流表1";

    type(AmmeterResistance, "0.2");

    // Only ends whose name part equals the old name exactly are renamed, in both wire tables. The
    // 理想电流表10 end shares the prefix and is left alone.
    EXPECT_EQ(componentTable[1].name, "电流表1");
    EXPECT_EQ(wireTable[1].endA, "电流表1∧");
    EXPECT_EQ(wireTable[2].endB, "电流表1∨");
    EXPECT_EQ(wireTable[3].endA, "理想电流表10∧");
    EXPECT_EQ(freeWireTable[1].endB, "电流表1∨");
    // The open meter window follows the rename.
    EXPECT_EQ(meterWindow2Component, "电流表1");

    // Typing ≈0 makes the meter ideal again and reverses every rename, while the label never
    // changes.
    type(AmmeterResistance, "≈0");
    EXPECT_EQ(componentTable[1].name, "理想电流表1");
    EXPECT_EQ(wireTable[1].endA, "理想电流表1∧");
    EXPECT_EQ(freeWireTable[1].endB, "理想电流表1∨");
    EXPECT_EQ(meterWindow2Component, "理想电流表1");
    EXPECT_EQ(componentTable[1].label, "电流表1");
}

TEST_F(ParamDialogTest, DefaultOptionMakesTheMeterIdealWhateverTheEditBoxHolds)
{
    const int index = select(make("单压表", "电压表1", "电压表1", 0, 0, 1000, 0, 10));
    openParameterDialog(VoltmeterResistance);
    EXPECT_EQ(paramDialog().defaultOptionCaption, "无穷大");
    paramDialog().valueText = "300";
    // Choosing the default option, then clicking into the edit box, switches back to the typed
    // value.
    onParamDefaultOptionClick();
    onParamValueFieldGotFocus();  // clicking into the edit box takes the typed value again
    EXPECT_TRUE(paramDialog().inputOptionChecked);
    EXPECT_FALSE(paramDialog().defaultOptionChecked);
    onParamDefaultOptionClick();
    // With the default option chosen, OK makes the meter ideal even though 300 is in the edit box.
    onParamDialogOkClick();
    EXPECT_EQ(componentTable[index].name, "理想电压表1");
    EXPECT_DOUBLE_EQ(componentTable[index].resistance, 0);
    EXPECT_EQ(settingsPanel()[panel::ResistanceField].text, "∞");
    EXPECT_EQ(redraws, std::vector<int>{1});
}

TEST_F(ParamDialogTest, InputOptionFocusesAnEmptyEditBoxOnly)
{
    select(make("单流表", "电流表1", "电流表1", 0, 0, 0.2, 1));
    openParameterDialog(AmmeterResistance);
    EXPECT_EQ(paramDialog().defaultOptionCaption, "约等于零");
    onParamDefaultOptionClick();
    // Whitespace-only text counts as empty, so choosing the input option moves focus into the edit
    // box.
    paramDialog().valueText = " ";
    onParamInputOptionClick();
    EXPECT_EQ(paramDialog().focus, ValueField);
    onParamDefaultOptionClick();
    paramDialog().valueText = "3";
    onParamInputOptionClick();
    // With text present, focus stays on the default option.
    EXPECT_EQ(paramDialog().focus, DefaultOption);
    onParamComboListClosed();
    // Closing the combo list moves focus to OK.
    EXPECT_EQ(paramDialog().focus, OkButton);
}

struct LayoutCase {
    std::string_view mode;
    int height;
    bool combo, options, edit;
    const char* prompt;
    ParamTyping typing;
    std::string_view focus;
    int buttonsTop;
};

TEST_F(ParamDialogTest, DialogLaysItselfOutForItsMode)
{
    // Fixed so the expected heights are stable across runs.
    windowHeightCorrection = 4;
    select(source());
    // Modes with the two options are 28 px taller (154 vs 126), and their buttons sit 28 px lower
    // (92 vs 64). Combo modes focus OK, edit modes the edit box.
    const LayoutCase cases[] = {
        {AmmeterResistance, 154, false, true, true, "请选择或输入参数值：", ParamTyping::Decimal, ValueField, 92},
        {DiodeColor, 126, true, false, false, "请任选一种颜色：", ParamTyping::Decimal, OkButton, 64},
        {Category, 126, true, false, false, "请选择一种元件类别：", ParamTyping::Decimal, OkButton, 64},
        {DryCells, 126, false, false, true, "请输入干电池数：", ParamTyping::Integer, ValueField, 64},
        {StorageCells, 126, false, false, true, "请输入参数值：", ParamTyping::Decimal, ValueField, 64},
        {Name, 126, false, false, true, "请输入元件新名称：", ParamTyping::AnyText, ValueField, 64},
        {RatedPower, 126, false, false, true, "请输入参数值：", ParamTyping::Decimal, ValueField, 64},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(std::string(c.mode));
        openParameterDialog(c.mode);
        const ParamDialogControls& d = paramDialog();
        EXPECT_EQ(d.title, c.mode);
        EXPECT_EQ(d.height, c.height);
        EXPECT_EQ(d.comboVisible, c.combo);
        EXPECT_EQ(d.defaultOptionVisible, c.options);
        EXPECT_EQ(d.inputOptionVisible, c.options);
        EXPECT_EQ(d.valueFieldVisible, c.edit);
        EXPECT_EQ(d.prompt, c.prompt);
        if (c.edit) {
            EXPECT_EQ(d.typing, c.typing);
            EXPECT_TRUE(d.inputOptionChecked);
            // With options the edit box starts at 40 and is 188 wide; without them it starts at 16
            // and is 212 wide. Both end at 228, like the combo (16 + 212).
            EXPECT_EQ(d.valueLeft, c.options ? 40 : 16);
            EXPECT_EQ(d.valueWidth, c.options ? 188 : 212);
        }
        if (c.combo) {
            EXPECT_EQ(d.comboLeft, 16);
            EXPECT_EQ(d.comboWidth, 212);
        }
        EXPECT_EQ(d.focus, c.focus);
        EXPECT_EQ(d.buttonsTop, c.buttonsTop);
    }
    openParameterDialog(Category);
    // For a source, Category lists three entries; index 0 is the general source.
    EXPECT_EQ(paramDialog().comboItems, (std::vector<std::string>{"通用直流电源", "干电池", "蓄电池"}));
}

struct CategoryCase {
    const char* what;
    ComponentRecord component;
    int index;
    std::function<void(const ComponentRecord&)> check;
    const char* categoryShown;
};

TEST_F(ParamDialogTest, CategoryChangesPerKind)
{
    // changed: the solver's copies follow the new values; otherwise they are
    // left as they were (0 here, the test never set them).
    auto sourceNow = [](int state, double v, double r, bool changed = true) {
        return [=](const ComponentRecord& c) {
            EXPECT_EQ(c.state, state);
            EXPECT_DOUBLE_EQ(c.voltage, v);
            EXPECT_DOUBLE_EQ(c.resistance, r);
            EXPECT_DOUBLE_EQ(sourceEmf, changed ? v : 0.0);
            EXPECT_DOUBLE_EQ(sourceInternalResistance, 0.0);
            EXPECT_EQ(sourceSubtype, state);
        };
    };
    // A flipped general source at 9 V and 0.5 Ω.
    ComponentRecord flippedSource = make("电源", "电源1", "电源1", 0, 9, 0.5);
    flippedSource.flipped = 1;
    // An ammeter with its values hidden, to show that changing category clears that flag.
    ComponentRecord hiddenAmmeter = make("单流表", "电流表2", "电流表2", 0, 0, 0.1, 1);
    hiddenAmmeter.valuesHidden = 1;
    const CategoryCase cases[] = {
        {"general to dry cells", flippedSource, 1,
         [&](const ComponentRecord& c) {
             // General to dry cells gives four cells (4 × 1.5 = 6 V) with no internal resistance,
             // and clears the flip on the record and its solver copy.
             sourceNow(4, 6.0, 0)(c);
             EXPECT_EQ(c.flipped, 0);
             EXPECT_EQ(sourceFlipped, 0);
         },
         "干电池"},
        {"dry cells stay", make("电源", "电源1", "电源1", 2, 3, 0.5), 1, sourceNow(2, 3, 0.5, false), "干电池"},
        {"dry to storage", make("电源", "电源1", "电源1", 2, 3, 0.5), 2, sourceNow(7, 6, 0), "蓄电池"},
        {"storage to general", make("电源", "电源1", "电源1", 5, 2, 0), 0, sourceNow(0, 6, 0), "通用直流电源"},
        {"general stays", make("电源", "电源1", "电源1", 0, 9, 0.5), 0, sourceNow(0, 9, 0.5, false), "通用直流电源"},
        {"ammeter to dual", hiddenAmmeter, 0,
         [](const ComponentRecord& c) {
             // A single ammeter becomes dual and ideal: the prefix is added, resistance is 0 and
             // rated current is 3.0.
             EXPECT_EQ(c.name, "理想电流表2");
             EXPECT_EQ(c.label, "电流表2");
             EXPECT_EQ(c.kind, "双流表");
             EXPECT_DOUBLE_EQ(c.resistance, 0);
             EXPECT_DOUBLE_EQ(c.ratedCurrent, 3.0);
             EXPECT_EQ(c.valuesHidden, 0);
         },
         "双量程电流表"},
        {"dual ammeter to single", make("双流表", "电流表2", "电流表2", 2, 0, 0.1, 3), 1,
         [](const ComponentRecord& c) {
             // A dual ammeter becomes single with state 0 and rated current 1.0; it too turns
             // ideal.
             EXPECT_EQ(c.name, "理想电流表2");
             EXPECT_EQ(c.kind, "单流表");
             EXPECT_EQ(c.state, 0);
             EXPECT_DOUBLE_EQ(c.ratedCurrent, 1.0);
         },
         "通用电流表"},
        {"voltmeter to dual", make("单压表", "理想电压表1", "电压表1", 0, 0, 0, 0, 10), 0,
         [](const ComponentRecord& c) {
             // Voltmeter ratings by category: 15.0 for dual, 10.0 for single.
             EXPECT_EQ(c.name, "理想电压表1");
             EXPECT_EQ(c.kind, "双压表");
             EXPECT_DOUBLE_EQ(c.ratedVoltage, 15.0);
         },
         "双量程电压表"},
        {"dual voltmeter to single", make("双压表", "电压表3", "电压表3", 1, 0, 500, 0, 3), 1,
         [](const ComponentRecord& c) {
             EXPECT_EQ(c.name, "理想电压表3");
             EXPECT_EQ(c.kind, "单压表");
             EXPECT_DOUBLE_EQ(c.ratedVoltage, 10.0);
         },
         "通用电压表"},
        {"dual ammeter kept", make("双流表", "电流表2", "电流表2", 2, 0, 0.1, 3), 0,
         [](const ComponentRecord& c) {
             // Picking the current category leaves name and resistance untouched.
             EXPECT_EQ(c.name, "电流表2");
             EXPECT_DOUBLE_EQ(c.resistance, 0.1);
         },
         "双量程电流表"},
    };
    for (const CategoryCase& c : cases) {
        SCOPED_TRACE(c.what);
        resetProgramTables();
        const int index = select(c.component);
        openParameterDialog(Category);
        paramDialog().comboIndex = c.index;
        onParamDialogOkClick();
        c.check(componentTable[index]);
        EXPECT_EQ(settingsPanel()[panel::CategoryField].text, c.categoryShown);
        // Category changes redraw without analysing.
        EXPECT_EQ(redraws, std::vector<int>{0});
        EXPECT_FALSE(paramDialog().open);
    }
}

TEST_F(ParamDialogTest, TurningADualMeterIntoASingleOneClosesItsEnlargedWindow)
{
    select(make("双流表", "电流表2", "电流表2", 0, 0, 0.1, 3));
    meterWindow1Open = 1;
    meterWindow1Component = "电流表5";
    meterWindow2Open = 1;
    meterWindow2Component = "电流表2";
    openParameterDialog(Category);
    paramDialog().comboIndex = 1;
    onParamDialogOkClick();
    // Only the window showing the converted meter is closed; window 1 shows another meter and
    // stays.
    EXPECT_EQ(meterWindow2Open, 0);
    EXPECT_EQ(meterWindow2Component, "");
    EXPECT_EQ(meterWindow1Open, 1);
    EXPECT_EQ(meterWindow1Component, "电流表5");
}

}  // namespace

namespace {

// The dialog on screen: the keys a user presses in it.
class ParamDialogWindowTest : public ParamDialogTest {
protected:
    void SetUp() override
    {
        ParamDialogTest::SetUp();
        installParamDialogWindow();
        // Modal waiting is off, so opening the dialog returns and the test can send keys.
        platform::setModalWaiting(false);
    }
    void TearDown() override
    {
        if (dialog().exists())
            dialog().close();
        // Pending close events are handled before modal waiting is restored.
        platform::processPendingEvents();
        platform::setModalWaiting(true);
        // The hooks installed with the window are cleared before the base fixture resets the
        // tables.
        paramDialogObserver() = nullptr;
        paramDialogRunner() = nullptr;
        ParamDialogTest::TearDown();
    }
    // Looks the dialog up by its window title.
    static platform::Window dialog() { return platform::findWindow("参数对话框"); }
    // Types the text into the focused control, then presses the key there.
    static void press(std::string_view control, std::string_view typed, std::string_view key)
    {
        platform::Control c = dialog().control(control);
        // Sends one key per byte of the typed text; the cases here type only ASCII.
        for (char ch : typed)
            c.simulateKey(std::string(1, ch));
        if (!key.empty())
            c.simulateKey(key);
        // Runs the handlers before the caller asserts.
        platform::processPendingEvents();
    }
};

// Carriage return and escape, as key names for simulateKey.
constexpr std::string_view Enter = "\r";
constexpr std::string_view Esc = "\x1b";

TEST_F(ParamDialogWindowTest, EnterAcceptsAndEscCancelsWhereTheFocusIs)
{
    struct Case {
        const char* what;
        ComponentRecord component;
        std::string_view mode;
        std::string_view focused;  // where the mode puts the focus
        const char* typed;
        std::string_view key;
        double resistance;  // afterwards
        double voltage;
        bool open;          // the dialog afterwards
        std::size_t messages;
    };
    // The diode starts at voltage 1. Enter on OK applies entry 0, giving voltage 0, while Esc
    // leaves it at 1. A refused -5 keeps the dialog open and shows one message.
    const Case cases[] = {
        {"Enter in the edit box", lamp(), Resistance, ValueField, "25", Enter, 25, 0, false, 0},
        {"Esc in the edit box", lamp(), Resistance, ValueField, "55", Esc, 10, 0, false, 0},
        {"a refused value", lamp(), Resistance, ValueField, "-5", Enter, 10, 0, true, 1},
        {"Enter on the focused OK", make("二极管", "二极管1", "二极管1", 0, 1), DiodeColor, OkButton, "", Enter, 0, 0,
         false, 0},
        {"Esc on the focused OK", make("二极管", "二极管1", "二极管1", 0, 1), DiodeColor, OkButton, "", Esc, 0, 1,
         false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetProgramTables();
        desktop.messages.clear();
        const int index = select(c.component);
        openParameterDialog(c.mode);
        // Lets the window appear before its controls are inspected.
        platform::processPendingEvents();
        ASSERT_TRUE(dialog().exists());
        // Enter has a default button to press, and the focus stays where
        // the mode put it.
        EXPECT_TRUE(dialog().control(c.focused).hasFocus());
        press(c.focused, c.typed, c.key);
        EXPECT_DOUBLE_EQ(componentTable[index].resistance, c.resistance);
        EXPECT_DOUBLE_EQ(componentTable[index].voltage, c.voltage);
        EXPECT_EQ(desktop.messages.size(), c.messages);
        EXPECT_EQ(paramDialog().open, c.open);
        // The model's open flag and the real window must agree.
        EXPECT_EQ(dialog().exists(), c.open);
        // Closes a still-open dialog so the next case starts without one.
        if (dialog().exists())
            dialog().close();
        platform::processPendingEvents();
    }
}

// Enter on the focused 取消 clicks 取消, not the default button.
TEST_F(ParamDialogWindowTest, EnterOnTheCancelButtonCancels)
{
    const int index = select(lamp());
    openParameterDialog(Resistance);
    // Types 30 without pressing a key, so nothing is applied yet.
    press(ValueField, "30", "");
    dialog().control(CancelButton).setFocus();
    press(CancelButton, "", Enter);
    // Resistance stays at the lamp's 10 and the window is gone.
    EXPECT_DOUBLE_EQ(componentTable[index].resistance, 10);
    EXPECT_FALSE(dialog().exists());
}

TEST(ParamDialogTyping, EditBoxTakesOnlyWhatTheModeReads)
{
    struct Case {
        std::string_view mode;
        const char* typed;
        bool accepted;
    };
    const Case cases[] = {
        {DryCells, "3", true},    {DryCells, ".", false},          {DryCells, "a", false},
        {Resistance, "7", true},  {Resistance, ".", true},         {Resistance, "-", true},
        {Resistance, "x", false}, {VoltmeterResistance, "∞", true}, {AmmeterResistance, "≈", true},
        {Name, "x", true},        {Name, "灯", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.typed);
        // No fixture: the mode is set as the title and the controls are reset, so each case
        // configures the edit box from that title alone.
        parameterDialogTitle = std::string(c.mode);
        paramDialog() = ParamDialogControls{};
        onParamDialogCreated();
        // Dry cells take digits only, decimal modes also take '.' and '-', meter modes take ∞ or
        // ≈, and names take any character.
        EXPECT_EQ(acceptsParamCharacter(c.typed), c.accepted);
    }
}

}  // namespace
