/*
 * Routes presses on the settings panel's fields and captions to dialogs that depend on the
 * selected component's kind, state and the answer-box picture. The handlers read the panel model
 * for enabled states and captions, and read or write the selected ComponentRecord. A resistor box
 * opens or refreshes its own instrument window instead of a dialog. The resistor-box window is
 * placed using a canvas rectangle that the main window installs. installSettingsPanelHooks lets
 * that window push resistance changes back into the panel.
 */
#include "settings_panel/panel_handlers.h"

#include <algorithm>

#include "app/tables/kinds.h"
#include "app/tables/text.h"
#include "app/tables/upcalls.h"
#include "app/tables/workbench_tables.h"
#include "settings_panel/focus.h"
#include "settings_panel/panel_controls.h"
#include "settings_panel/param_dialog.h"
#include "settings_panel/settings_panel.h"
#include "workbench_view/instrument_windows.h"
#include "workbench_view/resistor_box_window.h"

namespace {

using namespace panel;

// Returns null whenever selectedComponent is not a valid index, so every handler below tolerates
// having no selection.
ComponentRecord* selected()
{
    return componentTable.valid(selectedComponent) ? &componentTable[selectedComponent] : nullptr;
}

// This uses operator[], so a field missing from the model is created and counts as enabled.
bool enabled(std::string_view field) { return settingsPanel()[field].enabled; }

bool valuesShown() { return settingsPanel().valuesShown(); }

// A component with an empty name opens no dialog.
void openNameOrCategory(std::string_view mode)
{
    const ComponentRecord* c = selected();
    if (c && !c->name.empty())
        openParameterDialog(mode);
}

void openResistorBoxFor(const ComponentRecord& c)
{
    // The window is bound to the component by name before it is shown or redrawn.
    resistorBoxWindowComponent = c.name;
    // If the window is already open, its dials are redrawn from the record's resistance. Otherwise
    // the window opens with the leading number of the panel's resistance field.
    if (resistorBoxWindowOpen == 1) {
        drawResistorBoxDials(c.resistance);
        if (instrumentWindowShell().focus)
            instrumentWindowShell().focus(ResistorBoxWindow);
    } else {
        openResistorBoxWindow(text::leadingNumber(settingsPanel()[ResistanceField].text));
    }
    WindowFrame& frame = instrumentWindowFrame(ResistorBoxWindow);
    frame.title = c.label + "设置面板";
    // Without an installed rectangle the canvas is all zeros. The max(0, ...) clamps then put the
    // window at 0,0. With a canvas right edge of 800 and a window width of 300, left becomes 500.
    const ScreenRect canvas = workbenchCanvasScreenRect() ? workbenchCanvasScreenRect()() : ScreenRect{};
    frame.left = std::max(0, canvas.right - frame.width);
    frame.top = std::max(0, canvas.bottom - frame.height);
    if (instrumentWindowShell().update)
        instrumentWindowShell().update(ResistorBoxWindow);
}

}  // namespace

std::function<ScreenRect()>& workbenchCanvasScreenRect()
{
    static std::function<ScreenRect()> rect;
    return rect;
}

void onNameFieldLeftButtonDown() { openNameOrCategory(paramdlg::Name); }
void onCategoryFieldLeftButtonDown() { openNameOrCategory(paramdlg::Category); }
// The name and category fields never keep the focus; they change only through the dialog opened on
// a press.
void onNameFieldGotFocus() { moveFocusTo("后台画板"); }
void onCategoryFieldGotFocus() { moveFocusTo("后台画板"); }

// A disabled field receives no mouse input, so its handler runs only while
// it is enabled; a caption tests its field.
void onVoltageLabelLeftButtonDown()
{
    if (enabled(VoltageField))
        openVoltageDialog();
}
void onVoltageFieldLeftButtonDown() { onVoltageLabelLeftButtonDown(); }

void onResistanceLabelLeftButtonDown()
{
    if (enabled(ResistanceField))
        editResistanceOrOpenResistorBox();
}
void onResistanceFieldLeftButtonDown() { onResistanceLabelLeftButtonDown(); }

void onRatedCurrentLabelLeftButtonDown()
{
    if (enabled(RatedCurrentField))
        openRatedCurrentOrPowerDialog();
}
void onRatedCurrentFieldLeftButtonDown() { onRatedCurrentLabelLeftButtonDown(); }

void onRatedVoltageLabelLeftButtonDown()
{
    if (enabled(RatedVoltageField))
        openRatedVoltageDialog();
}
void onRatedVoltageFieldLeftButtonDown() { onRatedVoltageLabelLeftButtonDown(); }

void onContactLabelLeftButtonUp()
{
    if (enabled(ContactField))
        togglePolarityField();
}
void onContactFieldLeftButtonUp() { onContactLabelLeftButtonUp(); }

// For a source, state 0 opens the voltage dialog only while values are shown. States 1 to 4 open
// the dry-cell dialog and states above 4 open the storage-cell dialog. A negative state opens
// nothing. A diode always opens the colour choice.
void openVoltageDialog()
{
    const ComponentRecord* c = selected();
    if (!c)
        return;
    if (c->kind == kind::Source) {
        if (c->state == 0 && valuesShown())
            openParameterDialog(paramdlg::SourceVoltage);
        else if (c->state >= 1 && c->state <= 4)
            openParameterDialog(paramdlg::DryCells);
        else if (c->state > 4)
            openParameterDialog(paramdlg::StorageCells);
    } else if (c->kind == kind::Diode) {
        openParameterDialog(paramdlg::DiodeColor);
    }
}

// Nothing opens while the answer box hides values. Dual-range meters share the dialog of their
// single-range kind. Any kind not listed falls through to the plain resistance dialog.
void editResistanceOrOpenResistorBox()
{
    const ComponentRecord* c = selected();
    if (!c || !valuesShown())
        return;
    const std::string_view k = c->kind;
    if (k == kind::ResistorBox)
        return openResistorBoxFor(*c);
    if (k == kind::Galvanometer)
        openParameterDialog(paramdlg::GalvanometerResistance);
    else if (k == kind::Ammeter || k == kind::DualAmmeter)
        openParameterDialog(paramdlg::AmmeterResistance);
    else if (k == kind::Voltmeter || k == kind::DualVoltmeter)
        openParameterDialog(paramdlg::VoltmeterResistance);
    else if (k == kind::Source)
        openParameterDialog(paramdlg::SourceResistance);
    else
        openParameterDialog(paramdlg::Resistance);
}

void openRatedCurrentOrPowerDialog()
{
    if (!selected() || !valuesShown())
        return;
    // The caption decides the mode. Any caption other than the rated-current one, which blankPanel
    // restores, opens the rated-power dialog.
    openParameterDialog(settingsPanel()[RatedCurrentLabel].text == "额定电流(A)：" ? paramdlg::RatedCurrent
                                                                                    : paramdlg::RatedPower);
}

void openRatedVoltageDialog()
{
    if (selected() && valuesShown())
        openParameterDialog(paramdlg::RatedVoltage);
}

// Only sources and diodes have a polarity here. The field alternates between two marks: "┼"
// becomes "─" with flipped 1, and any other text becomes "┼" with flipped 0. A source also copies
// the flag into sourceFlipped. The focus then moves away from the field before the workbench is
// redrawn.
void togglePolarityField()
{
    ComponentRecord* c = selected();
    if (!c || (c->kind != kind::Source && c->kind != kind::Diode))
        return;
    PanelControl& field = settingsPanel()[ContactField];
    const int flipped = field.text == "┼" ? 1 : 0;
    field.text = flipped ? "─" : "┼";
    c->flipped = flipped;
    if (c->kind == kind::Source)
        sourceFlipped = flipped;
    notifySettingsPanelChanged();
    moveFocusTo("焦点编辑框");
    redrawWorkbench(0);
}

void installSettingsPanelHooks()
{
    // The panel is updated only when the box whose resistance changed is the selected component;
    // matching is by name.
    resistorBoxPanelUpdater() = [](const ComponentRecord& box) {
        if (componentTable.valid(selectedComponent) && componentTable[selectedComponent].name == box.name) {
            settingsPanel()[ResistanceField].text = text::fromDouble(box.resistance);
            notifySettingsPanelChanged();
        }
    };
}
