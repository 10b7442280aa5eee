#pragma once
// A bench built part by part and wire by wire in a test, as placing and
// wiring leave the program's tables, with the drawing of the real driver
// read back by the five checks.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/tables/workbench_tables.h"
#include "diagram/checks/bench_check.h"
#include "diagram/render/layout_families.h"

namespace diagramcheck {

class BenchFixture : public ::testing::Test {
protected:
    void SetUp() override { resetProgramTables(); }
    void TearDown() override { resetProgramTables(); }

    // A component labelled with its own name.
    static void part(const std::string& name, std::string_view kind, int state = 0)
    {
        ComponentRecord r;
        r.name = name;
        r.label = name;
        r.kind = std::string(kind);
        r.state = state;
        componentTable.append(r);
    }
    // A wire between two terminals; its points do not matter to the diagram.
    static void wire(const std::string& a, const std::string& b) { wireTable.append({a, b, {{0, 0}}, 0}); }

    // Draws the bench, checks that the reduction made a record of `kind`,
    // and applies the five checks to the drawing.
    static void expectDrawnAs(std::string_view kind)
    {
        const DrawnDiagram drawn = drawBenchDiagram();
        ASSERT_EQ(drawn.result, 0);
        bool reached = false;
        for (int k = 1; k <= drawn.reduction.table.size(); ++k)
            reached = reached || layout::formulaKind(drawn.reduction.table[k].formula) == kind;
        EXPECT_TRUE(reached) << kind;
        const CheckResult r = checkDrawnDiagram(drawn);
        EXPECT_TRUE(r.ok()) << r.text();
    }
};

} // namespace diagramcheck
