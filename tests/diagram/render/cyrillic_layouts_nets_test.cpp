// Every pair rule that makes a staircase, top-strip or raised-member kind,
// its smallest network reduced to one record and the record's layout read
// back as nets in units: both markers; sizes all 1, each part 3 wide, each
// part 3 high (which reach every gap wire and column of these kinds) and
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
        const std::vector<NamedCase> cases = pairRuleCases(rule, static_cast<unsigned>(rule.number), 6);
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

TEST(CyrillicLayoutNets, EveryStaircaseRuleReadsBackAsItsSmallestNetwork)
{
    expectEveryRuleOf({"ё", "ж", "з", "и", "й", "к", "л"});
}

TEST(CyrillicLayoutNets, EveryTopStripRuleReadsBackAsItsSmallestNetwork)
{
    expectEveryRuleOf({"м", "н", "о", "р", "с", "у", "х", "ш"});
}

TEST(CyrillicLayoutNets, EveryRaisedMemberRuleReadsBackAsItsSmallestNetwork)
{
    expectEveryRuleOf({"п", "т", "ф", "ц", "ч", "щ", "ъ", "ы"});
}

}  // namespace
