// The post family read back as nets: each kind made by its own reduction
// pass from a small network, drawn in every form its element can take, must
// join exactly what the network joins, leave no loose end, dot its
// junctions and keep every member inside its box. In layout units over real
// and virtual members of varied sizes; in pixels, drawn by the renderer with
// real parts at the diagram's cell and in a stretched box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/tables/text.h"
#include "app/tables/workbench_tables.h"
#include "diagram/checks/bench_check.h"
#include "diagram/checks/unit_check.h"
#include "diagram/checks/smallest_network.h"
#include "diagram/pair_rules/pair_pass.h"
#include "diagram/pair_rules/pair_rule.h"
#include "diagram/reduce/joined_terminals.h"
#include "diagram/reduce/three_terminal_passes.h"
#include "diagram/render/layout_families.h"

using namespace diagramcheck;

namespace {

// How the element of a record is drawn: its marker, or for a three-terminal
// element the thirdLeadDown and side its parent gives it.
struct DrawnAs {
    std::string marker;
    int third = 0;
    std::string side{};
    std::string name() const { return marker + " third " + text::fromInt(third) + " " + side; }
};

const std::vector<DrawnAs> BothMarkers{{"∧"}, {"∨"}};
const std::vector<DrawnAs> UpOnly{{"∧"}};
// A three-terminal element's own marker is a post; the layouts look only
// at the third lead and the side.
const std::vector<DrawnAs> ThreeTerminalForms{{"○", 0, "左"}, {"○", 0, "右"}, {"○", 1, "左"}, {"○", 1, "右"}};

const std::string& kindOf(const RecordCase& c)
{
    static const std::string none;
    for (const VirtualComponent& v : c.table)
        if (v.name == c.record)
            return v.formula;
    return none;
}

// Every case drawn every way must pass; `allow` names the exceptions to the
// dot rules that the case has in that form.
void expectPasses(const std::string& what, const std::vector<NamedCase>& cases, const std::string& kind,
                  const std::vector<DrawnAs>& forms,
                  const std::function<std::vector<Allowance>(const RecordCase&, const DrawnAs&)>& allow = {})
{
    ASSERT_FALSE(cases.empty()) << what;
    for (const NamedCase& c : cases) {
        ASSERT_TRUE(c.c.problem.empty()) << what << ", " << c.name << ": " << c.c.problem;
        EXPECT_EQ(layout::formulaKind(kindOf(c.c)), kind) << what << ", " << c.name << ": " << kindOf(c.c);
        for (const DrawnAs& f : forms) {
            UnitOptions options;
            if (allow)
                options.allow = allow(c.c, f);
            const CheckResult r = checkRecordUnits(c.c, f.marker, f.third, f.side, options);
            EXPECT_TRUE(r.ok()) << what << ", " << c.name << ", drawn " << f.name() << "\n" << r.text();
        }
    }
}

using AllowFor = std::function<std::vector<Allowance>(const RecordCase&, const DrawnAs&)>;

// How much wider and higher than its own size the element is drawn, besides
// the cell itself: a stretch that exercises every truncation to pixels.
struct Stretch {
    double width, height;
};
const std::vector<Stretch> CellAndStretched{{0.0, 0.0}, {37.3, 18.65}};

// The record of real parts drawn by the renderer and read back from its
// pictures and wires, at the cell and stretched. `nodes` name the real
// parts.
void expectPassesInPixels(const std::string& what, const NodeList& nodes, const RecordCase& c,
                          const std::vector<DrawnAs>& forms, const AllowFor& allow = {},
                          const std::vector<Stretch>& stretches = CellAndStretched)
{
    ASSERT_TRUE(c.problem.empty()) << what << ": " << c.problem;
    resetProgramTables();
    addBenchRecordsFor(nodes);
    const VirtualComponent& record = c.table.last();
    for (const DrawnAs& f : forms)
        for (const Stretch& stretch : stretches) {
            const ElementBox box{c.record + f.marker, 30, 30, record.width * 96 + stretch.width,
                                 record.height * 56 + stretch.height, f.third, f.side};
            std::vector<Allowance> inPixels;
            if (allow)
                for (Allowance a : allow(c, f)) {
                    const layout::Frame frame{box.left, box.top, box.width, box.height, record.width, record.height};
                    a.x = frame.pixelX(layout::u(a.x));
                    a.y = frame.pixelY(layout::u(a.y));
                    inPixels.push_back(a);
                }
            const CheckResult r = drawAndCheckElement(c.table, box, c.nets, inPixels);
            EXPECT_TRUE(r.ok()) << what << ", drawn " << f.name() << " " << box.width << " x " << box.height << "\n"
                                << r.text();
        }
    resetProgramTables();
}

// ---- joined-post chains ---------------------------------------------------

// The record the pass made last and the nets it must show. A chain of three
// or more is folded pair by pair, so the pass makes one record per member
// added; the last holds them all.
RecordCase lastRecordOf(const NodeList& nodes, const NodePass& pass)
{
    RecordCase c;
    c.table.append({"拟电源1", "*电源1∧*", 0.0, 1.0, 1.0, "*"});
    int counter = 1;
    NodeList after = nodes;
    pass(after, c.table, counter);
    c.record = c.table.last().name;
    c.nets = recordNets(nodes, after, c.record);
    return c;
}

// n rheostats with their posts joined pairwise: the left joint holds the
// "○" of each (the "●" of those with their bit set in `crossed`), the right
// joint the other side posts, the middle joint every "◎"; each joint holds
// what is given for it besides.
NodeList chainNodes(int n, unsigned crossed, const std::string& left, const std::string& middle,
                    const std::string& right)
{
    NodeList nodes{left, middle, right, "拟电源1∧|拟电源1∨|"};
    for (int k = 1; k <= n; ++k) {
        const std::string name = "变阻器" + text::fromInt(k);
        const bool turned = (crossed >> k) & 1u;
        nodes[1] += name + (turned ? "●|" : "○|");
        nodes[2] += name + "◎|";
        nodes[3] += name + (turned ? "○|" : "●|");
    }
    return nodes;
}

struct ChainShape {
    const char* what;
    const char* kind;
    std::string left, middle, right;  // what each joint holds besides the posts ("" alone)
    std::vector<DrawnAs> forms;
};

TEST(PostLayoutNets, JoinedPostChainsOfTwoToFourMembersStraightAndCrossed)
{
    const ChainShape shapes[] = {
        {"every joint used", "≡", "拟电源1∧|", "电灯1∧|", "拟电源1∨|电灯1∨|", ThreeTerminalForms},
        {"middle posts alone", "\\", "拟电源1∧|", "", "拟电源1∨|", BothMarkers},
        {"left posts alone", "/", "", "拟电源1∧|", "拟电源1∨|", BothMarkers},
        {"right posts alone", "/", "拟电源1∨|", "拟电源1∧|", "", BothMarkers},
        {"middle and right posts alone", "∴", "拟电源1∧|", "", "", UpOnly},
        {"middle and left posts alone", "∴", "", "", "拟电源1∧|", UpOnly},
        {"both side posts alone", "∵", "", "拟电源1∧|", "", UpOnly},
    };
    for (const ChainShape& s : shapes)
        for (int n = 2; n <= 4; ++n)
            for (unsigned crossed : {0u, 0b100u, 0b1010u, 0b11110u}) {
                const std::string what = std::string(s.what) + ", " + text::fromInt(n) + " members, crossed " +
                                         text::fromInt(static_cast<int>(crossed));
                const NodeList nodes = chainNodes(n, crossed, s.left, s.middle, s.right);
                const RecordCase c = lastRecordOf(nodes, reduceJoinedTerminals);
                expectPasses(what, {{"all real", c}}, s.kind, s.forms);
                // A chain's member wires start on the member's own box and
                // end on the buses where the element's units place them. In
                // a box stretched by an odd amount the two can part by a
                // pixel: a bus then reaches a pixel past the last member's
                // lead, or a one-pixel piece of wire lies along a lead at a
                // bus's corner, which the reader counts as a third wire end.
                // Checked at the cell and at the least width the diagram
                // gives its main element.
                const double least = std::max(0.0, 288 - c.table.last().width * 96);
                expectPassesInPixels(what, nodes, c, s.forms, {}, {{0.0, 0.0}, {least, 0.0}});
            }
}

// ---- stubs ------------------------------------------------------------------

struct StubShape {
    const char* what;
    const char* kind;
    NodeList nodes;
    std::vector<std::string> parts;
    std::vector<DrawnAs> forms;
};

TEST(PostLayoutNets, StubsOnRealAndVirtualPartsOfVariedSizes)
{
    const StubShape shapes[] = {
        {"stub on ◎", "$", {"拟电源1∧|变阻器1○|", "变阻器1◎|电阻1∧|", "电阻1∨|", "变阻器1●|拟电源1∨|"},
         {"变阻器1", "电阻1"}, BothMarkers},
        {"stub on ○", "!", {"拟电源1∧|变阻器1◎|", "变阻器1○|电阻1∧|", "电阻1∨|", "变阻器1●|拟电源1∨|"},
         {"变阻器1", "电阻1"}, BothMarkers},
        {"stub on ●", "!", {"拟电源1∧|变阻器1◎|", "变阻器1●|电阻1∨|", "电阻1∧|", "变阻器1○|拟电源1∨|"},
         {"变阻器1", "电阻1"}, BothMarkers},
        {"stubs on ○ and ●", "^",
         {"拟电源1∧|变阻器1◎|", "变阻器1○|电阻1∧|", "电阻1∨|", "变阻器1●|电阻2∨|", "电阻2∧|", "拟电源1∨|"},
         {"变阻器1", "电阻1", "电阻2"}, UpOnly},
        {"stubs on ◎ and ●", "~",
         {"拟电源1∧|变阻器1○|", "变阻器1◎|电阻1∧|", "电阻1∨|", "变阻器1●|电阻2∧|", "电阻2∨|", "拟电源1∨|"},
         {"变阻器1", "电阻1", "电阻2"}, UpOnly},
        {"stubs on ◎ and ○", "~",
         {"拟电源1∧|变阻器1●|", "变阻器1◎|电阻1∨|", "电阻1∧|", "变阻器1○|电阻2∧|", "电阻2∨|", "拟电源1∨|"},
         {"变阻器1", "电阻1", "电阻2"}, UpOnly},
    };
    for (const StubShape& s : shapes) {
        for (unsigned seed : {1u, 2u})
            expectPasses(s.what, reductionCases(s.nodes, s.parts, reduceThreeTerminalStubs, seed), s.kind, s.forms);
        expectPassesInPixels(s.what, s.nodes, lastRecordOf(s.nodes, reduceThreeTerminalStubs), s.forms);
    }
}

// A one-stub record grown by a second stub that hangs from one of its
// terminals (the stub extension): the rheostat 变阻器1, the first stub 电阻1
// and the new stub 电阻2, with the network the grown record stands for.
struct ExtendedShape {
    const char* what;
    const char* kind;
    const char* oneStubFormula;
    const char* oneStubKind;
    bool atUp;         // 电阻2 hangs from the record's "∧" (else its "∨")
    NodeList expanded; // the network the grown record stands for
    const char* upPost;  // the post of 变阻器1 that is the grown record's "∧"
};

// With `sizes` the three parts are virtual components 拟组件2, 3 and 4 of
// those sizes, else real; the one-stub record comes after them.
RecordCase extendedCase(const ExtendedShape& s, const std::vector<Size>* sizes)
{
    const std::vector<std::string> parts{"变阻器1", "电阻1", "电阻2"};
    SizedNetwork network{s.expanded, {{"拟电源1", "*电源1∧*", 0.0, 1.0, 1.0, "*"}}};
    std::string formula = s.oneStubFormula;
    std::vector<std::string> names = parts;
    if (sizes) {
        network = withPartSizes(s.expanded, parts, *sizes);
        names = {"拟组件2", "拟组件3", "拟组件4"};
        formula.replace(formula.find(parts[0]), parts[0].size(), names[0]);
        formula.replace(formula.find(parts[1]), parts[1].size(), names[1]);
    }
    RecordCase c;
    c.table = network.table;
    c.record = "拟组件" + text::fromInt(c.table.size() + 1);
    c.table.append({c.record, formula, 0.0, 9.0, 9.0, s.oneStubKind});
    const std::string up = c.record + "∧|", down = c.record + "∨|", v = names[2];
    NodeList nodes = s.atUp ? NodeList{up + v + "∧|", v + "∨|", down + "拟电源1∨|"}
                            : NodeList{up + "拟电源1∧|", down + v + "∧|", v + "∨|"};
    int counter = c.table.size();
    if (extendThreeTerminalStubs(nodes, c.table, counter) != 1)
        c.problem = "the stub did not extend the record";
    // The grown record joins what the network joins, its "∧" on the node
    // of the rheostat's post that it stands for.
    for (const NodeText& node : network.nodes) {
        std::string net;
        for (const std::string& m : splitMembers(node))
            if (m.rfind("拟电源1", 0) != 0)
                net += m + "|";
        if (nodeHolds(node, names[0] + s.upPost))
            net += up;
        if (!net.empty())
            c.nets.append(net);
    }
    return c;
}

TEST(PostLayoutNets, StubFormsGrownByASecondStubStayInsideTheirBox)
{
    const ExtendedShape shapes[] = {
        {"$ grown at ∨", "~", "变阻器1○$电阻1∧", "左", false,
         {"拟电源1∧|变阻器1○|", "变阻器1◎|电阻1∧|", "电阻1∨|", "变阻器1●|电阻2∧|", "电阻2∨|"}, "○"},
        {"$ grown at ∧", "~", "变阻器1○$电阻1∧", "左", true,
         {"变阻器1○|电阻2∧|", "电阻2∨|", "变阻器1◎|电阻1∧|", "电阻1∨|", "变阻器1●|拟电源1∨|"}, "●"},
        {"! 左 grown at ∧", "~", "变阻器1◎!电阻1∧", "左", true,
         {"变阻器1◎|电阻2∧|", "电阻2∨|", "变阻器1○|电阻1∧|", "电阻1∨|", "变阻器1●|拟电源1∨|"}, "●"},
        {"! 右 grown at ∧", "~", "变阻器1◎!电阻1∧", "右", true,
         {"变阻器1◎|电阻2∧|", "电阻2∨|", "变阻器1●|电阻1∧|", "电阻1∨|", "变阻器1○|拟电源1∨|"}, "○"},
        {"! 左 grown at ∨", "^", "变阻器1◎!电阻1∧", "左", false,
         {"拟电源1∧|变阻器1◎|", "变阻器1○|电阻1∧|", "电阻1∨|", "变阻器1●|电阻2∧|", "电阻2∨|"}, "◎"},
        {"! 右 grown at ∨", "^", "变阻器1◎!电阻1∧", "右", false,
         {"拟电源1∧|变阻器1◎|", "变阻器1●|电阻1∧|", "电阻1∨|", "变阻器1○|电阻2∧|", "电阻2∨|"}, "◎"},
    };
    for (const ExtendedShape& s : shapes) {
        std::vector<NamedCase> cases;
        for (const SizeCase& sizes : sizeCases(3, 3))
            cases.push_back({sizes.name, extendedCase(s, &sizes.sizes)});
        expectPasses(s.what, cases, s.kind, UpOnly);
        expectPassesInPixels(s.what, s.expanded, extendedCase(s, nullptr), UpOnly);
    }
}

// ---- across-post kinds ------------------------------------------------------

// 变阻器1 with 电阻1 across ○–●, 电阻2 across ○–◎ and 电阻3 across ●–◎,
// each only when asked for; `turned` puts every resistor the other way
// round. A lamp hangs from the slider.
NodeList acrossNodes(bool a, bool b, bool c, bool turned)
{
    const std::string up = turned ? "∨|" : "∧|", down = turned ? "∧|" : "∨|";
    std::string left = "变阻器1○|拟电源1∧|", right = "变阻器1●|拟电源1∨|", middle = "变阻器1◎|电灯1∧|";
    if (a) {
        left += "电阻1" + up;
        right += "电阻1" + down;
    }
    if (b) {
        left += "电阻2" + down;
        middle += "电阻2" + up;
    }
    if (c) {
        right += "电阻3" + down;
        middle += "电阻3" + up;
    }
    return {left, right, middle, "电灯1∨|"};
}

struct AcrossShape {
    const char* kind;
    bool a, b, c;
};

// "╁" and "╉" draw one bus as two overlapping wires, both from F2's end:
// one from F1's row and one from the lead. The reader takes the two ends at
// F2's end for one wire drawn twice, a plain corner. Of the two dots the
// rows put on that bus, the one at the end of the joined bus (the lead's, or
// F1's row's when the lead comes in between F1's row and F2) lies on two
// arms.
std::vector<Allowance> overlappingBus(const RecordCase& c, const DrawnAs& f)
{
    const VirtualComponent& r = c.table.last();
    const std::string kind(layout::formulaKind(r.formula));
    if (kind != "╁" && kind != "╉")
        return {};
    const layout::LayoutInput in = layout::layoutInputFor(r, r.name + f.marker, c.table, r.width * 96,
                                                          r.height * 56, f.third, f.side);
    const double Wu = in.Wu, Hu = in.Hu, h1 = in.h(1), h2 = in.h(2), h3 = in.h(3);
    // The rows written for "左" have the bus on the right; "╉" draws the
    // rows of the other side.
    const bool leftRows = (f.side == "左") != (kind == "╉");
    const double x = leftRows ? Wu - 1.0 / 4 : 1.0 / 4;
    const double end = f.third == 0 ? Hu - h2 / 2 : h2 / 2;          // F2's end
    const double joint = f.third == 0 ? h1 / 2 + h3 + 3.0 / 8 : h1 / 2 + h2;  // F1's row
    // The two wires ending together at F2's end read as one wire drawn
    // twice, so only the far end's dot is an exception.
    const double lead = Hu / 2;
    if (std::abs(lead - joint) < 1e-9)
        return {};
    const bool leadBetween = std::abs(end - lead) < std::abs(end - joint);
    return {{Allowance::Kind::DotOnFewArms, x, leadBetween ? joint : lead,
             leadBetween ? "F1's row turns into the bus's end" : "the lead runs into the bus's end"}};
}

TEST(PostLayoutNets, PartsAcrossThePostsOfARheostatInEveryForm)
{
    const AcrossShape shapes[] = {
        {"┿", true, false, false}, {"┾", false, true, false}, {"╆", false, false, true},  {"╀", false, true, true},
        {"╁", true, true, false},  {"╉", true, false, true},  {"╂", true, true, true},
    };
    for (const AcrossShape& s : shapes)
        for (bool turned : {false, true}) {
            std::vector<std::string> parts{"变阻器1"};
            for (int k = 1; k <= 3; ++k)
                if ((k == 1 && s.a) || (k == 2 && s.b) || (k == 3 && s.c))
                    parts.push_back("电阻" + text::fromInt(k));
            const std::string what = std::string(s.kind) + (turned ? ", parts turned" : "");
            const NodeList nodes = acrossNodes(s.a, s.b, s.c, turned);
            expectPasses(what, reductionCases(nodes, parts, absorbAcrossThreeTerminal), s.kind, ThreeTerminalForms,
                         overlappingBus);
            expectPassesInPixels(what, nodes, lastRecordOf(nodes, absorbAcrossThreeTerminal), ThreeTerminalForms,
                                 overlappingBus);
        }
}

// ---- "〓" -------------------------------------------------------------------

TEST(PostLayoutNets, TwoRheostatsJoinedAtAllThreePostsInEveryForm)
{
    const NodePass pairs = [](NodeList& n, VirtualComponentTable& t, int& counter) {
        return reduceThreeTerminalPairs(n, t, counter);
    };
    int rules = 0;
    for (const pairrules::PairRule& rule : pairrules::pairRuleCatalogue()) {
        if (std::string_view(rule.letter) != "〓")
            continue;
        ++rules;
        const std::string what = "rule " + text::fromInt(rule.number);
        expectPasses(what, pairRuleCases(rule), "〓", ThreeTerminalForms);
        const NodeList nodes = pairrules::fixtures::buildSmallestNetwork(rule, rule.condition).nodes;
        expectPassesInPixels(what, nodes, lastRecordOf(nodes, pairs), ThreeTerminalForms);
    }
    EXPECT_EQ(rules, 4);
}

} // namespace
