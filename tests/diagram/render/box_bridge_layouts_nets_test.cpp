// Every pair rule that makes a box pair kind "┢" ... "┽": its smallest
// network reduced to one record and the record's layout read back as nets
// in units, with both markers. The sizes: all 1; each part 3 wide and each
// part 3 high (a wide and a tall branch in every slot, which reaches the
// top row's extension, the stretched inserts and the taller bands); and
// random mixes of multiples of 1/8 up to 5.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "diagram/checks/unit_check.h"
#include "diagram/render/layout_families.h"

using namespace diagramcheck;

namespace {

void expectEveryRuleOf(const std::set<std::string>& kinds)
{
    std::set<std::string> seen;
    for (const pairrules::PairRule& rule : pairrules::pairRuleCatalogue()) {
        if (!kinds.count(rule.letter))
            continue;
        seen.insert(rule.letter);
        ASSERT_TRUE(layout::canDrawKind(rule.letter)) << rule.letter;
        const std::vector<NamedCase> cases = pairRuleCases(rule, static_cast<unsigned>(rule.number) * 7 + 1, 6);
        ASSERT_FALSE(cases.empty()) << "rule " << rule.number;
        for (const NamedCase& c : cases) {
            ASSERT_EQ(c.c.problem, "") << "rule " << rule.number << " " << c.name;
            for (const char* marker : {"∧", "∨"}) {
                const CheckResult r = checkRecordUnits(c.c, marker);
                EXPECT_TRUE(r.ok()) << "rule " << rule.number << " (" << rule.letter << ") " << c.name << " "
                                    << marker << "\n"
                                    << r.text();
            }
        }
    }
    EXPECT_EQ(seen, kinds);
}

TEST(BoxBridgeLayoutNets, EveryTopRowRuleReadsBackAsItsSmallestNetwork) { expectEveryRuleOf({"┢", "┫", "┣"}); }

TEST(BoxBridgeLayoutNets, EverySideBySideRuleReadsBackAsItsSmallestNetwork)
{
    expectEveryRuleOf({"┴", "┬", "┵", "┭", "┶", "┮", "┷", "┯", "┸", "┰"});
}

TEST(BoxBridgeLayoutNets, EveryLadderRuleReadsBackAsItsSmallestNetwork)
{
    expectEveryRuleOf({"┹", "┱", "┺", "┲", "┻", "┳", "╄", "┼", "╅", "┽"});
}

}  // namespace
