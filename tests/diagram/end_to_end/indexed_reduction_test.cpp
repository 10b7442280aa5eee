// The reduction loop finds the default passes' folds through its node index;
// every other pass it runs as it is. Both must give the same reduction, fold
// for fold: the drawing reads the records' names and formulas.
#include <gtest/gtest.h>

#include <string>

#include "app/tables/workbench_tables.h"
#include "bench/series_parallel_circuit.h"
#include "diagram/end_to_end/circuit_generator.h"
#include "diagram/reduce/driver.h"

namespace {

// The default passes behind wrappers, which the loop cannot see through.
DiagramPasses runAsTheyAre(DiagramPasses p)
{
    // Each default pass is replaced by a lambda that only forwards to it. The loop cannot see
    // through the lambda, so it runs each one as given instead of through its node index.
    for (NodePass* pass : {&p.reduceSeries, &p.reduceParallel, &p.reduceBridge, &p.reduceJoinedTerminals,
                           &p.reduceThreeTerminalAttachments, &p.reduceThreeTerminalPairs, &p.reduceSelfLoop,
                           &p.reduceStubGroup, &p.reduceThreeTerminalStubs, &p.extendThreeTerminalStubs,
                           &p.absorbAcrossThreeTerminal})
        *pass = [inner = *pass](NodeList& nodes, VirtualComponentTable& table, int& counter) {
            // `inner` is a copy taken before *pass is overwritten, so the lambda calls the
            // original pass and not itself.
            return inner(nodes, table, counter);
        };
    return p;
}

// Returns the first difference found, checking in this order: nodes, record count, each record,
// counter, then floating parts. Returns "" when the two reductions agree.
std::string differenceOf(const DiagramReduction& a, const DiagramReduction& b)
{
    if (a.nodes != b.nodes)
        return "node texts";
    if (a.table.size() != b.table.size())
        return "record count " + std::to_string(a.table.size()) + " and " + std::to_string(b.table.size());
    for (int k = 1; k <= a.table.size(); ++k)
        if (!(a.table[k] == b.table[k]))
            return "record " + a.table[k].name + " (" + a.table[k].formula + ") and " + b.table[k].name + " (" +
                   b.table[k].formula + ")";
    if (a.counter != b.counter)
        return "counter";
    if (a.floatingParts.size() != b.floatingParts.size())
        return "floating part count";
    // Floating parts are compared by terminal and size only.
    for (int k = 1; k <= a.floatingParts.size(); ++k)
        if (a.floatingParts[k].terminal != b.floatingParts[k].terminal ||
            a.floatingParts[k].width != b.floatingParts[k].width ||
            a.floatingParts[k].height != b.floatingParts[k].height)
            return "floating part " + a.floatingParts[k].terminal;
    return "";
}

std::string compareOnTheTables()
{
    ThreeTerminalCaseTable cases;
    // Both runs use the same tables and the same cases table, so any difference comes from how the
    // passes are reached.
    const DiagramReduction indexed = reduceForDiagram(wireTable, componentTable, cases, defaultDiagramPasses());
    const DiagramReduction plain =
        reduceForDiagram(wireTable, componentTable, cases, runAsTheyAre(defaultDiagramPasses()));
    return differenceOf(indexed, plain);
}

class IndexedReductionTest : public ::testing::Test {
protected:
    void TearDown() override { resetProgramTables(); }
};

TEST_F(IndexedReductionTest, FoldsAsThePassesOnEveryShapeOfSchoolCircuit)
{
    for (std::uint32_t seed = 0; seed < 20 * circuitgen::ShapeCount; ++seed) {
        const circuitgen::GeneratedCircuit circuit = circuitgen::generateCircuit(seed);
        const std::string difference = compareOnTheTables();
        EXPECT_EQ(difference, "") << circuitgen::describe(circuit);
        // The tables are reset after each seed, so the next seed's comparison starts from empty
        // tables.
        resetProgramTables();
    }
}

TEST_F(IndexedReductionTest, FoldsAsThePassesOnSeriesParallelCircuits)
{
    int folded = 0;
    for (std::uint32_t seed = 1; seed <= 24; ++seed) {
        // The part count grows with the seed, from 4 at seed 1 to 96 at seed 24. The second build
        // argument cycles with seed % 4; for example, seed 10 gives 2 * 40 / 20 = 4.
        const int parts = static_cast<int>(seed * 4);
        bench_circuits::SeriesParallelBuilder(seed).build(parts, static_cast<int>(seed % 4) * parts / 20);
        ThreeTerminalCaseTable cases;
        // Sums the records each indexed reduction made, so the final check shows that folds
        // actually happened.
        folded += reduceForDiagram(wireTable, componentTable, cases, defaultDiagramPasses()).counter;
        EXPECT_EQ(compareOnTheTables(), "") << "seed " << seed << ", " << parts << " parts";
    }
    EXPECT_GT(folded, 500);  // the circuits did fold: the comparison had something to compare
}

}  // namespace
