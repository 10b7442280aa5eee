// Every pair rule that makes a kind with member i below or with both members
// in one row: its smallest network reduced to one record and the record's
// layout read back as nets, both markers. Sizes: all 1, each part 3 wide,
// each part 3 high (a top branch that pushes the middle row below the
// leads, a wide branch that leaves a gap), each part 4 wide (the end branch
// of "ˊ" against its three-unit middle row) and random mixes of multiples
// of 1/8 up to 5. Then each real-part network drawn in pixels into a box
// off the cell grid, where the wires must still meet the members.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/tables/text.h"
#include "app/tables/workbench_tables.h"
#include "diagram/checks/bench_check.h"
#include "diagram/checks/smallest_network.h"
#include "diagram/checks/rule_sweep.h"
#include "diagram/checks/unit_check.h"
#include "diagram/pair_rules/pair_pass.h"
#include "diagram/render/layout_families.h"

using namespace diagramcheck;

namespace {

const std::set<std::string> BelowKinds = {"ь", "э", "ю", "я", "ㄅ", "ㄉ", "ˇ", "ˋ", "ㄓ"};
const std::set<std::string> MoreBranchKinds = {"ˊ", "˙", "ㄚ", "ㄞ", "ㄢ", "ㄦ", "ㄆ"};
const std::set<std::string> OneRowKinds = {"ㄊ", "ㄍ", "ㄐ", "ㄔ", "ㄗ", "ㄧ", "ㄛ", "ㄣ", "ㄇ", "ㄋ", "ㄑ"};

const NodePass PairPass = [](NodeList& nodes, VirtualComponentTable& table, int& counter) {
    return reduceThreeTerminalPairs(nodes, table, counter);
};

std::vector<const pairrules::AtomList*> conditionsOf(const pairrules::PairRule& rule)
{
    std::vector<const pairrules::AtomList*> out{&rule.condition};
    if (rule.alternative.count > 0)
        out.push_back(&rule.alternative);
    return out;
}

// The cases of pairRuleCases and, for every part, that part four units wide.
std::vector<NamedCase> casesOf(const pairrules::PairRule& rule)
{
    std::vector<NamedCase> out = pairRuleCases(rule, static_cast<unsigned>(rule.number), 6);
    for (const pairrules::AtomList* condition : conditionsOf(rule)) {
        const auto net = pairrules::fixtures::buildSmallestNetwork(rule, *condition);
        std::vector<std::string> parts{net.a, net.b};
        parts.insert(parts.end(), net.parts.begin(), net.parts.end());
        for (std::size_t k = 0; k < parts.size(); ++k) {
            std::vector<Size> sizes(parts.size());
            sizes[k].w = 4.0;
            const SizedNetwork sized = withPartSizes(net.nodes, parts, sizes);
            out.push_back({"rule " + text::fromInt(rule.number) + ", part " + text::fromInt(k + 1) + " 4 wide",
                           reduceToRecord(sized.nodes, sized.table, PairPass)});
        }
    }
    return out;
}

TEST(MemberBelowLayoutNets, EveryRuleWithOneOrTwoBranchesReadsBackAsItsSmallestNetwork)
{
    expectEveryRuleOf(BelowKinds, casesOf);
}

TEST(MemberBelowLayoutNets, EveryRuleWithMoreBranchesReadsBackAsItsSmallestNetwork)
{
    expectEveryRuleOf(MoreBranchKinds, casesOf);
}

TEST(MemberBelowLayoutNets, EveryRuleWithBothMembersInOneRowReadsBackAsItsSmallestNetwork)
{
    expectEveryRuleOf(OneRowKinds, casesOf);
}

class MemberBelowStretched : public ::testing::Test {
protected:
    void TearDown() override { resetProgramTables(); }
};

// The diagram stretches an element to the window's width (at least 288
// pixels) and a member of a series to the series' height, so box edges and
// middles fall between pixels: each rule's network of real parts, drawn
// into boxes stretched by uneven factors, still reads back as its nets with
// no loose end and every junction dotted.
TEST_F(MemberBelowStretched, EveryRuleOfRealPartsReadsBackInBoxesOffTheCellGrid)
{
    std::set<std::string> kinds = BelowKinds;
    kinds.insert(MoreBranchKinds.begin(), MoreBranchKinds.end());
    kinds.insert(OneRowKinds.begin(), OneRowKinds.end());
    const VirtualComponentTable sourceOnly{{"拟电源1", "*电源1∧*", 0.0, 1.0, 1.0, "*"}};
    struct Stretch {
        double x, y;
        int left, top;
    };
    const Stretch stretches[] = {{1.0, 1.0, 30, 30}, {1.17, 1.0, 30, 30}, {1.0, 1.23, 31, 37}, {1.31, 1.13, 33, 35}};
    std::set<std::string> seen;
    for (const pairrules::PairRule& rule : pairrules::pairRuleCatalogue()) {
        if (!kinds.count(rule.letter))
            continue;
        seen.insert(rule.letter);
        for (const pairrules::AtomList* condition : conditionsOf(rule)) {
            const auto net = pairrules::fixtures::buildSmallestNetwork(rule, *condition);
            ASSERT_EQ(net.problem, "") << rule.number;
            const RecordCase c = reduceToRecord(net.nodes, sourceOnly, PairPass);
            ASSERT_EQ(c.problem, "") << rule.number;
            const VirtualComponent& record = c.table[c.table.size()];
            resetProgramTables();
            addBenchRecordsFor(net.nodes);
            for (const Stretch& s : stretches)
                for (const char* marker : {"∧", "∨"}) {
                    ElementBox box;
                    box.element = c.record + marker;
                    box.left = s.left;
                    box.top = s.top;
                    box.width = record.width * 96 * s.x;
                    box.height = record.height * 56 * s.y;
                    const CheckResult r = drawAndCheckElement(c.table, box, c.nets);
                    EXPECT_TRUE(r.skippedKinds.empty() && r.ok())
                        << "rule " << rule.number << " (" << record.formula << ") " << marker << " stretched "
                        << s.x << " x " << s.y << "\n"
                        << r.text();
                }
        }
    }
    EXPECT_EQ(seen, kinds);
}

}  // namespace
