/*
 * Binds the panel model to a main window, which is kept in a file static that the installed
 * callbacks read. bindSettingsPanel installs the focus mover, the canvas-rectangle function, the
 * mouse handlers and the hooks, and then makes mirrorPanel the panel observer. From then on, every
 * model change is copied into the window's controls of the same names. The model is filled if
 * empty and mirrored once, so the window matches it immediately.
 */
#include "settings_panel/panel_window.h"

#include "platform/pictures.h"
#include "settings_panel/focus.h"
#include "settings_panel/panel_controls.h"
#include "settings_panel/panel_handlers.h"
#include "settings_panel/param_dialog_window.h"
#include "settings_panel/settings_panel.h"
#include "workbench_view/workbench_pictures.h"

namespace {

platform::Window boundWindow;
// Picture ids from loadEmbeddedPicture. A value of 0 means not yet loaded, and 0 is also what
// mirrorPanel shows for no picture.
int shownPicture = 0;
int hiddenPicture = 0;

void mirrorPanel()
{
    // Does nothing if no live window is bound. Model names without a matching control are skipped.
    platform::Window w = boundWindow;
    if (!w.exists())
        return;
    const SettingsPanelControls& p = settingsPanel();
    for (const auto& [name, state] : p.controls) {
        platform::Control c = w.control(name);
        if (!c.exists())
            continue;
        // Text is written only when it differs. Enabled state is always written. Colour is written
        // only for edit boxes.
        if (c.text() != state.text)
            c.setText(state.text);
        c.setEnabled(state.enabled);
        if (c.kind() == platform::ControlKind::Edit)
            c.setTextColor(state.textColor);
    }
    const int picture = p.answerBox == AnswerPicture::ValuesShown    ? shownPicture
                        : p.answerBox == AnswerPicture::ValuesHidden ? hiddenPicture
                                                                      : 0;
    w.control(panel::AnswerBox).setPicture(picture);
}

void onMouseDown(std::string_view control, void (*handler)())
{
    // The handler pointer is captured by value, and only the left button reaches it.
    boundWindow.control(control).on().mouseDown = [handler](const platform::MouseEvent& e) {
        if (e.button == platform::LeftButton)
            handler();
    };
}

void onMouseUp(std::string_view control, void (*handler)())
{
    boundWindow.control(control).on().mouseUp = [handler](const platform::MouseEvent& e) {
        if (e.button == platform::LeftButton)
            handler();
    };
}

}  // namespace

void bindSettingsPanel(platform::Window w)
{
    using namespace panel;
    boundWindow = w;
    // The pictures are loaded once, even if the panel is bound again.
    if (shownPicture == 0) {
        shownPicture = loadEmbeddedPicture("values_shown");
        hiddenPicture = loadEmbeddedPicture("values_hidden");
    }
    focusMover() = [](std::string_view control) {
        if (boundWindow.exists())
            boundWindow.control(control).setFocus();
    };
    workbenchCanvasScreenRect() = [] {
        platform::Window win = boundWindow;
        platform::Control canvas = win.control("显示画板");
        // The client area lies inside the frame; its top also below the
        // caption and menu bar.
        const int clientLeft = win.left() + (win.width() - win.clientWidth()) / 2;
        // The whole height difference, less one bottom border, lies above the client area. With
        // top 50, height 639 and client height 580, clientTop is 50 + 59 − 8 = 101.
        const int clientTop = win.top() + (win.height() - win.clientHeight()) - (win.width() - win.clientWidth()) / 2;
        const int left = clientLeft + canvas.left();
        const int top = clientTop + canvas.top();
        return ScreenRect{left, top, left + canvas.width(), top + canvas.height()};
    };

    onMouseDown(NameField, onNameFieldLeftButtonDown);
    onMouseDown(CategoryField, onCategoryFieldLeftButtonDown);
    w.control(NameField).on().gotFocus = onNameFieldGotFocus;
    w.control(CategoryField).on().gotFocus = onCategoryFieldGotFocus;
    onMouseDown(VoltageLabel, onVoltageLabelLeftButtonDown);
    onMouseDown(VoltageField, onVoltageFieldLeftButtonDown);
    onMouseDown(ResistanceLabel, onResistanceLabelLeftButtonDown);
    onMouseDown(ResistanceField, onResistanceFieldLeftButtonDown);
    onMouseDown(RatedCurrentLabel, onRatedCurrentLabelLeftButtonDown);
    onMouseDown(RatedCurrentField, onRatedCurrentFieldLeftButtonDown);
    onMouseDown(RatedVoltageLabel, onRatedVoltageLabelLeftButtonDown);
    onMouseDown(RatedVoltageField, onRatedVoltageFieldLeftButtonDown);
    onMouseUp(ContactLabel, onContactLabelLeftButtonUp);
    onMouseUp(ContactField, onContactFieldLeftButtonUp);
    w.control(AnswerBox).on().doubleClick = [](const platform::MouseEvent&) { onAnswerBoxDoubleClick(); };

    installSettingsPanelHooks();
    installParamDialogWindow();
    // The observer is installed before the reset, so a reset triggered here already reaches the
    // window. The final explicit mirror covers a model that was filled earlier.
    settingsPanelObserver() = mirrorPanel;
    if (settingsPanel().controls.empty())
        resetSettingsPanel();
    mirrorPanel();
}
