// Comparing drawn nets with a circuit's nodes by terminal names.
#include <gtest/gtest.h>

#include "diagram/checks/net_compare.h"

using namespace diagramcheck;

namespace {

// Three horizontal conductors at y = 0, 10, 20 from x = 0 to 100; parts
// are given by the conductor (row) each of their ends touches.
struct Board {
    Sheet sheet;
    std::vector<DrawnPart> parts;

    Board() { sheet.wires = {{{0, 0}, {100, 0}}, {{0, 10}, {100, 10}}, {{0, 20}, {100, 20}}}; }

    void part(const std::string& name, std::vector<int> rows, std::vector<std::vector<std::string>> readings)
    {
        DrawnPart p{name, {}, std::move(readings)};
        for (int row : rows) {
            p.terminals.push_back(static_cast<int>(sheet.terminals.size()));
            sheet.terminals.push_back({10.0 * static_cast<double>(sheet.terminals.size()), 10.0 * row});
        }
        parts.push_back(p);
    }
    NetComparison compare(const NodeList& nodes)
    {
        const NetReading r = readNets(sheet);
        return compareNets(parts, r, nodes);
    }
};

const std::vector<std::vector<std::string>> either(const std::string& n)
{
    return {{n + "∧", n + "∨"}, {n + "∨", n + "∧"}};
}

// Source + on row 0, - on row 1; a lamp and an ammeter in series through
// row 2.
const NodeList circuit{"电源1∧|电流表1∧|", "电流表1∨|电灯1∧|", "电灯1∨|电源1∨|"};

TEST(NetCompare, MatchesWhenEveryTerminalIsOnItsNodesNetAndLampsMayFaceEitherWay)
{
    Board b;
    b.part("source", {0, 1}, {{"电源1∧", "电源1∨"}});
    b.part("ammeter", {0, 2}, {{"电流表1∧", "电流表1∨"}});
    b.part("lamp", {1, 2}, either("电灯1"));  // drawn with its ∨ end on row 1
    const NetComparison c = b.compare(circuit);
    EXPECT_TRUE(c.failures.empty()) << c.failures.front();
    EXPECT_EQ(c.reading[2], 1);
}

TEST(NetCompare, AMeterWithSwappedPolaritySaysWhichTerminalsAreOnWhichNets)
{
    Board b;
    b.part("source", {0, 1}, {{"电源1∧", "电源1∨"}});
    b.part("ammeter", {0, 2}, {{"电流表1∨", "电流表1∧"}});  // its - end on the source's +
    b.part("lamp", {1, 2}, either("电灯1"));
    const NetComparison c = b.compare(circuit);
    ASSERT_EQ(c.failures.size(), 1u);
    EXPECT_EQ(c.failures[0],
              "nets differ: the drawing joins {电流表1∧, 电灯1∧} {电流表1∨, 电源1∧}; the circuit joins "
              "{电流表1∧, 电源1∧} {电流表1∨, 电灯1∧} (read either way round, shown one way: lamp)");
}

TEST(NetCompare, ReportsAPartDrawnTwiceAndAPartNotDrawn)
{
    Board b;
    b.part("source", {0, 1}, {{"电源1∧", "电源1∨"}});
    b.part("ammeter", {0, 2}, {{"电流表1∧", "电流表1∨"}});
    b.part("ammeter again", {0, 2}, {{"电流表1∧", "电流表1∨"}});
    const NetComparison c = b.compare(circuit);
    ASSERT_EQ(c.failures.size(), 2u);
    EXPECT_EQ(c.failures[0], "terminal 电流表1∧ is drawn twice: by ammeter and by ammeter again");
    EXPECT_EQ(c.failures[1], "not drawn: 电灯1 {电灯1∧, 电灯1∨}");
}

TEST(NetCompare, TerminalsThatNoNodeHoldsMustStayApart)
{
    // A lamp whose ∨ end is wired to nothing, drawn with both ends on one
    // conductor: it is shorted in the drawing.
    Board b;
    b.part("lamp", {0, 0}, either("电灯1"));
    b.part("bell", {0, 1}, either("电铃1"));
    const NetComparison shorted = b.compare({"电灯1∧|电铃1∧|"});
    ASSERT_EQ(shorted.failures.size(), 1u);
    EXPECT_NE(shorted.failures[0].find("{电灯1∧, 电灯1∨, 电铃1∧}"), std::string::npos) << shorted.failures[0];

    Board open;
    open.part("lamp", {0, 2}, either("电灯1"));
    open.part("bell", {0, 1}, either("电铃1"));
    EXPECT_TRUE(open.compare({"电灯1∧|电铃1∧|"}).failures.empty());
}

TEST(NetCompare, APictureThatJoinsItsEndsMakesThemOneTerminal)
{
    // A rheostat with all three posts on one node is drawn with both ends
    // named "∧": the two conductors it touches are one net.
    Board b;
    b.part("rheostat", {0, 1}, {{"变阻器1∧", "变阻器1∧"}});
    b.part("lamp", {0, 1}, either("电灯1"));
    EXPECT_TRUE(b.compare({"变阻器1∧|电灯1∧|电灯1∨|"}).failures.empty());
}

}  // namespace
