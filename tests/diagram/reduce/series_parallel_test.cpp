// Generated series-parallel circuits through the real passes: every one
// folds down to the source and one element, and every part ends up in
// exactly one place of the result.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "analysis/network_text.h"
#include "app/tables/text.h"
#include "app/tables/workbench_tables.h"
#include "bench/series_parallel_circuit.h"
#include "diagram/reduce/driver.h"

namespace {

int occurrences(const std::string& text, const std::string& part)
{
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// How often each element is named by its ends in the formulas and as a
// floating part.
int references(const DiagramReduction& r, const std::string& name)
{
    int n = 0;
    for (const VirtualComponent& v : r.table)
        n += occurrences(v.formula, name + "∧") + occurrences(v.formula, name + "∨");
    for (const FloatingPart& part : r.floatingParts)
        n += part.terminal == name + "∧" || part.terminal == name + "∨";
    return n;
}

TEST(SeriesParallelTest, EveryPartIsFoldedOrFloatingExactlyOnce)
{
    for (std::uint32_t seed = 1; seed <= 24; ++seed) {
        const int parts = static_cast<int>(1 + seed * 3);
        const int hanging = static_cast<int>(seed % 3);
        bench_circuits::SeriesParallelBuilder(seed).build(parts, hanging);
        ThreeTerminalCaseTable cases;
        const DiagramReduction r = reduceForDiagram(wireTable, componentTable, cases, defaultDiagramPasses());
        SCOPED_TRACE("seed " + std::to_string(seed));

        ASSERT_EQ(r.nodes.size(), 2);
        const std::vector<std::string> first = splitMembers(r.nodes[1]);
        const std::vector<std::string> second = splitMembers(r.nodes[2]);
        ASSERT_EQ(first.size(), 2u);
        ASSERT_EQ(second.size(), 2u);
        // The source's two ends and the two ends of the one element left.
        const std::string main = dropLastChar(first[0].starts_with("拟电源1") ? first[1] : first[0]);
        std::vector<std::string> otherEnds = {getOppositeTerminal(first[0]), getOppositeTerminal(first[1])};
        std::vector<std::string> held = second;
        std::sort(otherEnds.begin(), otherEnds.end());
        std::sort(held.begin(), held.end());
        EXPECT_EQ(held, otherEnds);
        // Parts hanging from one node fold into one group before they float.
        EXPECT_LE(r.floatingParts.size(), hanging);
        EXPECT_EQ(r.floatingParts.empty(), hanging == 0);

        std::map<std::string, int> expected;
        for (const ComponentRecord& c : componentTable)
            expected[c.name] = 1;
        for (const VirtualComponent& v : r.table)
            expected[v.name] = 1;
        expected["拟电源1"] = 0;
        expected[main] = 0;
        for (const auto& [name, count] : expected)
            EXPECT_EQ(references(r, name), count) << name;
        EXPECT_EQ(r.table.size(), r.counter);
    }
    resetProgramTables();
}

TEST(SeriesParallelTest, TheSameSeedGivesTheSameCircuit)
{
    bench_circuits::SeriesParallelBuilder(7).build(40, 2);
    const ComponentTable components = componentTable;
    const WireTable wires = wireTable;
    bench_circuits::SeriesParallelBuilder(7).build(40, 2);
    EXPECT_EQ(componentTable, components);
    EXPECT_EQ(wireTable, wires);
    EXPECT_EQ(componentTable.size(), 43);
    resetProgramTables();
}

}  // namespace
