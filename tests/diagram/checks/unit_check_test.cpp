// The unit-level check of one layout: the generic layouts pass it over
// varied sizes and both markers, and each kind of fault in a layout is
// caught with a message that says what differs.
#include <gtest/gtest.h>

#include "analysis/reduction.h"
#include "diagram/checks/unit_check.h"
#include "diagram/reduce/stub_passes.h"
#include "diagram/reduce/virtual_source.h"
#include "diagram/render/layout_families.h"

using namespace diagramcheck;

namespace {

NodePass inDiagramMode(int (*pass)(NodeList&, ReductionMode, VirtualComponentTable&, int&))
{
    return [pass](NodeList& n, VirtualComponentTable& t, int& c) { return pass(n, ReductionMode::Diagram, t, c); };
}

void expectPasses(const std::vector<NamedCase>& cases, const std::vector<std::string>& markers)
{
    ASSERT_FALSE(cases.empty());
    for (const NamedCase& c : cases)
        for (const std::string& marker : markers) {
            const CheckResult r = checkRecordUnits(c.c, marker);
            EXPECT_TRUE(r.ok()) << c.name << ", marker " << marker << "\n" << r.text();
        }
}

TEST(UnitCheck, TheGenericLayoutsPassOverVariedSizesAndBothMarkers)
{
    const std::vector<std::string> both{"∧", "∨"};
    // Series of two parts, the second turned round.
    expectPasses(reductionCases({"拟电源1∧|电阻1∧|", "电阻1∨|电阻2∨|", "电阻2∧|拟电源1∨|"}, {"电阻1", "电阻2"},
                                inDiagramMode(reduceSeries)),
                 both);
    // Three parts in parallel, one turned round, and four.
    expectPasses(reductionCases({"拟电源1∧|电阻1∧|电阻2∧|电阻3∨|", "拟电源1∨|电阻1∨|电阻2∨|电阻3∧|"},
                                {"电阻1", "电阻2", "电阻3"}, inDiagramMode(reduceParallel)),
                 both);
    expectPasses(reductionCases({"拟电源1∧|电阻1∧|电阻2∧|电阻3∧|电阻4∧|", "拟电源1∨|电阻1∨|电阻2∨|电阻3∨|电阻4∨|"},
                                {"电阻1", "电阻2", "电阻3", "电阻4"}, inDiagramMode(reduceParallel), 2, 2),
                 both);
    // The bridge: arms 1, 2 on top, 4, 5 below, 3 across.
    expectPasses(reductionCases({"拟电源1∧|电阻1∧|电阻4∧|", "电阻1∨|电阻2∧|电阻3∧|", "电阻3∨|电阻4∨|电阻5∧|",
                                 "电阻2∨|电阻5∨|拟电源1∨|"},
                                {"电阻1", "电阻2", "电阻3", "电阻4", "电阻5"}, inDiagramMode(reduceBridge)),
                 both);
    // A part with both ends on one node: the component has only its "∧".
    expectPasses(reductionCases({"拟电源1∧|电阻1∧|电阻1∨|"}, {"电阻1"}, reduceSelfLoop), {"∧"});
    // Two parts hanging from one node by their "∧" ends.
    expectPasses(reductionCases({"拟电源1∧|电阻1∧|电阻2∧|电灯1∧|", "电阻1∨|", "电阻2∨|", "电灯1∨|拟电源1∨|"},
                                {"电阻1", "电阻2"}, reduceStubGroup),
                 {"∧"});
}

TEST(UnitCheck, TheVirtualSourcePassesWithItsSwitchesInBothDirections)
{
    const NodePass makeSource = [](NodeList& n, VirtualComponentTable& t, int& c) {
        makeVirtualSource(n, t, c);
        return 1;
    };
    const NodeList withSwitches{"电源1∧|开关1∧|", "开关1∨|电灯1∧|", "电灯1∨|开关2∨|", "开关2∧|电源1∨|"};
    const NodeList alone{"电源1∧|电灯1∧|", "电灯1∨|电源1∨|"};
    for (const NodeList& nodes : {withSwitches, alone}) {
        const RecordCase c = reduceToRecord(nodes, {}, makeSource);
        // The element's marker names its left end; the driver gives "∧" to
        // a positive pole drawn on the left.
        UnitOptions left, right;
        right.sourceDirection = 1;
        CheckResult r = checkRecordUnits(c, "∧", 0, "", left);
        EXPECT_TRUE(r.ok()) << r.text();
        r = checkRecordUnits(c, "∨", 0, "", right);
        EXPECT_TRUE(r.ok()) << r.text();
        // The other marker with the same direction puts the poles on the
        // wrong ends.
        EXPECT_FALSE(checkRecordUnits(c, "∨", 0, "", left).ok());
    }
}

// Unit parts in parallel: the fixture every fault below changes. With
// three, the middle part's leads run in line with the component's leads.
RecordCase parallelOf(int n)
{
    NodeList nodes{"拟电源1∧|", "拟电源1∨|"};
    std::vector<std::string> parts;
    for (int i = 1; i <= n; ++i) {
        parts.push_back("电阻" + std::to_string(i));
        nodes[1] += parts.back() + "∧|";
        nodes[2] += parts.back() + "∨|";
    }
    return reductionCases(nodes, parts, inDiagramMode(reduceParallel), 1, 0).front().c;
}

struct ParallelFixture {
    explicit ParallelFixture(int n = 3) : c(parallelOf(n)) {}
    RecordCase c;
    layout::LayoutInput in =
        layout::layoutInputFor(c.table.last(), c.record + "∧", c.table, 96 * 1.5, 56 * c.table.last().height, 0, "");
    layout::Layout good = layout::layoutOf("|")(in);

    // The good layout with its steps passed through `change`, which may
    // drop one (false) or rewrite it.
    template <class F>
    layout::Layout changed(F change) const
    {
        layout::Layout l;
        for (layout::Step s : good.steps())
            if (change(s))
                l.step(s);
        return l;
    }
    CheckResult check(const layout::Layout& l, const UnitOptions& options = {}) const
    {
        return checkLayoutUnits(l, in, c.record, c.nets, options);
    }
};

bool isWire(const layout::Step& s, double x) { return s.type == layout::Step::Type::Wire && s.a.x.units == x && s.b.x.units == x; }

TEST(UnitCheck, CatchesEachFaultOfALayoutAndSaysWhereItIs)
{
    const ParallelFixture f;
    ASSERT_EQ(f.c.record, "拟组件5");
    ASSERT_TRUE(f.check(f.good).ok()) << f.check(f.good).text();

    // The right bus left out: the right ends are joined to nothing.
    CheckResult r = f.check(f.changed([](const layout::Step& s) { return !isWire(s, 1.25); }));
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.failures[0],
              "nets differ: the drawing joins {拟组件2∨} {拟组件3∨, 拟组件5∨} {拟组件4∨}; the circuit joins "
              "{拟组件2∨, 拟组件3∨, 拟组件4∨, 拟组件5∨}");

    // A member drawn with its terminals swapped, as a mirror that forgot to
    // turn it round would.
    r = f.check(f.changed([](layout::Step& s) {
        if (s.element == "拟组件3∧")
            s.element = "拟组件3∨";
        return true;
    }));
    ASSERT_EQ(r.failures.size(), 1u) << r.text();
    EXPECT_EQ(r.failures[0],
              "nets differ: the drawing joins {拟组件2∧, 拟组件3∨, 拟组件4∧, 拟组件5∧} {拟组件2∨, 拟组件3∧, 拟组件4∨, "
              "拟组件5∨}; the circuit joins {拟组件2∧, 拟组件3∧, 拟组件4∧, 拟组件5∧} {拟组件2∨, 拟组件3∨, 拟组件4∨, "
              "拟组件5∨}");

    // A member drawn twice.
    layout::Layout twice = f.good;
    twice.member("拟组件4∧", {0.25, 0, 1, 1});  // on top of itself
    r = f.check(twice);
    EXPECT_EQ(r.failures[0], "member 拟组件4∧ (0.25, 0, 1, 1) overlaps member 拟组件4∧ (0.25, 0, 1, 1)");
    EXPECT_EQ(r.failures[1],
              "terminal 拟组件4∧ is drawn twice: by member 拟组件4∧ (0.25, 0, 1, 1) and by member 拟组件4∧ (0.25, 0, 1, 1)");

    // A wire that ends in nothing.
    layout::Layout dangling = f.good;
    dangling.wire(layout::pt(0.25, 1), layout::pt(0.125, 1));
    r = f.check(dangling);
    ASSERT_EQ(r.failures.size(), 1u) << r.text();
    EXPECT_EQ(r.failures[0], "loose wire end at (0.125, 1) on net {拟组件2∧, 拟组件3∧, 拟组件4∧, 拟组件5∧}");

    // Without its dots the outer leads and the middle member's leads run in
    // one straight line across the buses: crossings, which do not join.
    r = f.check(f.changed([](const layout::Step& s) { return s.type != layout::Step::Type::Dots; }));
    ASSERT_EQ(r.failures.size(), 1u) << r.text();
    EXPECT_EQ(r.failures[0],
              "nets differ: the drawing joins {拟组件2∧, 拟组件4∧} {拟组件2∨, 拟组件4∨} {拟组件3∧, 拟组件5∧} {拟组件3∨, "
              "拟组件5∨}; the circuit joins {拟组件2∧, 拟组件3∧, 拟组件4∧, 拟组件5∧} {拟组件2∨, 拟组件3∨, 拟组件4∨, "
              "拟组件5∨}");

    // A member outside the box, and a wire through a member.
    r = f.check(f.changed([](layout::Step& s) {
        if (s.element == "拟组件2∧")
            s.box.y = 2.5;
        return true;
    }));
    EXPECT_EQ(r.failures[0], "member 拟组件2∧ (0.25, 2.5, 1, 1) reaches outside the box 1.5 x 3");
    layout::Layout through = f.good;
    through.wire(layout::pt(0.25, 1.25), layout::pt(1.25, 1.25));
    r = f.check(through);
    EXPECT_EQ(r.failures[0], "wire (0.25, 1.25)-(1.25, 1.25) runs through member 拟组件3∧ (0.25, 1, 1, 1)");
}

TEST(UnitCheck, DotsWhereThreeEndsMeetAndOnlyThereUnlessTheLayoutSaysSo)
{
    const ParallelFixture f;
    // A dot on the corner where the top member meets the bus.
    layout::Layout extra = f.good;
    extra.dots({layout::pt(0.25, 0.5)});
    CheckResult r = f.check(extra);
    ASSERT_EQ(r.failures.size(), 1u) << r.text();
    EXPECT_EQ(r.failures[0], "a dot on 2 arms at (0.25, 0.5)");

    // Stated as the layout's own exception it passes; an exception that
    // does not occur is a failure.
    UnitOptions options;
    options.allow.push_back({Allowance::Kind::DotOnFewArms, 0.25, 0.5, "the corner dot"});
    EXPECT_TRUE(f.check(extra, options).ok()) << f.check(extra, options).text();
    r = f.check(f.good, options);
    ASSERT_EQ(r.failures.size(), 1u);
    EXPECT_EQ(r.failures[0], "the allowed exception \"the corner dot\" at (0.25, 0.5) did not occur");

    // Two parts: the left bus drawn as two pieces that meet where the lead
    // comes in, without the dot, is three wire ends meeting.
    const ParallelFixture two(2);
    r = two.check(two.changed([](layout::Step& s) {
        if (s.type == layout::Step::Type::Dots)
            s.dots.erase(s.dots.begin());
        return !isWire(s, 0.25);
    }).wires({layout::pt(0.25, 0.5), layout::pt(0.25, 1), layout::pt(0.25, 1.5)}));
    ASSERT_EQ(r.failures.size(), 1u) << r.text();
    EXPECT_EQ(r.failures[0], "no dot where 3 wire ends meet at (0.25, 1)");
}

}  // namespace
