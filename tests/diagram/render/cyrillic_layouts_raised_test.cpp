// The raised-member layouts "п" ... "ы" drawn on a recording canvas: the
// upper and the lower case of the bus that meets the lead-out.
#include "tests/diagram/render/cyrillic_layouts_fixture.h"

namespace cyrillictest {
namespace {

using Raised = CyrillicLayoutTest;

TEST_F(Raised, PeOfRealPartsHasItsMiddleRowAtHalfHeightSoTheRightBusStartsThere)
{
    // Wu = 1 + 1 + 1/2, Hu = 3: a box of 240 x 168. ym = 3/2 = Hu/2, the
    // upper case: the right bus from the middle row down to the bottom row.
    const std::string k = record("变阻器1○п电阻1∨п变阻器2●", 2.5, 3.0, "左+左");
    const Calls up = join({{ln(0, 84, 24, 84), ln(240, 84, 216, 84), ln(24, 28, 24, 140), ln(216, 84, 216, 140)},
                           member("变阻器1○", 0.25, 2, 1, 1, 0, "左"),
                           {ln(120, 140, 216, 140), ln(72, 84, 72, 112), ln(72, 84, 120, 84)},
                           member("变阻器2●", 1.25, 1, 1, 1, 0, "左"), member("电阻1∨", 0.25, 0, 1, 1),
                           {ln(120, 28, 168, 28), ln(168, 28, 168, 56), "penWidth 5", ln(24, 84, 24, 84),
                            ln(216, 84, 216, 84), "penWidth 0"}});
    EXPECT_EQ(draw(k + "∧", 2.5, 3.0), up);

    // "∨": the buses change sides and come first; then the mirror with
    // member j first and the top branch last.
    const double Wu = 2.5;
    const Calls down = join({leads(Wu, 3.0), {ln(216, 28, 216, 140), ln(24, 84, 24, 140)},
                             member("变阻器2●", 0.25, 1, 1, 1, 0, "右"), wires({{1.25, 2.5, 2.25, 2.5}}, Wu),
                             wires({{0.75, 1.5, 0.75, 2}, {0.75, 1.5, 1.25, 1.5}}, Wu),
                             member("变阻器1○", 1.25, 2, 1, 1, 0, "右"), member("电阻1∧", 1.25, 0, 1, 1),
                             wires({{1.25, 0.5, 1.75, 0.5}, {1.75, 0.5, 1.75, 1}}, Wu), dots({{0.25, 1.5}, {2.25, 1.5}})});
    EXPECT_EQ(draw(k + "∨", Wu, 3.0), down);
}

TEST_F(Raised, PeWithATwoHighTopBranchMeetsTheRightBusAtMemberJsRow)
{
    // The top branch is two resistors in parallel, one unit wide and two
    // high: a = 2, Hu = 4, ym = 5/2 below Hu/2 = 2, the lower case. A box of
    // 240 x 224.
    const std::string top = record("电阻5∧|电阻6∧", 1.0, 2.0, "");
    const std::string k = record("变阻器1○п" + top + "∨п变阻器2●", 2.5, 4.0, "左+左");
    const Calls up = join({{ln(0, 112, 24, 112), ln(240, 112, 216, 112), ln(24, 56, 24, 196),
                            ln(216, 112, 216, 196)},  // the right bus from Hu/2 down to the bottom row
                           member("变阻器1○", 0.25, 3, 1, 1, 0, "左"),
                           {ln(120, 196, 216, 196), ln(72, 140, 72, 168), ln(72, 140, 120, 140)},
                           member("变阻器2●", 1.25, 2, 1, 1, 0, "左"), member(top + "∨", 0.25, 0, 1, 2),
                           {ln(120, 56, 168, 56), ln(168, 56, 168, 112), "penWidth 5", ln(24, 112, 24, 112),
                            ln(216, 140, 216, 140), "penWidth 0"}});
    EXPECT_EQ(draw(k + "∧", 2.5, 4.0), up);

    // "∨": the right bus spans the whole height, the left one runs from the
    // bottom row up to Hu/2 and meets member j's row at its dot.
    const Calls down = draw(k + "∨", 2.5, 4.0);
    ASSERT_GE(down.size(), 8u);
    EXPECT_EQ(Calls(down.begin() + 2, down.begin() + 4), (Calls{ln(216, 56, 216, 196), ln(24, 196, 24, 112)}));
    EXPECT_EQ(Calls(down.end() - 4, down.end()),
              (Calls{"penWidth 5", ln(24, 140, 24, 140), ln(216, 112, 216, 112), "penWidth 0"}));
}

TEST_F(Raised, TseWithATwoHighMemberJStartsTheRightBusAtItsMiddleInTheUpperCase)
{
    // Member j is a three-post element one unit wide and two high: m = 2,
    // Hu = 1 + 1 + 2 = 4, ym = 2 = Hu/2; Wu = 1 + (1 + 1) + 1/2 = 3.5.
    const std::string j = record("变阻器2○〓变阻器3●", 1.0, 2.0, "左+左");
    const std::string k = record("变阻器1○ц电阻1∨ц电阻2∧ц" + j + "●", 3.5, 4.0, "左+左");
    const Calls up = join({{ln(0, 112, 24, 112), ln(336, 112, 312, 112), ln(24, 28, 24, 196),
                            ln(312, 112, 312, 196)},
                           member("电阻1∨", 0.25, 0, 1, 1), member("变阻器1○", 0.25, 3, 1, 1, 0, "左"),
                           {ln(120, 196, 312, 196), ln(72, 112, 72, 168), ln(72, 112, 120, 112)},
                           member(j + "●", 1.25, 1, 1, 2, 0, "左"), member("电阻2∧", 2.25, 1, 1, 2),
                           {ln(120, 28, 168, 28), ln(168, 28, 168, 56), "penWidth 5", ln(24, 112, 24, 112),
                            ln(312, 112, 312, 112), "penWidth 0"}});
    EXPECT_EQ(draw(k + "∧", 3.5, 4.0), up);
}

TEST_F(Raised, CheWithAWideTopBranchBridgesTheBottomRowWithAGapWire)
{
    // F4 is three resistors in series: cA = max(w4, w1 + w2) = 3, cB = 1,
    // Wu = 4.5, Hu = 3, xB = 13/4; ym = Hu/2, the upper case.
    const std::string f4 = threeInSeries(11);
    const std::string k = record("变阻器1○ч电阻1∨ч电阻2∧ч" + f4 + "∨ч变阻器2●", 4.5, 3.0, "左+左");
    const Calls up = join({leads(4.5, 3.0), wires({{0.25, 0.5, 0.25, 2.5}, {4.25, 1.5, 4.25, 2.5}}),
                           member("电阻1∨", 0.25, 2, 1, 1), member("变阻器1○", 1.25, 2, 1, 1, 0, "左"),
                           wires({{2.25, 2.5, 3.25, 2.5}}),  // the gap wire from member i to xB
                           member("电阻2∧", 3.25, 2, 1, 1),
                           wires({{1.75, 1.5, 1.75, 2}, {1.75, 1.5, 3.25, 1.5}}),
                           member("变阻器2●", 3.25, 1, 1, 1, 0, "左"), member(f4 + "∨", 0.25, 0, 3, 1),
                           wires({{3.25, 0.5, 3.75, 0.5}, {3.75, 0.5, 3.75, 1}}), dots({{0.25, 1.5}, {4.25, 1.5}})});
    EXPECT_EQ(draw(k + "∧", 4.5, 3.0), up);

    // "∨": column B at the left, member i at xA = 5/4 and the gap wire from
    // F2's right end to the right bus.
    const Calls down = join({leads(4.5, 3.0), wires({{4.25, 0.5, 4.25, 2.5}, {0.25, 1.5, 0.25, 2.5}}),
                             member("电阻2∨", 0.25, 2, 1, 1), member("变阻器2●", 0.25, 1, 1, 1, 0, "右"),
                             member(f4 + "∧", 1.25, 0, 3, 1),
                             wires({{0.75, 0.5, 0.75, 1}, {0.75, 0.5, 1.25, 0.5}, {1.25, 1.5, 1.75, 1.5},
                                    {1.75, 1.5, 1.75, 2}}),
                             member("变阻器1○", 1.25, 2, 1, 1, 0, "右"), member("电阻1∧", 2.25, 2, 1, 1),
                             wires({{3.25, 2.5, 4.25, 2.5}}), dots({{0.25, 1.5}, {4.25, 1.5}})});
    EXPECT_EQ(draw(k + "∨", 4.5, 3.0), down);
}

TEST_F(Raised, ShchaDownLaysColumnBFromTheLeftBusAndBridgesTheBottomRowToTheRightBus)
{
    // The top branch F3 is three resistors in series: cA = max(w3, w1 + w2)
    // = 3, cB = w4 + w5 = 2, Wu = 5.5, Hu = 3; ym = Hu/2, the upper case.
    const std::string f3 = threeInSeries(11);
    const std::string k = record("变阻器1○щ电阻1∨щ" + f3 + "∧щ电阻2∧щ变阻器2●", 5.5, 3.0, "左+左");
    // Column B (F4, then member j) from the left bus, column A from
    // xA = 9/4: the top branch over member i and F2, whose gap wire reaches
    // the right bus.
    const Calls down = join({leads(5.5, 3.0), wires({{5.25, 0.5, 5.25, 2.5}, {0.25, 1.5, 0.25, 2.5}}),
                             member("电阻2∨", 0.25, 1, 1, 1), member("变阻器2●", 1.25, 1, 1, 1, 0, "右"),
                             member(f3 + "∨", 2.25, 0, 3, 1),
                             wires({{1.75, 0.5, 1.75, 1}, {1.75, 0.5, 2.25, 0.5}, {2.25, 1.5, 2.75, 1.5},
                                    {2.75, 1.5, 2.75, 2}}),
                             member("变阻器1○", 2.25, 2, 1, 1, 0, "右"), member("电阻1∧", 3.25, 2, 1, 1),
                             wires({{4.25, 2.5, 5.25, 2.5}, {0.25, 2.5, 2.25, 2.5}}),
                             dots({{0.25, 1.5}, {5.25, 1.5}})});
    EXPECT_EQ(draw(k + "∨", 5.5, 3.0), down);
}

TEST_F(Raised, AnotherMarkerOrTooFewFieldsDrawsTheLeadsOnly)
{
    const std::vector<std::string> formulas = {
        "变阻器1○п电阻1∨п变阻器2●",
        "变阻器1○т电阻1∨т电阻2∨т变阻器2●",
        "变阻器1○ф电阻1∧ф电阻2∨ф变阻器2●",
        "变阻器1○ц电阻1∨ц电阻2∧ц变阻器2●",
        "变阻器1○ч电阻1∨ч电阻2∧ч电阻3∨ч变阻器2●",
        "变阻器1○щ电阻1∨щ电阻2∨щ电阻3∧щ变阻器2●",
        "变阻器1○ъ电阻1∧ъ电阻2∨ъ电阻3∧ъ变阻器2●",
        "变阻器1○ы电阻1∨ы电阻2∧ы电阻3∨ы电阻4∧ы变阻器2●",
    };
    for (const std::string& formula : formulas) {
        SCOPED_TRACE(formula);
        const std::string k = record(formula, 3.5, 3.0, "左+左");
        EXPECT_EQ(draw(k + "◎", 3.5, 3.0), leads(3.5, 3.0));
        const std::string shortened = record(formula.substr(0, formula.rfind("变阻器2")), 3.5, 3.0, "左+左");
        EXPECT_EQ(draw(shortened + "∧", 3.5, 3.0), leads(3.5, 3.0));
    }
}

}  // namespace
}  // namespace cyrillictest
