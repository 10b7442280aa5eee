// Sibling rules: exchanging the side posts ○ and ● of one element turns a
// circuit into its mirror image, and the catalogue must then fire the
// sibling rule of the same family, which writes the mirrored formula and
// kind, rewrites the nodes the same way and gives the same size.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "app/tables/text.h"
#include "diagram/pair_rules/pair_pass.h"
#include "diagram/checks/rule_text.h"
#include "diagram/checks/smallest_network.h"

using namespace pairrules;
using pairrules::fixtures::buildSmallestNetwork;
using pairrules::fixtures::Naming;
using pairrules::fixtures::SmallestNetwork;
using pairrules::fixtures::swapSidePosts;

namespace {

// Elements A, B and the parts are virtual components 拟组件2 ... so that
// their sizes can be chosen; record 1 is the virtual source.
constexpr int FirstVirtual = 2;
constexpr int TableSize = 12;

const VirtualComponentTable& tableWithBig(const std::string& big)
{
    static std::map<std::string, VirtualComponentTable> made;
    if (auto it = made.find(big); it != made.end())
        return it->second;
    VirtualComponentTable& table = made[big];
    for (int i = 1; i <= TableSize; ++i) {
        VirtualComponent v;
        v.name = (i == 1 ? "拟电源" : "拟组件") + text::fromInt(i);
        v.width = v.name == big ? 2.5 : 1.0;
        v.height = v.name == big ? 3.75 : 1.0;
        table.append(v);
    }
    return table;
}

struct Merge {
    int rule = 0;
    const PairRule* fired = nullptr;
    PairFacts facts;
    NodeList nodes;
    VirtualComponent record;
};

Merge merge(const NodeList& start, const std::string& a, const std::string& b, const VirtualComponentTable& table)
{
    Merge m;
    m.nodes = start;
    const PairFacts facts = computePairFacts(start, a, b);
    const PairRule* rule = findFirstRule(pairRuleCatalogue(), facts);
    if (!rule)
        return m;
    m.rule = rule->number;
    m.fired = rule;
    m.facts = facts;
    VirtualComponentTable t = table;
    int counter = t.size();
    applyPairRule(*rule, a, b, facts, m.nodes, t, counter);
    m.record = t.last();
    return m;
}

std::string swapMarkersOf(const std::string& formula, const std::string& element)
{
    std::string out = formula;
    for (std::size_t at = out.find(element); at != std::string::npos; at = out.find(element, at + 1)) {
        const std::size_t marker = at + element.size();
        if (out.compare(marker, std::string("○").size(), "○") == 0)
            out.replace(marker, std::string("○").size(), "●");
        else if (out.compare(marker, std::string("●").size(), "●") == 0)
            out.replace(marker, std::string("●").size(), "○");
    }
    return out;
}

std::string flipWord(const std::string& kind, bool first)
{
    const std::size_t plus = kind.find('+');
    std::string one = kind.substr(0, plus);
    std::string two = kind.substr(plus + 1);
    std::string& w = first ? one : two;
    w = w == "左" ? "右" : "左";
    return one + "+" + two;
}

std::string reversed(const std::string& formula, const std::string& letter)
{
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (std::size_t at = formula.find(letter); at != std::string::npos; at = formula.find(letter, from)) {
        fields.push_back(formula.substr(from, at - from));
        from = at + letter.size();
    }
    fields.push_back(formula.substr(from));
    std::string out;
    for (auto it = fields.rbegin(); it != fields.rend(); ++it)
        out += (out.empty() ? "" : letter) + *it;
    return out;
}

NodeList withEndsExchanged(const NodeList& nodes, const std::string& name)
{
    NodeList out;
    for (const NodeText& node : nodes) {
        std::string t;
        for (const std::string& m : splitMembers(node))
            t += (m == name + "∧" ? name + "∨" : m == name + "∨" ? name + "∧" : m) + "|";
        out.append(t);
    }
    return out;
}

// Exchanges ○ and ● of one element of the rule's smallest network and
// checks that the sibling rule comes out as the mirror image.
void checkSibling(const PairRule& rule, bool swapA)
{
    const SmallestNetwork net = buildSmallestNetwork(rule, rule.condition, Naming{true, FirstVirtual});
    ASSERT_EQ(net.problem, "");
    const std::string& swapped = swapA ? net.a : net.b;
    const NodeList mirrored = swapSidePosts(net.nodes, swapped);
    const Merge plain = merge(net.nodes, net.a, net.b, tableWithBig(""));
    const Merge mirror = merge(mirrored, net.a, net.b, tableWithBig(""));
    ASSERT_EQ(plain.rule, rule.number);
    ASSERT_NE(mirror.rule, 0) << "no rule fires on the mirror image";
    SCOPED_TRACE("sibling " + text::fromInt(mirror.rule));
    const PairRule& sibling = pairRuleCatalogue()[static_cast<std::size_t>(mirror.rule - 1)];
    EXPECT_EQ(std::string(sibling.letter), std::string(rule.letter));

    const std::string expected = swapMarkersOf(plain.record.formula, swapped);
    const std::string newName = plain.record.name;
    if (dropLastChar(expected.substr(0, expected.find(rule.letter))) ==
        dropLastChar(mirror.record.formula.substr(0, mirror.record.formula.find(rule.letter)))) {
        // Written from the same element: the mirrored formula, the same
        // nodes, and the exchanged element's word of the kind turned over
        // where the formula names one of its side posts.
        EXPECT_EQ(mirror.record.formula, expected);
        EXPECT_EQ(mirror.nodes, plain.nodes);
        const bool sideAtItsEnd = expected != plain.record.formula;
        // Where the kind is chosen by the wires (rules 1 and 10 to 13) the
        // rows decide it case by case.
        if (rule.kindTest.count == 0 && sideAtItsEnd) {
            EXPECT_EQ(mirror.record.kind, flipWord(plain.record.kind, text::startsWith(expected, swapped)));
        }
        if (rule.kindTest.count == 0 && !sideAtItsEnd) {
            EXPECT_NE(mirror.record.kind, plain.record.kind);
        }
    } else {
        // Written from the other element (a sibling that keeps one formula
        // for a circuit whichever element comes first): the same formula
        // read from its other end, and the new terminals exchanged.
        EXPECT_EQ(mirror.record.formula, reversed(expected, rule.letter));
        EXPECT_EQ(mirror.nodes, withEndsExchanged(plain.nodes, newName));
    }

    // Equal sizes, whichever element is the big one.
    std::vector<std::string> elements{net.a, net.b};
    elements.insert(elements.end(), net.parts.begin(), net.parts.end());
    auto size = [&](const Merge& m, const Expression& e, const VirtualComponentTable& t) {
        return evaluateExpression(e, *m.fired, net.a, net.b, m.facts, t);
    };
    for (const std::string& big : elements) {
        const VirtualComponentTable& t = tableWithBig(big);
        EXPECT_DOUBLE_EQ(size(mirror, sibling.width, t), size(plain, rule.width, t)) << "big " << big;
        EXPECT_DOUBLE_EQ(size(mirror, sibling.height, t), size(plain, rule.height, t)) << "big " << big;
    }
}

// Whether the family has variants that differ on A's side (a kind that
// begins with "右").
bool familyMirrorsA(const PairRule& rule)
{
    static const std::set<std::string> letters = [] {
        std::set<std::string> out;
        for (const PairRule& r : pairRuleCatalogue())
            if (text::startsWith(r.kind, "右"))
                out.insert(r.letter);
        return out;
    }();
    return letters.count(rule.letter) > 0;
}

}  // namespace

TEST(PairRuleMirrors, ExchangingTheSidePostsOfBFiresTheSiblingRule)
{
    for (const PairRule& rule : pairRuleCatalogue()) {
        SCOPED_TRACE(describeRule(rule));
        checkSibling(rule, false);
    }
}

TEST(PairRuleMirrors, ExchangingTheSidePostsOfAFiresTheSiblingRuleInFamiliesWithBothSides)
{
    for (const PairRule& rule : pairRuleCatalogue()) {
        if (!familyMirrorsA(rule))
            continue;
        SCOPED_TRACE(describeRule(rule));
        checkSibling(rule, true);
    }
}
