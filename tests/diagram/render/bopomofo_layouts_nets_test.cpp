// Every pair rule that makes one of the kinds "ㄕ" ... "ㄏ", "ㄒ" ... "ω" or
// "└" ... "┖", its smallest network reduced to one record and the record's
// layout read back as nets: in units with both markers over sizes all 1,
// each part 3 or 4 wide, 2 or 3 high (which reach every filling wire, both
// splits of the buses and a row level with the leads) and random mixes of
// multiples of 1/8 up to 5; in pixels with real parts at the cell and in
// stretched boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/tables/text.h"
#include "app/tables/workbench_tables.h"
#include "diagram/checks/bench_check.h"
#include "diagram/checks/rule_sweep.h"
#include "diagram/checks/smallest_network.h"
#include "diagram/checks/unit_check.h"
#include "diagram/pair_rules/pair_pass.h"
#include "diagram/render/layout_families.h"

using namespace diagramcheck;

namespace {

const std::set<std::string> RowKinds{"ㄕ", "ㄘ", "ㄨ", "ㄜ", "ㄠ", "ㄤ", "ㄈ", "ㄌ", "ㄏ"};
const std::set<std::string> ColumnKinds{"ㄒ", "ㄖ", "ㄙ", "ㄩ", "ㄝ", "ㄡ", "ㄥ", "φ", "ψ", "ω"};
const std::set<std::string> BoxKinds{"└", "┌", "┕", "┍", "┖"};

const NodePass Pairs = [](NodeList& n, VirtualComponentTable& t, int& counter) {
    return reduceThreeTerminalPairs(n, t, counter);
};

// The smallest network with each part in turn four units wide (past the
// three units that B, j and Bj take together) or two units high (which
// puts a row's middle level with the leads in some kinds).
std::vector<NamedCase> moreSizes(const pairrules::PairRule& rule)
{
    const pairrules::fixtures::SmallestNetwork net = pairrules::fixtures::buildSmallestNetwork(rule, rule.condition);
    std::vector<std::string> parts{net.a, net.b};
    parts.insert(parts.end(), net.parts.begin(), net.parts.end());
    std::vector<NamedCase> out;
    for (std::size_t k = 0; k < parts.size(); ++k)
        for (const Size size : {Size{4.0, 1.0}, Size{1.0, 2.0}}) {
            std::vector<Size> sizes(parts.size());
            sizes[k] = size;
            const SizedNetwork sized = withPartSizes(net.nodes, parts, sizes);
            out.push_back({"rule " + text::fromInt(rule.number) + ", part " + text::fromInt(static_cast<int>(k) + 1) +
                               (size.w > 1 ? " 4 wide" : " 2 high"),
                           reduceToRecord(sized.nodes, sized.table, Pairs)});
        }
    return out;
}

// The usual cases of a rule and its parts four wide or two high.
std::vector<NamedCase> casesOf(const pairrules::PairRule& rule)
{
    std::vector<NamedCase> cases = usualRuleCases(rule);
    for (NamedCase& c : moreSizes(rule))
        cases.push_back(std::move(c));
    return cases;
}

TEST(BopomofoLayoutNets, EveryRowRuleReadsBackAsItsSmallestNetwork) { expectEveryRuleOf(RowKinds, casesOf); }
TEST(BopomofoLayoutNets, EveryColumnRuleReadsBackAsItsSmallestNetwork) { expectEveryRuleOf(ColumnKinds, casesOf); }
TEST(BopomofoLayoutNets, EveryBoxRuleReadsBackAsItsSmallestNetwork) { expectEveryRuleOf(BoxKinds, casesOf); }

// The rule's smallest network of real parts, drawn by the renderer and read
// back from its pictures and wires: at the cell, at the least width the
// diagram gives its main element, and stretched by odd amounts both ways.
TEST(BopomofoLayoutNets, EveryRuleOfRealPartsReadsBackInPixelsAtTheCellAndStretched)
{
    std::set<std::string> kinds = RowKinds;
    kinds.insert(ColumnKinds.begin(), ColumnKinds.end());
    kinds.insert(BoxKinds.begin(), BoxKinds.end());
    for (const pairrules::PairRule& rule : pairrules::pairRuleCatalogue()) {
        if (!kinds.count(rule.letter))
            continue;
        const pairrules::fixtures::SmallestNetwork net = pairrules::fixtures::buildSmallestNetwork(rule, rule.condition);
        ASSERT_EQ(net.problem, "") << rule.number;
        VirtualComponentTable table;
        table.append({"拟电源1", "*电源1∧*", 0.0, 1.0, 1.0, "*"});
        const RecordCase c = reduceToRecord(net.nodes, table, Pairs);
        ASSERT_EQ(c.problem, "") << rule.number;
        const VirtualComponent& record = c.table.last();
        resetProgramTables();
        addBenchRecordsFor(net.nodes);
        const double least = std::max(0.0, 288 - record.width * 96);
        for (const char* marker : {"∧", "∨"})
            for (const auto& [dw, dh] : {std::pair{0.0, 0.0}, {least, 0.0}, {37.3, 18.65}, {101.7, 61.3}}) {
                const ElementBox box{c.record + marker, 30, 30, record.width * 96 + dw, record.height * 56 + dh, 0, ""};
                const CheckResult r = drawAndCheckElement(c.table, box, c.nets);
                EXPECT_TRUE(r.ok()) << "rule " << rule.number << " (" << rule.letter << ") " << marker << " "
                                    << box.width << " x " << box.height << "\n"
                                    << r.text();
            }
    }
    resetProgramTables();
}

}  // namespace
