// The ladder box pair layouts "┹" ... "┽" drawn on a recording canvas at
// the cell of 96 x 56 pixels. Expected wires are the rows' unit positions;
// members are expected exactly as the renderer draws them alone in the box
// their row gives.
#include "tests/diagram/render/cyrillic_layouts_fixture.h"

namespace cyrillictest {
namespace {

using BoxBridgeLadder = CyrillicLayoutTest;

TEST_F(BoxBridgeLadder, LadderOfRealPartsCrossesTheBridgeBetweenTheRails)
{
    // Wu = 1 + 1 + 1 + 1/2, Hu = 3: a box of 336 x 168 pixels.
    const std::string k = record("变阻器1○┹电阻1∧┹变阻器2●", 3.5, 3, "左+左");
    const Calls up = join({
        {ln(0, 84, 24, 84), ln(336, 84, 312, 84), ln(24, 28, 24, 84), ln(312, 140, 312, 84)},
        member("变阻器1○", 0.25, 0, 1, 1, 1, "左"),
        {ln(72, 56, 72, 140), ln(120, 28, 264, 28)},
        member("电阻1∧", 1.25, 1, 1, 1),
        {ln(72, 84, 120, 84), ln(216, 84, 264, 84)},
        member("变阻器2●", 2.25, 2, 1, 1, 0, "左"),
        {ln(264, 28, 264, 112), ln(72, 140, 216, 140)},
        {"penWidth 5", ln(72, 84, 72, 84), ln(264, 84, 264, 84), "penWidth 0"},
    });
    EXPECT_EQ(draw(k + "∧", 3.5, 3), up);

    // "∨": member j at the left, member i at the right with its third lead
    // still down. Every wire is its "∧" wire mirrored in place, so the top
    // line is drawn from member i's left end to member j's rail.
    const Calls down = join({
        {ln(0, 84, 24, 84), ln(336, 84, 312, 84), ln(24, 140, 24, 84), ln(312, 28, 312, 84)},
        member("变阻器2●", 0.25, 2, 1, 1, 0, "右"),
        {ln(72, 28, 72, 112), ln(264, 140, 120, 140)},
        member("电阻1∨", 1.25, 1, 1, 1),
        {ln(120, 84, 72, 84), ln(264, 84, 216, 84)},
        member("变阻器1○", 2.25, 0, 1, 1, 1, "右"),
        {ln(264, 56, 264, 140), ln(216, 28, 72, 28)},
        {"penWidth 5", ln(264, 84, 264, 84), ln(72, 84, 72, 84), "penWidth 0"},
    });
    EXPECT_EQ(draw(k + "∨", 3.5, 3), down);
}

TEST_F(BoxBridgeLadder, MiddleLeftAndBottomInsertsLeaveNoBottomWire)
{
    // "┼": TI = F3, ML = F4, BI = F5, all 1. cL = cM = 1, cR = 0: Wu = 4.5,
    // Hu = 3. ML-drop lands on BI's left end and BI touches member j, so no
    // bottom wire is drawn at all.
    const std::string k = record("变阻器1○┼电阻1∧┼电阻2∧┼电阻3∧┼电阻4∧┼变阻器2●", 4.5, 3, "左+左");
    const Calls up = join({
        leads(4.5, 3), wires({{0.25, 0.5, 0.25, 1.5}, {4.25, 2.5, 4.25, 1.5}}),
        member("变阻器1○", 0.25, 0, 1, 1, 1, "左"),
        wires({{0.75, 1, 0.75, 1.5}, {1.25, 0.5, 2.25, 0.5}, {0.75, 1.5, 1.25, 1.5}}),  // i-down, top1, in
        member("电阻2∧", 2.25, 0, 1, 1),                                                // TI
        wires({{3.25, 0.5, 3.75, 0.5}}),                                                // top2
        member("电阻3∧", 1.25, 1, 1, 1), member("电阻1∧", 2.25, 1, 1, 1),              // ML, the bridge
        wires({{2.25, 1.5, 2.25, 2.5}, {3.25, 1.5, 3.75, 1.5}}),                        // ML-drop, out
        member("电阻4∧", 2.25, 2, 1, 1),                                                // BI
        member("变阻器2●", 3.25, 2, 1, 1, 0, "左"),
        wires({{3.75, 0.5, 3.75, 2}}),
        dots({{2.25, 1.5}, {3.75, 1.5}}),
    });
    EXPECT_EQ(draw(k + "∧", 4.5, 3), up);
}

TEST_F(BoxBridgeLadder, MiddleRightInsertStartsMemberJsRailAtTheMiddleRow)
{
    // "┳": TI = F3, MR = F4. The top insert touches member i's right end
    // (no top1) and drops at xR to the middle row; member j's rail starts
    // there. Wu = 1 + 1 + 1 + 1 + 1/2, Hu = 3.
    const std::string k = record("变阻器1●┳电阻1∧┳电阻2∧┳电阻3∧┳变阻器2○", 4.5, 3, "右+右");
    const Calls up = join({
        leads(4.5, 3), wires({{0.25, 0.5, 0.25, 1.5}, {4.25, 2.5, 4.25, 1.5}}),
        member("变阻器1●", 0.25, 0, 1, 1, 1, "右"),
        wires({{0.75, 1, 0.75, 2.5}}),                          // i-down to the bottom line
        member("电阻2∧", 1.25, 0, 1, 1),                        // TI
        wires({{2.25, 0.5, 2.25, 1.5}}),                        // MR-drop
        member("电阻1∧", 1.25, 1, 1, 1),
        wires({{0.75, 1.5, 1.25, 1.5}}),                        // in
        member("电阻3∧", 2.25, 1, 1, 1),                        // MR
        wires({{3.25, 1.5, 3.75, 1.5}}),                        // out, from member j's column
        member("变阻器2○", 3.25, 2, 1, 1, 0, "右"),
        wires({{3.75, 1.5, 3.75, 2}, {0.75, 2.5, 3.25, 2.5}}),  // j-up, bottom
        dots({{0.75, 1.5}, {2.25, 1.5}}),
    });
    EXPECT_EQ(draw(k + "∧", 4.5, 3), up);
}

TEST_F(BoxBridgeLadder, LowInsertBesideATallBridgeFillsTheWholeRow)
{
    // "┺": ML = F3, a real resistor, beside a bridge of two resistors in
    // parallel drawn 2 high: the middle row is 2 high and so is ML's box.
    const std::string bridge = record("电阻11∧|电阻12∧", 1, 2, "");
    const std::string k = record("变阻器1○┺" + bridge + "∧┺电阻1∧┺变阻器2●", 4.5, 4, "左+左");
    bool seen = false;
    for (const layout::Step& s : steps(k, "∧"))
        if (s.type == layout::Step::Type::Member && s.element == "电阻1∧") {
            EXPECT_DOUBLE_EQ(s.box.x, 1.25);
            EXPECT_DOUBLE_EQ(s.box.y, 1);
            EXPECT_DOUBLE_EQ(s.box.w, 1);
            EXPECT_DOUBLE_EQ(s.box.h, 2);
            seen = true;
        }
    EXPECT_TRUE(seen);
}

}  // namespace
}  // namespace cyrillictest
