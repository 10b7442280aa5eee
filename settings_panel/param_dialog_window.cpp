/*
 * Shows the parameter dialog on screen and keeps its controls in step with the ParamDialogControls
 * model. installParamDialogWindow makes the runner load paramDialogForm() as a modal window and
 * makes mirror the observer, so each model change is copied into the controls. Each user event
 * first pulls the controls' current state into the model through readControls, then calls the
 * matching dialog handler, whose model changes come back through mirror. The created and destroyed
 * events bind and release dialogWindow, and the mirroring flag keeps mirror's own writes from
 * being taken as user actions.
 */
#include "settings_panel/param_dialog_window.h"

#include <cctype>
#include <string>

#include "platform/window.h"
#include "settings_panel/param_dialog.h"

namespace {

using namespace paramdlg;
using platform::ControlForm;
using platform::ControlKind;

// Bound when the window is created and emptied when it is destroyed; while it is empty,
// readControls and mirror do nothing.
platform::Window dialogWindow;
// True only while mirror writes to the controls, so the radio-button and focus handlers, which
// check it, ignore the events those writes raise.
bool mirroring = false;

// Takes what the user changed in the controls into the model.
void readControls()
{
    if (!dialogWindow.exists())
        return;
    ParamDialogControls& d = paramDialog();
    d.valueText = dialogWindow.control(ValueField).text();
    d.defaultOptionChecked = dialogWindow.control(DefaultOption).checked();
    d.inputOptionChecked = dialogWindow.control(InputOption).checked();
    d.comboIndex = dialogWindow.control(ComboBox).currentIndex();
}

// Copies the model into the controls, or closes the window once the model says the dialog is no
// longer open.
void mirror()
{
    platform::Window w = dialogWindow;
    if (!w.exists())
        return;
    const ParamDialogControls& d = paramDialog();
    if (!d.open) {
        w.close();
        return;
    }
    mirroring = true;
    w.setTitle(d.title);
    w.setHeight(d.height);
    w.control(PromptLabel).setText(d.prompt);

    platform::Control combo = w.control(ComboBox);
    combo.setVisible(d.comboVisible);
    combo.setLeft(d.comboLeft);
    combo.setWidth(d.comboWidth);
    // The list is rebuilt only when its length differs from the model's, so repeated mirrors do
    // not clear and refill it.
    if (combo.itemCount() != static_cast<int>(d.comboItems.size())) {
        combo.clearItems();
        for (const std::string& item : d.comboItems)
            combo.addItem(item);
    }
    combo.setCurrentIndex(d.comboIndex);

    platform::Control def = w.control(DefaultOption);
    def.setVisible(d.defaultOptionVisible);
    def.setText(d.defaultOptionCaption);
    def.setChecked(d.defaultOptionChecked);
    platform::Control input = w.control(InputOption);
    input.setVisible(d.inputOptionVisible);
    input.setChecked(d.inputOptionChecked);

    platform::Control value = w.control(ValueField);
    value.setVisible(d.valueFieldVisible);
    value.setLeft(d.valueLeft);
    value.setTop(d.valueTop);
    value.setWidth(d.valueWidth);
    // Writing only on a difference leaves the field untouched when the model already holds what is
    // on screen.
    if (value.text() != d.valueText)
        value.setText(d.valueText);

    w.control(OkButton).setTop(d.buttonsTop);
    w.control(CancelButton).setTop(d.buttonsTop);
    // An empty focus name leaves the focus where it is.
    if (!d.focus.empty() && !w.control(d.focus).hasFocus())
        w.control(d.focus).setFocus();
    mirroring = false;
}

ControlForm control(ControlKind kind, std::string_view name, int left, int top, int width, int height,
                    std::string_view text = {})
{
    return platform::controlForm(kind, name, left, top, width, height, text);
}

}  // namespace

// Gets the text of one key press. In Integer mode "7" passes and "." does not. In Decimal mode "."
// passes and "e" does not, and any text longer than one byte, such as "∞", always passes. AnyText
// accepts everything.
bool acceptsParamCharacter(const std::string& typed)
{
    switch (paramDialog().typing) {
    case ParamTyping::AnyText:
        return true;
    case ParamTyping::Integer:
        return typed.size() == 1 && (std::isdigit(static_cast<unsigned char>(typed[0])) || typed[0] == ' ');
    case ParamTyping::Decimal:
        break;
    }
    if (typed.size() != 1)
        return true;  // not ASCII: "≈", "∞", "无穷大"
    const char ch = typed[0];
    return std::isdigit(static_cast<unsigned char>(ch)) || ch == '.' || ch == '-' || ch == '+' || ch == ' ' ||
           ch == '\b';
}

// The caption is read from parameterDialogTitle when the form is built, so the mode must be set
// before the runner builds the form. The sizes match the model's defaults, and mirror then moves
// the controls to each mode's layout.
platform::WindowForm paramDialogForm()
{
    platform::WindowForm form;
    form.name = "参数对话框";
    form.caption = parameterDialogTitle;
    form.width = 251;
    form.height = 158;
    form.centred = true;
    form.resizable = false;
    form.minimizeButton = false;
    form.maximizeButton = false;
    form.toolWindow = true;

    form.controls.push_back(control(ControlKind::Label, PromptLabel, 16, 5, 160, 16, "请选择或输入参数值："));
    ControlForm combo = control(ControlKind::ComboBox, ComboBox, 120, 24, 100, 20);
    combo.on.listClosed = [] {
        readControls();
        onParamComboListClosed();
    };
    form.controls.push_back(combo);
    ControlForm def = control(ControlKind::RadioButton, DefaultOption, 20, 28, 120, 24);
    // Both radio buttons share one group, so checking one unchecks the other.
    def.group = "参数选项";
    def.on.click = [] {
        if (mirroring)
            return;
        readControls();
        onParamDefaultOptionClick();
    };
    form.controls.push_back(def);
    ControlForm input = control(ControlKind::RadioButton, InputOption, 20, 56, 120, 24);
    input.group = "参数选项";
    input.on.click = [] {
        if (mirroring)
            return;
        readControls();
        onParamInputOptionClick();
    };
    form.controls.push_back(input);
    ControlForm value = control(ControlKind::Edit, ValueField, 40, 54, 188, 26);
    value.on.gotFocus = [] {
        if (mirroring)
            return;
        readControls();
        onParamValueFieldGotFocus();
    };
    value.on.keyPress = [](const std::string& typed) { return acceptsParamCharacter(typed); };
    form.controls.push_back(value);
    ControlForm ok = control(ControlKind::Button, OkButton, 48, 92, 60, 24, "确定");
    ok.defaultButton = true;  // Enter accepts, wherever the focus is
    ok.on.click = [] {
        readControls();
        onParamDialogOkClick();
    };
    form.controls.push_back(ok);
    ControlForm cancel = control(ControlKind::Button, CancelButton, 136, 92, 60, 24, "取消");
    cancel.cancelButton = true;  // Esc cancels
    // Cancel skips readControls, so whatever was typed never reaches the model.
    cancel.on.click = [] { onParamDialogCancelClick(); };
    form.controls.push_back(cancel);

    form.on.created = [] {
        // The window is looked up by the form's name; mirror needs this handle, or it returns at
        // once.
        dialogWindow = platform::findWindow("参数对话框");
        mirror();
    };
    form.on.destroyed = [] {
        // Marks the model closed even when the window was closed without OK or Cancel.
        paramDialog().open = false;
        dialogWindow = platform::Window{};
    };
    return form;
}

// Must run before openParameterDialog for the real window to appear.
void installParamDialogWindow()
{
    paramDialogObserver() = mirror;
    paramDialogRunner() = [] { platform::loadModalWindow(paramDialogForm()); };
}
