// The circuit generator: deterministic, built as placing and wiring build
// a bench, solvable by the analysis, and holding the shape it claims.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "analysis/analyze.h"
#include "analysis/network_text.h"
#include "analysis/reduction.h"
#include "app/tables/kinds.h"
#include "app/tables/text.h"
#include "app/experiment_text.h"
#include "app/tables/workbench_tables.h"
#include "diagram/end_to_end/circuit_generator.h"
#include "diagram/reduce/driver.h"
#include "diagram/reduce/prepare.h"
#include "workbench_edit/terminal_hit_test.h"

using namespace circuitgen;

namespace {

// Enough seeds for every shape to come many times over.
constexpr std::uint32_t Seeds = 20 * ShapeCount;

// Each test fills the program-wide tables through generateCircuit, so TearDown resets them and the
// next test starts from empty tables.
class GeneratorTest : public ::testing::Test {
protected:
    void TearDown() override { resetProgramTables(); }
};

// The component whose terminal lies under the point, as the wire tool finds it.
std::string terminalAt(const WirePoint& p)
{
    // The first component whose hit test answers 1 gives the terminal. An end lying on no terminal
    // gives an empty string, which equals no stored end. The outputs cx, cy and post are not read.
    for (const ComponentRecord& c : componentTable) {
        std::string terminal;
        int cx = 0, cy = 0, post = -1;
        if (hitTestTerminal(p.x, p.y, c.name, c.kind, c.state, c.flipped, c.x, c.y, terminal, cx, cy, post) == 1)
            return terminal;
    }
    return {};
}

// The number behind a component's kind prefix ("理想电流表12" → 12).
int runningNumber(const std::string& name)
{
    // Steps back over trailing ASCII digits only: for "理想电流表12" `at` stops before the "1" and the
    // substring is "12".
    std::size_t at = name.size();
    while (at > 0 && name[at - 1] >= '0' && name[at - 1] <= '9')
        --at;
    return static_cast<int>(text::leadingNumber(name.substr(at)));
}

// Rebuilt from the wire table on every call, so it always reflects the bench that generateCircuit
// last left.
NodeList benchNodes()
{
    NodeList nodes;
    buildNodeList(wireTable, nodes);
    return nodes;
}

// 1-based index of the node holding the terminal, 0 for none.
int nodeOf(const NodeList& nodes, const std::string& terminal)
{
    // Node lists are indexed from 1, which leaves 0 free to mean "on no node".
    for (int k = 1; k <= nodes.size(); ++k)
        if (nodeHolds(nodes[k], terminal))
            return k;
    return 0;
}

// The slider post is looked up under two terminal names. The first one found on a node wins, and
// the result is 0 when neither is wired.
int sliderNode(const NodeList& nodes, const std::string& part)
{
    const int a = nodeOf(nodes, part + "左∨");
    return a != 0 ? a : nodeOf(nodes, part + "右∧");
}

// Nodes of the three posts ○ ◎ ●.
std::array<int, 3> postNodes(const NodeList& nodes, const std::string& part)
{
    // The order is left end, slider, right end; p[0], p[1] and p[2] in the checks below follow it.
    return {nodeOf(nodes, part + "左∧"), sliderNode(nodes, part), nodeOf(nodes, part + "右∨")};
}

// The node 0 test comes first: nodeOf gives 0 for an unwired end, so without it an unwired end
// would seem to sit on "node 0".
bool holdsEndOf(const NodeList& nodes, int node, const std::string& part)
{
    return node != 0 && (nodeOf(nodes, part + "∧") == node || nodeOf(nodes, part + "∨") == node);
}

// Series and parallel folding (and the bridge, when asked) until nothing
// changes; the number of nodes left.
int nodesLeftAfterFolding(bool withBridge)
{
    // Folding runs on the bench's node list with the binding posts dropped first, using a scratch
    // record table and counter that are then thrown away.
    NodeList nodes = benchNodes();
    dropBindingPosts(nodes);
    VirtualComponentTable table;
    int counter = 0;
    // Because || short-circuits, parallel runs only when series found nothing, and the bridge only
    // when both found nothing. The loop ends after a round in which no fold applied.
    for (bool changed = true; changed;) {
        changed = reduceSeries(nodes, ReductionMode::SourceCircuit, table, counter) == 1 ||
                  reduceParallel(nodes, ReductionMode::SourceCircuit, table, counter) == 1 ||
                  (withBridge && reduceBridge(nodes, ReductionMode::SourceCircuit, table, counter) == 1);
    }
    // Folded nodes stay in the list as empty texts, so only non-empty ones are counted. The checks
    // read 2 as a circuit folded down to the source's two nodes.
    return static_cast<int>(std::count_if(nodes.begin(), nodes.end(), [](const NodeText& n) { return !n.empty(); }));
}

// Whether some node holds posts of two different three-terminal parts.
bool postToPost(const NodeList& nodes)
{
    // Strips the post suffix from each member to get its owner. Two posts of the same part on one
    // node give one owner, so only distinct parts count.
    for (const NodeText& node : nodes) {
        std::set<std::string> owners;
        for (const std::string& m : splitMembers(node))
            for (const char* post : {"左∧", "左∨", "右∧", "右∨"})
                if (text::endsWith(m, post))
                    owners.insert(m.substr(0, m.size() - std::string(post).size()));
        if (owners.size() >= 2)
            return true;
    }
    return false;
}

// What makes each shape what it is, read from the wires alone. Returns ""
// when the bench holds the shape, else what is wrong.
using ShapeCheck = std::function<std::string(const GeneratedCircuit&, const NodeList&)>;

// Every test reads the wired nodes, not the generator's variant text, so a bench that only claims
// its shape fails. Roles name the parts each check looks at.
std::string checkShape(const GeneratedCircuit& c, const NodeList& nodes)
{
    auto role = [&](const char* r) { return c.roles.count(r) ? c.roles.at(r) : std::string(); };
    // Every shape closes the source: each pole is wired on to some part.
    for (const char* pole : {"电源1∧", "电源1∨"}) {
        // A pole with nothing else on its node is a node of one member. Both poles must share a
        // node with at least one other terminal.
        const int k = nodeOf(nodes, pole);
        if (k == 0 || splitMembers(nodes[k]).size() < 2)
            return std::string("the source's ") + pole + " leads nowhere";
    }
    switch (c.shape) {
    case Shape::SeriesParallel:
        return nodesLeftAfterFolding(false) == 2 ? "" : "does not fold to the source by series and parallel";
    case Shape::Bridge:
        // A bridge must leave more than two nodes after series and parallel folding alone, yet
        // fold down to two once the bridge fold is allowed.
        if (nodesLeftAfterFolding(false) <= 2)
            return "folds without the bridge";
        return nodesLeftAfterFolding(true) == 2 ? "" : "does not fold with the bridge";
    case Shape::VariableResistor: {
        // Unwired posts (0) are dropped from the set. For example, p = {4, 7, 0} gives {4, 7} and
        // passes, while three posts on three distinct nodes give 3 and fail.
        const auto p = postNodes(nodes, role("rheostat"));
        std::set<int> used(p.begin(), p.end());
        used.erase(0);
        return used.size() == 2 ? "" : "the rheostat is not on exactly two nodes";
    }
    case Shape::PotentialDivider: {
        const auto p = postNodes(nodes, role("rheostat"));
        // Both ends must be on two distinct nodes and the slider on a third, and the lamp must
        // have an end on the slider's node.
        if (p[0] == 0 || p[2] == 0 || p[0] == p[2])
            return "the rheostat's ends are not on two nodes";
        if (p[1] == 0 || p[1] == p[0] || p[1] == p[2])
            return "the slider is not on a node of its own";
        return holdsEndOf(nodes, p[1], role("lamp")) ? "" : "the lamp is not on the slider";
    }
    case Shape::DoubleThrowChoice: {
        const auto p = postNodes(nodes, role("switch"));
        // The set's size alone would accept {0, a, b}, so each post is also checked against 0.
        if (std::set<int>{p[0], p[1], p[2]}.size() != 3 || p[0] == 0 || p[1] == 0 || p[2] == 0)
            return "the switch's posts are not on three nodes";
        // Order matters: load1 must be on the left contact's node and load2 on the right one's.
        return holdsEndOf(nodes, p[0], role("load1")) && holdsEndOf(nodes, p[2], role("load2"))
                   ? ""
                   : "a contact does not feed its own load";
    }
    case Shape::TwoWaySwitching: {
        const auto a = postNodes(nodes, role("switch1")), b = postNodes(nodes, role("switch2"));
        // Straight pairs the contacts left to left, crossed pairs them left to right. The a[0] !=
        // a[2] test rules out both contacts sharing one node, which would make either pairing
        // trivially true.
        const bool straight = a[0] == b[0] && a[2] == b[2];
        const bool crossed = a[0] == b[2] && a[2] == b[0];
        if (a[0] == 0 || a[2] == 0 || a[0] == a[2] || !(straight || crossed))
            return "the travellers do not join the two switches' contacts";
        // The lamp may sit on either switch's common post.
        return holdsEndOf(nodes, a[1], role("lamp")) || holdsEndOf(nodes, b[1], role("lamp"))
                   ? ""
                   : "the lamp is not on a common post";
    }
    case Shape::FloatingParts: {
        ThreeTerminalCaseTable cases;
        // Runs the full diagram reduction with the default passes on the current tables. The shape
        // holds only if that reduction reports at least one floating part.
        const DiagramReduction r = reduceForDiagram(wireTable, componentTable, cases, defaultDiagramPasses());
        return r.floatingParts.empty() ? "nothing is left hanging" : "";
    }
    case Shape::JoinedPosts: {
        const auto a = postNodes(nodes, role("first")), b = postNodes(nodes, role("second"));
        const bool straight = a[0] == b[0] && a[2] == b[2];
        const bool crossed = a[0] == b[2] && a[2] == b[0];
        // Both sliders must share one wired node, and both ends must be wired and paired straight
        // or crossed.
        return a[1] != 0 && a[1] == b[1] && a[0] != 0 && a[2] != 0 && (straight || crossed)
                   ? ""
                   : "the posts are not joined pairwise";
    }
    case Shape::PostStubs: {
        // Some post shares its node only with a part whose far end is free.
        for (int k : postNodes(nodes, role("rheostat"))) {
            if (k == 0)
                continue;
            const auto members = splitMembers(nodes[k]);
            if (members.size() != 2)
                continue;
            for (const std::string& m : members)
                if (isTwoTerminalEnd(m) && nodeOf(nodes, getOppositeTerminal(m)) == 0)
                    return "";
        }
        return "no part hangs from a post";
    }
    case Shape::AcrossPosts: {
        const auto p = postNodes(nodes, role("rheostat"));
        // For each resistor, counts how often its two end nodes occur among the three post nodes.
        // For example, with p = {3, 5, 8} and ends on 3 and 8, onPosts is 2.
        for (const ComponentRecord& r : componentTable) {
            if (r.kind != kind::Resistor)
                continue;
            const int a = nodeOf(nodes, r.name + "∧"), b = nodeOf(nodes, r.name + "∨");
            const int onPosts = static_cast<int>(std::count(p.begin(), p.end(), a)) +
                                static_cast<int>(std::count(p.begin(), p.end(), b));
            if (a != 0 && b != 0 && a != b && onPosts == 2)
                return "";
        }
        return "no resistor across two posts";
    }
    case Shape::PostToPost:
        return postToPost(nodes) ? "" : "no two parts share a post's node";
    case Shape::RandomThreeTerminal: {
        // Only rheostats and double-throw switches count as three-terminal parts here.
        const auto n = std::count_if(componentTable.begin(), componentTable.end(), [](const ComponentRecord& r) {
            return r.kind == kind::Rheostat || r.kind == kind::DoubleThrow;
        });
        if (n < 2 || n > 5)
            return "not two to five three-terminal parts";
        return postToPost(nodes) ? "" : "no two parts share a post's node";
    }
    }
    // Reached only for a Shape value that no case above handles.
    return "unknown shape";
}

}  // namespace

// Uses two seeds of each shape. Between the two builds of a seed, another seed's circuit is
// generated, so the second build starts from dirty tables and settings. It must still match the
// first.
TEST_F(GeneratorTest, TheSameSeedGivesTheSameTablesWhateverCameBefore)
{
    for (std::uint32_t seed = 0; seed < 2 * ShapeCount; ++seed) {
        const GeneratedCircuit first = generateCircuit(seed);
        generateCircuit(seed + 977);  // leaves other tables, counters and settings behind
        const GeneratedCircuit again = generateCircuit(seed);
        EXPECT_TRUE(first.bench == again.bench) << describe(first);
        EXPECT_EQ(first.variant, again.variant);
        EXPECT_EQ(first.roles, again.roles);
        // captureBench reads the live tables, so this checks that the tables still hold the
        // circuit after generateCircuit returns.
        EXPECT_TRUE(captureBench() == first.bench) << "the tables keep the circuit";
    }
    // Seeds of one shape make different circuits.
    std::set<std::string> wiringsSeen;
    // Seeds k * ShapeCount + 1 all have the same remainder, so all ten seeds share one shape. At
    // least 8 distinct wire lists allows a few repeats.
    for (std::uint32_t k = 0; k < 10; ++k) {
        std::string all;
        for (const WireRecord& w : generateCircuit(k * ShapeCount + 1).bench.wires)
            all += w.endA + "-" + w.endB + ";";
        wiringsSeen.insert(all);
    }
    EXPECT_GE(wiringsSeen.size(), 8u);
}

TEST_F(GeneratorTest, EveryWireRunsBetweenTerminalsOfPlacedComponents)
{
    for (std::uint32_t seed = 0; seed < Seeds; ++seed) {
        const GeneratedCircuit c = generateCircuit(seed);
        SCOPED_TRACE(describe(c));
        ASSERT_FALSE(wireTable.empty());
        EXPECT_TRUE(freeWireTable.empty());
        std::set<std::pair<std::string, std::string>> pairs;
        for (const WireRecord& w : wireTable) {
            // Wire points are indexed from 1: the first end is points[1] and the last is
            // points[size()].
            ASSERT_GE(w.points.size(), 2);
            // Each end is the terminal the wire tool finds under that end.
            EXPECT_EQ(terminalAt(w.points[1]), w.endA);
            EXPECT_EQ(terminalAt(w.points[w.points.size()]), w.endB);
            // The wire tool stores neither a loop nor a second wire between
            // the same two terminals.
            EXPECT_NE(w.endA, w.endB);
            // minmax makes A–B and B–A the same key, so a reversed duplicate wire is caught too.
            EXPECT_TRUE(pairs.insert(std::minmax(w.endA, w.endB)).second) << w.endA << " " << w.endB;
        }
    }
}

TEST_F(GeneratorTest, NamesLabelsCountersAndRecordsAgreeAsPlacingLeavesThem)
{
    for (std::uint32_t seed = 0; seed < Seeds; ++seed) {
        const GeneratedCircuit c = generateCircuit(seed);
        SCOPED_TRACE(describe(c));
        std::set<std::string> labels;
        std::map<int, int> highest;  // counter index → highest number in use
        int motors = 0, bells = 0, sources = 0;
        for (const ComponentRecord& r : componentTable) {
            EXPECT_EQ(r.label, r.name);
            EXPECT_TRUE(labels.insert(r.label).second) << r.label;
            // An Ammeter record is looked up under the dual-ammeter kind's counter. Every kind
            // must map to a counter, with 0 meaning none.
            const std::string_view placingKind = r.kind == kind::Ammeter ? kind::DualAmmeter : std::string_view(r.kind);
            const int counter = kindCounterIndex(placingKind);
            ASSERT_NE(counter, 0) << r.kind;
            // Tracks the highest running number per counter. A counter whose kind was never placed
            // reads 0, because operator[] inserts 0 on first use.
            highest[counter] = std::max(highest[counter], runningNumber(r.name));
            motors += r.kind == kind::Motor;
            bells += r.kind == kind::Bell;
            if (r.kind == kind::Source) {
                ++sources;
                // The source's program-wide settings must mirror its own record.
                EXPECT_EQ(sourceSubtype, r.state);
                EXPECT_EQ(sourceFlipped, r.flipped);
                EXPECT_EQ(sourceEmf, r.voltage);
            }
        }
        EXPECT_EQ(sources, 1);
        for (int k = 1; k <= kindCounters.size(); ++k)
            EXPECT_EQ(kindCounters[k], highest[k]) << KindCounterOrder[static_cast<std::size_t>(k - 1)];
        EXPECT_EQ(motorTable.size(), motors);
        EXPECT_EQ(bellTable.size(), bells);
        EXPECT_GE(diagramSourceDirection, 0);
        EXPECT_LE(diagramSourceDirection, 2);
    }
}

// Saving the bench and opening it again rebuilds exactly the tables the
// generator left: names, states, wire ends and counters are those of a
// bench built by hand.
TEST_F(GeneratorTest, EveryBenchOpensAgainAsTheSameSavedExperiment)
{
    // Round trip: save, reset, restore the source direction (it is not in the file), parse, then
    // compare with what the generator built.
    for (std::uint32_t seed = 0; seed < Seeds; ++seed) {
        const GeneratedCircuit c = generateCircuit(seed);
        const std::string saved = buildExperimentText();
        resetProgramTables();
        diagramSourceDirection = c.bench.sourceDirection;  // a setting, not part of the file
        std::string message;
        ASSERT_EQ(parseExperimentText(saved, message), 1) << describe(c) << ": " << message;
        EXPECT_TRUE(captureBench() == c.bench) << describe(c);
    }
}

TEST_F(GeneratorTest, SourceDirectionsSubtypesAndFlipsAllCome)
{
    std::set<int> directions, subtypes, flips;
    for (std::uint32_t seed = 0; seed < Seeds; ++seed) {
        const GeneratedCircuit c = generateCircuit(seed);
        directions.insert(c.bench.sourceDirection);
        subtypes.insert(c.bench.sourceSubtype);
        flips.insert(c.bench.sourceFlipped);
    }
    // Across the Seeds seeds, all three directions, all eight sub-types and both flips must occur.
    EXPECT_EQ(directions, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(subtypes, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(flips, (std::set<int>{0, 1}));
}

TEST_F(GeneratorTest, TheAnalysisSolvesEveryBench)
{
    for (std::uint32_t seed = 0; seed < Seeds; ++seed) {
        const GeneratedCircuit c = generateCircuit(seed);
        SCOPED_TRACE(describe(c));
        // analyzeCircuit leaves its result in hintText, which must be non-empty and must not carry
        // the unsolvable message.
        analyzeCircuit();
        EXPECT_FALSE(text::contains(hintText, MessageUnsolvable)) << hintText;
        EXPECT_FALSE(hintText.empty());
    }
}

TEST_F(GeneratorTest, EachBenchHoldsTheShapeItClaims)
{
    std::map<Shape, int> seen;
    for (std::uint32_t seed = 0; seed < Seeds; ++seed) {
        const GeneratedCircuit c = generateCircuit(seed);
        ++seen[c.shape];
        EXPECT_EQ(checkShape(c, benchNodes()), "") << describe(c);
    }
    // Counting seeds per shape shows that every one of the ShapeCount shapes came up at least
    // once.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(ShapeCount));
}
