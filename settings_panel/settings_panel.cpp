/*
 * Fills the settings-panel model from the selected component's record and keeps it in step with
 * the wiring and with the answer box. fillSettingsPanel stores the selection, chooses captions by
 * kind, clears and refills the five value fields, sets the answer picture and then notifies.
 * refreshConnectionState walks the whole component table after wiring changes, while
 * onAnswerBoxDoubleClick toggles the component's valuesHidden flag and the fields that depend on
 * it. All three work on componentTable, selectedComponent and settingsPanel(), and each ends by
 * calling notifySettingsPanelChanged.
 */
#include "settings_panel/settings_panel.h"

#include <cmath>

#include "app/tables/kinds.h"
#include "app/tables/text.h"
#include "app/tables/workbench_tables.h"
#include "settings_panel/descriptions.h"
#include "settings_panel/panel_controls.h"
#include "workbench_view/workbench_redraw.h"

namespace {

using namespace panel;

constexpr std::string_view Unknown = "未知";
// Polarity marks: "─" only when flipped is 1, "┼" for any other value.
constexpr std::string_view PolarityNormal = "┼";
constexpr std::string_view PolarityFlipped = "─";

bool isZero(double v) { return std::fabs(v) <= Tolerance; }

bool isAmmeterKind(std::string_view k)
{
    return k == kind::Galvanometer || k == kind::Ammeter || k == kind::DualAmmeter;
}
bool isVoltmeterKind(std::string_view k) { return k == kind::Voltmeter || k == kind::DualVoltmeter; }

// Replaces the whole control (text, enabled state and colour), so fields that are set this way
// never keep an older state.
void setField(std::string_view name, std::string text, bool enabled, Color color = PanelBlack)
{
    settingsPanel()[name] = PanelControl{std::move(text), enabled, color};
}

void clearField(std::string_view name) { setField(name, "", false); }

// A hideable field: the value while shown, "未知" (disabled, black) while hidden.
void setHideable(std::string_view name, const FieldShow& shown, bool hidden)
{
    if (hidden)
        setField(name, std::string(Unknown), false);
    else
        setField(name, shown.text, true, shown.color);
}

FieldShow plain(double v) { return {text::fromDouble(v), PanelBlack}; }

std::string polarityText(int flipped) { return std::string(flipped == 1 ? PolarityFlipped : PolarityNormal); }

// The category text and three label captions of a kind; members left out of an initializer keep
// the captions given here.
struct Captions {
    std::string_view category;
    bool categoryFollowsWiring;  // enabled exactly while the component is unwired
    std::string_view voltage = "电压(Ⅴ)：";
    std::string_view contact = "触点位置(%)：";
    std::string_view ratedCurrent = "额定电流(A)：";
};

// Sources are told apart by state: 0 is a general supply, 1–4 dry cells and 5 upward storage
// cells. The motor's third caption is a power caption because its RatedCurrentField carries
// ratedPower. The diode's voltage caption is a colour caption because VoltageField carries its
// colour name.
Captions captionsFor(const ComponentRecord& c)
{
    const std::string_view k = c.kind;
    if (k == kind::Source) {
        if (c.state == 0)
            return {"通用直流电源", true, "电压(Ⅴ)：", "左侧极性(L)："};
        if (c.state <= 4)
            return {"干电池", true, "节数(Ν)：", "左侧极性(L)："};
        return {"蓄电池", true, "节数(Ν)：", "前方电极(F)："};
    }
    if (k == kind::Switch) return {"开关", false};
    if (k == kind::DoubleThrow) return {"双掷开关", false};
    if (k == kind::Lamp) return {"电灯", false};
    if (k == kind::Bell) return {"内击式直流电铃", false};
    if (k == kind::Resistor) return {"通用电阻", false};
    if (k == kind::ResistorBox) return {"电阻箱", false};
    if (k == kind::Rheostat) return {"变阻器", false};
    if (k == kind::Motor) return {"电动机", false, "电压(Ⅴ)：", "触点位置(%)：", "额定功率(W)："};
    if (k == kind::Galvanometer) return {"灵敏电流计", false};
    if (k == kind::Ammeter) return {"通用电流表", true};
    if (k == kind::DualAmmeter) return {"双量程电流表", true};
    if (k == kind::Voltmeter) return {"通用电压表", true};
    if (k == kind::DualVoltmeter) return {"双量程电压表", true};
    if (k == kind::Multimeter) return {"多用表", false};
    if (k == kind::Diode) return {"发光二极管", false, "颜色(C)：", "左侧极性(L)："};
    // Reached by binding posts and by any kind not listed above; fillSettingsPanel checks
    // isPanelKind before it gets here.
    return {"接线柱", false};
}

bool isPanelKind(std::string_view k)
{
    for (std::string_view known : AllKinds)
        if (k == known)
            return true;
    return false;
}

// Clears all five value fields first, so a field that the kind does not use ends up empty and
// disabled.
void fillValueFields(const ComponentRecord& c, bool wired)
{
    const std::string_view k = c.kind;
    const bool hidden = c.valuesHidden == 1;
    for (std::string_view f : {VoltageField, ResistanceField, ContactField, RatedCurrentField, RatedVoltageField})
        clearField(f);

    if (k == kind::Source) {
        if (c.state == 0)
            setHideable(VoltageField, plain(c.voltage), hidden);
        else
            setField(VoltageField, text::fromInt(c.state <= 4 ? c.state : c.state - 4), !wired);
        setHideable(ResistanceField, sourceResistanceShow(c.resistance), hidden);
        setField(ContactField, polarityText(c.flipped), !wired);
    } else if (k == kind::Switch || k == kind::DoubleThrow || k == kind::BindingPost) {
        // Switches and posts show a fixed, disabled resistance of "0".
        setField(ResistanceField, "0", false);
    } else if (k == kind::Lamp || k == kind::Bell) {
        setHideable(ResistanceField, plain(c.resistance), hidden);
        setHideable(RatedVoltageField, plain(c.ratedVoltage), hidden);
    } else if (k == kind::Resistor) {
        setHideable(ResistanceField, plain(c.resistance), hidden);
    } else if (k == kind::ResistorBox) {
        // A resistor box's resistance is always shown and enabled, whatever valuesHidden says.
        setField(ResistanceField, text::fromDouble(c.resistance), true);
    } else if (k == kind::Rheostat) {
        setHideable(ResistanceField, plain(c.resistance), hidden);
        // The contact field shows the rheostat's state; it is read-only.
        setField(ContactField, text::fromInt(c.state), false);
    } else if (k == kind::Motor) {
        setHideable(RatedCurrentField, plain(c.ratedPower), hidden);
        setHideable(RatedVoltageField, plain(c.ratedVoltage), hidden);
    } else if (k == kind::Galvanometer || k == kind::Ammeter) {
        setHideable(ResistanceField, ammeterResistanceShow(c.resistance), hidden);
        setHideable(RatedCurrentField, plain(c.ratedCurrent), hidden);
    } else if (k == kind::DualAmmeter) {
        setHideable(ResistanceField, ammeterResistanceShow(c.resistance), hidden);
        // A dual-range meter's rating is shown but never hidden, and it cannot be edited here.
        setField(RatedCurrentField, text::fromDouble(c.ratedCurrent), false);
    } else if (k == kind::Voltmeter) {
        setHideable(ResistanceField, voltmeterResistanceShow(c.resistance), hidden);
        setHideable(RatedVoltageField, plain(c.ratedVoltage), hidden);
    } else if (k == kind::DualVoltmeter) {
        setHideable(ResistanceField, voltmeterResistanceShow(c.resistance), hidden);
        setField(RatedVoltageField, text::fromDouble(c.ratedVoltage), false);
    } else if (k == kind::Diode) {
        setField(VoltageField, diodeColorName(c.voltage), true);
        setField(ContactField, polarityText(c.flipped), !wired);
    }
}

}  // namespace

FieldShow sourceResistanceShow(double r)
{
    return {text::fromDouble(r), isZero(r) ? PanelBlack : PanelRed};
}

FieldShow ammeterResistanceShow(double r)
{
    return isZero(r) ? FieldShow{"≈0", PanelBlack} : FieldShow{text::fromDouble(r), PanelRed};
}

FieldShow voltmeterResistanceShow(double r)
{
    return isZero(r) ? FieldShow{"∞", PanelBlack} : FieldShow{text::fromDouble(r), PanelRed};
}

// Compares within Tolerance against 0, 1 and 2; any other value gives an empty name.
std::string diodeColorName(double v)
{
    if (std::fabs(v - 0.0) <= Tolerance) return "红色";
    if (std::fabs(v - 1.0) <= Tolerance) return "黄色";
    if (std::fabs(v - 2.0) <= Tolerance) return "蓝色";
    return "";
}

bool hasHideableValues(const ComponentRecord& c)
{
    const std::string_view k = c.kind;
    // Only source states 0–7 count; fillSettingsPanel rejects the others too.
    if (k == kind::Source)
        return c.state >= 0 && c.state <= 7;
    return k == kind::Lamp || k == kind::Bell || k == kind::Resistor || k == kind::Rheostat || k == kind::Motor ||
           isAmmeterKind(k) || isVoltmeterKind(k);
}

int isTerminalWired(std::string_view terminal)
{
    // Looks at both the wire table and the free-wire table. An end counts only when it equals the
    // terminal name exactly.
    for (const WireTable* t : {&wireTable, &freeWireTable})
        for (const WireRecord& w : *t)
            if (w.endA == terminal || w.endB == terminal)
                return 1;
    return 0;
}

void fillSettingsPanel(int index)
{
    // The selection is stored even when the index is invalid and the function returns without
    // touching the panel.
    selectedComponent = index;
    if (!componentTable.valid(index))
        return;
    const ComponentRecord& c = componentTable[index];
    if (c.kind == kind::Source) {
        // These two globals are set before the state check, so a source whose state is out of
        // range still updates them.
        sourceFlipped = c.flipped;
        sourceSubtype = c.state;
        if (c.state < 0 || c.state > 7)
            return;
    }
    if (!isPanelKind(c.kind))
        return;

    const bool wired = isComponentWired(c.name) == 1;
    SettingsPanelControls& p = settingsPanel();
    // The name field keeps whatever enabled state it already had.
    setField(NameField, c.label, p[NameField].enabled);
    p[DescriptionLabel].text = std::string(componentDescription(c.kind, c.state));

    const Captions cap = captionsFor(c);
    p[CategoryField] = PanelControl{std::string(cap.category), cap.categoryFollowsWiring && !wired, PanelBlack};
    p[VoltageLabel].text = std::string(cap.voltage);
    p[ContactLabel].text = std::string(cap.contact);
    p[RatedCurrentLabel].text = std::string(cap.ratedCurrent);

    fillValueFields(c, wired);
    // The hidden picture appears only when the flag is set and the kind has values that can be
    // hidden.
    p.answerBox = c.valuesHidden == 1 && hasHideableValues(c) ? AnswerPicture::ValuesHidden : AnswerPicture::ValuesShown;
    notifySettingsPanelChanged();
}

void refreshConnectionState()
{
    SettingsPanelControls& p = settingsPanel();
    // Rows are 1-based, and every row is visited, because dual-range meters are reset even when
    // they are not selected.
    for (int i = 1; i <= componentTable.size(); ++i) {
        ComponentRecord& c = componentTable[i];
        const bool selected = i == selectedComponent;
        if (c.kind == kind::DualAmmeter || c.kind == kind::DualVoltmeter) {
            // A dual meter counts as disconnected by its "∧" post alone. It falls back to state 0
            // and 3 A or 15 V, and the panel text changes only for the selected one.
            if (isTerminalWired(c.name + "∧") == 0) {
                c.state = 0;
                if (c.kind == kind::DualAmmeter) {
                    c.ratedCurrent = 3.0;
                    if (selected) {
                        p[RatedCurrentField].text = "3";
                        p[DescriptionLabel].text = std::string(unwiredDualAmmeterDescription());
                    }
                } else {
                    c.ratedVoltage = 15.0;
                    if (selected) {
                        p[RatedVoltageField].text = "15";
                        p[DescriptionLabel].text = std::string(unwiredDualVoltmeterDescription());
                    }
                }
            }
            if (selected)
                p[CategoryField].enabled = isComponentWired(c.name) == 0;
            // Dual meters skip the branches below.
            continue;
        }
        if (!selected)
            continue;
        // These branches match the selected component's exact name, so only "电源1" and "二极管1" get
        // their fields re-enabled here.
        if (c.name == "电源1") {
            const bool wired = isComponentWired("电源1") == 1;
            p[CategoryField].enabled = !wired;
            p[ContactField].enabled = !wired;
            // A cell source's cell count locks with the wiring, but a general supply's voltage
            // field is left as it is.
            if (c.state > 0)
                p[VoltageField].enabled = !wired;
        } else if (c.name == "二极管1") {
            p[ContactField].enabled = isComponentWired(c.name) == 0;
        } else if (c.kind == kind::Ammeter || c.kind == kind::Voltmeter) {
            p[CategoryField].enabled = isComponentWired(c.name) == 0;
        }
    }
    notifySettingsPanelChanged();
}

void onAnswerBoxDoubleClick()
{
    if (!componentTable.valid(selectedComponent))
        return;
    ComponentRecord& c = componentTable[selectedComponent];
    SettingsPanelControls& p = settingsPanel();
    const std::string_view k = c.kind;

    if (k == kind::Source && c.state < 0)
        return;
    // Switches can only be revealed: a double-click always shows their values and clears the flag.
    if (k == kind::Switch || k == kind::DoubleThrow) {
        p.answerBox = AnswerPicture::ValuesShown;
        c.valuesHidden = 0;
        notifySettingsPanelChanged();
        return;
    }
    // A resistor box just has its resistance field enabled; valuesHidden is not changed.
    if (k == kind::ResistorBox) {
        p[ResistanceField].enabled = true;
        p.answerBox = AnswerPicture::ValuesShown;
        notifySettingsPanelChanged();
        return;
    }
    if (!hasHideableValues(c))
        return;

    // Before the toggle: fields that keep their black text or stay disabled.
    if (k == kind::Lamp || k == kind::Bell || k == kind::Resistor || k == kind::Rheostat)
        p[ResistanceField].textColor = PanelBlack;
    if (k == kind::DualVoltmeter)
        p[RatedVoltageField].enabled = false;

    // The new state is the opposite of the stored flag: 0 becomes 1 (fields read "未知", disabled),
    // and a second double-click brings them back.
    const bool hide = c.valuesHidden == 0;
    c.valuesHidden = hide ? 1 : 0;
    auto toggle = [&](std::string_view field, const FieldShow& shown) { setHideable(field, shown, hide); };

    if (k == kind::Source) {
        if (c.state == 0)
            toggle(VoltageField, plain(c.voltage));
        toggle(ResistanceField, sourceResistanceShow(c.resistance));
    } else if (k == kind::Lamp || k == kind::Bell) {
        toggle(ResistanceField, plain(c.resistance));
        toggle(RatedVoltageField, plain(c.ratedVoltage));
    } else if (k == kind::Resistor || k == kind::Rheostat) {
        toggle(ResistanceField, plain(c.resistance));
    } else if (k == kind::Motor) {
        toggle(RatedCurrentField, plain(c.ratedPower));
        toggle(RatedVoltageField, plain(c.ratedVoltage));
    } else if (k == kind::Ammeter || k == kind::Galvanometer) {
        toggle(RatedCurrentField, plain(c.ratedCurrent));
        toggle(ResistanceField, ammeterResistanceShow(c.resistance));
    } else if (k == kind::DualAmmeter) {
        // Dual-range meters hide only their resistance; their rating stays shown.
        toggle(ResistanceField, ammeterResistanceShow(c.resistance));
    } else if (k == kind::Voltmeter) {
        toggle(RatedVoltageField, plain(c.ratedVoltage));
        toggle(ResistanceField, voltmeterResistanceShow(c.resistance));
    } else if (k == kind::DualVoltmeter) {
        toggle(ResistanceField, voltmeterResistanceShow(c.resistance));
    }
    p.answerBox = hide ? AnswerPicture::ValuesHidden : AnswerPicture::ValuesShown;
    notifySettingsPanelChanged();
}
