// The top-strip layouts "м" ... "ш" drawn on a recording canvas.
#include "tests/diagram/render/cyrillic_layouts_fixture.h"

namespace cyrillictest {
namespace {

using TopStrip = CyrillicLayoutTest;

TEST_F(TopStrip, EmOfRealPartsPutsMemberJUnderTheStripAndMemberIBelowToItsLeft)
{
    // Wu = 1 + 1 + 1/2, Hu = 1 + 1 + 1/8: a box of 240 x 119 pixels.
    const std::string k = record("变阻器1○м变阻器2●", 2.5, 2.125, "左+左");
    // Member i's third-lead wire is written from the upper row's middle
    // down to i's top, and lines are drawn without their end pixel, so it
    // is drawn that way round.
    const Calls up = join({{ln(0, 59, 24, 59), ln(240, 59, 216, 59), ln(24, 7, 24, 91), ln(216, 35, 216, 91)},
                           member("变阻器1○", 0.25, 1.125, 1, 1, 0, "左"),
                           {ln(120, 91, 216, 91), ln(72, 35, 72, 63), ln(72, 35, 120, 35)},
                           member("变阻器2●", 1.25, 0.125, 1, 1, 0, "左"),
                           {ln(24, 7, 168, 7), "penWidth 5", ln(24, 59, 24, 59), ln(216, 59, 216, 59),
                            "penWidth 0"}});
    EXPECT_EQ(draw(k + "∧", 2.5, 2.125), up);

    // "∨": the mirror with member j first; the left bus now runs from the
    // upper row and the right one from the top wire's end.
    const double Wu = 2.5;
    const Calls down =
        join({leads(Wu, 2.125), wires({{0.25, 0.125, 0.25, 1.625}, {2.25, 0.625, 2.25, 1.625}}, Wu),
              member("变阻器2●", 0.25, 0.125, 1, 1, 0, "右"), wires({{1.25, 1.625, 2.25, 1.625}}, Wu),
              wires({{0.75, 0.625, 0.75, 1.125}, {0.75, 0.625, 1.25, 0.625}}, Wu),
              member("变阻器1○", 1.25, 1.125, 1, 1, 0, "右"), wires({{0.25, 0.125, 1.75, 0.125}}, Wu),
              dots({{0.25, 1.0625}, {2.25, 1.0625}})});
    EXPECT_EQ(draw(k + "∨", Wu, 2.125), down);
}

TEST_F(TopStrip, KhaWithAWideLowerBranchFillsTheUpperRowWithAGapWireOrALongerLeadWire)
{
    // F2 is three resistors in series: c = max(w2, w3 + w4) = 3, Wu = 4.5,
    // Hu = 2.125; yu = 5/8, yl = 13/8.
    const std::string f2 = threeInSeries(11);
    const std::string k = record("变阻器1○х" + f2 + "∧х电阻1∧х变阻器2●", 4.5, 2.125, "左+左");
    const Calls up = join({leads(4.5, 2.125), wires({{0.25, 0.125, 0.25, 1.625}, {4.25, 0.625, 4.25, 1.625}}),
                           member("变阻器1○", 0.25, 1.125, 1, 1, 0, "左"), member(f2 + "∧", 1.25, 1.125, 3, 1),
                           wires({{0.75, 0.625, 0.75, 1.125}, {0.75, 0.625, 1.25, 0.625}}),
                           member("变阻器2●", 1.25, 0.125, 1, 1, 0, "左"), member("电阻1∧", 2.25, 0.125, 1, 1),
                           wires({{3.25, 0.625, 4.25, 0.625}}),  // the gap wire from F3 to the right bus
                           wires({{0.25, 0.125, 1.75, 0.125}}), dots({{0.25, 1.0625}, {4.25, 1.0625}})});
    EXPECT_EQ(draw(k + "∧", 4.5, 2.125), up);

    // "∨": F3 and member j from the left bus; the wire to member i's third
    // lead runs 1.5 units instead of 0.5.
    const Calls down =
        join({leads(4.5, 2.125), wires({{0.25, 0.625, 0.25, 1.625}, {4.25, 0.125, 4.25, 1.625}}),
              member("电阻1∨", 0.25, 0.125, 1, 1), member("变阻器2●", 1.25, 0.125, 1, 1, 0, "右"),
              wires({{1.75, 0.125, 4.25, 0.125}, {2.25, 0.625, 3.75, 0.625}, {3.75, 0.625, 3.75, 1.125}}),
              member(f2 + "∨", 0.25, 1.125, 3, 1), member("变阻器1○", 3.25, 1.125, 1, 1, 0, "右"),
              dots({{0.25, 1.0625}, {4.25, 1.0625}})});
    EXPECT_EQ(draw(k + "∨", 4.5, 2.125), down);
}

TEST_F(TopStrip, OStretchesMemberJToTheWidthOfTheBranchUnderIt)
{
    // F2 is three resistors in series, member j one unit: c = 3, Wu = 4.5.
    const std::string f2 = threeInSeries(11);
    const std::string k = record("变阻器1●о" + f2 + "∧о变阻器2○", 4.5, 2.125, "右+右");
    const Calls up = join({leads(4.5, 2.125), wires({{0.25, 0.125, 0.25, 1.625}, {4.25, 0.625, 4.25, 1.625}}),
                           member("变阻器1●", 0.25, 1.125, 1, 1, 0, "右"), member(f2 + "∧", 1.25, 1.125, 3, 1),
                           wires({{0.75, 0.625, 0.75, 1.125}, {0.75, 0.625, 1.25, 0.625}}),
                           member("变阻器2○", 1.25, 0.125, 3, 1, 0, "右"),
                           // The top wire ends at the centre of j's stretched box.
                           wires({{0.25, 0.125, 2.75, 0.125}}), dots({{0.25, 1.0625}, {4.25, 1.0625}})});
    EXPECT_EQ(draw(k + "∧", 4.5, 2.125), up);
}

TEST_F(TopStrip, AnotherMarkerOrTooFewFieldsDrawsTheLeadsOnly)
{
    const std::vector<std::string> formulas = {
        "变阻器1○м变阻器2●",
        "变阻器1○н电阻1∨н变阻器2●",
        "变阻器1○о电阻1∧о变阻器2●",
        "变阻器1○р电阻1∧р变阻器2●",
        "变阻器1○с电阻1∨с电阻2∧с变阻器2●",
        "变阻器1○у电阻1∨у电阻2∧у变阻器2●",
        "变阻器1○х电阻1∧х电阻2∧х变阻器2●",
        "变阻器1○ш电阻1∨ш电阻2∧ш电阻3∧ш变阻器2●",
    };
    for (const std::string& formula : formulas) {
        SCOPED_TRACE(formula);
        const std::string k = record(formula, 3.5, 2.125, "左+左");
        EXPECT_EQ(draw(k + "○", 3.5, 2.125), leads(3.5, 2.125));
        const std::string shortened = record(formula.substr(0, formula.rfind("变阻器2")), 3.5, 2.125, "左+左");
        EXPECT_EQ(draw(shortened + "∨", 3.5, 2.125), leads(3.5, 2.125));
    }
}

}  // namespace
}  // namespace cyrillictest
