// Every pair rule of the staircase, top-strip and raised-member kinds, its
// smallest network of real parts reduced to one record and drawn by the
// renderer in pixels with both markers, read back and compared with the
// network's nets. The boxes are stretched by parts of a pixel per unit, as
// the driver widens a drawing to the window and a series gives a member
// its own height, so that every wire that meets a member's lead must meet
// it where the member draws that lead.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/tables/text.h"
#include "app/tables/workbench_tables.h"
#include "diagram/checks/bench_check.h"
#include "diagram/checks/smallest_network.h"
#include "diagram/checks/unit_check.h"
#include "diagram/pair_rules/pair_pass.h"
#include "diagram/pair_rules/pair_rule.h"

namespace {

using namespace diagramcheck;

const std::set<std::string> Kinds = {"ё", "ж", "з", "и", "й", "к", "л", "м", "н", "о", "р", "с",
                                     "у", "х", "ш", "п", "т", "ф", "ц", "ч", "щ", "ъ", "ы"};

class CyrillicLayoutPixels : public ::testing::Test {
protected:
    void TearDown() override { resetProgramTables(); }
};

TEST_F(CyrillicLayoutPixels, EveryRuleDrawnInAStretchedBoxReadsBackAsItsNetwork)
{
    const NodePass pairPass = [](NodeList& nodes, VirtualComponentTable& table, int& counter) {
        return reduceThreeTerminalPairs(nodes, table, counter);
    };
    std::set<std::string> seen;
    for (const pairrules::PairRule& rule : pairrules::pairRuleCatalogue()) {
        if (!Kinds.count(rule.letter))
            continue;
        seen.insert(rule.letter);
        const auto net = pairrules::fixtures::buildSmallestNetwork(rule, rule.condition);
        ASSERT_EQ(net.problem, "") << "rule " << rule.number;
        const RecordCase c = reduceToRecord(net.nodes, {{"拟电源1", "*电源1∧*", 0.0, 1.0, 1.0, "*"}}, pairPass);
        ASSERT_EQ(c.problem, "") << "rule " << rule.number;
        const VirtualComponent& record = c.table[c.table.size()];
        resetProgramTables();
        addBenchRecordsFor(net.nodes);
        // Widened as the driver widens the drawing to the window (D - 60
        // pixels), and made higher as a series makes a member as high as
        // its tallest neighbour.
        for (const auto& [across, down] : {std::pair{0.0, 0.0}, std::pair{37.3, 0.0}, std::pair{61.9, 0.0},
                                           std::pair{100.7, 0.0}, std::pair{0.0, 56.0}, std::pair{23.7, 13.1},
                                           std::pair{37.3, 112.0}})
            for (const char* marker : {"∧", "∨"}) {
                ElementBox box;
                box.element = c.record + marker;
                box.width = record.width * 96 + across;
                box.height = record.height * 56 + down;
                const CheckResult r = drawAndCheckElement(c.table, box, c.nets);
                EXPECT_TRUE(r.ok()) << "rule " << rule.number << " (" << rule.letter << ") " << marker << " in "
                                    << box.width << " x " << box.height << ": " << record.formula << "\n"
                                    << r.text();
            }
    }
    EXPECT_EQ(seen, Kinds);
}

}  // namespace
