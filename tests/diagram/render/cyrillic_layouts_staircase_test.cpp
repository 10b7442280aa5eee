// The staircase layouts "ё" ... "л" drawn on a recording canvas, and "и"
// with a wide bottom branch read back as a circuit.
#include "tests/diagram/render/cyrillic_layouts_fixture.h"

#include "diagram/checks/bench_check.h"

namespace cyrillictest {
namespace {

using Staircase = CyrillicLayoutTest;

TEST_F(Staircase, YoOfRealPartsClimbsFromMemberIThroughTheMiddleBranchToMemberJ)
{
    // Wu = 1 + 1 + 1 + 1/2, Hu = 3: a box of 336 x 168 pixels.
    const std::string k = record("变阻器1○ё电阻1∧ё变阻器2●", 3.5, 3.0, "左+左");
    // The wire into member j is written from the middle row's end at j's
    // centre back to F2's right end, and then from j's top up to the middle
    // row; lines are drawn without their end pixel, so that is how they are
    // drawn.
    const Calls up = join({{ln(0, 84, 24, 84), ln(336, 84, 312, 84), ln(24, 28, 24, 140), ln(312, 28, 312, 140)},
                           member("变阻器1○", 0.25, 0, 1, 1, 1, "左"),
                           {ln(120, 28, 312, 28), ln(72, 56, 72, 84), ln(72, 84, 120, 84)},
                           member("电阻1∧", 1.25, 1, 1, 1),
                           {ln(264, 84, 216, 84), ln(264, 112, 264, 84)},
                           member("变阻器2●", 2.25, 2, 1, 1, 0, "左"),
                           {ln(24, 140, 216, 140), "penWidth 5", ln(24, 84, 24, 84), ln(312, 84, 312, 84),
                            "penWidth 0"}});
    EXPECT_EQ(draw(k + "∧", 3.5, 3.0), up);

    // "∨": the mirror, member j drawn first, every wire mirrored in place.
    const Calls down = join({leads(3.5, 3.0), wires({{0.25, 0.5, 0.25, 2.5}, {3.25, 0.5, 3.25, 2.5}}, 3.5),
                             member("变阻器2●", 0.25, 2, 1, 1, 0, "右"), wires({{1.25, 0.5, 3.25, 0.5}}, 3.5),
                             wires({{0.75, 1, 0.75, 1.5}, {0.75, 1.5, 1.25, 1.5}}, 3.5),
                             member("电阻1∨", 1.25, 1, 1, 1),
                             wires({{2.75, 1.5, 2.25, 1.5}, {2.75, 2, 2.75, 1.5}}, 3.5),
                             member("变阻器1○", 2.25, 0, 1, 1, 1, "右"), wires({{0.25, 2.5, 2.25, 2.5}}, 3.5),
                             dots({{0.25, 1.5}, {3.25, 1.5}})});
    EXPECT_EQ(draw(k + "∨", 3.5, 3.0), down);
}

TEST_F(Staircase, KaWithAWideBottomBranchPutsTheGapWireInTheTopRow)
{
    // F5 is three resistors in series, wider than F3 and member i together:
    // cl = 3, cr = max(w4, w2 + w6) = 2, Wu = 5.5, Hu = 3.
    const std::string f5 = threeInSeries(11);
    const std::string k = record("变阻器1●к电阻1∧к电阻2∨к电阻3∧к" + f5 + "∨к变阻器2○", 5.5, 3.0, "右+右");
    const Calls up = join({leads(5.5, 3.0), wires({{0.25, 0.5, 0.25, 2.5}, {5.25, 0.5, 5.25, 2.5}}),
                           member("电阻2∨", 0.25, 0, 1, 1), member("变阻器1●", 1.25, 0, 1, 1, 1, "右"),
                           wires({{2.25, 0.5, 3.25, 0.5}}),  // the gap wire to F4
                           member(f5 + "∨", 0.25, 2, 3, 1), member("电阻3∧", 3.25, 0, 2, 1),
                           wires({{1.75, 1, 1.75, 1.5}, {1.75, 1.5, 3.25, 1.5}}),  // to the middle branch at cl + 1/4
                           member("电阻1∧", 3.25, 1, 1, 1), wires({{4.25, 1.5, 4.75, 1.5}, {4.75, 1.5, 4.75, 2}}),
                           member("变阻器2○", 4.25, 2, 1, 1, 0, "右"), wires({{3.25, 2.5, 4.25, 2.5}}),
                           dots({{0.25, 1.5}, {5.25, 1.5}})});
    EXPECT_EQ(draw(k + "∧", 5.5, 3.0), up);

    // "∨": each group from the left edge of its column; member i at
    // x = cr + 1/4 and the gap wire from F3's right end to the right bus.
    const Calls down = join({leads(5.5, 3.0), wires({{0.25, 0.5, 0.25, 2.5}, {5.25, 0.5, 5.25, 2.5}}),
                             member("电阻3∨", 0.25, 0, 2, 1), member("变阻器2○", 0.25, 2, 1, 1, 0, "左"),
                             wires({{1.25, 2.5, 2.25, 2.5}, {0.75, 2, 0.75, 1.5}, {0.75, 1.5, 1.25, 1.5}}),
                             member("电阻1∨", 1.25, 1, 1, 1),
                             wires({{2.25, 1.5, 2.75, 1.5}, {2.75, 1.5, 2.75, 1}}),
                             member("变阻器1●", 2.25, 0, 1, 1, 1, "左"), member("电阻2∧", 3.25, 0, 1, 1),
                             member(f5 + "∧", 2.25, 2, 3, 1), wires({{4.25, 0.5, 5.25, 0.5}}),
                             dots({{0.25, 1.5}, {5.25, 1.5}})});
    EXPECT_EQ(draw(k + "∨", 5.5, 3.0), down);
}

TEST_F(Staircase, ZeWithAWideTopBranchBridgesTheBottomRowOrLaysMemberJFromTheLeftBus)
{
    // F4 is three resistors in series over the middle branch and member j:
    // c = max(w4, w2 + w5) = 3, Wu = w1 + w3 + c + 1/2 = 5.5, Hu = 3.
    const std::string f4 = threeInSeries(11);
    const std::string k = record("变阻器1○з电阻1∧з电阻2∨з" + f4 + "∧з变阻器2●", 5.5, 3.0, "左+左");
    const Calls up = join({leads(5.5, 3.0), wires({{0.25, 0.5, 0.25, 2.5}, {5.25, 0.5, 5.25, 2.5}}),
                           member("电阻2∨", 0.25, 0, 1, 1), member("变阻器1○", 1.25, 0, 1, 1, 1, "左"),
                           member(f4 + "∧", 2.25, 0, 3, 1),
                           wires({{1.75, 1, 1.75, 1.5}, {1.75, 1.5, 2.25, 1.5}}), member("电阻1∧", 2.25, 1, 1, 1),
                           wires({{3.25, 1.5, 3.75, 1.5}, {3.75, 1.5, 3.75, 2}}),
                           member("变阻器2●", 3.25, 2, 1, 1, 0, "左"), wires({{0.25, 2.5, 3.25, 2.5}}),
                           wires({{4.25, 2.5, 5.25, 2.5}}),  // the gap wire from member j to the right bus
                           dots({{0.25, 1.5}, {5.25, 1.5}})});
    EXPECT_EQ(draw(k + "∧", 5.5, 3.0), up);

    // "∨": member j at the left bus and one wire from its right end to the
    // right bus; member i after F4's column, F3 against the right bus.
    const Calls down = join({leads(5.5, 3.0), wires({{0.25, 0.5, 0.25, 2.5}, {5.25, 0.5, 5.25, 2.5}}),
                             member(f4 + "∨", 0.25, 0, 3, 1), member("变阻器2●", 0.25, 2, 1, 1, 0, "右"),
                             wires({{1.25, 2.5, 5.25, 2.5}, {0.75, 2, 0.75, 1.5}, {0.75, 1.5, 1.25, 1.5}}),
                             member("电阻1∨", 1.25, 1, 1, 1),
                             wires({{3.75, 1.5, 2.25, 1.5}, {3.75, 1.5, 3.75, 1}}),
                             member("变阻器1○", 3.25, 0, 1, 1, 1, "右"), member("电阻2∧", 4.25, 0, 1, 1),
                             dots({{0.25, 1.5}, {5.25, 1.5}})});
    EXPECT_EQ(draw(k + "∨", 5.5, 3.0), down);
}

TEST_F(Staircase, ElDrawsTheBranchBehindMemberJAndMirrorsItInTheDownVariant)
{
    // All real: cl = 2, cr = max(w4, w2 + w6 + w7) = 3, Wu = 5.5, Hu = 3.
    const std::string k = record("变阻器1○л电阻1∧л电阻2∨л电阻3∧л电阻4∨л电阻5∧л变阻器2●", 5.5, 3.0, "左+左");
    const std::vector<layout::Step> up = steps(k, "∧");
    const std::vector<layout::Step> down = steps(k, "∨");
    auto memberAt = [](const std::vector<layout::Step>& s, const std::string& element) {
        for (const layout::Step& step : s)
            if (step.type == layout::Step::Type::Member && step.element == element)
                return std::array<double, 4>{step.box.x, step.box.y, step.box.w, step.box.h};
        ADD_FAILURE() << element;
        return std::array<double, 4>{};
    };
    // "∧": member j (F7) then F6 behind it, after the middle branch.
    EXPECT_EQ(memberAt(up, "变阻器2●"), (std::array<double, 4>{3.25, 2, 1, 1}));
    EXPECT_EQ(memberAt(up, "电阻5∧"), (std::array<double, 4>{4.25, 2, 1, 1}));
    // "∨": F6 as its other terminal at the left bus, member j after it.
    EXPECT_EQ(memberAt(down, "电阻5∨"), (std::array<double, 4>{0.25, 2, 1, 1}));
    EXPECT_EQ(memberAt(down, "变阻器2●"), (std::array<double, 4>{1.25, 2, 1, 1}));
}

TEST_F(Staircase, AnotherMarkerOrTooFewFieldsDrawsTheLeadsOnlyFromYoToIAndNothingFromShortIToEl)
{
    struct Case {
        std::string formula;
        double Wu;
        bool leads;
    };
    const std::vector<Case> list = {
        {"变阻器1○ё电阻1∧ё变阻器2●", 3.5, true},
        {"变阻器1○ж电阻1∧ж电阻2∨ж变阻器2●", 4.5, true},
        {"变阻器1○з电阻1∧з电阻2∨з电阻3∧з变阻器2●", 4.5, true},
        {"变阻器1○и电阻1∧и电阻2∨и电阻3∨и变阻器2●", 4.5, true},
        {"变阻器1○й电阻1∧й电阻2∨й电阻3∧й变阻器2●", 5.5, false},
        {"变阻器1○к电阻1∧к电阻2∨к电阻3∧к电阻4∨к变阻器2●", 4.5, false},
        {"变阻器1○л电阻1∧л电阻2∨л电阻3∧л电阻4∨л电阻5∧л变阻器2●", 5.5, false},
    };
    for (const Case& c : list) {
        SCOPED_TRACE(c.formula);
        const std::string k = record(c.formula, c.Wu, 3.0, "左+左");
        const Calls expected = c.leads ? leads(c.Wu, 3.0) : Calls{};
        EXPECT_EQ(draw(k + "○", c.Wu, 3.0), expected);
        // The formula without its last field: member j missing.
        const std::string shortened = record(c.formula.substr(0, c.formula.rfind("变阻器2")), c.Wu, 3.0, "左+左");
        EXPECT_EQ(draw(shortened + "∧", c.Wu, 3.0), expected);
    }
}

// "и" whose bottom branch F4 is three resistors in series, wider than F3
// and member i together (rules 124 to 127 make it): the middle branch,
// member j and the bottom wire start after F4's column, so the drawing
// still closes every net in both variants.
TEST_F(Staircase, IWithABottomBranchWiderThanTheTopGroupStaysConnected)
{
    using namespace diagramcheck;
    const std::string f4 = threeInSeries(4);
    const std::string k = record("变阻器1○и电阻1∧и电阻2∨и" + f4 + "∧и变阻器2●", 5.5, 3.0, "左+左");
    const NodeList nets = {k + "∧|电阻2∨|电阻4∧|", "电阻2∧|变阻器1○|",  "电阻4∨|电阻5∧|",
                           "电阻5∨|电阻6∧|",        "电阻6∨|变阻器2○|",  "变阻器1◎|电阻1∧|",
                           "电阻1∨|变阻器2◎|",      "变阻器1●|变阻器2●|" + k + "∨|"};
    addBenchRecordsFor(nets);
    for (const std::string marker : {"∧", "∨"}) {
        const CheckResult r = drawAndCheckElement(virtuals, {k + marker, 30, 30, 5.5 * 96, 3.0 * 56, 0, ""}, nets);
        EXPECT_TRUE(r.ok()) << marker << "\n" << r.text();
    }
    // The drop into member j's third lead stands at j's centre, 4.75 units.
    const Calls up = draw(k + "∧", 5.5, 3.0);
    EXPECT_NE(std::find(up.begin(), up.end(), wire(4.75, 1.5, 4.75, 2)), up.end());
    const Calls j = member("变阻器2●", 4.25, 2, 1, 1, 0, "左");
    EXPECT_NE(std::search(up.begin(), up.end(), j.begin(), j.end()), up.end());
}

}  // namespace
}  // namespace cyrillictest
