// Checks (2) and (3) on one element drawn by the renderer in pixels: the
// generic layouts with real parts, in boxes of whole cells and in stretched
// ones, so that every truncation to pixels is exercised.
#include <gtest/gtest.h>

#include "analysis/reduction.h"
#include "app/tables/workbench_tables.h"
#include "diagram/checks/bench_check.h"
#include "diagram/checks/unit_check.h"
#include "diagram/reduce/stub_passes.h"

using namespace diagramcheck;

namespace {

NodePass inDiagramMode(int (*pass)(NodeList&, ReductionMode, VirtualComponentTable&, int&))
{
    return [pass](NodeList& n, VirtualComponentTable& t, int& c) { return pass(n, ReductionMode::Diagram, t, c); };
}

struct Generic {
    const char* what;
    NodeList nodes;
    NodePass pass;
    std::vector<std::string> markers;
};

TEST(ElementCheck, GenericLayoutsOfRealPartsReadBackInPixels)
{
    const Generic cases[] = {
        {"series", {"拟电源1∧|电灯1∧|", "电灯1∨|电流表1∨|", "电流表1∧|拟电源1∨|"}, inDiagramMode(reduceSeries),
         {"∧", "∨"}},
        {"parallel", {"拟电源1∧|电灯1∧|电阻2∧|二极管3∨|", "拟电源1∨|电灯1∨|电阻2∨|二极管3∧|"},
         inDiagramMode(reduceParallel), {"∧", "∨"}},
        {"bridge",
         {"拟电源1∧|电阻1∧|电阻4∧|", "电阻1∨|电阻2∧|电流计3∧|", "电流计3∨|电阻4∨|电阻5∧|", "电阻2∨|电阻5∨|拟电源1∨|"},
         inDiagramMode(reduceBridge), {"∧", "∨"}},
        {"self loop", {"拟电源1∧|电灯1∧|电灯1∨|"}, reduceSelfLoop, {"∧"}},
        {"stub group", {"拟电源1∧|电阻1∧|电灯2∧|电铃3∧|", "电阻1∨|", "电灯2∨|", "电铃3∨|拟电源1∨|"}, reduceStubGroup,
         {"∧"}},
    };
    for (const Generic& g : cases) {
        resetProgramTables();
        addBenchRecordsFor(g.nodes);
        VirtualComponentTable table;
        table.append({"拟电源1", "*电源1∧*", 0.0, 1.0, 1.0, "*"});
        const RecordCase c = reduceToRecord(g.nodes, table, g.pass);
        ASSERT_EQ(c.problem, "") << g.what;
        const VirtualComponent& record = c.table.last();
        for (const std::string& marker : g.markers) {
            for (double stretch : {0.0, 5.0, 6.0, 24.0, 37.3}) {
                const ElementBox box{c.record + marker, 30, 30, record.width * 96 + stretch,
                                     record.height * 56 + stretch / 2, 0, {}};
                const CheckResult r = drawAndCheckElement(c.table, box, c.nets);
                EXPECT_TRUE(r.ok()) << g.what << " " << marker << " stretched by " << stretch << "\n" << r.text();
            }
        }
    }
    resetProgramTables();
}

TEST(ElementCheck, ASelfLoopMeetsTheEndOfASeriesMemberOffThePixelGrid)
{
    // The series member's second part starts at a truncated pixel of its own,
    // so the member's right lead can end a pixel short of the loop's width.
    resetProgramTables();
    const NodeList nets{"拟组件3∧|开关1∧|电动机1∨|", "开关1∨|电动机1∧|"};
    addBenchRecordsFor(nets);
    VirtualComponentTable table;
    table.append({"拟电源1", "*电源1∧*", 0.0, 1.0, 1.0, "*"});
    table.append({"拟组件2", "开关1∧-电动机1∧", 0.0, 2.0, 1.0, "-"});
    table.append({"拟组件3", "拟组件2∧@", 0.0, 2.25, 1.125, "@"});
    for (const double width : {216.0, 240.0, 251.3})
        for (const int left : {30, 64}) {
            const CheckResult r = drawAndCheckElement(table, {"拟组件3∧", left, 30, width, 63.0, 0, {}}, nets);
            EXPECT_TRUE(r.ok()) << "at " << left << ", " << width << " wide\n" << r.text();
        }
    resetProgramTables();
}

TEST(ElementCheck, AMeterTurnedRoundInsideAnElementIsCaught)
{
    // The series record names the ammeter by the wrong end: drawn, its +
    // meets the lamp instead of the element's "∨".
    resetProgramTables();
    const NodeList nodes{"拟电源1∧|电灯1∧|", "电灯1∨|电流表1∨|", "电流表1∧|拟电源1∨|"};
    addBenchRecordsFor(nodes);
    VirtualComponentTable table;
    table.append({"拟电源1", "*电源1∧*", 0.0, 1.0, 1.0, "*"});
    RecordCase c = reduceToRecord(nodes, table, inDiagramMode(reduceSeries));
    ASSERT_EQ(c.table.last().formula, "电灯1∧-电流表1∨");
    c.table.last().formula = "电灯1∧-电流表1∧";
    const CheckResult r = drawAndCheckElement(c.table, {c.record + "∧", 30, 30, 192, 56, 0, {}}, c.nets);
    ASSERT_EQ(r.failures.size(), 1u) << r.text();
    EXPECT_EQ(r.failures[0], "拟组件2∧: nets differ: the drawing joins {拟组件2∨, 电流表1∨} {电流表1∧, 电灯1∨}; the "
                             "circuit joins {拟组件2∨, 电流表1∧} {电流表1∨, 电灯1∨} (read either way round, shown one "
                             "way: 电灯1 at (78, 58))");
    resetProgramTables();
}

}  // namespace
