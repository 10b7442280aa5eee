// The row pair layouts "ㄕ" ... "ㄏ" on a recording canvas at the diagram's
// cell of 96 x 56 pixels: member i, the branch on its post q and member j
// in one row between two buses. Expected wires and dots are the rows' unit
// positions; every member is expected as the renderer draws it alone in the
// box its row gives it.
#include "tests/diagram/render/cyrillic_layouts_fixture.h"

namespace cyrillictest {
namespace {

using RowPairs = CyrillicLayoutTest;

TEST_F(RowPairs, ShOfRealPartsFillsItsBoxWithOneRowBetweenTwoBuses)
{
    // i = 变阻器1○, B = 电阻1∧, A = 电阻2∨ (the far end of the branch on
    // i's post p), j = 变阻器2●. Wu = 4.5, Hu = 1.25: the box 432 x 70.
    const std::string k = record("变阻器1○ㄕ电阻1∧ㄕ电阻2∨ㄕ变阻器2●", 4.5, 1.25, "左+左");
    const Calls up = join({{ln(0, 35, 24, 35), ln(432, 35, 408, 35)},
                           member("电阻2∨", 0.25, 0.125, 1, 1),
                           member("变阻器1○", 1.25, 0.125, 1, 1, 1, "左"),
                           member("电阻1∧", 2.25, 0.125, 1, 1),
                           member("变阻器2●", 3.25, 0.125, 1, 1, 0, "左"),
                           {ln(24, 7, 24, 35), ln(408, 35, 408, 63), ln(24, 7, 360, 7), ln(168, 63, 408, 63),
                            "penWidth 5", ln(24, 35, 24, 35), ln(408, 35, 408, 35), "penWidth 0"}});
    EXPECT_EQ(draw(k + "∧", 4.5, 1.25), up);

    // "∨" is the mirror with the members in reverse. Lines are drawn
    // without their end pixel, so each wire keeps the direction the "∧"
    // row gives it: the top wire runs from the right bus to j's middle.
    const Calls down = join({{ln(0, 35, 24, 35), ln(432, 35, 408, 35)},
                             member("变阻器2●", 0.25, 0.125, 1, 1, 0, "右"),
                             member("电阻1∨", 1.25, 0.125, 1, 1),
                             member("变阻器1○", 2.25, 0.125, 1, 1, 1, "右"),
                             member("电阻2∧", 3.25, 0.125, 1, 1),
                             {ln(408, 7, 408, 35), ln(24, 35, 24, 63), ln(408, 7, 72, 7), ln(264, 63, 24, 63),
                              "penWidth 5", ln(408, 35, 408, 35), ln(24, 35, 24, 35), "penWidth 0"}});
    EXPECT_EQ(draw(k + "∨", 4.5, 1.25), down);
}

TEST_F(RowPairs, ChWithAWideBranchUnderTheRightColumnFillsBothVariantsFromTheLeft)
{
    // F3 (on i's third post) is three resistors in series: C = 3, Wu = 4.5,
    // Hu = 2.125, R = 5/8.
    const std::string ti = threeInSeries(11);
    const std::string k = record("变阻器1○ㄘ电阻1∧ㄘ" + ti + "∧ㄘ变阻器2●", 4.5, 2.125, "左+左");
    const Calls up = join({leads(4.5, 2.125), member("变阻器1○", 0.25, 0.125, 1, 1, 1, "左"),
                           member("电阻1∧", 1.25, 0.125, 1, 1), member("变阻器2●", 2.25, 0.125, 1, 1, 0, "左"),
                           member(ti + "∧", 1.25, 1.125, 3, 1),
                           wires({{3.25, 0.625, 4.25, 0.625},  // the filling wire from j to the right bus
                                  {0.25, 0.125, 0.25, 1.0625},
                                  {4.25, 1.625, 4.25, 0.625},
                                  {0.25, 0.125, 2.75, 0.125},
                                  {0.75, 1.125, 0.75, 1.625},
                                  {0.75, 1.625, 1.25, 1.625}}),
                           dots({{0.25, 0.625}, {4.25, 1.0625}})});
    EXPECT_EQ(draw(k + "∧", 4.5, 2.125), up);

    // "∨" lays j and B from the left bus again: the filling wire ends at
    // i's left end, so the picture is not the mirror of "∧".
    const Calls down = join({leads(4.5, 2.125), member("变阻器2●", 0.25, 0.125, 1, 1, 0, "右"),
                             member("电阻1∨", 1.25, 0.125, 1, 1), member(ti + "∨", 0.25, 1.125, 3, 1),
                             wires({{2.25, 0.625, 3.25, 0.625}}), member("变阻器1○", 3.25, 0.125, 1, 1, 1, "右"),
                             wires({{0.25, 0.625, 0.25, 1.625},
                                    {4.25, 0.125, 4.25, 1.0625},
                                    {3.25, 1.625, 3.75, 1.625},
                                    {3.75, 1.625, 3.75, 1.125},
                                    {0.75, 0.125, 4.25, 0.125}}),
                             dots({{0.25, 1.0625}, {4.25, 0.625}})});
    EXPECT_EQ(draw(k + "∨", 4.5, 2.125), down);
}

TEST_F(RowPairs, AngWithAWideBranchAboveStretchesMemberIToItsColumn)
{
    // Tj (F4) three units wide: C1 = 3 and i is drawn 3 units wide; C2 = 2
    // = w2 + w5, so no filling wire. Wu = 5.5, Hu = 3; R = 1.5 = Hu/2 counts
    // as the lower: the left bus ends at R, the right bus at Hu/2.
    const std::string tj = threeInSeries(11);
    const std::string k = record("变阻器1○ㄤ电阻1∧ㄤ电阻2∧ㄤ" + tj + "∧ㄤ变阻器2●", 5.5, 3, "左+左");
    const Calls up = join({leads(5.5, 3), member(tj + "∧", 0.25, 0, 3, 1),
                           member("变阻器1○", 0.25, 1, 3, 1, 1, "左"), member("电阻1∧", 3.25, 1, 1, 1),
                           member("变阻器2●", 4.25, 1, 1, 1, 0, "左"), member("电阻2∧", 3.25, 2, 2, 1),
                           wires({{3.25, 0.5, 4.75, 0.5},
                                  {4.75, 0.5, 4.75, 1},
                                  {1.75, 2, 1.75, 2.5},  // from the middle of i's wide box
                                  {1.75, 2.5, 3.25, 2.5},
                                  {0.25, 0.5, 0.25, 1.5},
                                  {5.25, 2.5, 5.25, 1.5}}),
                           dots({{0.25, 1.5}, {5.25, 1.5}})});
    EXPECT_EQ(draw(k + "∧", 5.5, 3), up);

    // "∨": Tj is drawn before i; the buses change sides.
    const Calls down = join({leads(5.5, 3), member("变阻器2●", 0.25, 1, 1, 1, 0, "右"),
                             member("电阻1∨", 1.25, 1, 1, 1), member("电阻2∨", 0.25, 2, 2, 1),
                             member(tj + "∨", 2.25, 0, 3, 1), member("变阻器1○", 2.25, 1, 3, 1, 1, "右"),
                             wires({{2.25, 2.5, 3.75, 2.5},
                                    {3.75, 2.5, 3.75, 2},
                                    {0.75, 0.5, 0.75, 1},
                                    {0.75, 0.5, 2.25, 0.5},
                                    {5.25, 0.5, 5.25, 1.5},
                                    {0.25, 2.5, 0.25, 1.5}}),
                             dots({{5.25, 1.5}, {0.25, 1.5}})});
    EXPECT_EQ(draw(k + "∨", 5.5, 3), down);
}

TEST_F(RowPairs, AngWithATallWideBranchBelowSplitsItsBusesTheOtherWay)
{
    // Ti (F3) 3 wide and 2 high: C2 = 3 > w2 + w5, a filling wire; Hu = 4
    // and R = 1.5 lies above Hu/2 = 2.
    const std::string ti = record("电阻11∧-电阻12∧-电阻13∧", 3, 2, "");
    const std::string k = record("变阻器1○ㄤ电阻1∧ㄤ" + ti + "∧ㄤ电阻2∨ㄤ变阻器2●", 4.5, 4, "左+左");
    const Calls up = join({leads(4.5, 4), member("电阻2∨", 0.25, 0, 1, 1), member("变阻器1○", 0.25, 1, 1, 1, 1, "左"),
                           member("电阻1∧", 1.25, 1, 1, 1), member("变阻器2●", 2.25, 1, 1, 1, 0, "左"),
                           member(ti + "∧", 1.25, 2, 3, 2),
                           wires({{3.25, 1.5, 4.25, 1.5},
                                  {1.25, 0.5, 2.75, 0.5},
                                  {2.75, 0.5, 2.75, 1},
                                  {0.75, 2, 0.75, 3},
                                  {0.75, 3, 1.25, 3},
                                  {0.25, 0.5, 0.25, 2},
                                  {4.25, 3, 4.25, 1.5}}),
                           dots({{0.25, 1.5}, {4.25, 2}})});
    EXPECT_EQ(draw(k + "∧", 4.5, 4), up);

    // "∨": the wire from j's third post runs along hTj/2 to Tj's left end
    // at 1/4 + C2, and the filling wire ends at i's left end there.
    const Calls down = join({leads(4.5, 4), member("变阻器2●", 0.25, 1, 1, 1, 0, "右"), member("电阻1∨", 1.25, 1, 1, 1),
                             member(ti + "∨", 0.25, 2, 3, 2), wires({{2.25, 1.5, 3.25, 1.5}}),
                             member("电阻2∧", 3.25, 0, 1, 1), member("变阻器1○", 3.25, 1, 1, 1, 1, "右"),
                             wires({{3.25, 3, 3.75, 3},
                                    {3.75, 3, 3.75, 2},
                                    {0.75, 0.5, 0.75, 1},
                                    {0.75, 0.5, 3.25, 0.5},
                                    {4.25, 0.5, 4.25, 2},
                                    {0.25, 3, 0.25, 1.5}}),
                             dots({{4.25, 1.5}, {0.25, 2}})});
    EXPECT_EQ(draw(k + "∨", 4.5, 4), down);
}

TEST_F(RowPairs, LWithABranchBelowWiderThanThreeDrawsItsFillingWire)
{
    // B, j and Bj are three units together: Ti (F4) four units wide leaves
    // one unit to fill. Wu = 6.5, Hu = 2.125, R = 5/8.
    const std::string ti = record("电阻11∧-电阻12∧-电阻13∧-电阻14∧", 4, 1, "");
    const std::string k = record("变阻器1○ㄌ电阻1∧ㄌ电阻2∨ㄌ" + ti + "∧ㄌ电阻3∧ㄌ变阻器2●", 6.5, 2.125, "左+左");
    const Calls up = join({leads(6.5, 2.125), member("电阻2∨", 0.25, 0.125, 1, 1),
                           member("变阻器1○", 1.25, 0.125, 1, 1, 1, "左"), member("电阻1∧", 2.25, 0.125, 1, 1),
                           member("变阻器2●", 3.25, 0.125, 1, 1, 0, "左"), member("电阻3∧", 4.25, 0.125, 1, 1),
                           member(ti + "∧", 2.25, 1.125, 4, 1),
                           wires({{5.25, 0.625, 6.25, 0.625},
                                  {0.25, 0.125, 0.25, 1.0625},
                                  {6.25, 0.625, 6.25, 1.625},
                                  {0.25, 0.125, 3.75, 0.125},
                                  {1.75, 1.125, 1.75, 1.625},
                                  {1.75, 1.625, 2.25, 1.625}}),
                           dots({{0.25, 0.625}, {6.25, 1.0625}})});
    EXPECT_EQ(draw(k + "∧", 6.5, 2.125), up);

    const Calls down = join({leads(6.5, 2.125), member("电阻3∨", 0.25, 0.125, 1, 1),
                             member("变阻器2●", 1.25, 0.125, 1, 1, 0, "右"), member("电阻1∨", 2.25, 0.125, 1, 1),
                             member(ti + "∨", 0.25, 1.125, 4, 1), wires({{3.25, 0.625, 4.25, 0.625}}),
                             member("变阻器1○", 4.25, 0.125, 1, 1, 1, "右"), member("电阻2∧", 5.25, 0.125, 1, 1),
                             wires({{0.25, 0.625, 0.25, 1.625},
                                    {6.25, 0.125, 6.25, 1.0625},
                                    {4.75, 1.125, 4.75, 1.625},
                                    {4.75, 1.625, 4.25, 1.625},
                                    {1.75, 0.125, 6.25, 0.125}}),
                             dots({{0.25, 1.0625}, {6.25, 0.625}})});
    EXPECT_EQ(draw(k + "∨", 6.5, 2.125), down);
}

TEST_F(RowPairs, HWithWideBranchesAboveAndBelowFillsBothColumns)
{
    // Tj (F5) 3 wide: C1 = 3 > w1 + w3; Ti (F4) 4 wide: C2 = 4 > w2 + w6 +
    // w7. Wu = 7.5, Hu = 3, R = 1.5 = Hu/2.
    const std::string tj = threeInSeries(11);
    const std::string ti = record("电阻21∧-电阻22∧-电阻23∧-电阻24∧", 4, 1, "");
    const std::string k =
        record("变阻器1○ㄏ电阻1∧ㄏ电阻2∨ㄏ" + ti + "∧ㄏ" + tj + "∧ㄏ电阻3∧ㄏ变阻器2●", 7.5, 3, "左+左");
    const Calls up = join({leads(7.5, 3), member(tj + "∧", 0.25, 0, 3, 1), member("电阻2∨", 0.25, 1, 1, 1),
                           member("变阻器1○", 1.25, 1, 1, 1, 1, "左"), wires({{2.25, 1.5, 3.25, 1.5}}),
                           member("电阻1∧", 3.25, 1, 1, 1), member("变阻器2●", 4.25, 1, 1, 1, 0, "左"),
                           member("电阻3∧", 5.25, 1, 1, 1), member(ti + "∧", 3.25, 2, 4, 1),
                           wires({{6.25, 1.5, 7.25, 1.5},
                                  {3.25, 0.5, 4.75, 0.5},
                                  {4.75, 0.5, 4.75, 1},
                                  {1.75, 2, 1.75, 2.5},
                                  {1.75, 2.5, 3.25, 2.5},
                                  {0.25, 0.5, 0.25, 1.5},
                                  {7.25, 2.5, 7.25, 1.5}}),
                           dots({{0.25, 1.5}, {7.25, 1.5}})});
    EXPECT_EQ(draw(k + "∧", 7.5, 3), up);

    const Calls down = join({leads(7.5, 3), member("电阻3∨", 0.25, 1, 1, 1), member("变阻器2●", 1.25, 1, 1, 1, 0, "右"),
                             member("电阻1∨", 2.25, 1, 1, 1), member(ti + "∨", 0.25, 2, 4, 1),
                             wires({{3.25, 1.5, 4.25, 1.5}}), member(tj + "∨", 4.25, 0, 3, 1),
                             member("变阻器1○", 4.25, 1, 1, 1, 1, "右"), member("电阻2∧", 5.25, 1, 1, 1),
                             wires({{6.25, 1.5, 7.25, 1.5},
                                    {4.25, 2.5, 4.75, 2.5},
                                    {4.75, 2.5, 4.75, 2},
                                    {1.75, 0.5, 1.75, 1},
                                    {1.75, 0.5, 4.25, 0.5},
                                    {7.25, 0.5, 7.25, 1.5},
                                    {0.25, 2.5, 0.25, 1.5}}),
                             dots({{7.25, 1.5}, {0.25, 1.5}})});
    EXPECT_EQ(draw(k + "∨", 7.5, 3), down);
}

TEST_F(RowPairs, AColumnPartAsWideAsItsColumnWithinTheToleranceDrawsNoFillingWire)
{
    // "ㄘ" with F3 as wide as B and j together, give or take far less than
    // a pixel: no filling wire in either variant; a real pixel more draws
    // it.
    const auto fillingWires = [&](double w3) {
        const std::string ti = record("电阻11∧-电阻12∧", w3, 1, "");
        const std::string k = record("变阻器1○ㄘ电阻1∧ㄘ" + ti + "∧ㄘ变阻器2●", 1.5 + std::max(w3, 2.0), 2.125, "左+左");
        int count = 0;
        for (const char* marker : {"∧", "∨"})
            for (const layout::Step& s : steps(k, marker))
                count += s.type == layout::Step::Type::Wire && layout::inUnits(s.a.y, 56) == 0.625 &&
                         layout::inUnits(s.b.y, 56) == 0.625;
        return count;
    };
    EXPECT_EQ(fillingWires(2.0), 0);
    EXPECT_EQ(fillingWires(2.0 + 1e-10), 0);
    EXPECT_EQ(fillingWires(2.0 + 1.0 / 96), 2);
}

}  // namespace
}  // namespace cyrillictest
