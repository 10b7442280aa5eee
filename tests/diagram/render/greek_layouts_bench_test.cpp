// Two-way switching end to end: a lamp switched from both ends of a stair
// by two double-throw switches, as placed and wired on the bench, drawn by
// the real driver and read back by the five checks.
#include <gtest/gtest.h>

#include <string>

#include "app/tables/kinds.h"
#include "app/tables/workbench_tables.h"
#include "diagram/checks/bench_check.h"
#include "diagram/render/layout_families.h"

using namespace diagramcheck;

namespace {

class TwoWaySwitchingTest : public ::testing::Test {
protected:
    void SetUp() override { resetProgramTables(); }
    void TearDown() override { resetProgramTables(); }

    void part(const std::string& name, std::string_view k, int state = 0)
    {
        ComponentRecord r;
        r.name = name;
        r.label = name;
        r.kind = std::string(k);
        r.state = state;
        componentTable.append(r);
    }
    void wire(const std::string& a, const std::string& b) { wireTable.append({a, b, {{0, 0}}, 0}); }

    // The source, the lamp on its "+" or "−" side, each switch's common
    // post towards the source and lamp, and the two travellers between the
    // switches' contacts, straight or crossed.
    void build(bool lampOnPlus, bool crossed, int state1, int state2)
    {
        sourceEmf = 3.0;
        part("电源1", kind::Source);
        part("电灯1", kind::Lamp);
        part("双掷开关1", kind::DoubleThrow, state1);
        part("双掷开关2", kind::DoubleThrow, state2);
        const std::string common1 = "双掷开关1左∨", common2 = "双掷开关2左∨";
        if (lampOnPlus) {
            wire("电源1∧", "电灯1∧");
            wire("电灯1∨", common1);
            wire(common2, "电源1∨");
        } else {
            wire("电源1∧", common1);
            wire(common2, "电灯1∧");
            wire("电灯1∨", "电源1∨");
        }
        wire("双掷开关1左∧", crossed ? "双掷开关2右∨" : "双掷开关2左∧");
        wire("双掷开关1右∨", crossed ? "双掷开关2左∧" : "双掷开关2右∨");
    }
};

TEST_F(TwoWaySwitchingTest, EveryWiringAndLeverPositionDrawsThePairOfSwitchesAndPassesAllFiveChecks)
{
    for (bool lampOnPlus : {true, false})
        for (bool crossed : {false, true})
            for (int state1 : {LeverLeftClosed, LeverRightClosed})
                for (int state2 : {LeverLeftOpen, LeverRightClosed})
                    for (int direction : {0, 1}) {
                        SCOPED_TRACE(std::string(lampOnPlus ? "lamp on +" : "lamp on −") +
                                     (crossed ? ", crossed" : ", straight") + ", levers " + std::to_string(state1) +
                                     " " + std::to_string(state2) + ", direction " + std::to_string(direction));
                        resetProgramTables();
                        build(lampOnPlus, crossed, state1, state2);
                        diagramSourceDirection = direction;
                        const DrawnDiagram drawn = drawBenchDiagram();
                        ASSERT_EQ(drawn.result, 0);
                        // The two switches become one two-way pair.
                        bool pair = false;
                        for (int k = 1; k <= drawn.reduction.table.size(); ++k)
                            pair = pair || layout::formulaKind(drawn.reduction.table[k].formula) == "η";
                        EXPECT_TRUE(pair);
                        const CheckResult r = checkDrawnDiagram(drawn);
                        EXPECT_TRUE(r.ok()) << r.text();
                    }
}

} // namespace
