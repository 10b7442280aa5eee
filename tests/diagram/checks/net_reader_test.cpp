// The net-reading core on small sheets: which conductors join, which ends
// are loose, where a dot is missing or idle.
#include <gtest/gtest.h>

#include "diagram/checks/net_reader.h"

using namespace diagramcheck;

namespace {

// Terminals at the given points; true when terminals i and j share a net.
bool joined(const NetReading& r, std::size_t i, std::size_t j) { return r.terminalNet[i] == r.terminalNet[j]; }

struct JoinCase {
    const char* what;
    bool pixels;
    std::vector<Segment> wires;
    std::vector<Pt> dots;
    Pt p, q;  // two terminal points
    bool joined;
};

TEST(NetReader, JoinsWhereEndsMeetAndNotWhereConductorsCross)
{
    const JoinCase cases[] = {
        {"corner: two ends", false, {{{0, 0}, {10, 0}}, {{10, 0}, {10, 10}}}, {}, {0, 0}, {10, 10}, true},
        {"T: an end on the other", false, {{{0, 5}, {10, 5}}, {{5, 5}, {5, 10}}}, {}, {0, 5}, {5, 10}, true},
        {"crossing without a dot", false, {{{0, 5}, {10, 5}}, {{5, 0}, {5, 10}}}, {}, {0, 5}, {5, 0}, false},
        {"crossing with a dot", false, {{{0, 5}, {10, 5}}, {{5, 0}, {5, 10}}}, {{5, 5}}, {0, 5}, {5, 0}, true},
        {"crossing drawn as two pieces on each line", false,
         {{{0, 5}, {5, 5}}, {{5, 5}, {10, 5}}, {{5, 0}, {5, 5}}, {{5, 5}, {5, 10}}}, {}, {0, 5}, {5, 0}, false},
        {"one line in two pieces through another", false,
         {{{0, 5}, {5, 5}}, {{10, 5}, {5, 5}}, {{5, 0}, {5, 10}}}, {}, {10, 5}, {5, 10}, false},
        {"overlapping collinear pieces are one conductor", false,
         {{{0, 0}, {6, 0}}, {{4, 0}, {10, 0}}}, {}, {0, 0}, {10, 0}, true},
        {"a gap between collinear pieces", false, {{{0, 0}, {4, 0}}, {{4.5, 0}, {10, 0}}}, {}, {0, 0}, {10, 0}, false},
        {"a dot off the crossing", false, {{{0, 5}, {10, 5}}, {{5, 0}, {5, 10}}}, {{6, 5}}, {0, 5}, {5, 0}, false},
        // Pixels: a line stops short of its end point.
        {"pixels: a corner where both lines end", true, {{{0, 0}, {10, 0}}, {{10, 10}, {10, 0}}}, {}, {0, 0}, {10, 10},
         true},
        {"pixels: a lead one pixel past the box meets the bus on the edge", true,
         {{{0, 5}, {11, 5}}, {{10, 0}, {10, 10}}}, {}, {0, 5}, {10, 0}, true},
        {"pixels: a lead two pixels past the bus crosses it", true, {{{0, 5}, {12, 5}}, {{10, 0}, {10, 10}}}, {},
         {0, 5}, {10, 0}, false},
        {"pixels: a one-pixel gap", true, {{{0, 0}, {4, 0}}, {{5, 0}, {10, 0}}}, {}, {0, 0}, {10, 0}, false},
        {"pixels: pieces that touch", true, {{{0, 0}, {5, 0}}, {{5, 0}, {10, 0}}}, {}, {0, 0}, {10, 0}, true},
        // A member's lead may run one pixel off the row of its parent's bus.
        {"pixels: a lead one pixel above a bus's top end", true, {{{0, 4}, {10, 4}}, {{10, 5}, {10, 20}}}, {},
         {0, 4}, {10, 20}, true},
        {"pixels: a lead starting one pixel above a bus's top end", true, {{{10, 4}, {20, 4}}, {{10, 5}, {10, 20}}},
         {}, {20, 4}, {10, 20}, true},
        {"pixels: a blank pixel between a lead and a bus", true, {{{0, 5}, {10, 5}}, {{11, 0}, {11, 20}}}, {},
         {0, 5}, {11, 0}, false},
    };
    for (const JoinCase& c : cases) {
        Sheet s;
        s.pixels = c.pixels;
        s.wires = c.wires;
        s.dots = c.dots;
        s.terminals = {c.p, c.q};
        const NetReading r = readNets(s);
        EXPECT_EQ(joined(r, 0, 1), c.joined) << c.what;
    }
}

TEST(NetReader, ReportsLooseEndsButNotEndsThatMeetSomething)
{
    Sheet s;
    // A lead from a terminal to a corner, on to a T; a stray wire off the T's
    // bar with one end in the air.
    s.terminals = {{0, 0}};
    s.wires = {{{0, 0}, {10, 0}}, {{10, 0}, {10, 20}}, {{10, 10}, {30, 10}}};
    const NetReading r = readNets(s);
    ASSERT_EQ(r.looseEnds.size(), 2u);
    EXPECT_EQ(describe(r.looseEnds[0].at), "(10, 20)");
    EXPECT_EQ(describe(r.looseEnds[1].at), "(30, 10)");
    EXPECT_EQ(r.looseEnds[0].net, r.terminalNet[0]);

    // A link counts as meeting.
    s.links = {{{30, 10}, {10, 20}}};
    EXPECT_TRUE(readNets(s).looseEnds.empty());
}

TEST(NetReader, WantsADotWhereThreeWireEndsMeetAndThreeArmsOnEveryDot)
{
    Sheet s;
    // A T drawn as one bar and a stem, a plain corner, a dotted T and an
    // idle dot on a straight wire.
    s.wires = {{{0, 0}, {20, 0}}, {{10, 0}, {10, 20}}, {{10, 20}, {20, 20}}, {{0, 10}, {10, 10}}, {{0, 30}, {20, 30}}};
    s.dots = {{10, 10}, {5, 30}};
    NetReading r = readNets(s);
    EXPECT_TRUE(r.undottedJunctions.empty());
    ASSERT_EQ(r.weakDots.size(), 1u);
    EXPECT_EQ(describe(r.weakDots[0].at), "(5, 30)");
    EXPECT_EQ(r.weakDots[0].arms, 2);

    // The same T with its bar drawn as two pieces meeting at the stem:
    // three wire ends meet there.
    s.wires = {{{0, 0}, {10, 0}}, {{20, 0}, {10, 0}}, {{10, 0}, {10, 20}}};
    s.dots = {};
    r = readNets(s);
    ASSERT_EQ(r.undottedJunctions.size(), 1u);
    EXPECT_EQ(describe(r.undottedJunctions[0].at), "(10, 0)");
    EXPECT_EQ(r.undottedJunctions[0].wireEnds, 3);
    EXPECT_EQ(r.undottedJunctions[0].arms, 3);

    // A line in two pieces across a whole one is a crossing: nothing joins,
    // so no dot is wanted.
    s.wires = {{{0, 0}, {10, 0}}, {{20, 0}, {10, 0}}, {{10, -10}, {10, 20}}};
    EXPECT_TRUE(readNets(s).undottedJunctions.empty());
}

TEST(NetReader, InPixelsAWireStartingBesideADotIsOneOfItsArms)
{
    // A lead in and a riser down meet at a dot; the member's lead to the
    // right starts one pixel above the dot (its box top was truncated), two
    // pixels above it, or on a different column altogether.
    struct Case {
        Pt start;
        int arms;
    };
    for (const Case c : {Case{{20, 19}, 3}, Case{{20, 18}, 2}, Case{{22, 20}, 2}}) {
        Sheet s;
        s.pixels = true;
        s.wires = {{{0, 20}, {20, 20}}, {{20, 20}, {20, 40}}, {c.start, {c.start.x + 30, c.start.y}}};
        s.dots = {{20, 20}};
        const NetReading r = readNets(s);
        SCOPED_TRACE(describe(c.start));
        if (c.arms >= 3) {
            EXPECT_TRUE(r.weakDots.empty());
        } else {
            ASSERT_EQ(r.weakDots.size(), 1u);
            EXPECT_EQ(r.weakDots[0].arms, c.arms);
        }
    }
    // Not in layout units, where every end is exact.
    Sheet s;
    s.wires = {{{0, 20}, {20, 20}}, {{20, 20}, {20, 40}}, {{20, 19}, {50, 19}}};
    s.dots = {{20, 20}};
    EXPECT_EQ(readNets(s).weakDots.size(), 1u);
}

TEST(NetReader, TellsTheNetAtAPoint)
{
    Sheet s;
    s.pixels = true;
    s.wires = {{{0, 0}, {10, 0}}, {{0, 5}, {10, 5}}};
    s.terminals = {{0, 0}, {0, 5}};
    const NetReading r = readNets(s);
    EXPECT_EQ(r.netAt({4, 0}), r.terminalNet[0]);
    EXPECT_EQ(r.netAt({10, 5}), r.terminalNet[1]);  // the blank end point still belongs to the line
    EXPECT_EQ(r.netAt({4, 3}), -1);
}

}  // namespace
