// The side-by-side box pair layouts "┴" ... "┰" drawn on a recording canvas
// at the cell of 96 x 56 pixels. Expected wires are the rows' unit
// positions; members are expected exactly as the renderer draws them alone
// in the box their row gives.
#include "tests/diagram/render/cyrillic_layouts_fixture.h"

namespace cyrillictest {
namespace {

using BoxBridgeSideBySide = CyrillicLayoutTest;

TEST_F(BoxBridgeSideBySide, UpTackOfRealPartsJoinsTheThirdLeadsOverTheBridge)
{
    // Wu = 1 + 1 + 1 + 1/2, Hu = 1/8 + 1 + 1: a box of 336 x 119 pixels.
    const std::string k = record("变阻器1○┴电阻1∧┴变阻器2●", 3.5, 2.125, "左+左");
    const Calls up = join({
        {ln(0, 59, 24, 59), ln(336, 59, 312, 59), ln(24, 91, 24, 59), ln(312, 91, 312, 59)},
        member("变阻器1○", 0.25, 1.125, 1, 1, 0, "左"),
        {ln(72, 7, 72, 63)},
        member("变阻器2●", 2.25, 1.125, 1, 1, 0, "左"),
        {ln(264, 7, 264, 63)},
        member("电阻1∧", 1.25, 0.125, 1, 1),
        {ln(120, 7, 120, 35), ln(216, 91, 216, 35), ln(72, 7, 264, 7), ln(120, 91, 216, 91)},
        {"penWidth 5", ln(120, 7, 120, 7), ln(216, 91, 216, 91), "penWidth 0"},
    });
    EXPECT_EQ(draw(k + "∧", 3.5, 2.125), up);

    // "∨": every item mirrored in place, member j first; colR's mirror
    // before colL's.
    const Calls down = join({
        {ln(0, 59, 24, 59), ln(336, 59, 312, 59), ln(24, 91, 24, 59), ln(312, 91, 312, 59)},
        member("变阻器2●", 0.25, 1.125, 1, 1, 0, "右"),
        {ln(72, 7, 72, 63)},
        member("变阻器1○", 2.25, 1.125, 1, 1, 0, "右"),
        {ln(264, 7, 264, 63)},
        member("电阻1∨", 1.25, 0.125, 1, 1),
        {ln(216, 7, 216, 35), ln(120, 91, 120, 35), ln(264, 7, 72, 7), ln(216, 91, 120, 91)},
        {"penWidth 5", ln(216, 7, 216, 7), ln(120, 91, 120, 91), "penWidth 0"},
    });
    EXPECT_EQ(draw(k + "∨", 3.5, 2.125), down);
}

TEST_F(BoxBridgeSideBySide, WideTopInsertWidensItsColumnAndStretchesTheBottomInsert)
{
    // "┭": F3 in BL is one resistor, F4 in TL two in series (2 wide). cA = 2,
    // Wu = 1 + 2 + 1 + 1 + 1/2; the top band is TL's height, so the top line
    // runs at its middle, y = 1/2. Hu = 1 + 1 + 1.
    const std::string tl = record("电阻11∧-电阻12∧", 2, 1, "");
    const std::string k = record("变阻器1●┭电阻1∧┭电阻2∧┭" + tl + "∧┭变阻器2○", 5.5, 3, "右+右");
    const Calls up = join({
        leads(5.5, 3), wires({{0.25, 2.5, 0.25, 1.5}, {5.25, 2.5, 5.25, 1.5}}),
        member("变阻器1●", 0.25, 2, 1, 1, 0, "右"),
        wires({{0.75, 0.5, 0.75, 2}, {0.75, 0.5, 1.25, 0.5}}),
        member("电阻2∧", 1.25, 2, 2, 1),  // BL stretched to its column
        member(tl + "∧", 1.25, 0, 2, 1),
        member("变阻器2○", 4.25, 2, 1, 1, 0, "右"),
        wires({{4.75, 0.5, 4.75, 2}}),
        member("电阻1∧", 3.25, 1, 1, 1),
        wires({{3.25, 0.5, 3.25, 1.5}, {4.25, 2.5, 4.25, 1.5}, {3.25, 0.5, 4.75, 0.5}, {3.25, 2.5, 4.25, 2.5}}),
        dots({{3.25, 0.5}, {4.25, 2.5}}),
    });
    EXPECT_EQ(draw(k + "∧", 5.5, 3), up);
}

TEST_F(BoxBridgeSideBySide, MirrorOfTopRightInsertPutsItBesideMemberJOnTheLeft)
{
    // "┶": F3 in BL, F4 in TR, all 1. Wu = 5.5, Hu = 3. In "∨" TR stands at
    // x = 1.25 beside member j (x = 0.25) and BL at x = 3.25 beside member
    // i (x = 4.25); every item is the mirror of its "∧" item.
    const double Wu = 5.5;
    const std::string k = record("变阻器1○┶电阻1∧┶电阻2∧┶电阻3∧┶变阻器2○", Wu, 3, "左+右");
    const Calls down = join({
        leads(Wu, 3), wires({{5.25, 2.5, 5.25, 1.5}, {0.25, 2.5, 0.25, 1.5}}, Wu),
        member("变阻器2○", 0.25, 2, 1, 1, 0, "左"),
        wires({{4.75, 0.5, 4.75, 2}, {4.25, 0.5, 4.75, 0.5}}, Wu),   // j-up, top3
        member("电阻3∨", 1.25, 0, 1, 1),                             // TR
        member("电阻1∨", 2.25, 1, 1, 1),                             // the bridge
        wires({{2.25, 0.5, 2.25, 1.5}, {3.25, 2.5, 3.25, 1.5}}, Wu),  // B-in, B-out
        member("电阻2∨", 3.25, 2, 1, 1),                             // BL
        member("变阻器1○", 4.25, 2, 1, 1, 0, "右"),
        wires({{0.75, 0.5, 0.75, 2}, {0.75, 0.5, 3.25, 0.5}, {2.25, 2.5, 4.25, 2.5}}, Wu),  // i-up, top2, bottom
        dots({{Wu - 2.25, 0.5}, {Wu - 3.25, 2.5}}),
    });
    EXPECT_EQ(draw(k + "∨", Wu, 3), down);
}

}  // namespace
}  // namespace cyrillictest
