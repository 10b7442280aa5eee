// Conductors are exactly 0 ohm, ideal current meters "approximately zero":
// small circuits with the results a physics class expects.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/analyze.h"
#include "bench_fixture.h"

namespace {

// Adds nothing to BenchTest; each case builds its circuit with place and wire, then reads the
// results from componentTable and hintText.
class ZeroOhmGradesTest : public BenchTest {};

// Every circuit: a 6 V ideal source and the 10 ohm lamp 电灯1 from the
// source's "∧" to node A; the parts below join A and B (the source's "∨").
const std::string A = "电灯1∨";
const std::string B = "电源1∨";

// One part to place; a state of 0 or more overwrites the new record's state after placing, as
// Closed does for the switches.
struct Placed {
    std::string_view kindText;
    std::string name;
    int state = -1;  // -1: as placed
};

// One circuit: its parts, the wires between terminal names, the currents expected by component
// name and the hint text the analysis must leave.
struct Case {
    const char* circuit;
    std::vector<Placed> parts;
    std::vector<std::pair<std::string, std::string>> wires;
    std::vector<std::pair<std::string, double>> currents;  // measuredCurrent by component name
    std::string message;
};

// A shorting branch leaves the lamp alone to limit the current, 6 V / 10 ohm = 0.6 A, and the
// cases check how that 0.6 A divides. A branch made only of conductors takes all of it and an
// ideal meter beside it reads 0. Branches that each hold a meter split it evenly, 0.3 and 0.3. In
// the ring the lone switch carries 0.4 and the two in series carry 0.2. A forward diode beside an
// ammeter takes the 0.6 A, but beside a closed switch it reads 0.
TEST_F(ZeroOhmGradesTest, CurrentTakesConductorsFirstAndMetersShareTheRest)
{
    const std::string flowing = MessageCircuitFlowing;
    // In the last case the parts join 电源1∧ instead of A, which bypasses the lamp: the lamp reads
    // 0, the source and the switch report -InfiniteSentinel and the hint names a shorted source.
    const Case cases[] = {
        {"closed switch across an ideal ammeter",
         {{kind::Switch, "开关1", Closed}, {kind::DualAmmeter, "理想电流表1"}},
         {{"开关1∧", A}, {"开关1∨", B}, {"理想电流表1∧", A}, {"理想电流表1∨", B}},
         {{"理想电流表1", 0.0}, {"开关1", 0.6}, {"电灯1", 0.6}},
         flowing},
        {"ammeter in series with a closed switch beside a second ammeter",
         {{kind::DualAmmeter, "理想电流表1"}, {kind::Switch, "开关1", Closed}, {kind::DualAmmeter, "理想电流表2"}},
         {{"理想电流表1∧", A}, {"理想电流表1∨", "开关1∧"}, {"开关1∨", B}, {"理想电流表2∧", A}, {"理想电流表2∨", B}},
         {{"理想电流表1", 0.3}, {"理想电流表2", 0.3}, {"开关1", 0.3}},
         flowing},
        {"ammeter in series with a closed switch beside a second closed switch",
         {{kind::DualAmmeter, "理想电流表1"}, {kind::Switch, "开关1", Closed}, {kind::Switch, "开关2", Closed}},
         {{"理想电流表1∧", A}, {"理想电流表1∨", "开关1∧"}, {"开关1∨", B}, {"开关2∧", A}, {"开关2∨", B}},
         {{"理想电流表1", 0.0}, {"开关1", 0.0}, {"开关2", 0.6}},
         flowing},
        // 0.3 A through the 3 mA galvanometer or the 100 mA range would also
        // report them over their range.
        {"closed switch across an ideal galvanometer",
         {{kind::Switch, "开关1", Closed}, {kind::Galvanometer, "理想电流计1"}},
         {{"开关1∧", A}, {"开关1∨", B}, {"理想电流计1∧", A}, {"理想电流计1∨", B}},
         {{"理想电流计1", 0.0}, {"开关1", 0.6}},
         flowing},
        {"closed switch across the multimeter's 100 mA range",
         {{kind::Switch, "开关1", Closed}, {kind::Multimeter, "多用表1", DcMilliamps100}},
         {{"开关1∧", A}, {"开关1∨", B}, {"多用表1∧", A}, {"多用表1∨", B}},
         {{"多用表1", 0.0}, {"开关1", 0.6}},
         flowing},
        {"two ideal ammeters in parallel",
         {{kind::DualAmmeter, "理想电流表1"}, {kind::Ammeter, "理想电流表2"}},
         {{"理想电流表1∧", A}, {"理想电流表1∨", B}, {"理想电流表2∧", A}, {"理想电流表2∨", B}},
         {{"理想电流表1", 0.3}, {"理想电流表2", 0.3}},
         flowing},
        {"ring of closed switches: one switch beside two in series",
         {{kind::Switch, "开关1", Closed}, {kind::Switch, "开关2", Closed}, {kind::Switch, "开关3", Closed}},
         {{"开关1∧", A}, {"开关1∨", "开关2∧"}, {"开关2∨", B}, {"开关3∧", A}, {"开关3∨", B}},
         {{"开关1", 0.2}, {"开关2", 0.2}, {"开关3", 0.4}},
         flowing},
        {"conducting diode across an ideal ammeter",
         {{kind::Diode, "二极管1"}, {kind::DualAmmeter, "理想电流表1"}},
         {{"二极管1∧", A}, {"二极管1∨", B}, {"理想电流表1∧", A}, {"理想电流表1∨", B}},
         {{"二极管1", 0.6}, {"理想电流表1", 0.0}},
         flowing},
        {"reversed diode across an ideal ammeter",
         {{kind::Diode, "二极管1"}, {kind::DualAmmeter, "理想电流表1"}},
         {{"二极管1∨", A}, {"二极管1∧", B}, {"理想电流表1∧", A}, {"理想电流表1∨", B}},
         {{"二极管1", 0.0}, {"理想电流表1", 0.6}},
         flowing},
        {"diode across a closed switch",
         {{kind::Diode, "二极管1"}, {kind::Switch, "开关1", Closed}},
         {{"二极管1∧", A}, {"二极管1∨", B}, {"开关1∧", A}, {"开关1∨", B}},
         {{"二极管1", 0.0}, {"开关1", 0.6}},
         flowing},
        {"source shorted by a closed switch beside an ideal ammeter",
         {{kind::Switch, "开关1", Closed}, {kind::DualAmmeter, "理想电流表1"}},
         {{"开关1∧", "电源1∧"}, {"开关1∨", B}, {"理想电流表1∧", "电源1∧"}, {"理想电流表1∨", B}},
         {{"电源1", -InfiniteSentinel}, {"开关1", -InfiniteSentinel}, {"理想电流表1", 0.0}, {"电灯1", 0.0}},
         MessageSourceShorted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.circuit);
        // Clears the previous case's circuit, so the name search below sees only this case's
        // records.
        resetProgramTables();
        place(kind::Source, "电源1");
        place(kind::Lamp, "电灯1");
        // The fixed half of every circuit runs from source ∧ to lamp ∧; each case's wires then use
        // A and B.
        wire("电源1∧", "电灯1∧");
        for (const Placed& p : c.parts) {
            int i = place(p.kindText, p.name);
            if (p.state >= 0)
                at(i).state = p.state;
        }
        for (const auto& [from, to] : c.wires)
            wire(from, to);
        analyzeCircuit();
        for (const auto& [name, expected] : c.currents) {
            const ComponentRecord* found = nullptr;
            // A linear scan that keeps the last record whose name matches.
            for (const ComponentRecord& r : componentTable)
                if (r.name == name)
                    found = &r;
            // An ASSERT returns from the whole test body, so a missing name also skips every case
            // after it.
            ASSERT_NE(found, nullptr) << name;
            // Sentinel readings must match exactly; finite ones only need to be within 1e-12.
            if (std::fabs(expected) >= InfiniteSentinel) {
                EXPECT_EQ(found->measuredCurrent, expected) << name;
            } else {
                EXPECT_NEAR(found->measuredCurrent, expected, 1e-12) << name;
            }
        }
        // Checked for every case: all but the shorted source expect the flowing message.
        EXPECT_EQ(hintText, c.message);
    }
}

}  // namespace
