/*
 * Repeats a search over every ordered pair of three-terminal elements until no catalogue rule fits
 * any pair. Each cycle reads the pair's facts, merges the first fitting pair and then lists the
 * elements afresh.
 */
#include "diagram/pair_rules/pair_pass.h"

#include "diagram/pair_rules/pair_facts.h"
#include "diagram/reduce/lists/list_routines.h"

namespace {

// One cycle: the first ordered pair that some rule fits is merged.
bool mergeFirstPair(NodeList& nodes, VirtualComponentTable& table, int& counter,
                    pairrules::PairRuleCatalogue catalogue)
{
    TextList elements;
    listThreeTerminalComponents(nodes, elements);
    if (elements.size() < 2)
        return false;
    // The element list counts from 1; with n elements a cycle can read facts for up to n·(n−1)
    // pairs, trying both (A, B) and (B, A).
    for (int i = 1; i <= elements.size(); ++i) {
        for (int j = 1; j <= elements.size(); ++j) {
            if (i == j)
                continue;
            const std::string& a = elements[i];
            const std::string& b = elements[j];
            const pairrules::PairFacts facts = pairrules::computePairFacts(nodes, a, b);
            if (const pairrules::PairRule* rule = pairrules::findFirstRule(catalogue, facts)) {
                pairrules::applyPairRule(*rule, a, b, facts, nodes, table, counter);
                return true;
            }
        }
    }
    return false;
}

}  // namespace

int reduceThreeTerminalPairs(NodeList& nodes, VirtualComponentTable& table, int& counter,
                             pairrules::PairRuleCatalogue catalogue)
{
    int result = 0;
    if (catalogue.empty())
        return result;
    // The loop ends only when a whole cycle finds no fit.
    while (mergeFirstPair(nodes, table, counter, catalogue))
        result = 1;
    return result;
}

int reduceThreeTerminalPairs(NodeList& nodes, VirtualComponentTable& table, int& counter)
{
    return reduceThreeTerminalPairs(nodes, table, counter, pairrules::pairRuleCatalogue());
}
