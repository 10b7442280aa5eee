#pragma once
// The parameter dialog: the one place where a component's label, EMF,
// number of cells, resistances, rated values, diode colour and category are
// changed. It is modal, opened in one of fourteen modes (the mode text is
// also its title) and always works on the selected component. Its controls
// are kept as a model here; the main window shows it through the runner.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/tables/records.h"

// The mode of the dialog; kept after the dialog has closed.
extern std::string parameterDialogTitle;

namespace paramdlg {
inline constexpr std::string_view PromptLabel = "参数修改提示标签";
inline constexpr std::string_view ComboBox = "参数组合框";
inline constexpr std::string_view DefaultOption = "默认参数单选框";
inline constexpr std::string_view InputOption = "输入参数单选框";
inline constexpr std::string_view ValueField = "参数编辑框";
inline constexpr std::string_view OkButton = "确定修改按钮";
inline constexpr std::string_view CancelButton = "取消修改按钮";

inline constexpr std::string_view Name = "修改元件名称";
inline constexpr std::string_view Category = "修改元件类别";
inline constexpr std::string_view SourceVoltage = "修改电源电压";
inline constexpr std::string_view DryCells = "修改干电池数";
inline constexpr std::string_view StorageCells = "修改蓄电池数";
inline constexpr std::string_view SourceResistance = "修改电源内阻";
inline constexpr std::string_view Resistance = "修改电阻值";
inline constexpr std::string_view GalvanometerResistance = "修改电流计内阻";
inline constexpr std::string_view AmmeterResistance = "修改电流表内阻";
inline constexpr std::string_view VoltmeterResistance = "修改电压表内阻";
inline constexpr std::string_view RatedVoltage = "修改额定电压";
inline constexpr std::string_view RatedCurrent = "修改额定电流";
inline constexpr std::string_view RatedPower = "修改额定功率";
inline constexpr std::string_view DiodeColor = "修改二极管颜色";
}  // namespace paramdlg

// What may be typed into "参数编辑框".
enum class ParamTyping { Decimal, Integer, AnyText };

struct ParamDialogControls {
    bool open = false;
    std::string title;
    int height = 158;
    std::string prompt = "请选择或输入参数值：";
    bool comboVisible = true;
    std::vector<std::string> comboItems;
    int comboIndex = -1;
    int comboLeft = 120, comboWidth = 100;
    bool defaultOptionVisible = true;
    std::string defaultOptionCaption;
    bool defaultOptionChecked = false;
    bool inputOptionVisible = true;
    bool inputOptionChecked = false;
    bool valueFieldVisible = true;
    std::string valueText;
    int valueLeft = 40, valueTop = 54, valueWidth = 188;
    ParamTyping typing = ParamTyping::Decimal;
    int buttonsTop = 92;
    std::string focus;  // the control that has the keyboard focus
};

ParamDialogControls& paramDialog();

// Shows the dialog modally and returns when it has closed; the main window
// installs it. Without a runner the dialog stays open in the model, and the
// caller drives the handlers itself (tests do).
std::function<void()>& paramDialogRunner();
// Called after every change of the dialog's controls.
std::function<void()>& paramDialogObserver();

// Sets the mode, creates the dialog for it and runs it.
void openParameterDialog(std::string_view mode);

void onParamDialogCreated();
void onParamDialogOkClick();
void onParamDialogCancelClick();
void onParamValueFieldGotFocus();
void onParamInputOptionClick();
void onParamDefaultOptionClick();
void onParamComboListClosed();

// Wire ends naming the component's "∧" or "∨" terminal get newName; the
// component's own name is left to the caller.
void renameMeterTerminalWires(const ComponentRecord& component, std::string_view newName);
