// Speed of one circuit analysis (the redraw replaced by a no-op) on
// generated circuits: a source feeding a meshed ladder of resistors, lamps,
// motors, closed and open switches, rheostats and meters.
#include <benchmark/benchmark.h>

#include <string>

#include "analysis/analyze.h"
#include "app/tables/kinds.h"
#include "app/tables/upcalls.h"
#include "app/tables/workbench_tables.h"

namespace {

// Collects, per node number, the terminal names attached to that node; buildCircuit later joins
// each node's terminals with a chain of wires.
struct Builder {
    int counter = 0;
    std::vector<std::vector<std::string>> nodes;

    void attach(int node, std::string terminal)
    {
        // The node list grows on demand, so node numbers may arrive in any order.
        if (node >= static_cast<int>(nodes.size()))
            nodes.resize(static_cast<std::size_t>(node) + 1);
        nodes[static_cast<std::size_t>(node)].push_back(std::move(terminal));
    }
    void component(std::string_view kindText, const std::string& prefix, int a, int b, double r,
                   int state = 0)
    {
        ComponentRecord c;
        c.kind = std::string(kindText);
        // One running counter serves all kinds, giving names such as 电阻1 and 电灯2, so names stay
        // unique across prefixes.
        c.name = prefix + std::to_string(++counter);
        c.label = c.name;
        c.resistance = r;
        c.state = state;
        c.ratedVoltage = 1e6;
        c.ratedCurrent = 1e6;
        componentTable.append(c);
        // A rheostat gets three terminals: its left top post on node a, and its right and left
        // bottom posts on node b.
        if (kindText == kind::Rheostat) {
            attach(a, c.name + "左∧");
            attach(b, c.name + "右∨");
            attach(b, c.name + "左∨");
        } else {
            attach(a, c.name + "∧");
            attach(b, c.name + "∨");
        }
        // Motors also get a MotorRecord under the same name.
        if (kindText == kind::Motor)
            motorTable.append(MotorRecord{c.name});
    }
};

// A source and `elements` components: a ladder whose rungs are joined by
// cross links every few steps, so the network is meshed, not a tree.
void buildCircuit(int elements)
{
    // The components are appended to the global tables, so each build starts from empty ones.
    resetProgramTables();
    Builder b;
    ComponentRecord source;
    source.kind = std::string(kind::Source);
    source.name = source.label = "电源1";
    componentTable.append(source);
    sourceEmf = 12.0;
    sourceInternalResistance = 0.5;
    // Node 0 holds the source's ∧ terminal and node 1 its ∨ terminal; generated nodes start at 2.
    b.attach(0, "电源1∧");
    b.attach(1, "电源1∨");
    int node = 2;
    // The loop stops once the table exceeds `elements`, and the checks below add a part only while
    // it does not, so the bench holds the source plus exactly `elements` components.
    for (int i = 0; componentTable.size() <= elements; ++i) {
        int rail = node++;
        switch (i % 8) {
        // The first rail, node 2, hangs off node 0 instead of node 1, which ties the ladder to the
        // source's ∧ terminal.
        case 0: b.component(kind::Resistor, "电阻", rail - 1 < 2 ? 0 : rail - 1, rail, 10.0 + i % 17); break;
        case 1: b.component(kind::Lamp, "电灯", rail - 1, rail, 10.0); break;
        case 2: b.component(kind::Switch, "开关", rail - 1, rail, 0.0, Closed); break;
        case 3: b.component(kind::Rheostat, "变阻器", rail - 1, rail, 50.0, 30); break;
        case 4: b.component(kind::DualAmmeter, "理想电流表", rail - 1, rail, 0.0); break;
        case 5: b.component(kind::Motor, "电动机", rail - 1, rail, 18.0); break;
        case 6: b.component(kind::Resistor, "电阻", rail - 1, rail, 100.0); break;
        default: b.component(kind::Switch, "开关", rail - 1, rail, 0.0, Open); break;
        }
        // A rung back to the negative pole and, every third step, a cross link.
        if (componentTable.size() <= elements)
            b.component(kind::Resistor, "电阻", rail, 1, 1000.0 + i);
        // Every third step links two rails back: for i = 2 that is rail 4 to node 2.
        if (i % 3 == 2 && componentTable.size() <= elements)
            b.component(kind::DualVoltmeter, "电压表", rail - 2, rail, 1e5);
    }
    for (const auto& terminals : b.nodes)
        for (std::size_t i = 1; i < terminals.size(); ++i) {
            WireRecord w;
            w.endA = terminals[i - 1];
            w.endB = terminals[i];
            w.points.append(WirePoint{0, 0});
            wireTable.append(w);
        }
}

void analyzeGeneratedCircuit(benchmark::State& state)
{
    // The no-op redraw keeps analysis away from any window; the upcall is removed again at the
    // end.
    upcalls().redrawWorkbench = [](int) {};
    buildCircuit(static_cast<int>(state.range(0)));
    // One untimed run checks that the circuit solves as a working circuit before the timing
    // starts.
    analyzeCircuit();
    if (hintText != MessageCircuitFlowing)
        state.SkipWithError(("the generated circuit did not solve as a working circuit:" + hintText).c_str());
    for (auto _ : state) {
        analyzeCircuit();
        // Reading the source's result keeps the analysis call from being optimized away.
        benchmark::DoNotOptimize(componentTable[1].measuredCurrent);
    }
    // Records the component count so the library can fit the analysis time's growth across the
    // four sizes.
    state.SetComplexityN(state.range(0));
    state.counters["components"] = componentTable.size();
    state.counters["wires"] = wireTable.size();
    upcalls().redrawWorkbench = nullptr;
}
BENCHMARK(analyzeGeneratedCircuit)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity();

// The readings text that every redraw after an analysis appends.
void readingsOfGeneratedCircuit(benchmark::State& state)
{
    upcalls().redrawWorkbench = [](int) {};
    buildCircuit(static_cast<int>(state.range(0)));
    analyzeCircuit();
    for (auto _ : state)
        benchmark::DoNotOptimize(meterReadingsText());
    state.SetComplexityN(state.range(0));
    upcalls().redrawWorkbench = nullptr;
}
BENCHMARK(readingsOfGeneratedCircuit)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
