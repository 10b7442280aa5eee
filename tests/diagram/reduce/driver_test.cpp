/*
 * Checks drawCircuitDiagramWith, which builds nodes from the global wire table, runs reduction
 * passes until none changes anything, and draws through a DiagramSurface. SurfaceLog supplies that
 * surface as lambdas that write every window and drawing call into one ordered list, so most tests
 * compare the whole call sequence. Tests swap in their own passes through collaborators.passes to
 * control pruning, locating floating parts or the loop itself. A return of 1 means the driver
 * refused and 0 that it went on to draw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "analysis/network_text.h"
#include "app/tables/text.h"
#include "app/tables/workbench_tables.h"
#include "diagram/reduce/driver.h"

namespace {

// Wire between terminal texts a and b, with one {0, 0} entry and 0 in its other fields.
WireRecord wire(const std::string& a, const std::string& b)
{
    return WireRecord{a, b, {{0, 0}}, 0};
}

// Writes down what the driver does to the window, in order.
struct SurfaceLog {
    // One line per surface call, in call order, such as "size 363x548" or "pen 0". Comparing the
    // whole list makes any extra or reordered call fail.
    std::vector<std::string> calls;
    std::vector<std::string> components;  // element@left,top,width,height,style
    // The TextList passed to each drawComponent call, in step with components.
    std::vector<TextList> attachTexts;
    // Returned by the canvasWidth callback; the one-wire short test lowers it to 340.
    int canvasWidth = 363;

    // Cells are fixed at 96 by 56 pixels, the figures the size comments use; a floating part 2 by
    // 2 is drawn 192 by 112.
    DiagramSurface surface()
    {
        DiagramSurface s;
        s.cellWidth = [] { return 96; };
        s.cellHeight = [] { return 56; };
        s.setVisible = [this](bool v) { calls.push_back(v ? "show" : "hide"); };
        // In these tests the logged size is 15 more than the W and 87 more than the H in the
        // comments: 348 by 461 logs 363x548, and 348 by 200 logs 363x287.
        s.setWindowSize = [this](int w, int h) { calls.push_back("size " + text::fromInt(w) + "x" + text::fromInt(h)); };
        s.queueClose = [this] { calls.push_back("close"); };
        s.showMessage = [this](const std::string& t, const std::string& c) { calls.push_back("message " + c + t); };
        s.clearCanvas = [this] { calls.push_back("clear"); };
        s.canvasWidth = [this] { return canvasWidth; };
        s.setPenWidth = [this](int w) { calls.push_back("pen " + text::fromInt(w)); };
        s.setTextColor = [this](int c) { calls.push_back("color " + text::fromInt(c)); };
        s.drawLine = [this](int a, int b, int c, int d) { calls.push_back("line " + box(a, b, c, d)); };
        s.drawEllipse = [this](int a, int b, int c, int d) { calls.push_back("ellipse " + box(a, b, c, d)); };
        s.drawText = [this](int x, int y, const std::string& t) {
            calls.push_back("text " + text::fromInt(x) + "," + text::fromInt(y) + " " + t);
        };
        // Logs the element, its box with width and height cut to int, the style and the constant,
        // and keeps the attach list it was given.
        s.drawComponent = [this](const std::string& e, TextList& attach, int constant,
                                 const VirtualComponentTable&, int left, int top, double w, double h, int style) {
            std::string entry = e + "@" + box(left, top, static_cast<int>(w), static_cast<int>(h)) + " style " +
                                text::fromInt(style) + " const " + text::fromInt(constant);
            calls.push_back("component " + entry);
            components.push_back(entry);
            attachTexts.push_back(attach);
        };
        s.storeSnapshot = [this] { calls.push_back("snapshot"); };
        s.clearSnapshot = [this] { calls.push_back("no snapshot"); };
        return s;
    }

    static std::string box(int a, int b, int c, int d)
    {
        return text::fromInt(a) + "," + text::fromInt(b) + "," + text::fromInt(c) + "," + text::fromInt(d);
    }
};

class DriverTest : public ::testing::Test {
protected:
    // Every test starts from reset global tables, an emf of 3.0 that the driver accepts, and the
    // buildNodeList function. The surface lambdas capture log, a member of this fixture, so they
    // stay valid for the whole test.
    void SetUp() override
    {
        resetProgramTables();
        sourceEmf = 3.0;
        windowHeightCorrection = 10;
        collaborators.passes.buildNodeList = buildNodeList;
        collaborators.surface = log.surface();
    }
    // Resets again so that wires and settings a test writes into the global tables do not reach
    // the next test.
    void TearDown() override { resetProgramTables(); }

    SurfaceLog log;
    DiagramCollaborators collaborators;
};

TEST(SourcePositiveLeftTest, FollowsTheSettingOrTheWorkbenchSource)
{
    struct Case {
        int direction, subtype, flipped;
        bool left;
    };
    // In these cases direction 0 gives left and 1 does not, whatever the other two values are.
    // With direction 2 the workbench source decides: subtypes 0 and 3 give left, flipped 1 and 4
    // do not, 5 and 7 give left only when flipped, and 6 only when not flipped.
    const Case cases[] = {
        {0, 0, 0, true},  {0, 5, 1, true},  {0, 7, 0, true},  {1, 0, 0, false}, {1, 5, 1, false},
        {2, 0, 0, true},  {2, 3, 0, true},  {2, 4, 1, false}, {2, 1, 1, false},
        {2, 5, 1, true},  {2, 5, 0, false}, {2, 6, 0, true},  {2, 6, 1, false},
        {2, 7, 1, true},  {2, 7, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sourcePositiveLeft(c.direction, c.subtype, c.flipped), c.left)
            << c.direction << " " << c.subtype << " " << c.flipped;
}

TEST_F(DriverTest, RefusesWithoutSourceEmfEvenWhenWiresExist)
{
    wireTable.append(wire("电灯1∧", "电灯2∧"));
    bool built = false;
    collaborators.passes.buildNodeList = [&](const WireTable&, NodeList&) { built = true; };
    for (double emf : {0.0, 5e-8, -1e-7}) {
        log.calls.clear();
        sourceEmf = emf;
        EXPECT_EQ(drawCircuitDiagramWith(collaborators), 1);
        EXPECT_EQ(log.calls, (std::vector<std::string>{
                                 "no snapshot", "hide",
                                 "message 提示：没有元件与电源相连，与电源相连的电路，程序才画出电路图。", "close"}));
    }
    EXPECT_FALSE(built);
}

TEST_F(DriverTest, RefusesWhenMoreThanTwoNodesRemainWithoutHidingFirst)
{
    // Two lamps in series and nothing to fold them: three nodes remain.
    wireTable.append(wire("电源1∧", "电灯1∧"));
    wireTable.append(wire("电灯1∨", "电灯2∧"));
    wireTable.append(wire("电灯2∨", "电源1∨"));
    // This refusal comes after the passes: it logs no hide, only the message and the close, and it
    // returns 1.
    EXPECT_EQ(drawCircuitDiagramWith(collaborators), 1);
    EXPECT_EQ(log.calls, (std::vector<std::string>{
                             "no snapshot", "message 提示您设计的电路超出了程序的绘图能力，如有必要请联系软件作者。",
                             "close"}));
}

TEST_F(DriverTest, LaysOutTheMainElementTheSourceAndTheFloatingList)
{
    wireTable.append(wire("电源1∧", "电灯1∧"));
    wireTable.append(wire("电灯1∨", "电源1∨"));
    // Three parts pruned in the order a, b, c; the list shows them reversed.
    int pruned = 0;
    // Adds three parts on the first call only and then reports no change, so the loop can end. The
    // floating list and the attach texts show them in reverse, 电阻1 first.
    collaborators.passes.pruneDanglingComponents = [&](NodeList&, VirtualComponentTable&, int&,
                                                       FloatingPartList& parts) {
        if (pruned++ > 0)
            return 0;
        parts.append({"电阻3∧", 1.0, 1.0});
        parts.append({"电阻2∧", 2.0, 2.0});
        parts.append({"电阻1∧", 1.0, 1.0});
        return 1;
    };
    // Writes each part as its terminal plus prepared[1], so the attach texts show both the part
    // order and the node list the driver passes. That list still holds 电源1 names, while the
    // drawing uses 拟电源1.
    collaborators.passes.locateFloatingParts = [](const FloatingPartList& parts, const NodeList& prepared,
                                                  const VirtualComponentTable&, TextList& out) {
        for (const FloatingPart& p : parts)
            out.append(p.terminal + " at " + prepared[1]);
    };
    EXPECT_EQ(drawCircuitDiagramWith(collaborators), 0);
    // W = max(348, floor(2 * 96 + 60)); H = floor((1 + 4 + 1) * 56 + 45 + 80) = 461.
    const std::vector<std::string> expected{
        "clear",
        "size 363x548",
        "component 电灯1∧@30,30,288,56 style 0 const 1",
        "pen 0",
        "line 30,58,30,134",
        "line 318,58,318,134",
        "component 拟电源1∧@30,106,288,56 style 0 const 1",
        "color 0",
        "text 30,151 相关编号游离电路：",
        "text 30,193 1",
        "pen 0",
        "ellipse 36,197,41,202",
        "component 电阻1∧@40,171,96,56 style 0 const 1",
        "text 30,292 2",
        "pen 0",
        "ellipse 36,296,41,301",
        "component 电阻2∧@40,242,192,112 style 0 const 1",
        "text 30,391 3",
        "pen 0",
        "ellipse 36,395,41,400",
        "component 电阻3∧@40,369,96,56 style 0 const 1",
        "snapshot",
        "show",
    };
    // Each floating part gets a number, a small ellipse and its component at x 40, ten pixels
    // right of the 30-pixel margin.
    EXPECT_EQ(log.calls, expected);
    ASSERT_FALSE(log.attachTexts.empty());
    EXPECT_EQ(log.attachTexts[0], (TextList{"电阻1∧ at 电源1∧|电灯1∧|", "电阻2∧ at 电源1∧|电灯1∧|",
                                            "电阻3∧ at 电源1∧|电灯1∧|"}));
}

TEST_F(DriverTest, DrawsTheOtherSourceEndAtTheLeftWhenAskedTo)
{
    wireTable.append(wire("电源1∧", "电灯1∧"));
    wireTable.append(wire("电灯1∨", "电源1∨"));
    // With direction 1 the ∨ ends are drawn, in the same boxes the ∧ ends get by default.
    diagramSourceDirection = 1;
    EXPECT_EQ(drawCircuitDiagramWith(collaborators), 0);
    // The main element is the other member of the node holding 拟电源1∨.
    ASSERT_EQ(log.components.size(), 2u);
    EXPECT_EQ(log.components[0], "电灯1∨@30,30,288,56 style 0 const 1");
    EXPECT_EQ(log.components[1], "拟电源1∨@30,106,288,56 style 0 const 1");
    EXPECT_EQ(log.calls.front(), "clear");
    EXPECT_EQ(log.calls[1], "size 363x287");  // H = max(200, floor(2 * 56 + 80)) = 200
}

TEST_F(DriverTest, TwoNodesWithoutTwoMembersEachDrawNothingButStillSucceed)
{
    // Two lamps in parallel that nobody folds: each node holds three terminals.
    wireTable.append(wire("电源1∧", "电灯1∧"));
    wireTable.append(wire("电灯1∧", "电灯2∧"));
    wireTable.append(wire("电源1∨", "电灯1∨"));
    wireTable.append(wire("电灯1∨", "电灯2∨"));
    // Two nodes remain but neither has two members: no size and no drawing are logged, yet the
    // call returns 0 with snapshot and show.
    EXPECT_EQ(drawCircuitDiagramWith(collaborators), 0);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"clear", "snapshot", "show"}));
}

TEST_F(DriverTest, ASourceShortedByOneWireIsDrawnWithALoopBelowIt)
{
    wireTable.append(wire("电源1∧", "电源1∨"));
    log.canvasWidth = 340;  // the canvas width is read back for one wire
    // The loop's second line starts at x 310, which is 340 − 30.
    EXPECT_EQ(drawCircuitDiagramWith(collaborators), 0);
    EXPECT_EQ(log.calls, (std::vector<std::string>{
                             "clear", "size 363x287", "component 拟电源1∧@30,30,288,56 style 0 const 1", "pen 0",
                             "line 30,58,30,78", "line 310,58,318,78", "line 30,78,318,78", "snapshot", "show"}));
}

TEST_F(DriverTest, ASourceAloneIsDrawnOpenWithItsFloatingParts)
{
    // A lamp on one pole only: pruned, the source keeps a node per terminal.
    wireTable.append(wire("电源1∧", "电灯1∧"));
    wireTable.append(wire("电源1∨", "电灯2∧"));
    // Cuts each node text just before a lamp terminal, dropping the lamp and anything after it,
    // and lists the lamp as a 1-by-1 floating part. A second call finds no lamp and returns 0.
    collaborators.passes.pruneDanglingComponents = [](NodeList& nodes, VirtualComponentTable&, int&,
                                                      FloatingPartList& parts) {
        int changed = 0;
        for (NodeText& node : nodes) {
            for (const char* lamp : {"电灯1∧", "电灯2∧"}) {
                if (nodeHolds(node, lamp)) {
                    node = node.substr(0, node.find(lamp));
                    parts.append({lamp, 1.0, 1.0});
                    changed = 1;
                }
            }
        }
        return changed;
    };
    // The source is drawn with style 1 here, against 0 in the closed circuits.
    EXPECT_EQ(drawCircuitDiagramWith(collaborators), 0);
    // H = max(200, floor((2 + 1) * 56 + 30 + 60)) = 258.
    EXPECT_EQ(log.calls, (std::vector<std::string>{
                             "clear", "size 363x345", "component 拟电源1∧@30,30,288,56 style 1 const 1", "color 0",
                             "text 30,95 相关编号游离电路：", "text 30,137 1", "pen 0", "ellipse 36,141,41,146",
                             "component 电灯2∧@40,115,96,56 style 0 const 1", "text 30,208 2", "pen 0",
                             "ellipse 36,212,41,217", "component 电灯1∧@40,186,96,56 style 0 const 1", "snapshot",
                             "show"}));
}

TEST_F(DriverTest, FloatingWidthsWithinTheToleranceKeepTheFirst)
{
    wireTable.append(wire("电源1∧", "电源1∨"));
    collaborators.passes.pruneDanglingComponents = [n = 0](NodeList&, VirtualComponentTable&, int&,
                                                           FloatingPartList& parts) mutable {
        if (n++ > 0)
            return 0;
        parts.append({"a∧", 4.00000005, 1.0});
        parts.append({"b∧", 4.0, 1.0});
        return 1;
    };
    EXPECT_EQ(drawCircuitDiagramWith(collaborators), 0);
    // Reversed: 4.0 first, and 4.00000005 does not replace it: W = floor(4 * 96 + 60) = 444.
    EXPECT_EQ(log.calls[1], "size 459x345");
}

// The loop runs its nine passes in every iteration; pruning, the across
// pass and the bridge pass only in a quiet iteration, each only while the
// one before it changed nothing.
TEST_F(DriverTest, RunsThePassesInTheirOrderAndTheQuietOnesOnlyWhenNothingChanged)
{
    wireTable.append(wire("电源1∧", "电源1∨"));
    std::vector<std::string> calls;
    // Per pass, the iterations (1-based) in which it reports a change.
    std::map<std::string, std::vector<int>> changes{
        {"series", {1}}, {"stubExtend", {2}}, {"prune", {3}}, {"across", {4}}, {"bridge", {5}}};
    int iteration = 0;
    auto pass = [&](const std::string& name) {
        return [&, name](NodeList&, VirtualComponentTable&, int&) {
            if (name == "series")
                ++iteration;
            calls.push_back(name);
            // operator[] gives an empty list for a pass with no entry, such as parallel, so that
            // pass never reports a change.
            const auto& when = changes[name];
            return std::find(when.begin(), when.end(), iteration) != when.end() ? 1 : 0;
        };
    };
    DiagramPasses& p = collaborators.passes;
    p.reduceSeries = pass("series");
    p.reduceParallel = pass("parallel");
    p.reduceJoinedTerminals = pass("joined");
    p.reduceThreeTerminalAttachments = pass("attach");
    p.reduceThreeTerminalPairs = pass("pairs");
    p.reduceSelfLoop = pass("selfLoop");
    p.reduceStubGroup = pass("stubGroup");
    p.reduceThreeTerminalStubs = pass("stubs");
    p.extendThreeTerminalStubs = pass("stubExtend");
    p.absorbAcrossThreeTerminal = pass("across");
    p.reduceBridge = pass("bridge");
    auto prune = pass("prune");
    p.pruneDanglingComponents = [&](NodeList& n, VirtualComponentTable& t, int& c, FloatingPartList&) {
        return prune(n, t, c);
    };
    EXPECT_EQ(drawCircuitDiagramWith(collaborators), 0);
    const std::vector<std::string> nine{"series", "parallel", "joined", "attach", "pairs",
                                        "selfLoop", "stubGroup", "stubs", "stubExtend"};
    std::vector<std::string> expected;
    // One expected iteration: the nine passes, then whichever quiet passes it reached.
    auto add = [&](std::initializer_list<std::string> tail) {
        expected.insert(expected.end(), nine.begin(), nine.end());
        expected.insert(expected.end(), tail);
    };
    add({});                              // 1: series changed
    add({});                              // 2: the last of the nine changed
    add({"prune"});                       // 3: pruning changed
    add({"prune", "across"});             // 4: the across pass changed
    add({"prune", "across", "bridge"});   // 5: the bridge pass changed
    add({"prune", "across", "bridge"});   // 6: quiet: the loop ends
    EXPECT_EQ(calls, expected);
}

}  // namespace
