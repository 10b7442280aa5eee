#pragma once
// Every pair rule that makes one of a family's kinds, its smallest network
// reduced to one record and that record's layout read back as nets in
// units, with both markers: the sweep each layout family's net test runs.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "diagram/checks/unit_check.h"
#include "diagram/render/layout_families.h"

namespace diagramcheck {

// The sizes a rule's network is drawn at: all 1, each part 3 wide, each
// part 3 high, and six random mixes of multiples of 1/8 seeded by the rule.
inline std::vector<NamedCase> usualRuleCases(const pairrules::PairRule& rule)
{
    return pairRuleCases(rule, static_cast<unsigned>(rule.number), 6);
}

// Each case of every rule making one of `kinds` must reduce to a record of
// the rule's kind and read back as its network drawn with "∧" and "∨"; and
// every kind must be made by some rule.
inline void expectEveryRuleOf(const std::set<std::string>& kinds,
                              const std::function<std::vector<NamedCase>(const pairrules::PairRule&)>& casesOf =
                                  usualRuleCases)
{
    std::set<std::string> seen;
    for (const pairrules::PairRule& rule : pairrules::pairRuleCatalogue()) {
        if (!kinds.count(rule.letter))
            continue;
        seen.insert(rule.letter);
        const std::vector<NamedCase> cases = casesOf(rule);
        ASSERT_FALSE(cases.empty()) << "rule " << rule.number;
        for (const NamedCase& c : cases) {
            ASSERT_EQ(c.c.problem, "") << "rule " << rule.number << " " << c.name;
            const std::string& formula = c.c.table.last().formula;
            ASSERT_EQ(layout::formulaKind(formula), rule.letter) << "rule " << rule.number << " " << c.name << ": "
                                                                 << formula;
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

}  // namespace diagramcheck
