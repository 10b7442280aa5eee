// Every rule of the catalogue on the smallest network its own condition
// describes: it must be the first rule that fires, and the merge must leave
// the network in the shape every merge promises.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/tables/text.h"
#include "diagram/pair_rules/pair_pass.h"
#include "diagram/checks/rule_text.h"
#include "diagram/checks/smallest_network.h"
#include "diagram/reduce/lists/list_routines.h"

using namespace pairrules;
using pairrules::fixtures::buildSmallestNetwork;
using pairrules::fixtures::SmallestNetwork;

namespace {

// The virtual source and `count - 1` earlier components, so that the next
// record gets a two-digit number.
VirtualComponentTable tableOf(int count)
{
    VirtualComponentTable table;
    for (int i = 1; i <= count; ++i) {
        VirtualComponent v;
        v.name = (i == 1 ? "拟电源" : "拟组件") + text::fromInt(i);
        v.width = 1.0;
        v.height = 1.0;
        table.append(v);
    }
    return table;
}

int occurrences(const NodeList& nodes, const std::string& terminal)
{
    int n = 0;
    for (const NodeText& node : nodes)
        for (const std::string& m : splitMembers(node))
            n += m == terminal ? 1 : 0;
    return n;
}

int nodeHolding(const NodeList& nodes, const std::string& terminal)
{
    for (int i = 1; i <= nodes.size(); ++i)
        if (nodeHolds(nodes[i], terminal))
            return i;
    return 0;
}

std::vector<std::string> splitAt(const std::string& s, const std::string& separator)
{
    std::vector<std::string> out;
    std::size_t from = 0;
    for (std::size_t at = s.find(separator); at != std::string::npos; at = s.find(separator, from)) {
        out.push_back(s.substr(from, at - from));
        from = at + separator.size();
    }
    out.push_back(s.substr(from));
    return out;
}

std::string networkText(const NodeList& nodes)
{
    std::string s;
    for (const NodeText& n : nodes)
        s += n + " ; ";
    return s;
}

std::vector<const AtomList*> alternatives(const PairRule& rule)
{
    std::vector<const AtomList*> out{&rule.condition};
    if (rule.alternative.count > 0)
        out.push_back(&rule.alternative);
    return out;
}

void checkRuleOnItsNetwork(const PairRule& rule, const AtomList& atoms)
{
    const SmallestNetwork net = buildSmallestNetwork(rule, atoms);
    ASSERT_EQ(net.problem, "");

    // The pass meets the pair (A, B) first.
    TextList elements;
    listThreeTerminalComponents(net.nodes, elements);
    ASSERT_EQ(elements.size(), 2);
    ASSERT_EQ(elements[1], net.a);

    const PairFacts facts = computePairFacts(net.nodes, net.a, net.b);
    const PairRule* first = findFirstRule(pairRuleCatalogue(), facts);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->number, rule.number) << "fired first: " << describeRule(*first) << "\non "
                                          << networkText(net.nodes);

    NodeList nodes = net.nodes;
    VirtualComponentTable table = tableOf(11);
    int counter = 11;
    ASSERT_EQ(reduceThreeTerminalPairs(nodes, table, counter), 1);
    EXPECT_EQ(counter, 12);
    ASSERT_EQ(table.size(), 12);
    const VirtualComponent& record = table[12];
    EXPECT_EQ(record.name, "拟组件12");
    EXPECT_EQ(record.value, 0.0);
    EXPECT_EQ(nodes.size(), net.nodes.size());

    // No post of A or B is left, nor any terminal of the parts between them.
    for (Post p : AllPosts) {
        EXPECT_EQ(occurrences(nodes, postTerminal(net.a, p)), 0);
        EXPECT_EQ(occurrences(nodes, postTerminal(net.b, p)), 0);
    }
    for (const std::string& part : net.parts) {
        EXPECT_EQ(occurrences(nodes, part + "∧"), 0) << part;
        EXPECT_EQ(occurrences(nodes, part + "∨"), 0) << part;
    }

    // Each new terminal once, where the rule's outer terminal stood.
    if (rule.outerCount == 2) {
        EXPECT_EQ(occurrences(nodes, "拟组件12∧"), 1);
        EXPECT_EQ(occurrences(nodes, "拟组件12∨"), 1);
        EXPECT_EQ(nodeHolding(nodes, "拟组件12∧"), nodeHolding(nodes, "拟电源1∧"));
        EXPECT_EQ(nodeHolding(nodes, "拟组件12∨"), nodeHolding(nodes, "拟电源1∨"));
    } else {
        for (int i = 0; i < 3; ++i) {
            const std::string post = postTerminal(net.a, rule.outer[static_cast<std::size_t>(i)].post);
            const std::string now = "拟组件12" + std::string(postMarker(AllPosts[static_cast<std::size_t>(i)]));
            EXPECT_EQ(occurrences(nodes, now), 1);
            EXPECT_EQ(nodeHolding(nodes, now), nodeHolding(net.nodes, post)) << now;
        }
    }

    // The formula: the two elements at its ends, each part of the merge once
    // in between, all joined by the rule's letter.
    const std::vector<std::string> fields = splitAt(record.formula, rule.letter);
    ASSERT_GE(fields.size(), 2u) << record.formula;
    const std::string firstElement = dropLastChar(fields.front());
    const std::string lastElement = dropLastChar(fields.back());
    EXPECT_TRUE((firstElement == net.a && lastElement == net.b) || (firstElement == net.b && lastElement == net.a))
        << record.formula;
    std::set<std::string> written;
    for (std::size_t i = 1; i + 1 < fields.size(); ++i) {
        EXPECT_TRUE(text::endsWith(fields[i], "∧") || text::endsWith(fields[i], "∨")) << fields[i];
        written.insert(dropLastChar(fields[i]));
    }
    EXPECT_EQ(written.size(), fields.size() - 2) << "a part written twice: " << record.formula;
    EXPECT_EQ(written, std::set<std::string>(net.parts.begin(), net.parts.end())) << record.formula;
    EXPECT_EQ(static_cast<int>(written.size()), rule.memberCount);
}

}  // namespace

TEST(PairRuleCatalogue, HoldsTheRulesInNumberOrder)
{
    const PairRuleCatalogue catalogue = pairRuleCatalogue();
    ASSERT_EQ(catalogue.size(), 561u);
    for (std::size_t i = 0; i < catalogue.size(); ++i)
        EXPECT_EQ(catalogue[i].number, static_cast<int>(i) + 1);
}

TEST(PairRuleCatalogue, EveryRuleFiresFirstOnTheSmallestNetworkOfItsCondition)
{
    for (const PairRule& rule : pairRuleCatalogue()) {
        for (const AtomList* atoms : alternatives(rule)) {
            SCOPED_TRACE(describeRule(rule) + "  [on: " + describeAtoms(*atoms) + "]");
            checkRuleOnItsNetwork(rule, *atoms);
        }
    }
}

// Where a formula begins and ends on side posts, its kind reads them: the
// first word is "左" for ○ after the first element, the second "左" for ●
// after the last.
TEST(PairRuleCatalogue, KindFollowsTheSidePostsAtTheEndsOfTheFormula)
{
    for (const PairRule& rule : pairRuleCatalogue()) {
        SCOPED_TRACE("rule " + text::fromInt(rule.number));
        ASSERT_GE(rule.formula.count, 4);
        const Piece& afterFirst = rule.formula.pieces[1];
        const Piece& afterLast = rule.formula.pieces[static_cast<std::size_t>(rule.formula.count - 1)];
        ASSERT_EQ(afterFirst.kind, PieceKind::Literal);
        ASSERT_EQ(afterLast.kind, PieceKind::Literal);
        const std::string first = text::leftChars(afterFirst.literal, 1);
        const std::string last = afterLast.literal;
        const bool sideFirst = first == "○" || first == "●";
        const bool sideLast = last == "○" || last == "●";
        if (!sideFirst || !sideLast)
            continue;
        const std::string expected = std::string(first == "○" ? "左" : "右") + "+" + (last == "●" ? "左" : "右");
        EXPECT_EQ(std::string(rule.kind), expected);
        EXPECT_EQ(rule.kindTest.count, 0);
    }
}
