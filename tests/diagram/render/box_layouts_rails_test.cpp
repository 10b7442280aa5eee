// The layouts "┐" "┙" "┑" "┛" "┓" drawn on a recording canvas: i, F2 and j
// in one column between two rails, i's third lead on the bus of the "∧"
// side and j's on the bus of the "∨" side.
#include "tests/diagram/render/box_layouts_fixture.h"

#include <set>

#include "diagram/checks/unit_check.h"

namespace boxtest {
namespace {

using RailLayouts = BoxLayoutTest;

// The four wires that the two variants draw differently, right after the
// leads: the left bus, the right bus, i's third-lead wire and j's; `mid` is
// the x of the middle column's centre in units.
void railSlots(BoxLayoutTest::Rows& rows, bool up, double Wu, double Hu, double mid)
{
    if (up)
        rows.wire(0.25, 0.125, 0.25, Hu / 2)
            .wire(Wu - 0.25, Hu - 0.125, Wu - 0.25, Hu / 2)
            .wire(0.25, 0.125, mid, 0.125)
            .wire(Wu - 0.25, Hu - 0.125, mid, Hu - 0.125);
    else
        rows.wire(0.25, Hu - 0.125, 0.25, Hu / 2)
            .wire(Wu - 0.25, 0.125, Wu - 0.25, Hu / 2)
            .wire(Wu - 0.25, 0.125, mid, 0.125)
            .wire(0.25, Hu - 0.125, mid, Hu - 0.125);
}

TEST_F(RailLayouts, WithoutSideColumnsTheRailsJoinTheRowsDirectlyAndTheBusesChangeSidesInDown)
{
    // F2 two units wide: C = max(w1, w2, w3) = 2 and i and j take the whole
    // column. The pair rules give this kind K1 "左" only; a record with
    // "右" still draws i by it, in both variants.
    const std::string f2 = branch(11, 2, 1);
    const double C = 2, T = 1, h2 = 1, Bt = 1, cL = 0, cR = 0;
    const double Wu = cL + C + cR + 1, Hu = T + h2 + Bt + 0.25;
    const double yT = 0.125 + T / 2, yM = 0.125 + T + h2 / 2, yB = 0.125 + T + h2 + Bt / 2;
    const std::string k = record("变阻器1●┐" + f2 + "∧┐变阻器2●", Wu, Hu, "右+左");
    for (const bool up : {true, false}) {
        Rows rows(*this);
        rows.leads(Wu, Hu);
        railSlots(rows, up, Wu, Hu, 0.5 + cL + C / 2);
        rows.member("变阻器1●", 0.5, 0.125, C, T, 0, "右")
            .wire(0.5, yT, 0.5, yB)
            .wire(Wu - 0.5, yT, Wu - 0.5, yB)
            .member(f2 + "∧", 0.5, 0.125 + T, C, h2)
            .member("变阻器2●", 0.5, 0.125 + T + h2, C, Bt, 1, "左")
            .dots({{0.5, yM}, {Wu - 0.5, yM}});
        EXPECT_EQ(draw(k + (up ? "∧" : "∨"), Wu, Hu), rows.calls()) << (up ? "∧" : "∨");
    }
}

TEST_F(RailLayouts, SideMembersTakeTheirColumnsWidthAndEmptyCellsGetStubs)
{
    // "┛" with F5 two units wide: F3 gets the left column's width cL = 2;
    // the right column has no bottom member, so j's row gets a stub there.
    const std::string f5 = branch(11, 2, 1);
    const double w3 = 1, w5 = 2, w4 = 1, C = 1, T = 1, h2 = 1, Bt = 1;
    const double cL = std::max(w3, w5), cR = w4;
    const double Wu = cL + C + cR + 1, Hu = T + h2 + Bt + 0.25;
    const double yT = 0.125 + T / 2, yM = 0.125 + T + h2 / 2, yB = 0.125 + T + h2 + Bt / 2;
    const std::string k =
        record("变阻器1○┛电阻1∧┛电阻2∨┛电阻3∧┛" + f5 + "∨┛变阻器2○", Wu, Hu, "左+右");
    for (const bool up : {true, false}) {
        Rows rows(*this);
        rows.leads(Wu, Hu);
        railSlots(rows, up, Wu, Hu, 0.5 + cL + C / 2);
        rows.member("电阻2∨", 0.5, 0.125, cL, T)
            .member("变阻器1○", 0.5 + cL, 0.125, C, T, 0, "左")
            .member("电阻3∧", 0.5 + cL + C, 0.125, cR, T)
            .wire(0.5, yT, 0.5, yB)
            .wire(Wu - 0.5, yT, Wu - 0.5, yB)
            .member("电阻1∧", 0.5 + cL, 0.125 + T, C, h2)
            .wire(0.5, yM, 0.5 + cL, yM)
            .wire(Wu - 0.5, yM, Wu - 0.5 - cR, yM)
            .member(f5 + "∨", 0.5, 0.125 + T + h2, cL, Bt)
            .member("变阻器2○", 0.5 + cL, 0.125 + T + h2, C, Bt, 1, "右")
            .wire(Wu - 0.5, yB, Wu - 0.5 - cR, yB)
            .dots({{0.5, yM}, {Wu - 0.5, yM}});
        EXPECT_EQ(draw(k + (up ? "∧" : "∨"), Wu, Hu), rows.calls()) << (up ? "∧" : "∨");
    }
}

TEST_F(RailLayouts, EveryRuleDrawsDownAsUpWithOnlyTheBusesAndThirdLeadWiresExchanged)
{
    using namespace diagramcheck;
    const std::set<std::string> kinds{"┐", "┙", "┑", "┛", "┓"};
    int compared = 0;
    for (const pairrules::PairRule& rule : pairrules::pairRuleCatalogue()) {
        if (!kinds.count(rule.letter))
            continue;
        for (const NamedCase& c : pairRuleCases(rule, static_cast<unsigned>(rule.number), 4)) {
            ASSERT_EQ(c.c.problem, "") << "rule " << rule.number << " " << c.name;
            virtuals = c.c.table;
            const VirtualComponent* rec = nullptr;
            for (int r = 1; r <= virtuals.size(); ++r)
                if (virtuals[r].name == c.c.record)
                    rec = &virtuals[r];
            ASSERT_NE(rec, nullptr);
            const double Wu = rec->width, Hu = rec->height;
            const Calls up = draw(c.c.record + "∧", Wu, Hu), down = draw(c.c.record + "∨", Wu, Hu);
            ASSERT_EQ(up.size(), down.size()) << "rule " << rule.number << " " << c.name;
            // The middle column's centre, where i's wire ends in "∧" (slot 3).
            const std::string iWire = up.at(4);
            const int mid = std::stoi(iWire.substr(iWire.rfind(' ') + 1));
            const int top = py(0.125), foot = py(Hu - 0.125), lead = py(Hu / 2);
            const Calls slots{ln(px(0.25), foot, px(0.25), lead), ln(px(Wu - 0.25), top, px(Wu - 0.25), lead),
                              ln(px(Wu - 0.25), top, mid, top), ln(px(0.25), foot, mid, foot)};
            for (std::size_t k = 0; k < up.size(); ++k) {
                const bool slot = k >= 2 && k < 6;
                EXPECT_EQ(down[k], slot ? slots[k - 2] : up[k])
                    << "rule " << rule.number << " (" << rule.letter << ") " << c.name << " call " << k;
            }
            ++compared;
        }
    }
    EXPECT_GT(compared, 0);
}

}  // namespace
}  // namespace boxtest
