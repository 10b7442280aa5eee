// End to end for the pair rules: each rule's smallest network, with real
// parts, is reduced by the pair pass and the record it makes is drawn by the
// renderer with both markers, read back and compared with the network's
// nets (checks 2 and 3); the three-terminal "〓" with both sides and both
// directions of its third lead. A drawing whose kind has no layout yet is held
// back under that kind, never counted as passed.
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "app/tables/text.h"
#include "app/tables/workbench_tables.h"
#include "diagram/checks/bench_check.h"
#include "diagram/checks/smallest_network.h"
#include "diagram/checks/unit_check.h"
#include "diagram/pair_rules/pair_pass.h"
#include "diagram/pair_rules/pair_rule.h"
#include "diagram/render/layout_families.h"

namespace {

VirtualComponentTable sourceOnly()
{
    return {{"拟电源1", "*电源1∧*", 0.0, 1.0, 1.0, "*"}};
}

// The ways a record is drawn: a two-terminal record with either marker; the
// three-terminal record of "〓" with either side and its third lead up or
// down (its layout reads those, not the marker).
struct Variant {
    std::string marker;
    int thirdLeadDown = 0;
    std::string side;
    std::string describe() const
    {
        return side.empty() ? "marker " + marker
                            : "side " + side + ", third lead " + (thirdLeadDown != 0 ? "down" : "up");
    }
};

std::vector<Variant> variantsOf(const VirtualComponent& record)
{
    if (layout::formulaKind(record.formula) != "〓")
        return {{"∧", 0, ""}, {"∨", 0, ""}};
    std::vector<Variant> out;
    for (const char* side : {"左", "右"})
        for (int third : {0, 1})
            out.push_back({"○", third, side});
    return out;
}

class PairRuleDrawings : public ::testing::Test {
protected:
    void TearDown() override { resetProgramTables(); }
};

}  // namespace

TEST_F(PairRuleDrawings, EachRulesSmallestNetworkDrawsAsItsNetworkWithBothMarkers)
{
    const NodePass pairPass = [](NodeList& nodes, VirtualComponentTable& table, int& counter) {
        return reduceThreeTerminalPairs(nodes, table, counter);
    };
    int networks = 0, passed = 0, heldBack = 0;
    std::map<std::string, int> heldBackByKind;
    std::vector<std::string> withoutNetwork;
    for (const pairrules::PairRule& rule : pairrules::pairRuleCatalogue()) {
        std::vector<const pairrules::AtomList*> conditions{&rule.condition};
        if (rule.alternative.count > 0)
            conditions.push_back(&rule.alternative);
        for (std::size_t k = 0; k < conditions.size(); ++k) {
            const std::string name =
                "rule " + text::fromInt(rule.number) + (k > 0 ? " (second condition)" : "") + " " + rule.letter;
            const auto net = pairrules::fixtures::buildSmallestNetwork(rule, *conditions[k]);
            if (!net.problem.empty()) {
                withoutNetwork.push_back(name + ": " + net.problem);
                continue;
            }
            ++networks;
            const diagramcheck::RecordCase c = diagramcheck::reduceToRecord(net.nodes, sourceOnly(), pairPass);
            ASSERT_EQ(c.problem, "") << name;
            const VirtualComponent& record = c.table[c.table.size()];
            // The rule's own kind is the one the renderer finds first.
            EXPECT_EQ(layout::formulaKind(record.formula), rule.letter) << name << ": " << record.formula;

            resetProgramTables();
            diagramcheck::addBenchRecordsFor(net.nodes);
            for (const Variant& v : variantsOf(record)) {
                diagramcheck::ElementBox box;
                box.element = c.record + v.marker;
                box.width = record.width * 96;
                box.height = record.height * 56;
                box.thirdLeadDown = v.thirdLeadDown;
                box.sideMarker = v.side;
                const diagramcheck::CheckResult r = diagramcheck::drawAndCheckElement(c.table, box, c.nets);
                if (!r.skippedKinds.empty()) {
                    ++heldBack;
                    for (const std::string& kind : r.skippedKinds)
                        ++heldBackByKind[kind];
                } else if (!r.failures.empty()) {
                    ADD_FAILURE() << name << " drawn as " << v.describe() << " (" << record.formula << ")\n"
                                  << r.text();
                } else {
                    ++passed;
                }
            }
        }
    }
    std::cout << "Pair rules: " << networks << " smallest networks, " << passed << " drawings passed, " << heldBack
              << " held back\n";
    if (!heldBackByKind.empty()) {
        std::cout << "Kinds without a layout, with the drawings each holds back:";
        int column = 0;
        for (const auto& [kind, n] : heldBackByKind)
            std::cout << (column++ % 12 == 0 ? "\n  " : "   ") << kind << " " << n;
        std::cout << "\n";
    }
    // Every rule and condition is drawn: none is left out for want of a
    // network.
    for (const std::string& w : withoutNetwork)
        ADD_FAILURE() << "no smallest network for " << w;
}
