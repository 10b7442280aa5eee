/*
 * Handles a select-tool double-click. Components are tried in ascending index, and the first whose
 * picture holds the point and that operate accepts is changed. Toggling a switch, double-throw
 * switch or lamp refills the settings panel and reanalyses the circuit. Range and type changes are
 * allowed only on unwired meters and sources, and they redraw the bench and refill the panel. When
 * operate refuses a component, the scan moves on to the next one under the point.
 */
#include "workbench_edit/double_click.h"

#include <string>

#include "analysis/analyze.h"
#include "app/tables/kinds.h"
#include "app/tables/upcalls.h"
#include "app/tables/workbench_tables.h"
#include "settings_panel/settings_panel.h"
#include "workbench_edit/edit_state.h"
#include "workbench_edit/select_press.h"
#include "workbench_edit/tool_box.h"
#include "workbench_view/instrument_windows.h"
#include "workbench_view/workbench_redraw.h"

namespace {

// Every copy of the prefix is erased, searching on from each erase point, and one copy is put in
// front, so converting back and forth never stacks it.
std::string idealName(const std::string& name)
{
    std::string rest = name;
    const std::string ideal = "理想";
    for (std::size_t at = rest.find(ideal); at != std::string::npos; at = rest.find(ideal, at))
        rest.erase(at, ideal.size());
    return ideal + rest;
}

void closeWindowShowing(const std::string& name)
{
    if (meterWindow1Open == 1 && meterWindow1Component == name)
        closeMeterWindow(1);
    else if (meterWindow2Open == 1 && meterWindow2Component == name)
        closeMeterWindow(2);
}

// Single and dual range: the new kind and its full scale.
void convertMeter(ComponentRecord& c, std::string_view newKind, double ratedCurrent, double ratedVoltage,
                  bool closeWindow)
{
    // The old name is kept because the name changes here and closeWindowShowing matches windows by
    // name.
    const std::string oldName = c.name;
    c.name = idealName(c.name);
    c.kind = std::string(newKind);
    c.resistance = 0;
    c.state = 0;
    // A zero rating leaves the existing value.
    if (ratedCurrent > 0)
        c.ratedCurrent = ratedCurrent;
    if (ratedVoltage > 0)
        c.ratedVoltage = ratedVoltage;
    c.valuesHidden = 0;
    if (closeWindow)
        closeWindowShowing(oldName);
}

void resetSource(ComponentRecord& c, int newState)
{
    c.state = newState;
    c.flipped = 0;
    c.voltage = 6.0;
    c.resistance = 0;
    c.valuesHidden = 0;
    // The bench-wide source values are reset together with the record so they stay in step.
    sourceEmf = 6.0;
    sourceInternalResistance = 0;
    sourceFlipped = 0;
    sourceSubtype = newState;
}

// Applies the first rule that fits the component; false when none does.
bool operate(int i, int x)
{
    ComponentRecord& c = componentTable[i];
    // Toggles analyse the circuit; conversions only redraw, and they run only on unwired
    // components.
    auto analysed = [i] {
        fillSettingsPanel(i);
        analyzeCircuit();
        return true;
    };
    auto redrawn = [i] {
        redrawWorkbench(0);
        fillSettingsPanel(i);
        return true;
    };
    if (c.kind == kind::Switch) {
        c.state = c.state == 0 ? 1 : 0;
        return analysed();
    }
    if (c.kind == kind::DoubleThrow) {
        // A press at or left of c.x + 103 works the left lever; a press further right works the
        // right lever.
        if (x <= c.x + 103)
            c.state = c.state == LeverLeftClosed ? LeverLeftOpen : LeverLeftClosed;
        else
            c.state = c.state == LeverRightClosed ? LeverRightOpen : LeverRightClosed;
        return analysed();
    }
    if (c.kind == kind::Lamp) {
        c.state = c.state == 5 ? 0 : 5;
        return analysed();
    }
    const bool convertible = c.kind == kind::Ammeter || c.kind == kind::DualAmmeter || c.kind == kind::Voltmeter ||
                             c.kind == kind::DualVoltmeter || c.kind == kind::Source;
    if (!convertible || isComponentWired(c.name))
        return false;
    // Sources cycle by state: 0 goes to 4, states 1 to 4 go to 7, and anything else goes to 0, so
    // the cycle runs 4, 7, 0, 4.
    if (c.kind == kind::Ammeter)
        convertMeter(c, kind::DualAmmeter, 3.0, 0, false);
    else if (c.kind == kind::DualAmmeter)
        convertMeter(c, kind::Ammeter, 1.0, 0, true);
    else if (c.kind == kind::Voltmeter)
        convertMeter(c, kind::DualVoltmeter, 0, 15.0, false);
    else if (c.kind == kind::DualVoltmeter)
        convertMeter(c, kind::Voltmeter, 0, 10.0, true);
    else if (c.state == 0)
        resetSource(c, 4);
    else if (c.state >= 1 && c.state <= 4)
        resetSource(c, 7);
    else
        resetSource(c, 0);
    return redrawn();
}

}  // namespace

void onWorkbenchDoubleClick(int x, int y, int /*keys*/)
{
    // Ignored while a placing tool is current, while a wire is being drawn, or when the select
    // button is not checked.
    if (!currentTool.empty() || wireInProgress != 0 || !toolBox().isChecked(toolbox::SelectButton))
        return;
    for (int i = 1; i <= componentTable.size(); ++i) {
        const ComponentRecord& c = componentTable[i];
        if (isPointInComponent(x, y, c.kind, c.state, c.x, c.y) && operate(i, x))
            return;
    }
}
