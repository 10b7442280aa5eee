/*
 * Runs the parameter dialog as a model. openParameterDialog stores the mode in
 * parameterDialogTitle, rebuilds the dialog layout for that mode and starts the installed runner.
 * onParamDialogOkClick then applies the chosen or typed value to the selected ComponentRecord, to
 * the source globals and to the panel fields. Most value modes finish by analysing the circuit. A
 * refused input shows a message box and leaves the dialog open with an empty value field. Every
 * change is signalled through paramDialogObserver.
 */
#include "settings_panel/param_dialog.h"

#include <algorithm>
#include <cmath>

#include "analysis/analyze.h"
#include "app/tables/kinds.h"
#include "app/tables/limits.h"
#include "app/tables/text.h"
#include "app/tables/upcalls.h"
#include "app/tables/workbench_tables.h"
#include "platform/desktop.h"
#include "settings_panel/panel_controls.h"
#include "settings_panel/settings_panel.h"
#include "workbench_view/instrument_windows.h"

// The dialog's mode, which is also shown as its title. The OK and layout handlers choose their
// rules by comparing it with the paramdlg names.
std::string parameterDialogTitle;

namespace {

using namespace paramdlg;

constexpr std::string_view Ideal = "理想";
constexpr std::string_view Retype = "输入内容不正确，请重新输入。";

void notify()
{
    if (paramDialogObserver())
        paramDialogObserver()();
}

void closeDialog()
{
    paramDialog().open = false;
    notify();
}

// The got-focus handler is called directly, so the typed-input option becomes checked even when no
// window relays focus events.
void giveValueFieldFocus()
{
    paramDialog().focus = std::string(ValueField);
    onParamValueFieldGotFocus();
}

// A refused input: the message, then an empty edit box with the focus.
void refuse(std::string_view message, std::string_view caption, bool informationIcon)
{
    // The message box comes first; the text is cleared and the focus moved only after it returns.
    platform::messageBox(message, caption, platform::MbOk | (informationIcon ? platform::MbIconInformation : 0));
    paramDialog().valueText.clear();
    giveValueFieldFocus();
    notify();
}

void refuseInfo(std::string_view message) { refuse(message, "提示：", true); }

// Messages name the component by the name shown in the panel's name field, not by the record.
std::string panelLabel() { return settingsPanel()[panel::NameField].text; }

// A typed value beyond what the bench may hold (and a file may store) is
// refused; below the limit every current and ratio the analysis computes
// stays finite.
bool refusedAsTooLarge(double v)
{
    // A value equal to MaxValue is still accepted.
    if (v <= limits::MaxValue)
        return false;
    refuseInfo("数值不能大于" + text::fromDouble(limits::MaxValue) + "，请重新输入。");
    return true;
}

// A motor's resistance follows from its rated values; one that is not a
// value the bench may hold refuses the input that made it.
bool refusedAsMotorResistance(double ratedVoltage, double ratedPower)
{
    // The resistance is V²/P; for example, 12 V and 24 W give 6 Ω. The value must pass
    // isPositiveValue, otherwise the input is refused.
    if (limits::isPositiveValue(ratedVoltage * ratedVoltage / ratedPower))
        return false;
    refuseInfo(panelLabel() + "的额定电压和额定功率算出的电阻超出了范围，请重新输入。");
    return true;
}

void showField(std::string_view field, std::string text)
{
    settingsPanel()[field].text = std::move(text);
    notifySettingsPanelChanged();
}

void showField(std::string_view field, std::string text, Color color)
{
    PanelControl& f = settingsPanel()[field];
    f.text = std::move(text);
    f.textColor = color;
    notifySettingsPanelChanged();
}

// Removes every occurrence of the prefix, searching again from the start after each erase.
std::string withoutIdeal(const std::string& name)
{
    std::string out = name;
    for (std::size_t at; (at = out.find(Ideal)) != std::string::npos;)
        out.erase(at, Ideal.size());
    return out;
}

// Gives the meter its new name: wire ends, the meter window that shows it,
// then the record itself.
void renameMeter(ComponentRecord& c, const std::string& newName)
{
    // Wires and meter windows are matched on the old c.name, so the record's own name must be
    // replaced last. Only the first matching open window is retargeted.
    renameMeterTerminalWires(c, newName);
    if (meterWindow1Open == 1 && meterWindow1Component == c.name)
        meterWindow1Component = newName;
    else if (meterWindow2Open == 1 && meterWindow2Component == c.name)
        meterWindow2Component = newName;
    c.name = newName;
}

void makeIdeal(ComponentRecord& c)
{
    if (!text::contains(c.name, Ideal))
        renameMeter(c, std::string(Ideal) + c.name);
    // Ideal is stored as resistance 0 for every meter, including a voltmeter whose panel shows ∞.
    c.resistance = 0.0;
}

void makeNonIdeal(ComponentRecord& c, double v)
{
    if (text::contains(c.name, Ideal))
        renameMeter(c, withoutIdeal(c.name));
    c.resistance = v;
}

void closeWindowShowing(const std::string& name)
{
    if (meterWindow1Component == name && meterWindow1Open == 1)
        closeMeterWindow(1);
    else if (meterWindow2Component == name && meterWindow2Open == 1)
        closeMeterWindow(2);
}

void setSource(ComponentRecord& c, int state)
{
    // Resets the source to 6 V, 0 Ω and unflipped, keeping the global source copies in step, and
    // then refills the panel. State 4 equals four dry cells at 1.5 V, and state 7 equals three
    // storage cells at 2 V over base 4; both make the same 6 V.
    c.state = state;
    c.flipped = 0;
    c.voltage = 6.0;
    c.resistance = 0.0;
    sourceEmf = 6.0;
    sourceInternalResistance = 0.0;
    sourceFlipped = 0;
    sourceSubtype = state;
    fillSettingsPanel(selectedComponent);
}

void changeCategory(ComponentRecord& c, int index)
{
    const std::string_view k = c.kind;
    if (k == kind::Source) {
        // Combo index 0, 1 or 2 selects the source's general, dry-cell or storage-cell sub-type. A
        // source already in the chosen group is left untouched.
        if (index == 0 && c.state > 0)
            setSource(c, 0);
        else if (index == 1 && (c.state < 1 || c.state > 4))
            setSource(c, 4);
        else if (index == 2 && c.state < 5)
            setSource(c, 7);
        return;
    }
    // Only a switch between a meter and its dual-range counterpart changes anything. The meter
    // becomes ideal, unhidden, state 0, and takes the range default of its new kind.
    const bool toDualAmmeter = k == kind::Ammeter && index == 0;
    const bool toAmmeter = k == kind::DualAmmeter && index == 1;
    const bool toDualVoltmeter = k == kind::Voltmeter && index == 0;
    const bool toVoltmeter = k == kind::DualVoltmeter && index == 1;
    if (!(toDualAmmeter || toAmmeter || toDualVoltmeter || toVoltmeter))
        return;
    const std::string oldName = c.name;
    c.name = std::string(Ideal) + withoutIdeal(c.name);
    c.resistance = 0.0;
    c.state = 0;
    c.valuesHidden = 0;
    if (toDualAmmeter) {
        c.kind = std::string(kind::DualAmmeter);
        c.ratedCurrent = 3.0;
    } else if (toAmmeter) {
        c.kind = std::string(kind::Ammeter);
        c.ratedCurrent = 1.0;
        // A meter that loses its dual range has the window showing its old name closed.
        closeWindowShowing(oldName);
    } else if (toDualVoltmeter) {
        c.kind = std::string(kind::DualVoltmeter);
        c.ratedVoltage = 15.0;
    } else {
        c.kind = std::string(kind::Voltmeter);
        c.ratedVoltage = 10.0;
        closeWindowShowing(oldName);
    }
}

// The whole number of cells typed, within 1..max, or refused.
void applyCells(ComponentRecord& c, const std::string& t, double v, int maxCells, double voltsPerCell, int stateBase)
{
    const std::string blankFree = text::removeBlanks(t);
    // Here v is the leading number of the trimmed text; with maxCells 4, typing 4.5 is refused.
    if (blankFree == "0")
        return refuseInfo("电池数不能为零，请重新输入。");
    if (v - maxCells > Tolerance)
        return refuseInfo(maxCells == 4 ? "电池数不能大于4，请重新输入。" : "电池数不能大于3，请重新输入。");
    if (v - 1.0 < -Tolerance)
        return refuse(Retype, "提示", false);
    // The EMF follows the whole number of cells the source gets, and the
    // field shows that number, so the two always agree. A number within 1e-7
    // of a whole number is that number (0.9999999 cells is one cell, not
    // none); any other fraction is cut off.
    const double typed = text::leadingNumber(t);
    const double nearest = std::round(typed);
    // With dry cells, typing 2.9999999 gives 3 cells and 4.5 V, while typing 2.5 is cut to 2 cells
    // and 3 V. With storage cells, typing 2 gives state 6 and 4 V.
    const int cells = std::clamp(static_cast<int>(std::fabs(typed - nearest) <= Tolerance ? nearest : std::trunc(typed)),
                                 1, maxCells);
    c.state = cells + stateBase;
    sourceEmf = voltsPerCell * cells;
    c.voltage = sourceEmf;
    sourceSubtype = c.state;
    showField(panel::VoltageField, text::fromInt(cells));
    redrawWorkbench(0);
    closeDialog();
}

// The typed rule of the dialog's mode; returns after a refusal with the
// dialog open, otherwise closes it.
void applyTyped(ComponentRecord& c, const std::string& t)
{
    const std::string& mode = parameterDialogTitle;
    const std::string blankFree = text::removeBlanks(t);
    const std::string trimmed = text::trim(t);
    const double v = text::leadingNumber(trimmed);
    // A leading number of zero or below fails every value mode that needs a positive value.
    const bool valueOk = v > Tolerance;

    if (mode == Name) {
        switch (limits::labelProblem(blankFree)) {
        case limits::LabelProblem::Empty:
            return refuseInfo("元件名称不能为空，请重新输入。");
        case limits::LabelProblem::TooLong:
            return refuseInfo("元件名称不能超过" + text::fromInt(limits::MaxLabelCharacters) + "个字符，请重新输入。");
        case limits::LabelProblem::InvalidCharacter:
            return refuseInfo("元件名称含有无效字符，请重新输入。");
        case limits::LabelProblem::None:
            break;
        }
        // The name is stored without any blanks.
        c.label = blankFree;
        c.labelIsAscii = isAsciiText(c.label);
        showField(panel::NameField, c.label);
        redrawWorkbench(0);
        return closeDialog();
    }
    if (mode == SourceVoltage) {
        if (blankFree == "0")
            return refuseInfo(panelLabel() + "电压不能为零，请重新输入。");
        if (!valueOk)
            return refuse(Retype, "提示", true);
        if (refusedAsTooLarge(v))
            return;
        c.voltage = v;
        sourceEmf = v;
        showField(panel::VoltageField, t);
    } else if (mode == Resistance) {
        if (blankFree == "0")
            return refuseInfo(c.name + "电阻不能为零，请重新输入。");
        if (!valueOk)
            return refuse(Retype, "提示", true);
        if (refusedAsTooLarge(v))
            return;
        c.resistance = v;
        showField(panel::ResistanceField, trimmed);
    } else if (mode == SourceResistance) {
        // The typed text "≈0" counts as zero. A non-zero internal resistance is shown in red.
        if (blankFree == "0" || trimmed == "≈0") {
            c.resistance = 0.0;
            sourceInternalResistance = 0.0;
            showField(panel::ResistanceField, "0", PanelBlack);
        } else {
            if (!valueOk)
                return refuse(Retype, "提示", true);
            if (refusedAsTooLarge(v))
                return;
            c.resistance = v;
            sourceInternalResistance = v;
            showField(panel::ResistanceField, trimmed, PanelRed);
        }
    } else if (mode == GalvanometerResistance || mode == AmmeterResistance) {
        // Zero makes the meter ideal, adding the prefix to its name. A positive value strips the
        // prefix and is shown in red.
        if (blankFree == "0" || trimmed == "≈0") {
            makeIdeal(c);
            showField(panel::ResistanceField, "≈0", PanelBlack);
        } else {
            if (!valueOk)
                return refuse(Retype, "提示", true);
            if (refusedAsTooLarge(v))
                return;
            makeNonIdeal(c, v);
            showField(panel::ResistanceField, trimmed, PanelRed);
        }
    } else if (mode == VoltmeterResistance) {
        // The literal "∞" is also what OK passes when the default option is chosen.
        if (blankFree == "∞" || trimmed == "无穷大") {
            makeIdeal(c);
            showField(panel::ResistanceField, "∞", PanelBlack);
        } else {
            if (!valueOk)
                return refuse(Retype, "提示", false);
            if (refusedAsTooLarge(v))
                return;
            makeNonIdeal(c, v);
            showField(panel::ResistanceField, t, PanelRed);
        }
    } else if (mode == RatedVoltage) {
        if (blankFree == "0")
            return refuseInfo(panelLabel() + "额定电压不能为零，请重新输入。");
        if (!valueOk)
            return refuse(Retype, "提示", true);
        // A rated power of 0 never reaches the workbench, but it must not
        // divide here.
        const bool motor = c.kind == kind::Motor && c.ratedPower > Tolerance;
        if (refusedAsTooLarge(v) || (motor && refusedAsMotorResistance(v, c.ratedPower)))
            return;
        c.ratedVoltage = v;
        showField(panel::RatedVoltageField, trimmed);
        // The motor resistance is recomputed from the new rated voltage; 10 V over 20 W gives 5 Ω.
        if (motor)
            c.resistance = c.ratedVoltage * c.ratedVoltage / c.ratedPower;
    } else if (mode == RatedCurrent) {
        if (blankFree == "0")
            return refuseInfo(panelLabel() + "额定电流不能为零，请重新输入。");
        if (!valueOk)
            return refuse(Retype, "提示", true);
        if (refusedAsTooLarge(v))
            return;
        c.ratedCurrent = v;
        showField(panel::RatedCurrentField, trimmed);
    } else if (mode == RatedPower) {
        if (blankFree == "0")
            return refuseInfo(panelLabel() + "额定功率不能为零，请重新输入。");
        if (!valueOk)
            return refuse(Retype, "提示", true);
        // The power check uses the stored rated voltage. The result goes into the rated-current
        // field, whose caption then reads rated power.
        if (refusedAsTooLarge(v) || refusedAsMotorResistance(c.ratedVoltage, v))
            return;
        c.resistance = c.ratedVoltage * c.ratedVoltage / v;
        c.ratedPower = v;
        showField(panel::RatedCurrentField, trimmed);
    } else if (mode == DryCells) {
        return applyCells(c, t, v, 4, 1.5, 0);
    } else if (mode == StorageCells) {
        return applyCells(c, t, v, 3, 2.0, 4);
    } else {
        // Any other mode closes without changing the record.
        return closeDialog();
    }
    // Only the value modes get here; name and cell changes return before the analysis.
    analyzeCircuit();
    closeDialog();
}

bool isMeterMode(std::string_view mode)
{
    return mode == GalvanometerResistance || mode == AmmeterResistance || mode == VoltmeterResistance;
}

}  // namespace

ParamDialogControls& paramDialog()
{
    static ParamDialogControls controls;
    return controls;
}

std::function<void()>& paramDialogRunner()
{
    static std::function<void()> runner;
    return runner;
}

std::function<void()>& paramDialogObserver()
{
    static std::function<void()> observer;
    return observer;
}

// The mode must be set before the layout step, which reads it. The model is reset so that nothing
// from a previous opening survives. Without an installed runner, the model simply stays open.
void openParameterDialog(std::string_view mode)
{
    parameterDialogTitle = std::string(mode);
    paramDialog() = ParamDialogControls{};
    paramDialog().open = true;
    onParamDialogCreated();
    if (paramDialogRunner())
        paramDialogRunner()();
}

void onParamDialogCreated()
{
    ParamDialogControls& d = paramDialog();
    const std::string& mode = parameterDialogTitle;
    d.title = mode;
    d.comboItems.clear();
    d.comboIndex = -1;
    if (isMeterMode(mode)) {
        // Meter modes offer a default option beside the value field, so their layout is taller
        // than the 130-based one below.
        d.height = 158 - windowHeightCorrection;
        d.comboVisible = false;
        d.defaultOptionVisible = d.inputOptionVisible = d.valueFieldVisible = true;
        d.valueLeft = 40;
        d.valueTop = 54;
        d.valueWidth = 188;
        d.buttonsTop = 92;
        d.prompt = "请选择或输入参数值：";
        d.typing = ParamTyping::Decimal;
        d.defaultOptionCaption = mode == VoltmeterResistance ? "无穷大" : "约等于零";
        giveValueFieldFocus();
        return notify();
    }
    d.height = 130 - windowHeightCorrection;
    d.buttonsTop = 64;
    d.defaultOptionVisible = d.inputOptionVisible = false;
    if (mode == DiodeColor || mode == Category) {
        d.comboVisible = true;
        d.valueFieldVisible = false;
        d.comboLeft = 16;
        d.comboWidth = 212;
        if (mode == DiodeColor) {
            d.prompt = "请任选一种颜色：";
            d.comboItems = {"红色", "黄色", "蓝色"};
        } else {
            d.prompt = "请选择一种元件类别：";
            // With no valid selection, or a kind that has no categories, the combo stays empty and
            // its index stays −1.
            const std::string k = componentTable.valid(selectedComponent) ? componentTable[selectedComponent].kind : "";
            if (k == kind::Source)
                d.comboItems = {"通用直流电源", "干电池", "蓄电池"};
            else if (k == kind::Ammeter || k == kind::DualAmmeter)
                d.comboItems = {"双量程电流表", "通用电流表"};
            else if (k == kind::Voltmeter || k == kind::DualVoltmeter)
                d.comboItems = {"双量程电压表", "通用电压表"};
        }
        if (!d.comboItems.empty())
            d.comboIndex = 0;
        d.focus = std::string(OkButton);
        return notify();
    }
    d.comboVisible = false;
    d.valueFieldVisible = true;
    d.valueLeft = 16;
    d.valueTop = 24;
    d.valueWidth = 212;
    if (mode == DryCells) {
        d.prompt = "请输入干电池数：";
        d.typing = ParamTyping::Integer;
    } else if (mode == Name) {
        d.prompt = "请输入元件新名称：";
        d.typing = ParamTyping::AnyText;
    } else {
        d.prompt = "请输入参数值：";
        d.typing = ParamTyping::Decimal;
    }
    giveValueFieldFocus();
    notify();
}

void onParamDialogOkClick()
{
    ParamDialogControls& d = paramDialog();
    // If the selection vanished while the dialog was open, the dialog closes without any change.
    if (!componentTable.valid(selectedComponent))
        return closeDialog();
    ComponentRecord& c = componentTable[selectedComponent];
    const std::string& mode = parameterDialogTitle;

    if (mode == DiodeColor) {
        // Only the three entries are colours.
        const int i = std::clamp(d.comboIndex, 0, 2);
        c.voltage = static_cast<double>(i);
        showField(panel::VoltageField, diodeColorName(c.voltage));
        redrawWorkbench(0);
        return closeDialog();
    }
    if (mode == Category) {
        changeCategory(c, d.comboIndex);
        redrawWorkbench(0);
        fillSettingsPanel(selectedComponent);
        return closeDialog();
    }
    // Typed text takes precedence over the default option. The default option sends its literal
    // value through the same rules as typed input. With neither, the dialog closes unchanged.
    if (d.inputOptionChecked && !d.valueText.empty())
        return applyTyped(c, d.valueText);
    if (d.defaultOptionVisible && d.defaultOptionChecked)
        return applyTyped(c, mode == VoltmeterResistance ? "∞" : "0");
    closeDialog();
}

void onParamDialogCancelClick() { closeDialog(); }

void onParamValueFieldGotFocus()
{
    ParamDialogControls& d = paramDialog();
    d.defaultOptionChecked = false;
    d.inputOptionChecked = true;
    notify();
}

void onParamInputOptionClick()
{
    ParamDialogControls& d = paramDialog();
    d.inputOptionChecked = true;
    d.defaultOptionChecked = false;
    // The focus moves to the value field only when the field holds no more than blanks.
    if (text::removeBlanks(d.valueText).empty())
        giveValueFieldFocus();
    notify();
}

void onParamDefaultOptionClick()
{
    ParamDialogControls& d = paramDialog();
    d.defaultOptionChecked = true;
    d.inputOptionChecked = false;
    d.focus = std::string(DefaultOption);
    notify();
}

void onParamComboListClosed()
{
    paramDialog().focus = std::string(OkButton);
    notify();
}

void renameMeterTerminalWires(const ComponentRecord& component, std::string_view newName)
{
    // A wire end names a meter terminal as the meter's name followed by "∧" or "∨". Both wire
    // tables are scanned, and each end of a wire is renamed on its own.
    const std::string up = component.name + "∧";
    const std::string down = component.name + "∨";
    const std::string newUp = std::string(newName) + "∧";
    const std::string newDown = std::string(newName) + "∨";
    for (WireTable* t : {&wireTable, &freeWireTable})
        for (WireRecord& w : *t) {
            if (w.endA == up)
                w.endA = newUp;
            else if (w.endA == down)
                w.endA = newDown;
            if (w.endB == up)
                w.endB = newUp;
            else if (w.endB == down)
                w.endB = newDown;
        }
}
