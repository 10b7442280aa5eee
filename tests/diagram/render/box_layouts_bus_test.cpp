// The layouts "┎" "┗" "┏" "┘" drawn on a recording canvas: members i and j
// in one column with both third leads wired to the left bus, and the right
// bus chosen by the shared bus rule.
#include "tests/diagram/render/box_layouts_fixture.h"

namespace boxtest {
namespace {

using BusLayouts = BoxLayoutTest;

TEST_F(BusLayouts, DownHeavyRightRunsBothThirdLeadsAlongTheMarginsToTheLeftBus)
{
    // All members real: T = B = C1 = C2 = w2 = 1, Wu = 3.75, Hu = 2.25.
    const double w2 = 1, C1 = 1, C2 = 1, T = 1, B = 1;
    const double Wu = w2 + C1 + C2 + 0.75, Hu = T + B + 0.25;
    const std::string k = record("变阻器1○┎电阻1∧┎电阻2∨┎电阻3∧┎变阻器2●", Wu, Hu, "左+左");
    Rows rows(*this);
    rows.leads(Wu, Hu)
        .wire(0.25, 0.125, 0.25, Hu - 0.125)
        .wire(Wu - 0.25, 0.125 + T / 2, Wu - 0.25, 0.125 + T + B / 2)
        .wire(0.5, 0.125 + T / 2, 0.5 + w2, 0.125 + T / 2)
        .wire(0.25, 0.125, 0.5 + w2 + C1 / 2, 0.125)
        .wire(0.25, Hu - 0.125, 0.5 + w2 + C1 / 2, Hu - 0.125)
        .wire(0.5, 0.125 + T / 2, 0.5, 0.125 + T + B / 2)
        .member("变阻器1○", 0.5 + w2, 0.125, C1, T, 0, "左")
        .member("电阻2∨", 0.5 + w2 + C1, 0.125, C2, T)
        .member("电阻1∧", 0.5, 0.125 + T, w2, B)
        .member("变阻器2●", 0.5 + w2, 0.125 + T, C1, B, 1, "左")
        .member("电阻3∧", 0.5 + w2 + C1, 0.125 + T, C2, B)
        .dots({{0.25, Hu / 2}, {Wu - 0.25, Hu / 2}});
    EXPECT_EQ(draw(k + "∧", Wu, Hu), rows.calls());
    // "∨" draws F3, F4, F1, F5, F2.
    EXPECT_EQ(draw(k + "∨", Wu, Hu), rows.mirroredCalls(Wu, {2, 5, 1, 4, 3}));
}

TEST_F(BusLayouts, HeavyUpRightWithTheUpperRowLevelWithTheLeadRunsTheBusFromTheLeadDown)
{
    // F3 two units high: yU = h3 + T/2 = 2.5 is Hu/2 exactly, which counts
    // as not above the lead: the bus runs from Hu/2 down to yL with its dot
    // at Hu/2.
    const std::string f3 = branch(11, 1, 2);
    const double w2 = 1, w4 = 1, h3 = 2, h5 = 1, T = 1, B = 1, C0 = 1, C1 = 1;
    const double Wu = C0 + w2 + C1 + w4 + 0.5, Hu = h3 + T + B + h5;
    const double yU = h3 + T / 2, yL = h3 + T + B / 2;
    ASSERT_EQ(yU, Hu / 2);
    const std::string k = record("变阻器1●┗电阻1∧┗" + f3 + "∨┗电阻2∨┗电阻3∧┗变阻器2○", Wu, Hu, "右+右");
    const double xm = 0.25 + C0 + w2 + C1 / 2;  // i's and j's third leads
    Rows rows(*this);
    rows.leads(Wu, Hu)
        .wire(0.25, h3 / 2, 0.25, Hu - h5 / 2)
        .wire(Wu - 0.25, Hu / 2, Wu - 0.25, yL)
        .wire(0.25 + C0, yU, 0.25 + C0 + w2, yU)
        .wires({{0.25 + C0, h3 / 2}, {xm, h3 / 2}, {xm, h3}})
        .wire(0.25 + C0, yU, 0.25 + C0, yL)
        .wires({{0.25 + C0, Hu - h5 / 2}, {xm, Hu - h5 / 2}, {xm, Hu - h5}})
        .wire(0.25 + C0 + w2 + C1, yL, Wu - 0.25, yL)
        .member(f3 + "∨", 0.25, 0, C0, h3)
        .member("电阻3∧", 0.25, h3 + T + B, C0, h5)
        .member("变阻器1●", 0.25 + C0 + w2, h3, C1, T, 0, "右")
        .member("电阻2∨", 0.25 + C0 + w2 + C1, h3, w4, T)
        .member("电阻1∧", 0.25 + C0, h3 + T, w2, B)
        .member("变阻器2○", 0.25 + C0 + w2, h3 + T, C1, B, 1, "右")
        .dots({{0.25, Hu / 2}, {Wu - 0.25, Hu / 2}});
    EXPECT_EQ(draw(k + "∧", Wu, Hu), rows.calls());
    // "∨" draws F4, F1, F6, F2, F3, F5, and the bus rule keeps its case.
    EXPECT_EQ(draw(k + "∨", Wu, Hu), rows.mirroredCalls(Wu, {4, 3, 6, 5, 1, 2}));
}

TEST_F(BusLayouts, TheBusRuleComparesTheRowsWithTheLeadInUnits)
{
    // F3 a hair over two units high: yU lies 5e-9 units below Hu/2, level
    // with it within the tolerance in units, though 2.8e-7 pixels below it
    // in the cell. In units the bus takes the level case: it runs from Hu/2
    // down to yL with its dot at Hu/2, not at yU.
    const double h3 = 2 + 1e-8, T = 1, B = 1, h5 = 1;
    const double Wu = 4.5, Hu = h3 + T + B + h5;
    const std::string k = record("变阻器1●┗电阻1∧┗" + branch(11, 1, h3) + "∨┗电阻2∨┗电阻3∧┗变阻器2○", Wu, Hu, "右+右");
    const VirtualComponent& rec = virtuals[virtuals.size()];
    const layout::LayoutInput in = layout::layoutInputFor(rec, k + "∧", virtuals, Wu * 96, Hu * 56, 0, "");
    const std::vector<layout::Step> steps = layout::layoutOf(in.kindChar)(in).steps();
    const layout::Step& dots = steps.back();
    ASSERT_EQ(dots.type, layout::Step::Type::Dots);
    ASSERT_EQ(dots.dots.size(), 2u);
    EXPECT_FALSE(dots.dots[1].y.edge.has_value());
    EXPECT_EQ(dots.dots[1].y.units, Hu / 2);
    // The bus is the fourth wire, after the leads and the left bus.
    EXPECT_EQ(steps.at(3).a.y.units, Hu / 2);
    EXPECT_FALSE(steps.at(3).a.y.edge.has_value());
}

TEST_F(BusLayouts, UpLeftWithATallBottomMemberRunsTheBusFromTheUpperRowDownToTheLead)
{
    // F5 three units high, more than h3 + T: yL = 2.5 lies above Hu/2 = 3,
    // so the bus runs from yU down to Hu/2 and its dot marks yL.
    const std::string f5 = branch(11, 1, 3);
    const double w2 = 1, h3 = 1, h5 = 3, T = 1, B = 1, C0 = 1, C1 = 1, C2 = 1;
    const double Wu = C0 + w2 + C1 + C2 + 0.5, Hu = h3 + T + B + h5;
    const double yU = h3 + T / 2, yL = h3 + T + B / 2;
    const std::string k =
        record("变阻器1○┘电阻1∧┘电阻2∨┘电阻3∧┘" + f5 + "∨┘电阻4∧┘变阻器2○", Wu, Hu, "左+右");
    const double xm = 0.25 + C0 + w2 + C1 / 2;
    Rows rows(*this);
    rows.leads(Wu, Hu)
        .wire(0.25, h3 / 2, 0.25, Hu - h5 / 2)
        .wire(Wu - 0.25, yU, Wu - 0.25, Hu / 2)
        .wire(0.25 + C0, yU, 0.25 + C0 + w2, yU)
        .wires({{0.25 + C0, h3 / 2}, {xm, h3 / 2}, {xm, h3}})
        .wire(0.25 + C0, yU, 0.25 + C0, yL)
        .wires({{0.25 + C0, Hu - h5 / 2}, {xm, Hu - h5 / 2}, {xm, Hu - h5}})
        .member("电阻2∨", 0.25, 0, C0, h3)
        .member(f5 + "∨", 0.25, h3 + T + B, C0, h5)
        .member("变阻器1○", 0.25 + C0 + w2, h3, C1, T, 0, "左")
        .member("电阻3∧", 0.25 + C0 + w2 + C1, h3, C2, T)
        .member("电阻1∧", 0.25 + C0, h3 + T, w2, B)
        .member("变阻器2○", 0.25 + C0 + w2, h3 + T, C1, B, 1, "右")
        .member("电阻4∧", 0.25 + C0 + w2 + C1, h3 + T, C2, B)
        .dots({{0.25, Hu / 2}, {Wu - 0.25, yL}});
    EXPECT_EQ(draw(k + "∧", Wu, Hu), rows.calls());
    // "∨" draws F4, F6, F1, F7, F2, F3, F5.
    EXPECT_EQ(draw(k + "∨", Wu, Hu), rows.mirroredCalls(Wu, {4, 7, 3, 6, 5, 1, 2}));
}

}  // namespace
}  // namespace boxtest
