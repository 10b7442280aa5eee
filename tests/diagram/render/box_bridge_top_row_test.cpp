// The top-row box pair layouts "┢" "┫" "┣" drawn on a recording canvas at
// the cell of 96 x 56 pixels. Expected wires are the rows' unit positions;
// members are expected exactly as the renderer draws them alone in the box
// their row gives.
#include <algorithm>

#include "tests/diagram/render/cyrillic_layouts_fixture.h"

namespace cyrillictest {
namespace {

using BoxBridgeTopRow = CyrillicLayoutTest;

// Rows, with all sizes 1: r1 = r2 = r3 = 1, so yT = 5/8, yM = 13/8,
// yB = 21/8 and Hu/2 = 25/16.
constexpr double yT = 0.625, yM = 1.625, yB = 2.625;

TEST_F(BoxBridgeTopRow, DiagonalOfRealPartsDrawsItsRowsAndNoExtension)
{
    // S = M = 2: Wu = 2 + 1 + 1 + 3/4, Hu = 3 + 1/8.
    const double Wu = 4.75, Hu = 3.125, mid = Hu / 2;
    const std::string k =
        record("变阻器1○┢电阻1∧┢电阻2∧┢电阻3∧┢电阻4∧┢变阻器2●", Wu, Hu, "左+左");
    const Calls up = join({
        leads(Wu, Hu),
        wires({{0.25, 0.125, 0.25, mid}, {4.5, yB, 4.5, mid}, {0.25, 0.125, 2, 0.125}}),
        member("电阻2∧", 0.5, 0.125, 1, 1), member("变阻器1○", 1.5, 0.125, 1, 1, 0, "左"),
        wires({{0.5, yT, 0.5, yB}, {2.5, yT, 2.5, yM}}),
        member("电阻1∧", 0.5, 1.125, 2, 1), member("电阻4∧", 2.5, 1.125, 1, 1),
        wires({{3.5, yM, 4, yM}, {4, yM, 4, 2.125}}),
        member("电阻3∧", 0.5, 2.125, 2, 1), member("变阻器2●", 3.5, 2.125, 1, 1, 0, "左"),
        wires({{2.5, yB, 3.5, yB}}),
        dots({{0.5, yM}, {2.5, yM}}),
    });
    EXPECT_EQ(draw(k + "∧", Wu, Hu), up);

    // x0 = 1/4 + wB + wJ = 9/4; member i stands first in the reversed row.
    const Calls down = join({
        leads(Wu, Hu),
        wires({{0.25, yB, 0.25, mid}, {4.5, 0.125, 4.5, mid}, {4.5, 0.125, 2.75, 0.125}}),
        member("变阻器2●", 0.25, 2.125, 1, 1, 0, "右"),
        wires({{1.25, yB, 2.25, yB}}),
        member("电阻3∨", 2.25, 2.125, 2, 1), member("电阻4∨", 1.25, 1.125, 1, 1),
        member("变阻器1○", 2.25, 0.125, 1, 1, 0, "右"), member("电阻2∨", 3.25, 0.125, 1, 1),
        wires({{2.25, yT, 2.25, yM}, {4.25, yT, 4.25, yB}}),
        member("电阻1∨", 2.25, 1.125, 2, 1),
        wires({{0.75, yM, 1.25, yM}, {0.75, yM, 0.75, 2.125}}),
        dots({{2.25, yM}, {4.25, yM}}),
    });
    EXPECT_EQ(draw(k + "∨", Wu, Hu), down);
}

TEST_F(BoxBridgeTopRow, DiagonalWithAWideMiddleBranchExtendsTheTopRowToTheFarBus)
{
    // A is three resistors in series: M = 3, Wu = 5.75. The top row (S = 2)
    // is one unit short of M.
    const std::string a = threeInSeries(11);
    const double Wu = 5.75, Hu = 3.125, mid = Hu / 2;
    const std::string k =
        record("变阻器1○┢" + a + "∧┢电阻2∧┢电阻3∧┢电阻4∧┢变阻器2●", Wu, Hu, "左+左");
    const Calls up = join({
        leads(Wu, Hu),
        wires({{0.25, 0.125, 0.25, mid}, {5.5, yB, 5.5, mid}, {0.25, 0.125, 2, 0.125}}),
        member("电阻2∧", 0.5, 0.125, 1, 1), member("变阻器1○", 1.5, 0.125, 1, 1, 0, "左"),
        wires({{2.5, yT, 3.5, yT}}),  // the extension from the row's end to the right bus
        wires({{0.5, yT, 0.5, yB}, {3.5, yT, 3.5, yM}}),
        member(a + "∧", 0.5, 1.125, 3, 1), member("电阻4∧", 3.5, 1.125, 1, 1),
        wires({{4.5, yM, 5, yM}, {5, yM, 5, 2.125}}),
        member("电阻3∧", 0.5, 2.125, 3, 1), member("变阻器2●", 4.5, 2.125, 1, 1, 0, "左"),
        wires({{3.5, yB, 4.5, yB}}),
        dots({{0.5, yM}, {3.5, yM}}),
    });
    EXPECT_EQ(draw(k + "∧", Wu, Hu), up);

    // The row starts at x0 = Wu - 1/2 - M = 2.25, against the bus of A and
    // B; its extension runs from x0 + S to Wu - 1/2, where the plain mirror
    // would have put the row against that bus and the extension on its left.
    const Calls down = join({
        leads(Wu, Hu),
        wires({{0.25, yB, 0.25, mid}, {5.5, 0.125, 5.5, mid}, {5.5, 0.125, 2.75, 0.125}}),
        member("变阻器2●", 0.25, 2.125, 1, 1, 0, "右"),
        wires({{1.25, yB, 2.25, yB}}),
        member("电阻3∨", 2.25, 2.125, 3, 1), member("电阻4∨", 1.25, 1.125, 1, 1),
        member("变阻器1○", 2.25, 0.125, 1, 1, 0, "右"), member("电阻2∨", 3.25, 0.125, 1, 1),
        wires({{4.25, yT, 5.25, yT}}),
        wires({{2.25, yT, 2.25, yM}, {5.25, yT, 5.25, yB}}),
        member(a + "∨", 2.25, 1.125, 3, 1),
        wires({{0.75, yM, 1.25, yM}, {0.75, yM, 0.75, 2.125}}),
        dots({{2.25, yM}, {5.25, yM}}),
    });
    EXPECT_EQ(draw(k + "∨", Wu, Hu), down);
}

TEST_F(BoxBridgeTopRow, BarOnTheLeftSwapsMemberIAndItsBranchAndEndsTheTopWireEarlier)
{
    // Same fields as "┢": only the top row's order and the top wire's end
    // (member i's third terminal, now at x = 1/2 + 1/2) differ.
    const double Wu = 4.75, Hu = 3.125;
    const std::string formula = "变阻器1○┢电阻1∧┢电阻2∧┢电阻3∧┢电阻4∧┢变阻器2●";
    const std::string diagonal = record(formula, Wu, Hu, "左+左");
    std::string barFormula = formula;
    for (std::size_t at = barFormula.find("┢"); at != std::string::npos; at = barFormula.find("┢"))
        barFormula.replace(at, std::string("┢").size(), "┫");
    const std::string bar = record(barFormula, Wu, Hu, "左+左");

    Calls expected = draw(diagonal + "∧", Wu, Hu);
    const Calls diagonalRow = join({wires({{0.25, 0.125, 2, 0.125}}), member("电阻2∧", 0.5, 0.125, 1, 1),
                                    member("变阻器1○", 1.5, 0.125, 1, 1, 0, "左")});
    const Calls barRow = join({wires({{0.25, 0.125, 1, 0.125}}), member("变阻器1○", 0.5, 0.125, 1, 1, 0, "左"),
                               member("电阻2∧", 1.5, 0.125, 1, 1)});
    const auto at = std::search(expected.begin(), expected.end(), diagonalRow.begin(), diagonalRow.end());
    ASSERT_NE(at, expected.end());
    std::copy(barRow.begin(), barRow.end(), at);
    EXPECT_EQ(draw(bar + "∧", Wu, Hu), expected);
}

TEST_F(BoxBridgeTopRow, BarWithTwoFieldsInTheTopRowDrawsTheVTerminalAsItsMirrorWithMemberJFirst)
{
    // "┣" all 1: S = M = 3, Wu = 5.75; x0 = 2.25 and member i stands after
    // the reversed row's first field: q = x0 + w4.
    const double Wu = 5.75, Hu = 3.125, mid = Hu / 2;
    const std::string k =
        record("变阻器1●┣电阻1∧┣电阻2∧┣电阻3∧┣电阻4∧┣电阻5∧┣变阻器2●", Wu, Hu, "右+左");
    const Calls down = join({
        leads(Wu, Hu),
        wires({{0.25, yB, 0.25, mid}, {5.5, 0.125, 5.5, mid}, {5.5, 0.125, 3.75, 0.125}}),
        member("变阻器2●", 0.25, 2.125, 1, 1, 0, "右"),
        wires({{1.25, yB, 2.25, yB}}),
        member("电阻4∨", 2.25, 2.125, 3, 1), member("电阻5∨", 1.25, 1.125, 1, 1),
        member("电阻3∨", 2.25, 0.125, 1, 1), member("变阻器1●", 3.25, 0.125, 1, 1, 0, "左"),
        member("电阻2∨", 4.25, 0.125, 1, 1),
        wires({{2.25, yT, 2.25, yM}, {5.25, yT, 5.25, yB}}),
        member("电阻1∨", 2.25, 1.125, 3, 1),
        wires({{0.75, yM, 1.25, yM}, {0.75, yM, 0.75, 2.125}}),
        dots({{2.25, yM}, {5.25, yM}}),
    });
    EXPECT_EQ(draw(k + "∨", Wu, Hu), down);
}

}  // namespace
}  // namespace cyrillictest
