// The pair layouts with member i below and with both members in one row
// drawn on a recording canvas at the diagram's cell of 96 x 56 pixels.
// Every expected call is a row item in units turned into pixels; members
// are expected exactly as the renderer draws them alone in the row's box,
// so a wrong box, side marker, third lead, terminal or drawing order shows.
// Members i and j are rheostats ("变阻器1", "变阻器2"); branches are
// resistors or records of resistors.
#include "tests/diagram/render/cyrillic_layouts_fixture.h"

#include "diagram/checks/bench_check.h"

namespace cyrillictest {
namespace {

using MemberBelowCalls = CyrillicLayoutTest;

class MemberBelowRecords : public MemberBelowCalls {
protected:
    // Resistors 电阻11... in series, `n` units wide.
    std::string inSeries(int n)
    {
        std::string f;
        for (int k = 0; k < n; ++k)
            f += (k ? "-电阻" : "电阻") + std::to_string(11 + k) + "∧";
        return record(f, n, 1.0, "");
    }
    // Three resistors in parallel: a branch 1.5 wide and 3 high.
    std::string threeInParallel() { return record("电阻21∧|电阻22∧|电阻23∧|", 1.5, 3.0, "|"); }
};

TEST_F(MemberBelowRecords, SoftSignOfRealPartsPutsItsDotsOnTheLeadsLineAtPixel59)
{
    // Wu = 3.5, Hu = 1/8 + 1 + 1 = 2.125; Hu/2 = 17/16 unit is 59.5 pixels.
    const std::string k = record("变阻器1○ь电阻1∧ь变阻器2●", 3.5, 2.125, "左+左");
    const Calls up = join({{ln(0, 59, 24, 59), ln(336, 59, 312, 59), ln(24, 7, 24, 91), ln(312, 35, 312, 91)},
                           member("变阻器1○", 0.25, 1.125, 1, 1, 0, "左"),
                           {ln(120, 91, 312, 91), ln(72, 35, 72, 63), ln(72, 35, 120, 35)},
                           member("电阻1∧", 1.25, 0.125, 1, 1),
                           member("变阻器2●", 2.25, 0.125, 1, 1, 0, "左"),
                           {ln(24, 7, 264, 7)}, dots({{0.25, 17.0 / 16}, {3.25, 17.0 / 16}})});
    EXPECT_EQ(draw(k + "∧", 3.5, 2.125), up);

    // "∨": the mirror, member j first, the link branch by its other
    // terminal, member i last; both side markers mirrored.
    const double Wu = 3.5;
    const Calls down = join({leads(Wu, 2.125), wires({{0.25, 0.125, 0.25, 1.625}, {3.25, 0.625, 3.25, 1.625}}, Wu),
                             member("变阻器2●", 0.25, 0.125, 1, 1, 0, "右"),
                             wires({{1.25, 1.625, 3.25, 1.625}, {0.75, 0.625, 0.75, 1.125}, {0.75, 0.625, 1.25, 0.625}},
                                   Wu),
                             member("电阻1∨", 1.25, 0.125, 1, 1), member("变阻器1○", 2.25, 1.125, 1, 1, 0, "右"),
                             wires({{0.25, 0.125, 2.75, 0.125}}, Wu), dots({{3.25, 17.0 / 16}, {0.25, 17.0 / 16}})});
    EXPECT_EQ(draw(k + "∨", Wu, 2.125), down);
}

TEST_F(MemberBelowRecords, YuWithAWideEndBranchClosesTheMiddleRowOrLaysItFromTheLeftBus)
{
    // F3 three units wide: c1 = 1, c2 = max(3, 1 + 1) = 3, Wu = 4.5.
    const std::string f3 = inSeries(3);
    const std::string k = record("变阻器1○ю电阻1∧ю" + f3 + "∧ю变阻器2●", 4.5, 2.125, "左+左");
    const Calls up = join({leads(4.5, 2.125), wires({{0.25, 0.125, 0.25, 1.625}, {4.25, 0.625, 4.25, 1.625}}),
                           member("变阻器1○", 0.25, 1.125, 1, 1, 0, "左"), member(f3 + "∧", 1.25, 1.125, 3, 1),
                           wires({{0.75, 0.625, 0.75, 1.125}, {0.75, 0.625, 1.25, 0.625}}),
                           member("电阻1∧", 1.25, 0.125, 1, 1), member("变阻器2●", 2.25, 0.125, 1, 1, 0, "左"),
                           wires({{3.25, 0.625, 4.25, 0.625},  // the gap wire: w2 + w4 < c2
                                  {0.25, 0.125, 2.75, 0.125}}),
                           dots({{0.25, 1.0625}, {4.25, 1.0625}})});
    EXPECT_EQ(draw(k + "∧", 4.5, 2.125), up);

    // "∨": the end branch is drawn first; member j and the link branch from
    // the left bus, and the wire to member i's third lead takes the slack.
    const Calls down = join({leads(4.5, 2.125), wires({{0.25, 0.625, 0.25, 1.625}, {4.25, 0.125, 4.25, 1.625}}),
                             member(f3 + "∨", 0.25, 1.125, 3, 1), member("变阻器2●", 0.25, 0.125, 1, 1, 0, "右"),
                             member("电阻1∨", 1.25, 0.125, 1, 1),
                             wires({{2.25, 0.625, 3.75, 0.625}, {3.75, 0.625, 3.75, 1.125}}),
                             member("变阻器1○", 3.25, 1.125, 1, 1, 0, "右"), wires({{0.75, 0.125, 4.25, 0.125}}),
                             dots({{0.25, 1.0625}, {4.25, 1.0625}})});
    EXPECT_EQ(draw(k + "∨", 4.5, 2.125), down);
}

// The gap wire is drawn only where the row is narrower than its column by
// more than the tolerance, in pixels: an end branch wider by 1e-10 unit
// (about 1e-8 pixel) draws none, one wider by 1e-6 unit draws it.
TEST_F(MemberBelowRecords, YuDrawsNoGapWireForARowNarrowerOnlyWithinTheTolerance)
{
    const auto wiresOf = [&](double w3) {
        const std::string f3 = record("电阻11∧-电阻12∧", w3, 1.0, "");
        const std::string k = record("变阻器1○ю电阻1∧ю" + f3 + "∧ю变阻器2●", w3 + 1.5, 2.125, "左+左");
        int n = 0;
        for (const layout::Step& s : steps(k, "∧"))
            n += s.type == layout::Step::Type::Wire;
        return n;
    };
    const int level = wiresOf(2.0);
    EXPECT_EQ(wiresOf(2.0 + 1e-10), level);
    EXPECT_EQ(wiresOf(2.0 + 1e-6), level + 1);
}

TEST_F(MemberBelowRecords, YaWithATallTopBranchRunsTheRightBusUpToTheLeadsAndMovesItsDot)
{
    // F3 three resistors in parallel, 1.5 x 3: c1 = 1.5 (member i is
    // stretched to it), c2 = 2, Wu = 4; y0 = 3, Hu = 5. The middle row's
    // centre line 3.5 lies below Hu/2 = 2.5.
    const std::string f3 = threeInParallel();
    const std::string k = record("变阻器1○я电阻1∧я" + f3 + "∨я变阻器2●", 4.0, 5.0, "左+左");
    const Calls up = join({leads(4, 5), wires({{0.25, 1.5, 0.25, 4.5}, {3.75, 4.5, 3.75, 2.5}}),
                           member("变阻器1○", 0.25, 4, 1.5, 1, 0, "左"),
                           wires({{1.75, 4.5, 3.75, 4.5}, {1, 3.5, 1, 4}, {1, 3.5, 1.75, 3.5}}),
                           member("电阻1∧", 1.75, 3, 1, 1), member("变阻器2●", 2.75, 3, 1, 1, 0, "左"),
                           member(f3 + "∨", 0.25, 0, 1.5, 3),
                           wires({{1.75, 1.5, 3.25, 1.5}, {3.25, 1.5, 3.25, 3}}), dots({{0.25, 2.5}, {3.75, 3.5}})});
    EXPECT_EQ(draw(k + "∧", 4, 5), up);

    // "∨": the mirror with the members in the order F4, F2, F1, F3; the
    // left bus now runs up to the leads and carries the moved dot.
    const double Wu = 4;
    const Calls down = join({leads(Wu, 5), wires({{0.25, 1.5, 0.25, 4.5}, {3.75, 4.5, 3.75, 2.5}}, Wu),
                             member("变阻器2●", 0.25, 3, 1, 1, 0, "右"),
                             wires({{1.75, 4.5, 3.75, 4.5}, {1, 3.5, 1, 4}, {1, 3.5, 1.75, 3.5}}, Wu),
                             member("电阻1∨", 1.25, 3, 1, 1), member("变阻器1○", 2.25, 4, 1.5, 1, 0, "右"),
                             member(f3 + "∧", 2.25, 0, 1.5, 3),
                             wires({{1.75, 1.5, 3.25, 1.5}, {3.25, 1.5, 3.25, 3}}, Wu),
                             dots({{3.75, 2.5}, {0.25, 3.5}})});
    EXPECT_EQ(draw(k + "∨", Wu, 5), down);
}

TEST_F(MemberBelowRecords, PoOfRealPartsAtTheTieOfItsMiddleRowWithTheLeadsRunsTheRightBusDown)
{
    // c1 = max(1, 1 + 1) = 2, c2 = max(1, 1 + 1 + 1) = 3, Wu = 5.5; y0 = 1,
    // Hu = 3: the middle row's centre line 1.5 equals Hu/2. No gap wire.
    const std::string k =
        record("变阻器1○ㄆ电阻1∧ㄆ电阻2∧ㄆ电阻3∧ㄆ电阻4∧ㄆ电阻5∧ㄆ变阻器2●", 5.5, 3.0, "左+左");
    const Calls up = join({leads(5.5, 3), wires({{0.25, 0.5, 0.25, 2.5}, {5.25, 1.5, 5.25, 2.5}}),
                           member("电阻2∧", 0.25, 2, 1, 1), member("变阻器1○", 1.25, 2, 1, 1, 0, "左"),
                           member("电阻3∧", 2.25, 2, 3, 1),
                           wires({{1.75, 1.5, 1.75, 2}, {1.75, 1.5, 2.25, 1.5}}),
                           member("电阻1∧", 2.25, 1, 1, 1), member("变阻器2●", 3.25, 1, 1, 1, 0, "左"),
                           member("电阻4∧", 0.25, 0, 2, 1),
                           wires({{2.25, 0.5, 3.75, 0.5}, {3.75, 0.5, 3.75, 1}}),
                           member("电阻5∧", 4.25, 1, 1, 1), dots({{0.25, 1.5}, {5.25, 1.5}})});
    EXPECT_EQ(draw(k + "∧", 5.5, 3), up);

    // "∨", a row of its own: column 2 from the left bus, the branches by
    // their other terminals.
    const Calls down = join({leads(5.5, 3), wires({{0.25, 1.5, 0.25, 2.5}, {5.25, 0.5, 5.25, 2.5}}),
                             member("电阻3∨", 0.25, 2, 3, 1), member("电阻5∨", 0.25, 1, 1, 1),
                             member("变阻器2●", 1.25, 1, 1, 1, 0, "右"), member("电阻1∨", 2.25, 1, 1, 1),
                             member("电阻4∨", 3.25, 0, 2, 1),
                             wires({{1.75, 0.5, 1.75, 1}, {1.75, 0.5, 3.25, 0.5}, {3.25, 1.5, 3.75, 1.5},
                                    {3.75, 1.5, 3.75, 2}}),
                             member("变阻器1○", 3.25, 2, 1, 1, 0, "右"), member("电阻2∨", 4.25, 2, 1, 1),
                             dots({{0.25, 1.5}, {5.25, 1.5}})});
    EXPECT_EQ(draw(k + "∨", 5.5, 3), down);
}

TEST_F(MemberBelowRecords, PoWithAWideTopBranchJoinsMemberIToItsColumnEdgeWithAGapWire)
{
    // F5 three units wide: c1 = 3, Wu = 6.5; w1 + w3 = 2 < c1.
    const std::string f5 = inSeries(3);
    const std::string k =
        record("变阻器1○ㄆ电阻1∧ㄆ电阻2∧ㄆ电阻3∧ㄆ" + f5 + "∧ㄆ电阻5∧ㄆ变阻器2●", 6.5, 3.0, "左+左");
    const Calls up = join({leads(6.5, 3), wires({{0.25, 0.5, 0.25, 2.5}, {6.25, 1.5, 6.25, 2.5}}),
                           member("电阻2∧", 0.25, 2, 1, 1), member("变阻器1○", 1.25, 2, 1, 1, 0, "左"),
                           wires({{2.25, 2.5, 3.25, 2.5}}), member("电阻3∧", 3.25, 2, 3, 1),
                           wires({{1.75, 1.5, 1.75, 2}, {1.75, 1.5, 3.25, 1.5}}),
                           member("电阻1∧", 3.25, 1, 1, 1), member("变阻器2●", 4.25, 1, 1, 1, 0, "左"),
                           member(f5 + "∧", 0.25, 0, 3, 1),
                           wires({{3.25, 0.5, 4.75, 0.5}, {4.75, 0.5, 4.75, 1}}),
                           member("电阻5∧", 5.25, 1, 1, 1), dots({{0.25, 1.5}, {6.25, 1.5}})});
    EXPECT_EQ(draw(k + "∧", 6.5, 3), up);

    const Calls down = join({leads(6.5, 3), wires({{0.25, 1.5, 0.25, 2.5}, {6.25, 0.5, 6.25, 2.5}}),
                             member("电阻3∨", 0.25, 2, 3, 1), member("电阻5∨", 0.25, 1, 1, 1),
                             member("变阻器2●", 1.25, 1, 1, 1, 0, "右"), member("电阻1∨", 2.25, 1, 1, 1),
                             member(f5 + "∨", 3.25, 0, 3, 1),
                             wires({{1.75, 0.5, 1.75, 1}, {1.75, 0.5, 3.25, 0.5}, {3.25, 1.5, 3.75, 1.5},
                                    {3.75, 1.5, 3.75, 2}}),
                             member("变阻器1○", 3.25, 2, 1, 1, 0, "右"), member("电阻2∨", 4.25, 2, 1, 1),
                             wires({{5.25, 2.5, 6.25, 2.5}}),  // the gap wire to the right bus
                             dots({{0.25, 1.5}, {6.25, 1.5}})});
    EXPECT_EQ(draw(k + "∨", 6.5, 3), down);
}

TEST_F(MemberBelowRecords, AcuteWithAnEndBranchWiderThanTheMiddleRowClosesItWithAGapWire)
{
    // F3 four units wide against a middle row of three: c2 = 4, Wu = 5.5.
    // (At three units the two are level and no gap wire is drawn.)
    const std::string f3 = inSeries(4);
    const std::string k = record("变阻器1○ˊ电阻1∧ˊ" + f3 + "∧ˊ电阻2∧ˊ变阻器2●", 5.5, 2.125, "左+左");
    const Calls up = join({leads(5.5, 2.125), wires({{0.25, 0.125, 0.25, 1.625}, {5.25, 0.625, 5.25, 1.625}}),
                           member("变阻器1○", 0.25, 1.125, 1, 1, 0, "左"), member(f3 + "∧", 1.25, 1.125, 4, 1),
                           wires({{0.75, 0.625, 0.75, 1.125}, {0.75, 0.625, 1.25, 0.625}}),
                           member("电阻1∧", 1.25, 0.125, 1, 1), member("变阻器2●", 2.25, 0.125, 1, 1, 0, "左"),
                           member("电阻2∧", 3.25, 0.125, 1, 1),
                           wires({{4.25, 0.625, 5.25, 0.625}, {0.25, 0.125, 2.75, 0.125}}),
                           dots({{0.25, 1.0625}, {5.25, 1.0625}})});
    EXPECT_EQ(draw(k + "∧", 5.5, 2.125), up);

    const Calls down = join({leads(5.5, 2.125), wires({{0.25, 0.625, 0.25, 1.625}, {5.25, 0.125, 5.25, 1.625}}),
                             member("电阻2∨", 0.25, 0.125, 1, 1), member("变阻器2●", 1.25, 0.125, 1, 1, 0, "右"),
                             member("电阻1∨", 2.25, 0.125, 1, 1),
                             wires({{1.75, 0.125, 5.25, 0.125}, {3.25, 0.625, 4.75, 0.625},
                                    {4.75, 0.625, 4.75, 1.125}}),
                             member(f3 + "∨", 0.25, 1.125, 4, 1), member("变阻器1○", 4.25, 1.125, 1, 1, 0, "右"),
                             dots({{0.25, 1.0625}, {5.25, 1.0625}})});
    EXPECT_EQ(draw(k + "∨", 5.5, 2.125), down);
}

TEST_F(MemberBelowRecords, TOfRealPartsJoinsTheBusesAtTheRowThatIsLevelWithTheLeads)
{
    // Wu = 2.5, Hu = 1/8 + 1 + 1/8: r = Hu/2 = 35 pixels.
    const std::string k = record("变阻器1○ㄊ变阻器2●", 2.5, 1.25, "左+左");
    const Calls up = join({leads(2.5, 1.25), wires({{0.25, 0.125, 0.25, 0.625}, {2.25, 1.125, 2.25, 0.625}}),
                           member("变阻器1○", 0.25, 0.125, 1, 1, 1, "左"),
                           member("变阻器2●", 1.25, 0.125, 1, 1, 0, "左"),
                           // The wire under the row runs from the right bus to
                           // member i's third lead, which the row writes the
                           // other way round: see the layout.
                           wires({{0.25, 0.125, 1.75, 0.125}, {2.25, 1.125, 0.75, 1.125}}),
                           dots({{0.25, 0.625}, {2.25, 0.625}})});
    EXPECT_EQ(draw(k + "∧", 2.5, 1.25), up);

    // "∨": the mirror with member j first; member i keeps its lead down.
    const double Wu = 2.5;
    const Calls down = join({leads(Wu, 1.25), wires({{0.25, 0.125, 0.25, 0.625}, {2.25, 1.125, 2.25, 0.625}}, Wu),
                             member("变阻器2●", 0.25, 0.125, 1, 1, 0, "右"),
                             member("变阻器1○", 1.25, 0.125, 1, 1, 1, "右"),
                             wires({{0.25, 0.125, 1.75, 0.125}, {2.25, 1.125, 0.75, 1.125}}, Wu),
                             dots({{2.25, 0.625}, {0.25, 0.625}})});
    EXPECT_EQ(draw(k + "∨", Wu, 1.25), down);
}

TEST_F(MemberBelowRecords, JOfRealPartsHangsTheDropBranchUnderMemberJ)
{
    // c1 = c2 = 1, Wu = 2.5; Hu = 1/8 + 1 + 1 = 2.125. The row's centre
    // line 5/8 lies above Hu/2: the left bus runs down to the leads with its
    // dot on the row, the right bus up to the row with its dot at the leads.
    const std::string k = record("变阻器1○ㄐ电阻1∧ㄐ变阻器2●", 2.5, 2.125, "左+左");
    const Calls up = join({leads(2.5, 2.125), member("变阻器1○", 0.25, 0.125, 1, 1, 1, "左"),
                           member("变阻器2●", 1.25, 0.125, 1, 1, 0, "左"), member("电阻1∧", 1.25, 1.125, 1, 1),
                           wires({{0.25, 0.125, 0.25, 1.0625},
                                  {2.25, 1.625, 2.25, 0.625},
                                  {0.25, 0.125, 1.75, 0.125},
                                  {0.75, 1.125, 0.75, 1.625},
                                  {0.75, 1.625, 1.25, 1.625}}),
                           dots({{0.25, 0.625}, {2.25, 1.0625}})});
    EXPECT_EQ(draw(k + "∧", 2.5, 2.125), up);

    // "∨": the mirror with the members in the order F3, F2, F1.
    const double Wu = 2.5;
    const Calls down = join({leads(Wu, 2.125), member("变阻器2●", 0.25, 0.125, 1, 1, 0, "右"),
                             member("电阻1∨", 0.25, 1.125, 1, 1), member("变阻器1○", 1.25, 0.125, 1, 1, 1, "右"),
                             wires({{0.25, 0.125, 0.25, 1.0625},
                                    {2.25, 1.625, 2.25, 0.625},
                                    {0.25, 0.125, 1.75, 0.125},
                                    {0.75, 1.125, 0.75, 1.625},
                                    {0.75, 1.625, 1.25, 1.625}},
                                   Wu),
                             dots({{2.25, 0.625}, {0.25, 1.0625}})});
    EXPECT_EQ(draw(k + "∨", Wu, 2.125), down);
}

TEST_F(MemberBelowRecords, OWithATallTopBranchTakesTheSplitBusesOfARowBelowTheLeads)
{
    // F3 three resistors in parallel, 1.5 x 3: c1 = 1.5, c2 = 1, Wu = 3;
    // y0 = 3, Hu = 3 + 1 + 1 = 5. r = 3.5 lies below Hu/2 = 2.5: the left
    // bus runs down to r, the right bus up to Hu/2, and the dots swap.
    const std::string f3 = threeInParallel();
    const std::string k = record("变阻器1○ㄛ电阻1∧ㄛ" + f3 + "∨ㄛ变阻器2●", 3.0, 5.0, "左+左");
    const Calls up = join({leads(3, 5), member(f3 + "∨", 0.25, 0, 1.5, 3),
                           member("变阻器1○", 0.25, 3, 1.5, 1, 1, "左"), member("变阻器2●", 1.75, 3, 1, 1, 0, "左"),
                           member("电阻1∧", 1.75, 4, 1, 1),
                           wires({{0.25, 1.5, 0.25, 3.5},
                                  {2.75, 4.5, 2.75, 2.5},
                                  {1.75, 1.5, 2.25, 1.5},
                                  {2.25, 1.5, 2.25, 3},
                                  {1, 4, 1, 4.5},
                                  {1, 4.5, 1.75, 4.5}}),
                           dots({{0.25, 2.5}, {2.75, 3.5}})});
    EXPECT_EQ(draw(k + "∧", 3, 5), up);

    // "∨": the mirror with the members in the order F4, F2, F3, F1.
    const double Wu = 3;
    const Calls down = join({leads(Wu, 5), member("变阻器2●", 0.25, 3, 1, 1, 0, "右"), member("电阻1∨", 0.25, 4, 1, 1),
                             member(f3 + "∧", 1.25, 0, 1.5, 3), member("变阻器1○", 1.25, 3, 1.5, 1, 1, "右"),
                             wires({{0.25, 1.5, 0.25, 3.5},
                                    {2.75, 4.5, 2.75, 2.5},
                                    {1.75, 1.5, 2.25, 1.5},
                                    {2.25, 1.5, 2.25, 3},
                                    {1, 4, 1, 4.5},
                                    {1, 4.5, 1.75, 4.5}},
                                   Wu),
                             dots({{2.75, 2.5}, {0.25, 3.5}})});
    EXPECT_EQ(draw(k + "∨", Wu, 5), down);
}

TEST_F(MemberBelowRecords, MeWithAWideDropBranchClosesTheRowOfMemberJWithAGapWire)
{
    // F3 three units wide: c1 = 2, c2 = max(3, 1 + 1) = 3, Wu = 5.5;
    // Hu = 1/8 + 1 + 1 = 2.125.
    const std::string f3 = inSeries(3);
    const std::string k = record("变阻器1○ㄇ电阻1∧ㄇ" + f3 + "∧ㄇ电阻2∧ㄇ变阻器2●", 5.5, 2.125, "左+左");
    const Calls up = join({leads(5.5, 2.125), member("电阻1∧", 0.25, 0.125, 1, 1),
                           member("变阻器1○", 1.25, 0.125, 1, 1, 1, "左"),
                           member("变阻器2●", 2.25, 0.125, 1, 1, 0, "左"), member("电阻2∧", 3.25, 0.125, 1, 1),
                           member(f3 + "∧", 2.25, 1.125, 3, 1),
                           wires({{4.25, 0.625, 5.25, 0.625},  // the gap wire: w4 + w5 < c2
                                  {0.25, 0.125, 0.25, 1.0625},
                                  {5.25, 0.625, 5.25, 1.625},
                                  {0.25, 0.125, 2.75, 0.125},
                                  {1.75, 1.125, 1.75, 1.625},
                                  {1.75, 1.625, 2.25, 1.625}}),
                           dots({{0.25, 0.625}, {5.25, 1.0625}})});
    EXPECT_EQ(draw(k + "∧", 5.5, 2.125), up);

    // "∨", a row of its own: the gap wire ends at column 2's right edge.
    const Calls down = join({leads(5.5, 2.125), member("电阻2∨", 0.25, 0.125, 1, 1),
                             member("变阻器2●", 1.25, 0.125, 1, 1, 0, "右"), member(f3 + "∨", 0.25, 1.125, 3, 1),
                             wires({{2.25, 0.625, 3.25, 0.625}}), member("变阻器1○", 3.25, 0.125, 1, 1, 1, "右"),
                             member("电阻1∨", 4.25, 0.125, 1, 1),
                             wires({{0.25, 0.625, 0.25, 1.625},
                                    {5.25, 0.125, 5.25, 1.0625},
                                    {3.75, 1.125, 3.75, 1.625},
                                    {3.75, 1.625, 3.25, 1.625},
                                    {1.75, 0.125, 5.25, 0.125}}),
                             dots({{0.25, 1.0625}, {5.25, 0.625}})});
    EXPECT_EQ(draw(k + "∨", 5.5, 2.125), down);
}

TEST_F(MemberBelowRecords, QiLaysItsFieldsInReverseOrderAndTheOtherTerminalInFormulaOrder)
{
    // K1 左, K2 右; Wu = 3 + 1/2, Hu = 1 + 1/4: r = Hu/2 = 35 pixels.
    const std::string k = record("变阻器1◎ㄑ电阻1∧ㄑ变阻器2◎", 3.5, 1.25, "左+右");
    const Calls up = join({leads(3.5, 1.25), wires({{0.25, 0.125, 0.25, 0.625}, {3.25, 1.125, 3.25, 0.625}}),
                           member("变阻器1◎", 2.25, 0.125, 1, 1, 0, "左"), wires({{0.25, 0.125, 2.75, 0.125}}),
                           member("电阻1∧", 1.25, 0.125, 1, 1), member("变阻器2◎", 0.25, 0.125, 1, 1, 1, "右"),
                           wires({{3.25, 1.125, 0.75, 1.125}}), dots({{0.25, 0.625}, {3.25, 0.625}})});
    EXPECT_EQ(draw(k + "∧", 3.5, 1.25), up);

    // "∨": the same wires; member j on the right with its lead up, member i
    // on the left with its lead down, side markers mirrored.
    const Calls down = join({leads(3.5, 1.25), wires({{0.25, 0.125, 0.25, 0.625}, {3.25, 1.125, 3.25, 0.625}}),
                             member("变阻器2◎", 2.25, 0.125, 1, 1, 0, "左"), wires({{0.25, 0.125, 2.75, 0.125}}),
                             member("电阻1∨", 1.25, 0.125, 1, 1), member("变阻器1◎", 0.25, 0.125, 1, 1, 1, "右"),
                             wires({{3.25, 1.125, 0.75, 1.125}}), dots({{0.25, 0.625}, {3.25, 0.625}})});
    EXPECT_EQ(draw(k + "∨", 3.5, 1.25), down);
}

// Member i a folded element: a rheostat with a resistor across its "●" and
// "◎" posts, drawn with its third lead down. Such an element draws that lead
// to one pixel below its box; the wire along the member's foot must meet
// the lead without being crossed by it, or the lead's last pixel reads as a
// loose end. Drawn in pixels, in a box of whole cells and in one stretched
// in height, and read back.
TEST_F(MemberBelowRecords, AFoldedMemberIsThirdLeadDownMeetsTheWireAlongItsFoot)
{
    using namespace diagramcheck;
    const std::string i = record("变阻器1○╆电阻1∧", 2.5, 2.375, "左");
    struct Case {
        std::string formula;
        double Wu, Hu;
        NodeList nets;  // the first and last without the record's terminals, added below
    };
    const std::string held = "变阻器1◎|电阻1∧|";  // i's third lead, with the part across
    const Case cases[] = {
        {i + "○ㄊ变阻器2●", 4.0, 2.625,
         {"变阻器1○|变阻器2◎|", "变阻器1●|电阻1∨|变阻器2○|", held + "变阻器2●|"}},
        {i + "○ㄍ电阻2∧ㄍ变阻器2●", 5.0, 2.625,
         {"电阻2∧|变阻器2◎|", "电阻2∨|变阻器1○|", "变阻器1●|电阻1∨|变阻器2○|", held + "变阻器2●|"}},
        {i + "○ㄗ电阻2∧ㄗ电阻3∧ㄗ变阻器2●", 5.0, 3.5,
         {"电阻2∧|电阻3∧|", "电阻2∨|变阻器1○|", "电阻3∨|变阻器2◎|", "变阻器1●|电阻1∨|变阻器2○|",
          held + "变阻器2●|"}},
        {i + "○ㄧ电阻2∧ㄧ电阻3∨ㄧ变阻器2●", 6.0, 2.625,
         {"电阻2∧|变阻器2◎|", "电阻2∨|变阻器1○|", "变阻器1●|电阻1∨|变阻器2○|", "变阻器2●|电阻3∨|",
          held + "电阻3∧|"}},
    };
    for (const Case& c : cases) {
        const std::string k = record(c.formula, c.Wu, c.Hu, "左+左");
        NodeList nets = c.nets;
        nets[1] = k + "∧|" + nets[1];
        nets[nets.size()] += k + "∨|";
        addBenchRecordsFor(nets);
        for (const double stretch : {1.0, 1.23})
            for (const std::string marker : {"∧", "∨"}) {
                const CheckResult r =
                    drawAndCheckElement(virtuals, {k + marker, 30, 30, c.Wu * 96, c.Hu * 56 * stretch, 0, ""}, nets);
                EXPECT_TRUE(r.skippedKinds.empty() && r.ok())
                    << c.formula << " " << marker << " stretched " << stretch << " high\n"
                    << r.text();
            }
    }
}

// Another marker: the kinds with member i below draw their two leads only,
// the kinds with both members in one row draw nothing.
TEST_F(MemberBelowRecords, AnotherMarkerDrawsTheLeadsBelowAndNothingInOneRow)
{
    struct Kind {
        const char* letter;
        int fields;
        bool leads;
    };
    const Kind kinds[] = {{"ь", 3, true},  {"э", 4, true},  {"ю", 4, true},  {"я", 4, true},  {"ㄅ", 4, true},
                          {"ㄉ", 5, true},  {"ˇ", 5, true},  {"ˋ", 5, true},  {"ㄓ", 5, true},  {"ˊ", 5, true},
                          {"˙", 5, true},  {"ㄚ", 6, true},  {"ㄞ", 6, true},  {"ㄢ", 6, true},  {"ㄦ", 6, true},
                          {"ㄆ", 7, true},  {"ㄊ", 2, false}, {"ㄍ", 3, false}, {"ㄐ", 3, false}, {"ㄔ", 4, false},
                          {"ㄗ", 4, false}, {"ㄧ", 4, false}, {"ㄛ", 4, false}, {"ㄣ", 5, false}, {"ㄇ", 5, false},
                          {"ㄋ", 6, false}, {"ㄑ", 3, false}};
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.letter);
        const std::string c = kind.letter;
        std::string formula = "变阻器1○";
        for (int k = 2; k < kind.fields; ++k)
            formula += c + "电阻" + std::to_string(k) + "∧";
        formula += c + "变阻器2●";
        const std::string name = record(formula, 4.5, 3.0, "左+左");
        // The full record draws more than the leads with "∧"; so the cut
        // below is the marker's doing.
        EXPECT_GT(draw(name + "∧", 4.5, 3.0).size(), 4u);
        for (const char* marker : {"○", "●", "◎"})
            EXPECT_EQ(draw(name + marker, 4.5, 3.0), kind.leads ? leads(4.5, 3.0) : Calls{}) << "marker " << marker;
    }
}

}  // namespace
}  // namespace cyrillictest
