/*
 * Checks an experiment's content against what the workbench could itself have produced, and
 * returns the first problem as a message for the user or an empty string when there is none. A
 * fixed table of rules, one per kind, drives the name, state, direction and terminal checks, and
 * ruleOf finds a kind's rule by a linear search. checkExperimentContent checks the totals first,
 * then each component, building a map from name to kind as it goes, and only then the wires and
 * free wires. The end of every wire must name a terminal of a component in that map. Within one
 * component the structural checks come before the value checks.
 */
#include "app/experiment_check.h"

#include <array>
#include <cmath>
#include <set>
#include <unordered_map>

#include "app/tables/kinds.h"
#include "app/tables/limits.h"
#include "app/tables/text.h"

namespace {

namespace lim = limits;

// What every component of one kind may hold.
struct KindRule {
    std::string_view kind;
    // Tried in order, and an empty entry is skipped. Most kinds have one prefix; the meters accept
    // both a longer and a shorter form.
    std::array<std::string_view, 2> prefixes;  // name = prefix + number
    bool singleInstance;                        // name is exactly prefix + "1"
    int stateMin;
    int stateMax;
    int flippedMax;
    std::array<std::string_view, 4> terminals;  // suffixes after the name
    // The kind whose counter numbers this kind. The single-range ammeter and voltmeter point at
    // their dual-range kinds, so each pair shares one counter.
    std::string_view counterKind;
};

// The two terminal markers. They also end the side-qualified suffixes of rheostats and
// double-throw switches.
constexpr std::string_view Up = "∧";
constexpr std::string_view Down = "∨";

const std::array<KindRule, 17>& kindRules()
{
    // Built once on first use and returned by reference, so the rule pointers that ruleOf hands
    // out stay valid for the whole run.
    static const std::array<KindRule, 17> rules = {{
        {kind::Source, {"电源", ""}, true, 0, 7, 1, {Up, Down}, kind::Source},
        {kind::Switch, {"开关", ""}, false, 0, 1, 1, {Up, Down}, kind::Switch},
        {kind::DoubleThrow, {"双掷开关", ""}, false, 0, 3, 1, {"左∧", "左∨", "右∨"}, kind::DoubleThrow},
        {kind::Lamp, {"电灯", ""}, false, 0, 5, 1, {Up, Down}, kind::Lamp},
        {kind::Bell, {"电铃", ""}, false, 0, 0, 1, {Up, Down}, kind::Bell},
        {kind::Resistor, {"电阻", ""}, false, 0, 0, 1, {Up, Down}, kind::Resistor},
        {kind::ResistorBox, {"电阻箱", ""}, false, 0, 0, 1, {Up, Down}, kind::ResistorBox},
        {kind::Rheostat, {"变阻器", ""}, false, 0, 100, 1, {"左∧", "左∨", "右∧", "右∨"}, kind::Rheostat},
        {kind::Motor, {"电动机", ""}, false, 0, 0, 1, {Up, Down}, kind::Motor},
        {kind::Galvanometer, {"理想电流计", "电流计"}, false, 0, 0, 1, {Up, Down}, kind::Galvanometer},
        {kind::DualAmmeter, {"理想电流表", "电流表"}, false, 0, 2, 1, {Up, Down}, kind::DualAmmeter},
        {kind::DualVoltmeter, {"理想电压表", "电压表"}, false, 0, 2, 1, {Up, Down}, kind::DualVoltmeter},
        // The multimeter's `flipped` is the frame of its zero screw.
        {kind::Multimeter, {"多用表", ""}, true, 1, 20, 15, {Up, Down}, kind::Multimeter},
        {kind::Diode, {"二极管", ""}, true, 0, 1, 1, {Up, Down}, kind::Diode},
        {kind::BindingPost, {"接线柱", ""}, false, 0, 0, 1, {Up}, kind::BindingPost},
        {kind::Ammeter, {"理想电流表", "电流表"}, false, 0, 0, 1, {Up, Down}, kind::DualAmmeter},
        {kind::Voltmeter, {"理想电压表", "电压表"}, false, 0, 0, 1, {Up, Down}, kind::DualVoltmeter},
    }};
    return rules;
}

const KindRule* ruleOf(std::string_view kindText)
{
    // A linear search over the seventeen rules. It returns nullptr for a kind text that no rule
    // names, and callers turn that into a refusal or a zero.
    for (const auto& rule : kindRules())
        if (rule.kind == kindText)
            return &rule;
    return nullptr;
}

// A decimal number without sign or leading zero, 1 .. MaxNameNumber; 0 otherwise.
int positiveNumber(std::string_view digits)
{
    // Seven digits at most keep the value below ten million, so the loop cannot overflow an int
    // before the limit check. A leading zero is refused, so "03" gives 0 while "3" gives 3.
    if (digits.empty() || digits.size() > 7 || digits[0] == '0')
        return 0;
    int value = 0;
    for (char c : digits) {
        // Any non-digit, as in "3a", rejects the whole text rather than ending the number there.
        if (c < '0' || c > '9')
            return 0;
        value = value * 10 + (c - '0');
    }
    // A number above the name limit counts as no number at all.
    return value <= lim::MaxNameNumber ? value : 0;
}

bool withinCoordinates(int v)
{
    return v >= -lim::MaxCoordinate && v <= lim::MaxCoordinate;
}

bool near(double a, double b)
{
    // Two values within Tolerance of each other count as equal. The diode's colour codes are
    // compared this way because they are stored as doubles.
    return std::fabs(a - b) <= Tolerance;
}

std::string componentPlace(int index, const ComponentRecord& c)
{
    // Names the component by its position and its name. It is used only after the name has passed
    // the checks for UTF-8 and control characters.
    return "第" + text::fromInt(index) + "个元件（" + c.name + "）";
}

// Values that formulas divide by must not be zero; nothing may be negative
// where the program only ever stores a magnitude; and nothing may lie
// outside what the parameter dialog accepts, so that the analysis never
// computes an infinite current or ratio.
std::string checkValues(int index, const ComponentRecord& c)
{
    const std::string where = componentPlace(index, c);
    // NaN and infinity are refused here, before the comparisons below. A NaN would fail every one
    // of those comparisons and so pass them silently.
    for (double v : {c.voltage, c.resistance, c.ratedCurrent, c.ratedVoltage, c.ratedPower, c.measuredCurrent,
                     c.measuredVoltage, c.measuredResistance})
        if (!std::isfinite(v))
            return where + "的数值不是有效数字。";
    if (c.resistance < 0 || c.ratedCurrent < 0 || c.ratedVoltage < 0 || c.ratedPower < 0)
        return where + "的电阻或额定值为负数。";

    const std::string_view k = c.kind;
    // Kinds whose analysis divides by their resistance. A value at or below Tolerance counts as
    // zero.
    const bool needsResistance = k == kind::Lamp || k == kind::Bell || k == kind::Resistor || k == kind::Rheostat ||
                                 k == kind::Motor;
    if (needsResistance && c.resistance <= Tolerance)
        return where + "的电阻为零。";
    const bool needsRatedVoltage = k == kind::Lamp || k == kind::Bell || k == kind::Motor ||
                                   k == kind::Voltmeter || k == kind::DualVoltmeter;
    if (needsRatedVoltage && c.ratedVoltage <= Tolerance)
        return where + "的额定电压为零。";
    const bool needsRatedCurrent = k == kind::Galvanometer || k == kind::Ammeter || k == kind::DualAmmeter;
    if (needsRatedCurrent && c.ratedCurrent <= Tolerance)
        return where + "的额定电流为零。";
    if (k == kind::Motor && c.ratedPower <= Tolerance)
        return where + "的额定功率为零。";
    if (k == kind::Source && c.voltage <= Tolerance)
        return where + "的电压不是正数。";
    // The upper bound is allowed to exceed 9999.9 by Tolerance, so a stored value a rounding step
    // above it still passes.
    if (k == kind::ResistorBox && c.resistance > 9999.9 + Tolerance)
        return where + "的电阻超出了电阻箱的范围（0～9999.9Ω）。";
    // A diode's voltage field carries a colour code, which is accepted only as 0, 1 or 2 within
    // Tolerance.
    if (k == kind::Diode && !near(c.voltage, 0) && !near(c.voltage, 1) && !near(c.voltage, 2))
        return where + "的颜色值无效。";
    // A multimeter's voltage field holds its pointer position, which must lie between 0 and 360.
    if (k == kind::Multimeter && (c.voltage < 0 || c.voltage > 360))
        return where + "的指针位置无效。";
    // Resistances and rated values are 0 or typed values above 1e-7.
    if (!lim::isValueInRange(c.voltage) || !lim::isZeroOrPositiveValue(c.resistance) ||
        !lim::isZeroOrPositiveValue(c.ratedCurrent) || !lim::isZeroOrPositiveValue(c.ratedVoltage) ||
        !lim::isZeroOrPositiveValue(c.ratedPower))
        return where + "的数值超出了程序的范围。";
    // A motor's resistance is its rated voltage squared over its rated power.
    if (k == kind::Motor && !lim::isPositiveValue(c.ratedVoltage * c.ratedVoltage / c.ratedPower))
        return where + "的额定值算出的电阻超出了程序的范围。";
    // An empty result means every value of the component is acceptable.
    return {};
}

std::string checkComponent(int index, const ComponentRecord& c)
{
    // The first messages give only the position, because the name may still be invalid text.
    // componentPlace, which includes the name, is used once the name has passed.
    const std::string where = "第" + text::fromInt(index) + "个元件";
    const KindRule* rule = ruleOf(c.kind);
    if (!rule)
        return where + "的类别“" + c.kind + "”不是本程序的元件类别。";
    if (!lim::isValidUtf8(c.name) || lim::hasControlCharacter(c.name) ||
        lim::labelProblem(c.label) == lim::LabelProblem::InvalidCharacter)
        return where + "的名称或标签含有无效字符。";
    if (componentNameNumber(c.kind, c.name) == 0)
        return where + "的名称“" + c.name + "”不是“" + c.kind + "”类元件的名称（名称由类别和编号组成）。";
    // An invalid character was already refused above, so any problem left here is a label that is
    // empty or too long.
    if (lim::labelProblem(c.label) != lim::LabelProblem::None)
        return componentPlace(index, c) + "的标签为空或过长。";
    // The range comes from the kind's rule: for example 0 to 100 for a rheostat and 1 to 20 for
    // the multimeter.
    if (c.state < rule->stateMin || c.state > rule->stateMax)
        return componentPlace(index, c) + "的状态值" + text::fromInt(c.state) + "超出了该类元件的范围（" +
               text::fromInt(rule->stateMin) + "～" + text::fromInt(rule->stateMax) + "）。";
    if (c.flipped < 0 || c.flipped > rule->flippedMax)
        return componentPlace(index, c) + "的方向值" + text::fromInt(c.flipped) + "无效。";
    // Both flags are stored as integers, but each may only be 0 or 1.
    if (c.valuesHidden < 0 || c.valuesHidden > 1 || c.inSolvedCircuit < 0 || c.inSolvedCircuit > 1)
        return componentPlace(index, c) + "的标志值无效。";
    // Probe coordinates are checked for every kind, not only for the multimeter.
    for (int v : {c.x, c.y, c.probe1X, c.probe1Y, c.probe2X, c.probe2Y})
        if (!withinCoordinates(v))
            return componentPlace(index, c) + "的位置超出了范围。";
    // Values are checked last, once the kind is known, because their rules depend on the kind.
    return checkValues(index, c);
}

std::string checkWire(const char* tableName, int index, const WireRecord& w, bool freeWire,
                      const std::unordered_map<std::string, std::string>& kindByName)
{
    // tableName begins each message, so the user learns which of the two wire tables holds the
    // faulty wire.
    const std::string where = std::string(tableName) + "第" + text::fromInt(index) + "条";
    // An end is valid when, after dropLastChar removes its marker, the rest is a component name
    // whose kind lists the removed text as a terminal suffix. If not, one more character is
    // dropped and the test is repeated. "电灯3∧" finds 电灯3 on the first try, and "变阻器1左∧" finds 变阻器1
    // on the second.
    auto validEnd = [&](const std::string& end) {
        std::string name = dropLastChar(end);
        // Rheostats and double-throw switches carry a side before the marker.
        for (int sideLength = 0; sideLength <= 1; ++sideLength) {
            auto found = kindByName.find(name);
            if (found != kindByName.end() && isTerminalOfKind(found->second, found->first, end))
                return true;
            name = dropLastChar(name);
        }
        return false;
    };
    if (freeWire) {
        // A free wire hangs from one terminal, so exactly one end must be empty. Both ends empty,
        // or both ends set, is refused.
        if (w.endA.empty() == w.endB.empty())
            return where + "游离导线应有且只有一个空端。";
    } else if (w.endA.empty() || w.endB.empty()) {
        return where + "导线缺少端点。";
    } else if (w.endA == w.endB) {
        return where + "导线的两端接在同一个接线柱上。";
    }
    // Empty ends reach this loop only for free wires, and they are skipped.
    for (const std::string* end : {&w.endA, &w.endB})
        if (!end->empty() && !validEnd(*end))
            return where + "导线的端点“" + *end + "”不是实验中元件的接线柱。";
    // Probe contacts live in the wire table only.
    const bool probeContact = text::startsWith(w.endA, "多用表1") || text::startsWith(w.endB, "多用表1");
    // A free wire may not end on a multimeter probe contact, because only the wire table holds
    // those contacts.
    if (freeWire && probeContact)
        return where + "游离导线不能连在多用表表笔上。";
    // This is the limit for one wire. The total across both tables was checked by the caller.
    if (w.points.size() > lim::MaxPointsPerWire)
        return where + "导线的点数超过了上限。";
    // Only the multimeter's probe contacts may be without points.
    if (w.points.empty() && !probeContact)
        return where + "导线没有点。";
    for (const auto& p : w.points)
        if (!withinCoordinates(p.x) || !withinCoordinates(p.y))
            return where + "导线的点超出了范围。";
    // The colour must fit in 24 bits.
    if (w.color < 0 || w.color > 0xFFFFFF)
        return where + "导线的颜色值无效。";
    return {};
}

}  // namespace

// Each non-empty prefix of the kind is tried in turn, and the first one that leaves a valid number
// wins. Single-instance kinds accept only 1, so "电源2" gives 0. "电阻箱1" of the resistor kind gives
// 0, because "箱1" after the prefix 电阻 is no number.
int componentNameNumber(std::string_view kindText, std::string_view name)
{
    const KindRule* rule = ruleOf(kindText);
    if (!rule)
        return 0;
    for (std::string_view prefix : rule->prefixes) {
        if (prefix.empty() || !text::startsWith(name, prefix))
            continue;
        int number = positiveNumber(name.substr(prefix.size()));
        if (number != 0 && (!rule->singleInstance || number == 1))
            return number;
    }
    return 0;
}

int counterIndexOfKind(std::string_view kindText)
{
    // An unknown kind gives 0, which installExperiment treats as no counter.
    const KindRule* rule = ruleOf(kindText);
    return rule ? kindCounterIndex(rule->counterKind) : 0;
}

bool isTerminalOfKind(std::string_view kindText, std::string_view componentName, std::string_view terminal)
{
    // The terminal must start with the component name, and the rest must equal one suffix of the
    // kind exactly. Empty suffix slots in the rule never match, so "电灯3" alone is not a terminal.
    const KindRule* rule = ruleOf(kindText);
    if (!rule || !text::startsWith(terminal, componentName))
        return false;
    std::string_view suffix = terminal.substr(componentName.size());
    for (std::string_view allowed : rule->terminals)
        if (!allowed.empty() && allowed == suffix)
            return true;
    return false;
}

std::string checkExperimentContent(const ExperimentContent& content)
{
    // Totals are checked before any single item, so oversized content is refused without walking
    // its components.
    if (content.components.size() > lim::MaxComponents)
        return "实验中的元件数超过了上限。";
    if (content.wires.size() + content.freeWires.size() > lim::MaxWires)
        return "实验中的导线数超过了上限。";
    // Summed in a long long, so the total over both tables cannot overflow before the comparison.
    long long points = 0;
    for (const auto* table : {&content.wires, &content.freeWires})
        for (const auto& w : *table)
            points += w.points.size();
    if (points > lim::MaxPointsInAll)
        return "实验中导线的点数超过了上限。";

    // Maps each component name to its kind. The wire checks look ends up in this map, so it must
    // be complete before the first wire is checked.
    std::unordered_map<std::string, std::string> kindByName;
    for (int i = 1; i <= content.components.size(); ++i) {
        const auto& c = content.components[i];
        std::string problem = checkComponent(i, c);
        if (!problem.empty())
            return problem;
        // A second component with the same name is refused. Since single-instance names must end
        // in 1, this also keeps each of those kinds to at most one component.
        if (!kindByName.emplace(c.name, c.kind).second)
            return "元件名称“" + c.name + "”重复出现。";
    }
    // Wires are checked after all components, and the wire table before the free-wire table. The
    // first problem found ends the whole check.
    for (int i = 1; i <= content.wires.size(); ++i) {
        std::string problem = checkWire("导线表", i, content.wires[i], false, kindByName);
        if (!problem.empty())
            return problem;
    }
    for (int i = 1; i <= content.freeWires.size(); ++i) {
        std::string problem = checkWire("游离导线表", i, content.freeWires[i], true, kindByName);
        if (!problem.empty())
            return problem;
    }
    return {};
}
