// The Greek pair layouts and the stacked grid on a recording canvas with the
// diagram's cell of 96 x 56 pixels. Expected pixels are the rows' unit
// positions taken at 96 and 56 pixels per unit from the box's corner; every
// real member is expected exactly as the renderer draws that member alone in
// the box the row gives it, so a wrong box, side marker, third lead or
// drawing order shows in the call list.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/tables/workbench_tables.h"
#include "diagram/render/layout.h"
#include "diagram/render/layout_families.h"
#include "diagram/render/renderer.h"

namespace {

using Calls = std::vector<std::string>;

constexpr int X = 30;
constexpr int Y = 30;

// Pixels of a unit position in a box at (X, Y) with 96 x 56 pixels a unit.
int px(double units) { return static_cast<int>(X + units * 96); }
int py(double units) { return static_cast<int>(Y + units * 56); }

std::string ln(int x1, int y1, int x2, int y2)
{
    return "line " + std::to_string(x1) + "," + std::to_string(y1) + " " + std::to_string(x2) + "," +
           std::to_string(y2);
}

// A wire between unit points of the box.
std::string wire(double x1, double y1, double x2, double y2) { return ln(px(x1), py(y1), px(x2), py(y2)); }

Calls dots(std::initializer_list<std::pair<double, double>> points)
{
    Calls out{"penWidth 5"};
    for (const auto& [x, y] : points)
        out.push_back(wire(x, y, x, y));
    out.push_back("penWidth 0");
    return out;
}

Calls join(std::initializer_list<Calls> parts)
{
    Calls out;
    for (const Calls& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The two outer leads, drawn before the marker is looked at.
Calls leads(double Wu, double Hu) { return {wire(0, Hu / 2, 0.25, Hu / 2), wire(Wu, Hu / 2, Wu - 0.25, Hu / 2)}; }

class GreekLayoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetProgramTables();
        virtuals.append({"拟电源1", "电源1∧*", 0.0, 1.0, 1.0, ""});
        for (const char* name : {"变阻器1", "变阻器2", "单刀双掷开关1", "单刀双掷开关2"})
            cases.append({name, 0, 0, 0});
    }
    void TearDown() override { resetProgramTables(); }

    // Appends "拟组件k" as record k and returns its name.
    std::string record(const std::string& formula, double w, double h, const std::string& kind)
    {
        const std::string name = "拟组件" + std::to_string(virtuals.size() + 1);
        virtuals.append({name, formula, 0.0, w, h, kind});
        return name;
    }
    // Every call of one element drawn into a box at (X, Y) of its own size.
    Calls draw(const std::string& element, double w, double h, int style = 0)
    {
        RecordingCanvas canvas;
        DiagramContext c{canvas, virtuals, cases, attach, 0, 0, 0, 0};
        drawDiagramComponent(c, element, X, Y, w * 96, h * 56, style, 0, "");
        return canvas.calls;
    }
    // A member as the renderer draws it alone, in the unit box of a row.
    Calls member(const std::string& element, double x, double y, double w, double h, int down = 0,
                 const std::string& side = "")
    {
        RecordingCanvas canvas;
        DiagramContext c{canvas, virtuals, cases, attach, 0, 0, 0, 0};
        drawDiagramComponent(c, element, px(x), py(y), w * 96, h * 56, 0, down, side);
        return canvas.calls;
    }
    // The layout of record `name` in units, made as the renderer makes it.
    layout::LayoutInput input(const std::string& name, const std::string& marker)
    {
        for (int k = 1; k <= virtuals.size(); ++k)
            if (virtuals[k].name == name)
                return layout::layoutInputFor(virtuals[k], name + marker, virtuals, virtuals[k].width * 96,
                                              virtuals[k].height * 56, 0, "");
        ADD_FAILURE() << name;
        return {};
    }
    std::vector<layout::Step> steps(const std::string& name, const std::string& marker)
    {
        const layout::LayoutInput in = input(name, marker);
        return layout::layoutOf(in.kindChar)(in).steps();
    }

    VirtualComponentTable virtuals;
    ThreeTerminalCaseTable cases;
    TextList attach;
};

// ---- the Greek kinds ---------------------------------------------------------

TEST_F(GreekLayoutTest, ThetaJoinsTheTwoTopsAlongTheBoxTopAndMirrorsWithTheSecondMemberFirst)
{
    // Two real rheostats: 2 x 1.125 units, 192 x 63 pixels. Both members are
    // 96 x 56 at Y + 3; the wire runs at Y + 3 from X + 48 to X + 144.
    const std::string k = record("变阻器1○θ变阻器2●", 2.0, 1.125, "左+右");
    EXPECT_EQ(draw(k + "∧", 2.0, 1.125), join({member("变阻器1○", 0, 1.0 / 16, 1, 1, 0, "左"),
                                                member("变阻器2●", 1, 1.0 / 16, 1, 1, 0, "右"),
                                                {ln(X + 48, Y + 3, X + 144, Y + 3)}}));
    // "∨": the second member first, at the left, each with its side mirrored;
    // the wire keeps its direction mirrored in place.
    EXPECT_EQ(draw(k + "∨", 2.0, 1.125), join({member("变阻器2●", 0, 1.0 / 16, 1, 1, 0, "左"),
                                                member("变阻器1○", 1, 1.0 / 16, 1, 1, 0, "右"),
                                                {ln(X + 144, Y + 3, X + 48, Y + 3)}}));
}

TEST_F(GreekLayoutTest, EtaIsTwoWaySwitchingOfTwoDoubleThrowSwitches)
{
    // Rule 1's record for two double-throw switches whose side posts are
    // wired crosswise: 3 x 1.25 units.
    const std::string k = record("单刀双掷开关1◎η单刀双掷开关2◎", 3.0, 1.25, "左+左");
    const double Hu = 1.25, H = 1.0, e = 0.125;
    const Calls wires = {
        wire(0.25, Hu / 2, 0.25, e),              // left riser
        wire(2.75, Hu / 2, 2.75, e),              // right riser
        wire(0.25, e, 1.0, e),                    // to the first switch's top
        wire(2.75, e, 2.0, e),                    // to the second switch's top
        wire(0.5, H / 2 + e, 0.5, H + 3.0 / 16),  // first switch's left end down
        wire(2.5, H / 2 + e, 2.5, H + 3.0 / 16),  // second switch's right end down
        wire(2.5, H + 3.0 / 16, 0.5, H + 3.0 / 16),
    };
    EXPECT_EQ(draw(k + "∧", 3.0, Hu), join({leads(3.0, Hu), member("单刀双掷开关1◎", 0.5, e, 1, 1, 0, "左"),
                                            member("单刀双掷开关2◎", 1.5, e, 1, 1, 0, "左"), wires,
                                            dots({{1.5, H / 2 + e}})}));

    // "∨": the second switch first at the left; both sides mirrored; the
    // wires mirrored in place, the leads as the common step draws them.
    Calls mirrored;
    for (const auto& [x1, y1, x2, y2] : std::vector<std::array<double, 4>>{
             {0.25, Hu / 2, 0.25, e}, {2.75, Hu / 2, 2.75, e}, {0.25, e, 1.0, e}, {2.75, e, 2.0, e},
             {0.5, H / 2 + e, 0.5, H + 3.0 / 16}, {2.5, H / 2 + e, 2.5, H + 3.0 / 16},
             {2.5, H + 3.0 / 16, 0.5, H + 3.0 / 16}})
        mirrored.push_back(wire(3.0 - x1, y1, 3.0 - x2, y2));
    EXPECT_EQ(draw(k + "∨", 3.0, Hu), join({leads(3.0, Hu), member("单刀双掷开关2◎", 0.5, e, 1, 1, 0, "右"),
                                            member("单刀双掷开关1◎", 1.5, e, 1, 1, 0, "右"), mirrored,
                                            dots({{1.5, H / 2 + e}})}));
}

TEST_F(GreekLayoutTest, IotaXiTauDrawTheirFirstMemberWithTheThirdLeadDownInBothVariants)
{
    const std::string iota = record("变阻器1○ι变阻器2○", 2.5, 2.0, "左+右");
    const std::string xi = record("变阻器1●ξ电阻1∧ξ变阻器2●", 3.5, 2.0, "右+左");
    const std::string tau = record("变阻器1●τ电阻1∧τ电阻2∨τ变阻器2●", 3.5, 2.0, "右+左");
    for (const std::string& name : {iota, xi, tau})
        for (const std::string marker : {"∧", "∨"}) {
            SCOPED_TRACE(name + marker);
            const layout::LayoutInput in = input(name, marker);
            std::vector<std::pair<std::string, int>> thirdLeads;
            for (const layout::Step& s : steps(name, marker))
                if (s.type == layout::Step::Type::Member && s.element.find("变阻器") == 0)
                    thirdLeads.emplace_back(s.element, s.thirdLeadDown);
            const std::string first = in.F(1), last = in.F(in.n());
            const auto expected = marker == "∧"
                                      ? std::vector<std::pair<std::string, int>>{{first, 1}, {last, 0}}
                                      : std::vector<std::pair<std::string, int>>{{last, 0}, {first, 1}};
            EXPECT_EQ(thirdLeads, expected);
        }
}

TEST_F(GreekLayoutTest, XiMeetsATwoUnitHighLastMemberAtItsMiddle)
{
    // The last member is a three-post virtual component 1 wide and 2 high:
    // Wu = 1 + 1 + 1 + 1/2, Hu = max(1, 1) + 2. Its box is 112 pixels high
    // from Y + 56, and both wires that meet its ends run at Y + 112.
    const std::string big = record("变阻器2○〓变阻器3●", 1.0, 2.0, "左+左");
    const std::string k = record("变阻器1●ξ电阻1∧ξ" + big + "●", 3.5, 3.0, "右+左");
    const Calls drawn = draw(k + "∧", 3.5, 3.0);
    const Calls expected =
        join({leads(3.5, 3.0), member("变阻器1●", 0.25, 0, 1, 1, 1, "右"), member("电阻1∧", 1.25, 0, 1, 1),
              member(big + "●", 2.25, 1, 1, 2, 0, "左"),
              {wire(0.25, 1.5, 0.25, 0.5), wire(3.25, 1.5, 3.25, 2.0), wire(0.75, 1, 0.75, 2.0),
               wire(0.75, 2.0, 2.25, 2.0), wire(2.25, 0.5, 2.75, 0.5), wire(2.75, 0.5, 2.75, 1)}});
    EXPECT_EQ(drawn, expected);
    EXPECT_EQ(py(2.0), Y + 112);
}

TEST_F(GreekLayoutTest, RhoFillsTheGapToTheRightVerticalWhenItsLowerBranchIsWider)
{
    // F3 four units wide under an upper row of three: Wu = 5, Hu = 1 + 1 + 1/8.
    const std::string wide = record("电阻3∧-电阻4∧-电阻5∧-电阻6∧", 4.0, 1.0, "");
    const std::string k = record("变阻器1◎ρ电阻1∧ρ" + wide + "∨ρ变阻器2◎", 5.0, 2.125, "左+右");
    const double mid = 0.5 + 0.125;  // the upper row's middle
    const Calls up = draw(k + "∧", 5.0, 2.125);
    const Calls down = draw(k + "∨", 5.0, 2.125);
    // "∧": the row ends at 3.5, the vertical stands at 4.5.
    EXPECT_EQ(std::count(up.begin(), up.end(), wire(4.5, mid, 3.5, mid)), 1);
    // "∨": the row starts at 1.5, after the vertical at 0.5.
    EXPECT_EQ(std::count(down.begin(), down.end(), wire(0.5, mid, 1.5, mid)), 1);
    const Calls row = member("变阻器2◎", 1.5, 0.125, 1, 1, 0, "左");
    EXPECT_NE(std::search(down.begin(), down.end(), row.begin(), row.end()), down.end());
    // Both three-post members keep their third leads up when mirrored.
    for (const layout::Step& s : steps(k, "∨")) {
        if (s.type == layout::Step::Type::Member) {
            EXPECT_EQ(s.thirdLeadDown, 0) << s.element;
        }
    }
}

TEST_F(GreekLayoutTest, RhoKeepsItsGapWireWhenTheGapHasNoLength)
{
    const std::string k = record("变阻器1◎ρ电阻1∧ρ电阻2∧ρ变阻器2◎", 4.0, 2.125, "左+右");
    const std::vector<layout::Step> l = steps(k, "∧");
    // In units: the wire from the right vertical at Wu - 1/2 = 3.5 to the
    // row's end at w1 + w2 + w4 + 1/2 = 3.5, along the row's middle.
    auto at = [](const layout::Coord& c) { return layout::inUnits(c, 0.0); };
    const auto gap = std::find_if(l.begin(), l.end(), [&](const layout::Step& s) {
        return s.type == layout::Step::Type::Wire && at(s.a.x) == 3.5 && at(s.b.x) == 3.5 && at(s.a.y) == 0.625;
    });
    ASSERT_NE(gap, l.end());
    EXPECT_EQ(at(gap->b.y), 0.625);
    // The mirrored order: F4, opp(F2), F1, opp(F3).
    std::vector<std::string> members;
    for (const layout::Step& s : steps(k, "∨"))
        if (s.type == layout::Step::Type::Member)
            members.push_back(s.element);
    EXPECT_EQ(members, (std::vector<std::string>{"变阻器2◎", "电阻1∨", "变阻器1◎", "电阻2∨"}));
}

TEST_F(GreekLayoutTest, KappaMirroredGivesEachMemberItsOwnSideMirrored)
{
    // 2.75 x 2.125 units: the first rheostat at the upper left, the second at
    // the lower right.
    const std::string k = record("变阻器1◎κ变阻器2○", 2.75, 2.125, "右+右");
    const double Wu = 2.75, Hu = 2.125, e = 0.125;
    const Calls up = {wire(0.25, Hu / 2, 0.25, e), wire(0.25, e, 1.0, e),
                      wire(0.5, 0.5 + e, 0.5, 1.5 + e),  wire(0.5, 1.5 + e, 1.5, 1.5 + e),
                      wire(1.5, 0.5 + e, 2.0, 0.5 + e),  wire(2.0, 0.5 + e, 2.0, 1 + e),
                      wire(2.5, 1.5 + e, 2.5, Hu / 2)};
    EXPECT_EQ(draw(k + "∧", Wu, Hu), join({leads(Wu, Hu), member("变阻器1◎", 0.5, e, 1, 1, 0, "右"),
                                           member("变阻器2○", 1.5, 1 + e, 1, 1, 0, "右"), up}));
    const Calls down = {wire(2.5, Hu / 2, 2.5, e), wire(2.5, e, 1.75, e),
                        wire(2.25, 0.5 + e, 2.25, 1.5 + e), wire(2.25, 1.5 + e, 1.25, 1.5 + e),
                        wire(1.25, 0.5 + e, 0.75, 0.5 + e), wire(0.75, 0.5 + e, 0.75, 1 + e),
                        wire(0.25, 1.5 + e, 0.25, Hu / 2)};
    EXPECT_EQ(draw(k + "∨", Wu, Hu), join({leads(Wu, Hu), member("变阻器2○", 0.25, 1 + e, 1, 1, 0, "左"),
                                           member("变阻器1◎", 1.25, e, 1, 1, 0, "左"), down}));
}

TEST_F(GreekLayoutTest, AnotherMarkerDrawsNothingForThetaAndMuAndTheLeadsOnlyForTheOthers)
{
    struct Case {
        std::string formula;
        double w, h;
        bool leadsOnly;
    };
    const std::vector<Case> cases = {
        {"变阻器1○θ变阻器2○", 2, 1.125, false},
        {"变阻器1●μ电阻1∧μ变阻器2●", 3, 1.125, false},
        {"变阻器1●ν电阻1∧ν变阻器2●", 3.5, 2, true},
        {"变阻器1◎η变阻器2◎", 3, 1.25, true},
        {"变阻器1◎κ变阻器2○", 2.75, 2.125, true},
        {"变阻器1○а电阻1∨а变阻器2●", 2.5, 2, true},
        {"变阻器1○е电阻1∨е电阻2∧е电阻3∨е电阻4∧е变阻器2●", 4.5, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        const std::string k = record(c.formula, c.w, c.h, "左+左");
        for (const char* marker : {"○", "◎", "●", "x"})
            EXPECT_EQ(draw(k + marker, c.w, c.h), c.leadsOnly ? leads(c.w, c.h) : Calls{});
    }
}

TEST_F(GreekLayoutTest, AFormulaShortOfFieldsDrawsTheLeadsOnly)
{
    // Never written by the pair rules; drawn without reading past the end.
    const std::string sigma = record("变阻器1●σ电阻1∧σ变阻器2●", 3.5, 2, "右+左");
    EXPECT_EQ(draw(sigma + "∧", 3.5, 2), leads(3.5, 2));
    const std::string mu = record("变阻器1●μ变阻器2●", 2, 1.125, "右+左");
    EXPECT_EQ(draw(mu + "∨", 2, 1.125), Calls{});
    const std::string d = record("变阻器1○д电阻1∨д电阻2∧д变阻器2●", 3.5, 2, "左+左");
    EXPECT_EQ(draw(d + "∧", 3.5, 2), leads(3.5, 2));
}

// ---- the stacked grid --------------------------------------------------------

TEST_F(GreekLayoutTest, GridAOfRealPartsFillsItsBoxWithTheBranchBesideMemberI)
{
    // All real: 2.5 x 2 units, 240 x 112 pixels. The branch fills x 1/4..5/4
    // of the top row, member i 5/4..9/4 above member j; buses from y = 1/2 to
    // 3/2; dots at (1/4, 1) and (9/4, 1).
    const std::string k = record("变阻器1○а电阻1∨а变阻器2●", 2.5, 2.0, "左+左");
    EXPECT_EQ(draw(k + "∧", 2.5, 2.0),
              join({leads(2.5, 2.0),
                    {wire(0.25, 0.5, 0.25, 1.5), wire(2.25, 0.5, 2.25, 1.5)},
                    member("电阻1∨", 0.25, 0, 1, 1),
                    member("变阻器1○", 1.25, 0, 1, 1, 1, "左"),
                    member("变阻器2●", 1.25, 1, 1, 1, 0, "左"),
                    {wire(0.25, 1.5, 1.25, 1.5)},
                    dots({{0.25, 1.0}, {2.25, 1.0}})}));
    // "∨": the branch as its other end on the right; the bottom-L wire
    // mirrored to (Wu - 1/4)..(Wu - 1/4 - w2).
    EXPECT_EQ(draw(k + "∨", 2.5, 2.0),
              join({leads(2.5, 2.0),
                    {wire(2.25, 0.5, 2.25, 1.5), wire(0.25, 0.5, 0.25, 1.5)},
                    member("电阻1∧", 1.25, 0, 1, 1),
                    member("变阻器1○", 0.25, 0, 1, 1, 1, "右"),
                    member("变阻器2●", 0.25, 1, 1, 1, 0, "右"),
                    {wire(2.25, 1.5, 1.25, 1.5)},
                    dots({{0.25, 1.0}, {2.25, 1.0}})}));
}

TEST_F(GreekLayoutTest, GridThirdLeadsMeetAtTheCentreOfTheMiddleColumn)
{
    // Member i 1 wide above a member j 2 wide: both get cM = 2, so the third
    // leads end at (1/4 + cL + cM/2, t) = (2.25, 1).
    const std::string j = record("变阻器2○〓变阻器3●", 2.0, 1.0, "左+左");
    const std::string k = record("变阻器1○в电阻1∨в电阻2∨в" + j + "●", 3.5, 2.0, "左+左");
    const Calls drawn = draw(k + "∧", 3.5, 2.0);
    const Calls i = member("变阻器1○", 1.25, 0, 2, 1, 1, "左");
    EXPECT_NE(std::search(drawn.begin(), drawn.end(), i.begin(), i.end()), drawn.end());
    // Member i's third lead runs up from the bottom of its box at the centre.
    EXPECT_NE(std::find(i.begin(), i.end(), ln(px(2.25), py(1), px(2.25), py(0.5) + 10)), i.end());
    for (const layout::Step& s : steps(k, "∧"))
        if (s.type == layout::Step::Type::Member && s.element != "电阻1∨" && s.element != "电阻2∨") {
            EXPECT_DOUBLE_EQ(s.box.x + s.box.w / 2, 2.25) << s.element;
            EXPECT_DOUBLE_EQ(s.thirdLeadDown ? s.box.y + s.box.h : s.box.y, 1.0) << s.element;
        }
}

TEST_F(GreekLayoutTest, GridVMirroredPutsBothMembersLeftAndTheBranchesRight)
{
    const std::string k = record("变阻器1○в电阻1∨в电阻2∨в变阻器2●", 2.5, 2.0, "左+右");
    EXPECT_EQ(draw(k + "∨", 2.5, 2.0),
              join({leads(2.5, 2.0),
                    {wire(2.25, 0.5, 2.25, 1.5), wire(0.25, 0.5, 0.25, 1.5)},
                    member("变阻器1○", 0.25, 0, 1, 1, 1, "右"),
                    member("电阻1∧", 1.25, 0, 1, 1),
                    member("变阻器2●", 0.25, 1, 1, 1, 0, "左"),
                    member("电阻2∧", 1.25, 1, 1, 1),
                    dots({{0.25, 1.0}, {2.25, 1.0}})}));
}

TEST_F(GreekLayoutTest, GridBBusesEndAtTheMiddleOfATallBottomRow)
{
    // Member j 2 high under a top row 1 high: t = 1, b = 2, Hu = 3; the buses
    // and both bottom wires at t + h4/2 = 2.
    const std::string j = record("变阻器2○〓变阻器3●", 1.0, 2.0, "左+左");
    const std::string k = record("变阻器1○б电阻1∨б电阻2∧б" + j + "●", 3.5, 3.0, "左+左");
    EXPECT_EQ(draw(k + "∧", 3.5, 3.0),
              join({leads(3.5, 3.0),
                    {wire(0.25, 0.5, 0.25, 2.0), wire(3.25, 0.5, 3.25, 2.0)},
                    member("电阻1∨", 0.25, 0, 1, 1),
                    member("变阻器1○", 1.25, 0, 1, 1, 1, "左"),
                    member("电阻2∧", 2.25, 0, 1, 1),
                    member(j + "●", 1.25, 1, 1, 2, 0, "左"),
                    {wire(0.25, 2.0, 1.25, 2.0), wire(3.25, 2.0, 2.25, 2.0)},
                    dots({{0.25, 1.5}, {3.25, 1.5}})}));
}

TEST_F(GreekLayoutTest, GridBMirroredDrawsTheRightBranchFirstSoItTakesASharedMarker)
{
    // Both branches hold a terminal of the attach node: the one drawn first
    // shows the number.
    const std::string k = record("变阻器1○б电阻1∨б电阻2∧б变阻器2●", 3.5, 2.0, "左+左");
    EXPECT_EQ(draw(k + "∨", 3.5, 2.0),
              join({leads(3.5, 2.0),
                    {wire(3.25, 0.5, 3.25, 1.5), wire(0.25, 0.5, 0.25, 1.5)},
                    member("电阻2∨", 0.25, 0, 1, 1),
                    member("变阻器1○", 1.25, 0, 1, 1, 1, "右"),
                    member("电阻1∧", 2.25, 0, 1, 1),
                    member("变阻器2●", 1.25, 1, 1, 1, 0, "右"),
                    {wire(0.25, 1.5, 1.25, 1.5), wire(3.25, 1.5, 2.25, 1.5)},
                    dots({{0.25, 1.0}, {3.25, 1.0}})}));
    attach = {"电阻1∧|电阻2∨|"};
    const Calls marked = member("电阻2∨", 0.25, 0, 1, 1);
    ASSERT_NE(std::find(marked.begin(), marked.end(), "text 64,33 \"1\""), marked.end());
    attach = {"电阻1∧|电阻2∨|"};
    const Calls drawn = draw(k + "∨", 3.5, 2.0);
    EXPECT_NE(std::search(drawn.begin(), drawn.end(), marked.begin(), marked.end()), drawn.end());
    EXPECT_EQ(attach[1], "");
}

TEST_F(GreekLayoutTest, GridGMirroredFollowsItsOwnOrderWiresIncluded)
{
    // г's "∨" begins with the top-R wire and draws member j before the
    // bottom-R branch.
    const std::string k = record("变阻器1○г电阻1∨г电阻2∧г变阻器2●", 3.5, 2.0, "左+左");
    EXPECT_EQ(draw(k + "∨", 3.5, 2.0),
              join({leads(3.5, 2.0),
                    {wire(3.25, 0.5, 3.25, 1.5), wire(0.25, 0.5, 0.25, 1.5), wire(0.25, 0.5, 1.25, 0.5)},
                    member("变阻器1○", 1.25, 0, 1, 1, 1, "右"),
                    member("电阻1∧", 2.25, 0, 1, 1),
                    member("变阻器2●", 1.25, 1, 1, 1, 0, "右"),
                    member("电阻2∨", 0.25, 1, 1, 1),
                    {wire(3.25, 1.5, 2.25, 1.5)},
                    dots({{0.25, 1.0}, {3.25, 1.0}})}));
}

TEST_F(GreekLayoutTest, GridMembersInTheOrderOfEachKindsTables)
{
    struct Case {
        std::string formula;
        double w;
        std::vector<std::string> up, down;
    };
    const std::vector<Case> rows = {
        {"变阻器1○д电阻1∨д电阻2∧д电阻3∨д变阻器2●", 3.5,
         {"电阻1∨", "变阻器1○", "电阻2∧", "电阻3∨", "变阻器2●"},
         {"电阻2∨", "变阻器1○", "电阻1∧", "变阻器2●", "电阻3∧"}},
        {"变阻器1○е电阻1∨е电阻2∧е电阻3∨е电阻4∧е变阻器2●", 3.5,
         {"电阻1∨", "变阻器1○", "电阻2∧", "电阻3∨", "变阻器2●", "电阻4∧"},
         {"电阻2∨", "变阻器1○", "电阻1∧", "电阻4∨", "变阻器2●", "电阻3∧"}},
    };
    for (const Case& c : rows) {
        SCOPED_TRACE(c.formula);
        const std::string k = record(c.formula, c.w, 2.0, "左+左");
        for (const std::string marker : {"∧", "∨"}) {
            std::vector<std::string> members;
            for (const layout::Step& s : steps(k, marker))
                if (s.type == layout::Step::Type::Member)
                    members.push_back(s.element);
            EXPECT_EQ(members, marker == "∧" ? c.up : c.down) << marker;
        }
    }
}

TEST(GreekLayoutRegistry, EveryKindOfTheFamilyHasALayout)
{
    for (const char* kind : {"θ", "μ", "ν", "σ", "ι", "ξ", "τ", "η", "λ", "ρ", "κ", "π", "ο", "υ", "а", "б", "в",
                             "г", "д", "е"}) {
        EXPECT_TRUE(layout::canDrawKind(kind)) << kind;
    }
}

} // namespace
