// End to end: generated school circuits go through the real diagram driver
// onto a recording canvas, are read back as a schematic and must pass the
// five checks. A drawing that reaches a formula kind without a layout is
// held back under that kind (never counted as passed); a circuit the driver
// refuses as beyond its drawing ability is counted apart.
//
//   ZK_E2E_SEEDS=5000   sweep more seeds than CI does (from ZK_E2E_FIRST, 0)
//   ZK_E2E_SEED=3       replay one seed and print its bench and reduction
//   ZK_E2E_CALLS=1      with ZK_E2E_SEED: also print every canvas call
//   ZK_E2E_SAVE=f.aie   with ZK_E2E_SEED: also save that bench as an
//                       experiment file, to open in the program
#include <gtest/gtest.h>

#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/experiment_file.h"
#include "app/tables/workbench_tables.h"
#include "diagram/checks/bench_check.h"
#include "diagram/end_to_end/circuit_generator.h"
#include "diagram/render/layout_families.h"

using namespace circuitgen;

namespace {

// CI's share: every shape 50 times, a few seconds under the sanitizers.
constexpr std::uint32_t DefaultSeeds = 50 * ShapeCount;
// Refusals ("beyond the drawing ability") must stay below this share.
constexpr int MostRefusedPercent = 3;

std::optional<std::uint32_t> envNumber(const char* name)
{
    const char* value = std::getenv(name);
    if (!value || !*value)
        return std::nullopt;
    char* end = nullptr;
    const unsigned long n = std::strtoul(value, &end, 10);
    if (*end != '\0')
        return std::nullopt;
    return static_cast<std::uint32_t>(n);
}

struct Tally {
    int circuits = 0;
    int passed = 0;
    int heldBack = 0;
    int refused = 0;
    int failed = 0;
};

class Sweep {
public:
    // Draws and checks one seed's circuit; failures are reported to the test.
    void run(std::uint32_t seed, bool verbose)
    {
        const GeneratedCircuit c = generateCircuit(seed);
        const diagramcheck::DrawnDiagram drawn = diagramcheck::drawBenchDiagram();
        Tally& t = shapes_[c.shape];
        ++t.circuits;
        ++total_.circuits;
        if (verbose)
            printBench(c, drawn);
        if (drawn.result != 0) {
            ++t.refused;
            ++total_.refused;
            refusals_.push_back(describe(c));
            return;
        }
        const diagramcheck::CheckResult r = diagramcheck::checkDrawnDiagram(drawn);
        if (!r.skippedKinds.empty()) {
            ++t.heldBack;
            ++total_.heldBack;
            for (const std::string& kind : r.skippedKinds) {
                ++heldBackByKind_[kind];
                std::vector<std::uint32_t>& seeds = seedsByKind_[kind];
                if (seeds.size() < 3)
                    seeds.push_back(seed);
            }
            return;
        }
        if (!r.failures.empty()) {
            ++t.failed;
            ++total_.failed;
            ADD_FAILURE() << describe(c) << "\n" << r.text() << "replay: ZK_E2E_SEED=" << seed;
            return;
        }
        ++t.passed;
        ++total_.passed;
        for (const VirtualComponent& v : drawn.reduction.table)
            ++kindsDrawn_[std::string(layout::formulaKind(v.formula))];
    }

    const Tally& total() const { return total_; }
    const Tally& of(Shape shape) { return shapes_[shape]; }

    std::string report(std::uint32_t first, std::uint32_t count) const
    {
        std::ostringstream out;
        out << "End-to-end sweep of seeds " << first << " to " << first + count - 1 << ": " << total_.passed
            << " passed, " << total_.heldBack << " held back, " << total_.refused << " refused, " << total_.failed
            << " failed\n";
        out << std::left << std::setw(22) << "shape" << std::right << std::setw(9) << "circuits" << std::setw(8)
            << "passed" << std::setw(11) << "held back" << std::setw(9) << "refused" << std::setw(8) << "failed\n";
        for (const auto& [shape, t] : shapes_)
            out << std::left << std::setw(22) << shapeName(shape) << std::right << std::setw(9) << t.circuits
                << std::setw(8) << t.passed << std::setw(11) << t.heldBack << std::setw(9) << t.refused
                << std::setw(7) << t.failed << "\n";
        if (heldBackByKind_.empty()) {
            out << "No circuit held back: every kind reached has a layout.\n";
        } else {
            out << "Kinds without a layout, with the circuits each holds back (a circuit counts under every such "
                   "kind it reaches):\n";
            for (const auto& [kind, n] : heldBackByKind_) {
                out << "  " << kind << "  " << n << "  (e.g. ZK_E2E_SEED=";
                const std::vector<std::uint32_t>& seeds = seedsByKind_.at(kind);
                for (std::size_t i = 0; i < seeds.size(); ++i)
                    out << (i ? ", " : "") << seeds[i];
                out << ")\n";
            }
        }
        out << "Refused as beyond the drawing ability: " << total_.refused << " of " << total_.circuits << " ("
            << std::fixed << std::setprecision(1) << 100.0 * total_.refused / std::max(1, total_.circuits) << "%)\n";
        for (const std::string& r : refusals_)
            out << "  " << r << "\n";
        out << "Kinds drawn in the circuits that passed:";
        for (const auto& [kind, n] : kindsDrawn_)
            out << " " << kind << " " << n;
        out << "\n";
        return out.str();
    }

private:
    static void printBench(const GeneratedCircuit& c, const diagramcheck::DrawnDiagram& drawn)
    {
        std::cout << describe(c) << "\n  source direction " << c.bench.sourceDirection << ", sub-type "
                  << c.bench.sourceSubtype << ", flipped " << c.bench.sourceFlipped << "\n";
        for (const ComponentRecord& r : c.bench.components)
            std::cout << "  component " << r.name << " (" << r.kind << ", state " << r.state << ")\n";
        for (const WireRecord& w : c.bench.wires)
            std::cout << "  wire " << w.endA << " - " << w.endB << "\n";
        for (const NodeText& n : drawn.reduction.preparedNodes)
            std::cout << "  prepared " << n << "\n";
        for (const NodeText& n : drawn.reduction.nodes)
            std::cout << "  reduced " << n << "\n";
        for (const VirtualComponent& v : drawn.reduction.table)
            std::cout << "  " << v.name << " = " << v.formula << " (" << v.width << " x " << v.height << ", "
                      << v.kind << ")\n";
        if (std::getenv("ZK_E2E_CALLS"))
            for (const std::string& call : drawn.calls)
                std::cout << "  call " << call << "\n";
        for (const std::string& m : drawn.messages)
            std::cout << "  message " << m << "\n";
    }

    Tally total_;
    std::map<Shape, Tally> shapes_;
    std::map<std::string, int> heldBackByKind_;
    std::map<std::string, std::vector<std::uint32_t>> seedsByKind_;
    std::map<std::string, int> kindsDrawn_;
    std::vector<std::string> refusals_;
};

class EndToEndSweep : public ::testing::Test {
protected:
    void TearDown() override { resetProgramTables(); }
};

}  // namespace

TEST_F(EndToEndSweep, GeneratedCircuitsDrawAsTheCircuitsTheyAre)
{
    Sweep sweep;
    if (const auto replay = envNumber("ZK_E2E_SEED")) {
        sweep.run(*replay, true);
        std::cout << sweep.report(*replay, 1);
        if (const char* path = std::getenv("ZK_E2E_SAVE")) {
            generateCircuit(*replay);
            EXPECT_EQ(writeExperimentFile(path, experimentKey()), 1) << path;
        }
        return;
    }
    const std::uint32_t first = envNumber("ZK_E2E_FIRST").value_or(0);
    const std::uint32_t count = envNumber("ZK_E2E_SEEDS").value_or(DefaultSeeds);
    for (std::uint32_t seed = first; seed < first + count; ++seed)
        sweep.run(seed, false);
    std::cout << sweep.report(first, count);

    // These shapes reach only the generic kinds: every one is drawn and
    // passes, none is held back or refused.
    for (Shape shape : {Shape::SeriesParallel, Shape::Bridge, Shape::VariableResistor}) {
        const Tally& t = sweep.of(shape);
        EXPECT_EQ(t.passed, t.circuits) << shapeName(shape);
    }
    EXPECT_LE(sweep.total().refused * 100, sweep.total().circuits * MostRefusedPercent)
        << "the driver refuses more generated circuits than it should";
}
