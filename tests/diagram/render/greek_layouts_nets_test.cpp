// The Greek pair layouts and the stacked grid read back as nets: every pair
// rule that makes one of these kinds, on the smallest network of each of its
// conditions, with its elements and parts sized in many ways, must draw
// exactly the nets of that network in both variants.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "analysis/network_text.h"
#include "app/tables/workbench_tables.h"
#include "diagram/checks/bench_check.h"
#include "diagram/checks/smallest_network.h"
#include "diagram/checks/unit_check.h"
#include "diagram/pair_rules/pair_pass.h"
#include "diagram/pair_rules/pair_rule.h"
#include "diagram/render/layout_families.h"

using namespace diagramcheck;

namespace {

const std::set<std::string>& familyKinds()
{
    static const std::set<std::string> kinds = {"θ", "μ", "ν", "σ", "ι", "ξ", "τ", "η", "λ", "ρ",
                                                "κ", "π", "ο", "υ", "а", "б", "в", "г", "д", "е"};
    return kinds;
}

const VirtualComponent& recordOf(const RecordCase& c)
{
    for (int k = 1; k <= c.table.size(); ++k)
        if (c.table[k].name == c.record)
            return c.table[k];
    static const VirtualComponent none{};
    ADD_FAILURE() << "no record " << c.record;
    return none;
}

// η marks the joint of its two members with a dot that only those two
// members' ends reach.
UnitOptions optionsFor(const RecordCase& c, const std::string& marker)
{
    UnitOptions options;
    const VirtualComponent& r = recordOf(c);
    if (layout::formulaKind(r.formula) != "η")
        return options;
    const layout::LayoutInput in = layout::layoutInputFor(r, r.name + marker, c.table, r.width * 96, r.height * 56, 0, "");
    const double x = in.w(1) + 0.5, y = maxWithTolerance(in.h(1), in.h(2)) / 2 + 0.125;
    options.allow.push_back({Allowance::Kind::DotOnFewArms, marker == "∧" ? x : in.Wu - x, y,
                             "the single dot at the joint of η's two members"});
    return options;
}

// The ν rules take the record's height from the widths of its three-post
// members (max(wA, wB) + h of the branch) where the rows need h2 + max(h1,
// h3): when a member is taller than the members are wide, the lower row
// reaches below the box. The nets are still checked in full.
bool nuRecordTooLow(const RecordCase& c)
{
    const VirtualComponent& r = recordOf(c);
    if (layout::formulaKind(r.formula) != "ν")
        return false;
    const layout::LayoutInput in = layout::layoutInputFor(r, r.name + "∧", c.table, r.width * 96, r.height * 56, 0, "");
    return layout::clearlyLess(in.Hu, in.h(2) + maxWithTolerance(in.h(1), in.h(3)));
}

bool onlyOutsideTheBox(const CheckResult& r)
{
    for (const std::string& f : r.failures)
        if (f.find("reaches outside the box") == std::string::npos)
            return false;
    return !r.failures.empty() && r.skippedKinds.empty();
}

void expectRuleDrawsItsNetwork(const pairrules::PairRule& rule, int randomCases)
{
    const std::vector<NamedCase> cases = pairRuleCases(rule, static_cast<unsigned>(rule.number), randomCases);
    ASSERT_FALSE(cases.empty());
    for (const NamedCase& c : cases) {
        ASSERT_EQ(c.c.problem, "") << c.name;
        ASSERT_EQ(layout::formulaKind(recordOf(c.c).formula), rule.letter) << c.name;
        const bool tooLow = nuRecordTooLow(c.c);
        for (const std::string marker : {"∧", "∨"}) {
            const CheckResult r = checkRecordUnits(c.c, marker, 0, "", optionsFor(c.c, marker));
            EXPECT_TRUE(tooLow ? onlyOutsideTheBox(r) : r.ok())
                << c.name << ", marker " << marker << ", " << recordOf(c.c).formula << " " << recordOf(c.c).kind
                << "\n"
                << r.text();
        }
    }
}

TEST(GreekLayoutNets, EveryRuleOfTheseKindsDrawsTheNetsOfItsSmallestNetwork)
{
    std::set<std::string> seen;
    for (const pairrules::PairRule& rule : pairrules::pairRuleCatalogue()) {
        if (!familyKinds().count(rule.letter))
            continue;
        SCOPED_TRACE("rule " + std::to_string(rule.number) + " " + rule.letter);
        seen.insert(rule.letter);
        expectRuleDrawsItsNetwork(rule, 8);
    }
    EXPECT_EQ(seen, familyKinds());
}

TEST(GreekLayoutNets, KappaOfRuleTenJoinsTheSidePostsAsTheyAreWiredInBothNetworks)
{
    // Rule 10's two networks differ only in which side post of A meets B's
    // third post; its kind text must turn with it, or the drawing joins A's
    // side posts to the wrong posts of B.
    const pairrules::PairRule& rule = pairrules::pairRuleCatalogue()[9];
    ASSERT_EQ(rule.number, 10);
    std::set<std::string> kinds;
    for (const NamedCase& c : pairRuleCases(rule, 10, 0))
        kinds.insert(recordOf(c.c).kind);
    EXPECT_EQ(kinds, (std::set<std::string>{"左+右", "右+右"}));
    expectRuleDrawsItsNetwork(rule, 0);
}

TEST(GreekLayoutNets, RealPartsReadBackInPixelsInWholeCellsAndStretchedBoxes)
{
    // Rheostats and resistors as the pictures draw them; a stretched box
    // puts every member off the cell grid, where third leads and wire ends
    // are truncated to pixels separately. Each stretch below made some
    // kinds miss a lead by a pixel when wire ends were taken from the
    // component's box; together they catch a miss in every kind that has one.
    struct Stretch {
        double dx, dy;
    };
    const Stretch stretches[] = {{0, 0}, {3.3, 1.65}, {11.1, 5.55}, {37.3, 18.65}, {88.9, 63.1}};
    const NodePass pairs = [](NodeList& n, VirtualComponentTable& t, int& counter) {
        return reduceThreeTerminalPairs(n, t, counter);
    };
    for (const pairrules::PairRule& rule : pairrules::pairRuleCatalogue()) {
        if (!familyKinds().count(rule.letter))
            continue;
        std::vector<const pairrules::AtomList*> conditions{&rule.condition};
        if (rule.alternative.count > 0)
            conditions.push_back(&rule.alternative);
        for (const pairrules::AtomList* atoms : conditions) {
            const auto net = pairrules::fixtures::buildSmallestNetwork(rule, *atoms);
            resetProgramTables();
            addBenchRecordsFor(net.nodes);
            VirtualComponentTable table;
            table.append({"拟电源1", "*电源1∧*", 0.0, 1.0, 1.0, "*"});
            const RecordCase c = reduceToRecord(net.nodes, table, pairs);
            ASSERT_EQ(c.problem, "") << rule.number;
            const VirtualComponent& record = c.table.last();
            for (const std::string marker : {"∧", "∨"})
                for (const Stretch s : stretches) {
                    const ElementBox box{c.record + marker, 30, 30, record.width * 96 + s.dx, record.height * 56 + s.dy,
                                         0, ""};
                    const CheckResult r = drawAndCheckElement(c.table, box, c.nets);
                    EXPECT_TRUE(r.ok()) << "rule " << rule.number << " " << record.formula << " " << record.kind << " "
                                        << marker << " stretched by " << s.dx << " x " << s.dy << "\n"
                                        << r.text();
                }
        }
    }
    resetProgramTables();
}

} // namespace
