/*
 * Runs one analysis of the workbench circuit. analyzeCircuit clears every computed value and lifts
 * the multimeter probes when an ohm range would measure across the source. It builds the node
 * graph once, then loops: solveConsistently fixes the diode states, writeResults stores the
 * readings, and the worst-overloaded lamps burn out, until no lamp is over its limit. deriveStates
 * turns the final values into lamp levels, bell and motor records and meter errors, and the
 * combined text goes to hintText. All steps share one static Workspace and the global tables,
 * which are indexed from 1 while the network's per-component arrays are indexed from 0.
 */
#include "analysis/analyze.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>

#include "analysis/circuit_model.h"
#include "app/tables/kinds.h"
#include "app/tables/limits.h"
#include "app/tables/text.h"
#include "app/tables/upcalls.h"
#include "app/tables/workbench_tables.h"

namespace {

// Wire-end texts of the two probe contacts; liftProbes and hasProbeContact compare wireTable ends
// against them exactly.
constexpr const char* RedProbe = "多用表1∧";
constexpr const char* BlackProbe = "多用表1∨";

// One workspace lives for the whole program, so its node, branch and solution buffers keep their
// capacity between analyses.
circuit::Workspace& workspace()
{
    static circuit::Workspace ws;
    return ws;
}

// Relies on the ohm positions being numbered contiguously from OhmsX10k up to OhmsX1; the two
// range checks below rely on the same for their own positions.
bool isOhmRange(int position)
{
    return position >= OhmsX10k && position <= OhmsX1;
}

bool isDcVoltRange(int position)
{
    return position >= DcVolts500 && position <= DcVolts2_5;
}

bool isDcMilliampRange(int position)
{
    return position >= DcMilliamps1 && position <= DcMilliamps1000;
}

bool isCurrentMeter(std::string_view k)
{
    return k == kind::Galvanometer || k == kind::DualAmmeter || k == kind::Ammeter;
}

bool isVoltMeter(std::string_view k)
{
    return k == kind::DualVoltmeter || k == kind::Voltmeter;
}

// Lifts both probes off the circuit: the contacts leave `wireTable`; a
// contact that is a free wire goes back to `freeWireTable`.
void liftProbes(ComponentRecord& meter)
{
    // Wires that touch no probe survive unchanged into `kept`, which replaces wireTable in one
    // move after the loop.
    WireTable kept;
    for (WireRecord& w : wireTable) {
        bool endAIsProbe = w.endA == RedProbe || w.endA == BlackProbe;
        bool endBIsProbe = w.endB == RedProbe || w.endB == BlackProbe;
        if (!endAIsProbe && !endBIsProbe) {
            kept.append(std::move(w));
            continue;
        }
        // A probe wire with no drawn points, or one whose ends are both probes, is dropped
        // entirely instead of being freed.
        if (w.points.empty() || (endAIsProbe && endBIsProbe))
            continue;
        if (endAIsProbe)
            w.endA.clear();
        else
            w.endB.clear();
        freeWireTable.append(std::move(w));
    }
    wireTable = std::move(kept);
    // Never past the edge of the bench, which a saved file must keep.
    meter.probe1Y = std::max(meter.probe1Y - 25, -limits::MaxCoordinate);
    meter.probe2Y = std::max(meter.probe2Y - 25, -limits::MaxCoordinate);
}

bool hasProbeContact(const char* probe)
{
    for (const WireRecord& w : wireTable)
        if (w.endA == probe || w.endB == probe)
            return true;
    return false;
}

// Compares |volts| with fractions of the rated voltage, each bound widened by Tolerance. With 6 V
// rated: up to 1.5 V is Off, 3 V Glowing, 4.5 V Dim, 6.6 V Bright, 7.2 V Dazzling, and anything
// above is BurntOut. A rating of zero or less always gives Off.
int lampLevel(double volts, double rated)
{
    double v = std::fabs(volts);
    if (rated <= 0.0)
        return static_cast<int>(LampLevel::Off);
    if (v <= rated / 4.0 + Tolerance)
        return static_cast<int>(LampLevel::Off);
    if (v <= rated / 2.0 + Tolerance)
        return static_cast<int>(LampLevel::Glowing);
    if (v <= rated * 3.0 / 4.0 + Tolerance)
        return static_cast<int>(LampLevel::Dim);
    if (v <= rated * 1.1 + Tolerance)
        return static_cast<int>(LampLevel::Bright);
    if (v <= rated * 1.2 + Tolerance)
        return static_cast<int>(LampLevel::Dazzling);
    return static_cast<int>(LampLevel::BurntOut);
}

// Voltage between two nodes; 0 unless one source drives both.
double voltageBetween(const NetworkSolution& s, int a, int b)
{
    // A negative node index is a missing terminal, and a negative part means the node lies in no
    // driven part; nodes in different parts are never compared.
    if (a < 0 || b < 0)
        return 0.0;
    int pa = s.part[static_cast<std::size_t>(a)], pb = s.part[static_cast<std::size_t>(b)];
    if (pa < 0 || pa != pb)
        return 0.0;
    return s.voltage[static_cast<std::size_t>(a)] - s.voltage[static_cast<std::size_t>(b)];
}

double branchCurrent(const NetworkSolution& s, std::size_t k)
{
    // A branch that the solution flags unbounded reports -InfiniteSentinel, which reading() prints
    // as ∞ and deriveStates treats as over range.
    return s.unbounded[k] ? -InfiniteSentinel : s.current[k];
}

// Whether a blocking diode between the nodes would be driven forward: its
// "∧" end above its "∨" end, or, where only ideal meters lie between them,
// the meters' vanishing voltage pointing the same way (a conductor bridging
// it leaves no voltage at all).
bool forwardBiased(const NetworkSolution& s, int up, int down)
{
    // Tolerance rather than zero, so rounding noise in a balanced circuit does not switch the
    // diode on.
    if (voltageBetween(s, up, down) > Tolerance)
        return true;
    // The fallback applies only when both nodes are inside one driven part and one superNode,
    // where the ideal meters' potentials are the only sign of direction; its 1e-12 threshold is
    // far finer than Tolerance.
    if (up < 0 || down < 0 || s.part[static_cast<std::size_t>(up)] < 0 ||
        s.superNode[static_cast<std::size_t>(up)] != s.superNode[static_cast<std::size_t>(down)])
        return false;
    return s.meterPotential[static_cast<std::size_t>(up)] - s.meterPotential[static_cast<std::size_t>(down)] > 1e-12;
}

// Solves with the diode's state made consistent: it conducts exactly when
// its "∧" end would otherwise lie above its "∨" end.
bool solveConsistently(circuit::Workspace& ws)
{
    circuit::Network& net = ws.network;
    // Every diode starts Blocking, so each analysis begins from the same state, whatever the
    // previous one left.
    for (ComponentRecord& c : componentTable)
        if (c.kind == kind::Diode)
            c.state = static_cast<int>(DiodeState::Blocking);
    const int diodes = [] {
        int n = 0;
        for (const ComponentRecord& c : componentTable)
            n += c.kind == kind::Diode;
        return n;
    }();
    // Bounded at 2 * diodes + 2 rounds, since each diode may switch on and back off. With no
    // diodes, the first round finds nothing to change and returns. When the rounds run out, the
    // function still returns true with the last solution.
    for (int round = 0; round <= 2 * diodes + 1; ++round) {
        // Branches are rebuilt every round because a diode's 0-Ω branch exists only while it is
        // Conducting.
        circuit::buildBranches(componentTable, sourceEmf, sourceInternalResistance, false, net);
        solveNetwork(net.nodeCount, net.branches, net.sources, ws.solution);
        if (!ws.solution.solved)
            return false;
        bool changed = false;
        // componentTable is indexed from 1, while terminalNode and branchComponent use the 0-based
        // i.
        for (int i = 0; i < componentTable.size(); ++i) {
            ComponentRecord& c = componentTable[i + 1];
            if (c.kind != kind::Diode)
                continue;
            const auto& t = net.terminalNode[static_cast<std::size_t>(i)];
            if (c.state == static_cast<int>(DiodeState::Blocking)) {
                if (forwardBiased(ws.solution, t[0], t[1])) {
                    c.state = static_cast<int>(DiodeState::Conducting);
                    changed = true;
                }
            } else {
                // A conducting diode reopens as soon as any of its branches carries current
                // against it by more than 1e-12.
                for (std::size_t k = 0; k < net.branches.size(); ++k)
                    if (net.branchComponent[k] == i && branchCurrent(ws.solution, k) < -1e-12) {
                        c.state = static_cast<int>(DiodeState::Blocking);
                        changed = true;
                    }
            }
        }
        if (!changed)
            return true;
    }
    return true;
}

// Collects one analysis: the error text of the latest solve, whether the probes were lifted, and
// whether the network could be solved.
struct Outcome {
    std::string errors;
    bool lifted = false;
    bool solved = true;
};

void writeResults(circuit::Workspace& ws, Outcome& outcome)
{
    const circuit::Network& net = ws.network;
    const NetworkSolution& s = ws.solution;
    for (std::size_t k = 0; k < net.branches.size(); ++k) {
        // A component with several branches gets each branch's current in turn, so the last one
        // wins, except the rheostat's role-1 part, which is skipped.
        ComponentRecord& c = componentTable[net.branchComponent[k] + 1];
        if (c.kind == kind::Rheostat && net.branchRole[k] == 1)
            continue;  // the rheostat shows the current of its left coil part
        c.measuredCurrent = branchCurrent(s, k);
    }
    for (std::size_t q = 0; q < net.sources.size(); ++q) {
        ComponentRecord& c = componentTable[net.sourceComponent[q] + 1];
        if (c.kind == kind::Source) {
            // A shorted source counts as infinite only with zero internal resistance; otherwise
            // its finite current is shown, but the short is still flagged.
            bool unbounded = s.sourceShorted[q] && net.sources[q].resistance == 0.0;
            c.measuredCurrent = unbounded ? -InfiniteSentinel : s.sourceCurrent[q];
            if (s.sourceShorted[q]) {
                shortCircuit = 1;
                outcome.errors += MessageSourceShorted;
            }
        } else if (c.kind == kind::Multimeter) {
            // A multimeter owns a source only on an ohm range, and it reads the terminal voltage
            // over the battery current. For example, on x10 the battery is 1.5 V with 150 Ω
            // inside; 150 Ω between the probes draws 0.005 A, leaves 0.75 V across the terminals
            // and reads 150 Ω.
            const SourceBranch& battery = net.sources[q];
            double current = s.sourceCurrent[q];
            double across = voltageBetween(s, battery.positive, battery.negative);
            // The current counts only when its drop in the internal resistance is a non-negligible
            // share of the emf; otherwise the probes see an open circuit and the reading is
            // infinite.
            if (s.sourceShorted[q])
                c.measuredResistance = 0.0;
            else if (current * battery.resistance > battery.emf * 1e-12)
                c.measuredResistance = std::max(0.0, across / current);
            else
                c.measuredResistance = InfiniteSentinel;
        }
    }
    for (int i = 0; i < componentTable.size(); ++i) {
        ComponentRecord& c = componentTable[i + 1];
        const auto& t = net.terminalNode[static_cast<std::size_t>(i)];
        const std::string_view k = c.kind;
        // A rheostat reads across its two coil ends, and a double-throw across the pair its lever
        // state selects. A multimeter reads only on a DC volt range. A binding post keeps the 0
        // set by resetComputedValues.
        if (k == kind::Rheostat)
            c.measuredVoltage = voltageBetween(s, t[0], t[1]);
        else if (k == kind::DoubleThrow)
            c.measuredVoltage = c.state >= LeverRightOpen ? voltageBetween(s, t[1], t[2])
                                                          : voltageBetween(s, t[0], t[1]);
        else if (k == kind::Multimeter)
            c.measuredVoltage = isDcVoltRange(c.state) ? voltageBetween(s, t[0], t[1]) : 0.0;
        else if (k != kind::BindingPost)
            c.measuredVoltage = voltageBetween(s, t[0], t[1]);
        // Wired into a network that a source drives.
        const auto& suffixes = circuit::terminalSuffixes(c.kind);
        // Binding posts never count. Any other component loses the mark if any terminal is
        // missing, unwired or outside every driven part, the rheostat's slider ends aside.
        int inCircuit = k == kind::BindingPost ? 0 : 1;
        for (std::size_t q = 0; q < suffixes.size(); ++q) {
            int node = t[q];
            if (k == kind::Rheostat && q >= 2)
                continue;
            if (node < 0 || !net.nodeWired[static_cast<std::size_t>(node)] ||
                s.part[static_cast<std::size_t>(node)] < 0)
                inCircuit = 0;
        }
        c.inSolvedCircuit = inCircuit;
    }
}

void deriveStates(Outcome& outcome)
{
    // Maps names to indexes in the 1-based bell and motor tables; emplace keeps the first record
    // of a repeated name.
    std::unordered_map<std::string_view, int> bellOf, motorOf;
    for (int i = 1; i <= bellTable.size(); ++i)
        bellOf.emplace(bellTable[i].name, i);
    for (int i = 1; i <= motorTable.size(); ++i)
        motorOf.emplace(motorTable[i].name, i);
    for (ComponentRecord& c : componentTable) {
        const std::string_view k = c.kind;
        const double v = c.measuredVoltage;
        if (k == kind::Bell) {
            // A bell rings from two thirds of its rated voltage, less Tolerance; rated at 6 V, it
            // rings from 4 V up.
            int ringing = c.ratedVoltage > 0.0 && std::fabs(v) >= c.ratedVoltage * 2.0 / 3.0 - Tolerance;
            if (auto it = bellOf.find(c.name); it != bellOf.end())
                bellTable[it->second].ringing = ringing;
        } else if (k == kind::Motor) {
            double a = std::fabs(v);
            // Speed steps in thirds of the rated voltage: with 9 V rated, 2 V gives MotorSlow, 5 V
            // MotorMedium and 7 V MotorFast. At or below Tolerance the motor stays MotorStill.
            int period = MotorStill;
            if (a > Tolerance) {
                if (a <= c.ratedVoltage / 3.0 + Tolerance)
                    period = MotorSlow;
                else if (a <= c.ratedVoltage * 2.0 / 3.0 + Tolerance)
                    period = MotorMedium;
                else
                    period = MotorFast;
            }
            // Direction follows the sign of the current stored by writeResults; a still motor has
            // no direction.
            int direction = period == MotorStill ? MotorStopped
                            : c.measuredCurrent > 0.0 ? MotorClockwise
                                                      : MotorCounterClockwise;
            if (auto it = motorOf.find(c.name); it != motorOf.end()) {
                motorTable[it->second].period = period;
                motorTable[it->second].direction = direction;
            }
        } else if (isCurrentMeter(k)) {
            double i = c.measuredCurrent;
            // The 1e-9 relative and 1e-12 absolute slack keep a reading exactly at full scale from
            // being flagged. Only an in-range reading is checked for reversal, and a galvanometer
            // never is.
            if (std::fabs(i) >= InfiniteSentinel || std::fabs(i) > c.ratedCurrent * (1.0 + 1e-9) + 1e-12)
                outcome.errors += " 错误：" + c.label + MessageMeterOverRange;
            else if (k != kind::Galvanometer && i < -Tolerance)
                outcome.errors += " 错误：" + c.label + MessageMeterReversed;
        } else if (isVoltMeter(k)) {
            if (std::fabs(v) > c.ratedVoltage * (1.0 + 1e-9) + 1e-12)
                outcome.errors += " 错误：" + c.label + MessageMeterOverRange;
            else if (v < -Tolerance)
                outcome.errors += " 错误：" + c.label + MessageMeterReversed;
        } else if (k == kind::Multimeter) {
            // An ohm range reads 0 and has a full scale of 0, so neither check fires for it.
            double reading = isDcVoltRange(c.state) ? v : isDcMilliampRange(c.state) ? c.measuredCurrent : 0.0;
            double full = multimeterFullScale(c.state);
            if (full > 0.0 && std::fabs(reading) > full * (1.0 + 1e-9) + 1e-12)
                outcome.errors += " 错误：" + c.label + MessageMeterOverRange;
            else if (full > 0.0 && reading < -Tolerance)
                outcome.errors += " 错误：" + c.label + MessageProbesReversed;
        }
    }
}

bool overloaded(const ComponentRecord& c)
{
    // Counts only an intact lamp whose present voltage falls in the BurntOut band. lampLevel gives
    // Off for a non-positive rating, so `ratio` below never divides by zero.
    return c.kind == kind::Lamp && c.state != static_cast<int>(LampLevel::BurntOut) &&
           lampLevel(c.measuredVoltage, c.ratedVoltage) == static_cast<int>(LampLevel::BurntOut);
}

// Burns out the lamps whose ratio of voltage to rated voltage is the highest
// among those over their limit, appending a message for each; false when no
// lamp is over its limit.
bool burnMostOverloadedLamps(std::string& messages)
{
    auto ratio = [](const ComponentRecord& c) { return std::fabs(c.measuredVoltage) / c.ratedVoltage; };
    // -1 marks that no lamp is overloaded, since every real ratio is non-negative.
    double worst = -1.0;
    for (const ComponentRecord& c : componentTable)
        if (overloaded(c))
            worst = std::max(worst, ratio(c));
    if (worst < 0.0)
        return false;
    for (ComponentRecord& c : componentTable)
        if (overloaded(c) && ratio(c) >= worst - Tolerance) {
            c.state = static_cast<int>(LampLevel::BurntOut);
            messages += std::string(" 错误：") + c.label + MessageLampBurntOut;
        }
    return true;
}

void resetComputedValues()
{
    for (ComponentRecord& c : componentTable) {
        c.measuredCurrent = 0.0;
        c.measuredVoltage = 0.0;
        // Resistance defaults to infinite, the open-probe reading. A burnt lamp keeps its state
        // across analyses, while every other lamp returns to Off.
        c.measuredResistance = InfiniteSentinel;
        c.inSolvedCircuit = 0;
        if (c.kind == kind::Lamp && c.state != static_cast<int>(LampLevel::BurntOut))
            c.state = static_cast<int>(LampLevel::Off);
    }
    for (BellRecord& b : bellTable)
        b.ringing = 0;
    for (MotorRecord& m : motorTable) {
        m.period = MotorStill;
        m.direction = MotorStopped;
    }
    shortCircuit = 0;
}

std::string fixed3(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.3f", value);
    std::string s = buffer;
    // snprintf prints tiny negatives as "-0.000", which is shown as "0.000" instead.
    return s == "-0.000" ? "0.000" : s;
}

std::string reading(double value, const char* unit, double scale = 1.0)
{
    // Both sentinels, positive and negative, print as ∞ before any scaling.
    if (std::fabs(value) >= InfiniteSentinel)
        return std::string("∞ ") + unit;
    return fixed3(value * scale) + " " + unit;
}

}  // namespace

double ohmRangeFactor(int position)
{
    switch (position) {
    case OhmsX10k: return 10000.0;
    case OhmsX1k: return 1000.0;
    case OhmsX100: return 100.0;
    case OhmsX10: return 10.0;
    case OhmsX1: return 1.0;
    default: return 0.0;
    }
}

double ohmRangeBattery(int position)
{
    // Every position other than OhmsX10k gets 1.5 V, even a non-ohm one, so callers check
    // ohmRangeFactor first.
    return position == OhmsX10k ? 9.0 : 1.5;
}

double multimeterFullScale(int position)
{
    switch (position) {
    case DcVolts500: return 500.0;
    case DcVolts250: return 250.0;
    case DcVolts50: return 50.0;
    case DcVolts10: return 10.0;
    case DcVolts2_5: return 2.5;
    case DcMilliamps1: return 0.001;
    case DcMilliamps10: return 0.01;
    case DcMilliamps100: return 0.1;
    case DcMilliamps1000: return 1.0;
    default: return 0.0;
    }
}

void analyzeCircuit()
{
    // analysisRunning stays 1 for the whole pass and returns to 0 just before the redraw.
    analysisRunning = 1;
    resetComputedValues();
    circuit::Workspace& ws = workspace();
    Outcome outcome;

    // Only the first Source and the first Multimeter in table order are used; buildBranches
    // likewise takes only the first source.
    int sourceIndex = 0;
    ComponentRecord* meter = nullptr;
    for (int i = 1; i <= componentTable.size(); ++i) {
        if (componentTable[i].kind == kind::Source && sourceIndex == 0)
            sourceIndex = i;
        if (componentTable[i].kind == kind::Multimeter && !meter)
            meter = &componentTable[i];
    }

    // An ohm range must not measure a circuit that holds the source.
    bool ohmMeasuring = meter && isOhmRange(meter->state) && hasProbeContact(RedProbe) &&
                        hasProbeContact(BlackProbe);
    // The pre-check builds with wiringOnly set, so diodes conduct both ways and the multimeter
    // adds nothing. The probes are lifted only if the first source lies on a simple path between
    // their nodes.
    if (ohmMeasuring && sourceIndex > 0) {
        circuit::buildNodes(componentTable, wireTable, ws);
        circuit::buildBranches(componentTable, sourceEmf, sourceInternalResistance, true, ws.network);
        // The meter's 0-based index, matching terminalNode, taken from its distance to the table's
        // first record.
        int meterIndex = static_cast<int>(meter - &componentTable[1]);
        const auto& probes = ws.network.terminalNode[static_cast<std::size_t>(meterIndex)];
        if (!ws.network.sources.empty() && circuit::sourceBetween(ws.network, 0, probes[0], probes[1])) {
            liftProbes(*meter);
            outcome.lifted = true;
            ohmMeasuring = false;
        }
    }

    // Nodes are rebuilt after any lifting because liftProbes changes wireTable; the rounds below
    // rebuild only branches.
    circuit::buildNodes(componentTable, wireTable, ws);
    // Lamps burn out one at a time: the most overloaded one (and any within
    // 1e-7 of its ratio) opens, and the circuit is solved again, since its
    // opening may relieve the others.
    std::string burntMessages;
    // At most one round per component, plus one. Each round clears the errors, so only the final
    // solve's messages survive, while burntMessages keeps every round's burn-outs. Burnt lamps
    // stay out of the branches because resetComputedValues leaves their state.
    for (int round = 0; round <= componentTable.size(); ++round) {
        resetComputedValues();
        outcome.errors.clear();
        if (!solveConsistently(ws)) {
            outcome.solved = false;
            break;
        }
        writeResults(ws, outcome);
        if (!burnMostOverloadedLamps(burntMessages))
            break;
    }
    outcome.errors += burntMessages;

    std::string message;
    if (!outcome.solved) {
        resetComputedValues();
        message = MessageUnsolvable;
    } else {
        // Intact lamps held Off through the rounds and get their level only from the final solve.
        for (ComponentRecord& c : componentTable)
            if (c.kind == kind::Lamp && c.state != static_cast<int>(LampLevel::BurntOut))
                c.state = lampLevel(c.measuredVoltage, c.ratedVoltage);
        deriveStates(outcome);
        if (outcome.lifted)
            message += MessageOhmsWithSource;
        message += outcome.errors;
        // When nothing else is reported and there is no source, the message is empty while an ohm
        // measurement is in progress, and NoSource otherwise. With a source, a current above 1e-12
        // separates a flowing circuit from an open one.
        if (message.empty()) {
            if (sourceIndex == 0)
                message = ohmMeasuring ? "" : MessageNoSource;
            else if (std::fabs(componentTable[sourceIndex].measuredCurrent) > 1e-12)
                message = MessageCircuitFlowing;
            else
                message = MessageNoClosedLoop;
        }
    }
    hintText = message;
    analysisRunning = 0;
    redrawWorkbench(1);
}

std::string meterReadingsText()
{
    // The meters first (a handful), then one pass over the wires to see
    // which of them some wire touches.
    std::unordered_map<std::string_view, bool> wired;
    // Keys are views into componentTable names, so meters sharing a name share one flag.
    for (const ComponentRecord& c : componentTable) {
        const std::string_view k = c.kind;
        if (isCurrentMeter(k) || isVoltMeter(k) || k == kind::Multimeter)
            wired.emplace(c.name, false);
    }
    if (wired.empty())
        return {};
    // Walks back over UTF-8 continuation bytes to the lead byte of the last character and cuts
    // there: "X∧" (one byte, then three) becomes "X", and an empty end stays empty.
    auto stem = [](std::string_view end) {  // the end without its marker character
        std::size_t cut = end.size();
        while (cut > 0 && (static_cast<unsigned char>(end[cut - 1]) & 0xC0) == 0x80)
            --cut;
        return end.substr(0, cut > 0 ? cut - 1 : 0);
    };
    for (const WireRecord& w : wireTable)
        for (const std::string* end : {&w.endA, &w.endB})
            if (auto it = wired.find(stem(*end)); it != wired.end())
                it->second = true;

    std::string out;
    // The output follows table order; a meter shows only on a range it can read and only when some
    // wire end names it.
    for (const ComponentRecord& c : componentTable) {
        const std::string_view k = c.kind;
        std::string value;
        if (k == kind::Galvanometer)
            value = reading(c.measuredCurrent, "mA", 1000.0);
        else if (k == kind::DualAmmeter || k == kind::Ammeter)
            value = reading(c.measuredCurrent, "A");
        else if (isVoltMeter(k))
            value = reading(c.measuredVoltage, "V");
        else if (k == kind::Multimeter && isDcVoltRange(c.state))
            value = reading(c.measuredVoltage, "V");
        else if (k == kind::Multimeter && isDcMilliampRange(c.state))
            value = reading(c.measuredCurrent, "mA", 1000.0);
        else if (k == kind::Multimeter && isOhmRange(c.state))
            value = reading(c.measuredResistance, "Ω");
        else
            continue;
        // operator[] finds every meter here, since each one was entered above.
        if (!wired[c.name])
            continue;
        out += " " + c.label + "：" + value;
    }
    return out;
}
