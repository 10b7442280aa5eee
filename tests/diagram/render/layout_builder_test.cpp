// The layout builder: mirrors with member orders, wire chains, the shared bus
// rule, coordinates measured from member edges, and the kind registry.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "diagram/render/layout.h"
#include "diagram/render/layout_families.h"

namespace {

using layout::Box;
using layout::Bus;
using layout::Layout;
using layout::pt;
using layout::Step;

// A member's element and x as "name@x", a wire as "x1,y1-x2,y2", in units.
std::vector<std::string> describe(const Layout& l)
{
    std::vector<std::string> out;
    // std::to_string always prints six decimals, so this lambda trims trailing zeros and then a
    // bare point: 0.250000 becomes "0.25", 1.000000 becomes "1.", then "1", and 0.000000 becomes
    // "0".
    auto num = [](double v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.')
            s.pop_back();
        return s;
    };
    // Member x is printed in units as stored, but wire ends are converted with 96 pixels per unit
    // across and 56 down. Any step that is neither a member nor a wire is reported only by its dot
    // count.
    for (const Step& s : l.steps()) {
        if (s.type == Step::Type::Member)
            out.push_back(s.element + "@" + num(s.box.x) + (s.sideMarker.empty() ? "" : " " + s.sideMarker));
        else if (s.type == Step::Type::Wire)
            out.push_back(num(layout::inUnits(s.a.x, 96)) + "," + num(layout::inUnits(s.a.y, 56)) + "-" +
                          num(layout::inUnits(s.b.x, 96)) + "," + num(layout::inUnits(s.b.y, 56)));
        else
            out.push_back("dots " + std::to_string(s.dots.size()));
    }
    return out;
}

// Four members side by side with 0.25 margins, filling 5.5 units: x 0.25, 1.25, 2.25 (two units
// wide) and 4.25. The second member carries side marker "左" and third lead 0, and a wire and a dot
// step sit between the members.
Layout fourMembers()
{
    Layout l;
    l.member("电阻1∧", {0.25, 0, 1, 1})
        .member("变阻器1○", {1.25, 0, 1, 1}, 0, "左")
        .wire(pt(0, 0.5), pt(0.25, 0.5))
        .member("拟组件2∨", {2.25, 0, 2, 1})
        .member("电灯1∧", {4.25, 0, 1, 1})
        .dots({pt(0.25, 0.5)});
    return l;
}

TEST(LayoutBuilder, MirrorWithMemberOrderRefillsTheMemberSlotsInThatOrder)
{
    // [3, 2, 1, 4]: the third member first, then the second, the first and
    // the fourth, each mirrored; the wire and the dots keep their slots.
    const Layout m = fourMembers().mirrored(5.5, {3, 2, 1, 4});
    // Mirroring maps x to 5.5 - x - w: the third member gives 5.5 - 2.25 - 2 = 1.25 and the second
    // gives 3.25. "∧" and "∨" swap, "○" stays, "左" becomes "右", and the wire's x 0 and 0.25 become
    // 5.5 and 5.25.
    EXPECT_EQ(describe(m), (std::vector<std::string>{"拟组件2∧@1.25", "变阻器1○@3.25 右", "5.5,0.5-5.25,0.5",
                                                     "电阻1∨@4.25", "电灯1∨@0.25", "dots 1"}));
}

TEST(LayoutBuilder, PlainMirrorKeepsTheOrderAndReversedOrderCountsDown)
{
    // The identity order must give the same steps as a mirror with no order.
    EXPECT_EQ(describe(fourMembers().mirrored(5.5)),
              describe(fourMembers().mirrored(5.5, {1, 2, 3, 4})));
    EXPECT_EQ(Layout::reversedOrder(4), (std::vector<int>{4, 3, 2, 1}));
    // Slot one then holds member four, moved from 4.25 to 5.5 - 4.25 - 1 = 0.25.
    EXPECT_EQ(describe(fourMembers().mirrored(5.5, Layout::reversedOrder(4)))[0], "电灯1∨@0.25");
}

TEST(LayoutBuilder, OneStepMirrorLeavesPostMembersAndThirdLeadsAlone)
{
    Step s{Step::Type::Member};
    s.element = "双掷开关1◎";
    s.box = {0.5, 0.125, 1, 1};
    s.thirdLeadDown = 1;
    s.sideMarker = "右";
    // With width 3, x 0.5 of a one-unit box maps to 3 - 0.5 - 1 = 1.5. y and the third lead are
    // kept, the "◎" element name is unchanged, and only the side marker flips.
    const Step m = Layout::mirroredStep(s, 3);
    EXPECT_EQ(m.element, "双掷开关1◎");
    EXPECT_DOUBLE_EQ(m.box.x, 1.5);
    EXPECT_DOUBLE_EQ(m.box.y, 0.125);
    EXPECT_EQ(m.thirdLeadDown, 1);
    EXPECT_EQ(m.sideMarker, "左");
    s.sideMarker = "";
    EXPECT_EQ(Layout::mirroredStep(s, 3).sideMarker, "");
}

TEST(LayoutBuilder, ChainDrawsOneWirePerStepInTheWrittenDirection)
{
    Layout l;
    // n points give n - 1 wires, each from one point to the next.
    l.wires({pt(0, 1), pt(0.25, 1), pt(0.25, 0.0625), pt(1, 0.0625)});
    EXPECT_EQ(describe(l), (std::vector<std::string>{"0,1-0.25,1", "0.25,1-0.25,0.0625", "0.25,0.0625-1,0.0625"}));
    Layout one;
    // A single point gives no wire at all, so the layout stays empty.
    one.wires({pt(0, 0)});
    EXPECT_TRUE(one.empty());
}

TEST(LayoutBuilder, ToleranceComparesByMoreThanOneTenMillionth)
{
    // The tolerance is 1e-7: a gap of 0.5e-7 does not count, one of 2e-7 does, in both directions.
    EXPECT_FALSE(layout::clearlyLess(1.0 - 0.5e-7, 1.0));
    EXPECT_TRUE(layout::clearlyLess(1.0 - 2e-7, 1.0));
    EXPECT_FALSE(layout::clearlyGreater(1.0 + 0.5e-7, 1.0));
    EXPECT_TRUE(layout::clearlyGreater(1.0 + 2e-7, 1.0));
}

// what labels the case; yU and yL are the upper and lower rows and Hu the height, so the lead lies
// at Hu/2. top, bottom and dot are the expected bus ends and dot y, in units.
struct BusCase {
    const char* what;
    double yU, yL, Hu;
    double top, bottom, dot;
};

TEST(LayoutBuilder, BusRuleJoinsBothRowsAndTheLeadWithOneDot)
{
    // In these cases the bus spans from the higher of the upper row and the lead to the lower of
    // the lower row and the lead. The dot stays on the lead unless a row lies past it: an upper
    // row at 2 below the lead at 1.5 takes the dot there.
    const BusCase cases[] = {
        {"rows on both sides of the lead", 0.5, 2.5, 3, 0.5, 2.5, 1.5},
        {"upper row level with the lead", 1.5, 2.5, 3, 1.5, 2.5, 1.5},
        {"upper row below the lead", 2, 2.75, 3, 1.5, 2.75, 2},
        {"lower row level with the lead", 0.5, 1.5, 3, 0.5, 1.5, 1.5},
        {"lower row above the lead", 0.5, 1, 3, 0.5, 1.5, 1},
        {"upper row within the tolerance of the lead", 1.5 + 0.5e-7, 2.5, 3, 1.5, 2.5, 1.5},
    };
    for (const BusCase& c : cases) {
        const Bus b = layout::busRule(2.25, c.yU, c.yL, c.Hu);
        EXPECT_DOUBLE_EQ(layout::inUnits(b.from.y, 56), c.top) << c.what;
        EXPECT_DOUBLE_EQ(layout::inUnits(b.to.y, 56), c.bottom) << c.what;
        EXPECT_DOUBLE_EQ(layout::inUnits(b.dot.y, 56), c.dot) << c.what;
        EXPECT_DOUBLE_EQ(layout::inUnits(b.dot.x, 96), 2.25) << c.what;
        // With scale 1.0 and Run::Up, the bus is written from the bottom end to the top end.
        const Bus up = layout::busRule(2.25, c.yU, c.yL, c.Hu, 1.0, layout::Run::Up);
        EXPECT_DOUBLE_EQ(layout::inUnits(up.from.y, 56), c.bottom) << c.what;
        EXPECT_DOUBLE_EQ(layout::inUnits(up.to.y, 56), c.top) << c.what;
    }
    // Compared in pixels, a difference below the tolerance in units counts.
    const Bus px = layout::busRule(0.25, 1.5 + 0.5e-7, 2.5, 3, 56);
    EXPECT_DOUBLE_EQ(layout::inUnits(px.dot.y, 56), 1.5 + 0.5e-7);
}

TEST(LayoutBuilder, EdgeCoordinatesCountFromTheTruncatedEdgePixel)
{
    // Box at x 10 with uw 96 / 3 = 32: the edge at 1/3 unit lies at 20.67,
    // truncated to 20; half a unit further is 36.
    const layout::Frame f{10, 0, 96, 56, 3, 1};
    EXPECT_EQ(f.pixelX(layout::fromEdge(1.0 / 3, 0.5)), 36);
    EXPECT_EQ(f.pixelX(layout::u(1.0 / 3 + 0.5)), 36);
    // 20 + 0.2 * 32 = 26.4 truncates to 26, while 10 + (1/3 + 0.2) * 32 = 27.07 gives 27. Counting
    // from the truncated edge loses the fraction.
    EXPECT_EQ(f.pixelX(layout::fromEdge(1.0 / 3, 0.2)), 26);
    EXPECT_EQ(f.pixelX(layout::u(1.0 / 3 + 0.2)), 27);
    // plusPx(3, 1) is three units plus one pixel: 10 + 96 + 1 = 107.
    EXPECT_EQ(f.pixelX(layout::plusPx(3, 1)), 107);
    EXPECT_DOUBLE_EQ(layout::inUnits(layout::plusPx(3, 1), 32), 3 + 1.0 / 32);
    EXPECT_DOUBLE_EQ(layout::inUnits(layout::fromEdge(1.0 / 3, 0.2), 32), 1.0 / 3 + 0.2);

    Layout l;
    // The edge point at 1 + 0.25 mirrors within 3 units to 3 - 1.25 = 1.75, and the plain point 2
    // mirrors to 1.
    l.wire(layout::pt(layout::fromEdge(1, 0.25), layout::u(0)), pt(2, 0));
    const Step m = l.mirrored(3).steps()[0];
    EXPECT_DOUBLE_EQ(layout::inUnits(m.a.x, 32), 1.75);
    EXPECT_DOUBLE_EQ(layout::inUnits(m.b.x, 32), 1);
}

TEST(LayoutBuilder, BoxMiddleIsWhereTheMemberDrawsItsMiddleAlsoWhenMirrored)
{
    // A box 2.75 units wide stretched to 301.3 pixels: uw = 109.56. The
    // member at 1/2, one unit wide, starts at 84 and draws its middle at
    // floor(84 + 54.78) = 138, where X + 1 unit would give 139.
    const layout::Frame f{30, 0, 301.3, 70, 2.75, 1.25};
    EXPECT_EQ(f.pixelX(layout::boxMiddle(0.5, 1)), 138);
    EXPECT_EQ(f.pixelX(layout::u(1)), 139);
    EXPECT_DOUBLE_EQ(layout::inUnits(layout::boxMiddle(0.5, 1), f.uw()), 1);

    // Mirrored, the member lies at 1.25 and starts at 166, middle 220; the
    // point counted from the mirrored right edge (276) would give 221.
    Layout l;
    l.member("变阻器1◎", {0.5, 0, 1, 1.25}).wire(layout::pt(layout::boxMiddle(0.5, 1), layout::u(0)), pt(0, 0));
    const Layout m = l.mirrored(2.75);
    // 30 + 1.25 * 109.56 = 166.95, which toPixel truncates to 166.
    const int left = layout::toPixel(30 + m.steps()[0].box.x * f.uw());
    EXPECT_EQ(left, 166);
    // The wire's mirrored start must land on the member's drawn middle: floor(166 + 54.78) = 220.
    EXPECT_EQ(f.pixelX(m.steps()[1].a.x), static_cast<int>(std::floor(left + f.uw() / 2)));
    EXPECT_EQ(f.pixelX(m.steps()[1].a.x), 220);
    EXPECT_EQ(f.pixelX(layout::Layout::mirroredStep(Layout().wire(pt(layout::fromEdge(0.5, 0.5), layout::u(0)), pt(0, 0))
                                                        .steps()[0],
                                                    2.75)
                           .a.x),
              221);
}

TEST(LayoutBuilder, MissingFieldsReadAsEmptyWithSizeZero)
{
    layout::LayoutInput in;
    in.members = {"变阻器1○", "电阻1∧"};
    in.widths = {1, 2};
    in.heights = {1, 1};
    in.kindFields = {"左"};
    // Fields are numbered from 1, so index 0 and any index past the end read as empty.
    EXPECT_EQ(in.F(2), "电阻1∧");
    EXPECT_EQ(in.F(3), "");
    EXPECT_EQ(in.F(0), "");
    EXPECT_DOUBLE_EQ(in.w(2), 2);
    // A width past the end reads as zero.
    EXPECT_DOUBLE_EQ(in.w(3), 0);
    EXPECT_EQ(in.K(1), "左");
    EXPECT_EQ(in.K(2), "");
}

TEST(LayoutRegistry, EveryRegisteredKindIsInTheSearchOrderOnce)
{
    // The search order must list each kind once, 181 in all. Every kind registered by a family
    // must appear in it, have only one layout and a non-null build, and be drawable.
    const auto order = layout::formulaKindOrder();
    const std::set<std::string_view> known(order.begin(), order.end());
    EXPECT_EQ(known.size(), order.size()) << "a kind listed twice in the search order";
    EXPECT_EQ(order.size(), 181u);
    std::set<std::string_view> registered;
    for (auto family : {layout::genericLayouts, layout::attachmentLayouts, layout::greekLayouts, layout::postLayouts,
                        layout::cyrillicLayouts, layout::memberBelowLayouts, layout::bopomofoLayouts,
                        layout::boxLayouts, layout::boxBridgeLayouts}) {
        for (const layout::KindLayout& k : family()) {
            EXPECT_TRUE(known.count(k.kind)) << std::string(k.kind) << " is not a formula kind";
            EXPECT_TRUE(registered.insert(k.kind).second) << std::string(k.kind) << " has two layouts";
            EXPECT_NE(k.build, nullptr) << std::string(k.kind);
            EXPECT_TRUE(layout::canDrawKind(k.kind));
        }
    }
    // The generic kinds are drawable even though no family registers them here. The empty kind and
    // an unknown letter are not.
    for (std::string_view generic : {"*", "-", "|", "#", "@", "&"})
        EXPECT_TRUE(layout::canDrawKind(generic)) << std::string(generic);
    EXPECT_FALSE(layout::canDrawKind(""));
    EXPECT_FALSE(layout::canDrawKind("x"));
}

TEST(LayoutRegistry, TheFirstKindInSearchOrderChoosesTheLayout)
{
    // A pair formula holds "-" inside its members' names never, but the
    // search order puts every three-terminal kind before the generic ones.
    EXPECT_EQ(layout::formulaKind("变阻器1○ε拟组件2∧"), "ε");
    EXPECT_EQ(layout::formulaKind("拟组件2∧-电灯1∧"), "-");
    EXPECT_EQ(layout::formulaKind("*电源1∧*"), "*");
    EXPECT_EQ(layout::formulaKind("变阻器1○\\变阻器2○"), "\\");
    // A single member with no kind letter gives the empty kind.
    EXPECT_EQ(layout::formulaKind("电灯1∧"), "");
}

TEST(LayoutRegistry, InputIsMadeAsTheRendererMakesIt)
{
    // Record k is the virtual component numbered k.
    VirtualComponentTable table;
    table.append({"拟电源1", "*电源1∧*", 0.0, 1.0, 1.0, ""});
    table.append({"拟组件2", "电阻1∧|电阻2∧|", 0.0, 1.5, 2.0, ""});
    table.append({"拟组件3", "变阻器1○ε拟组件2∧", 0.0, 2.5, 3.0, "左"});
    // 240 x 168 pixels for the record's 2.5 x 3 units gives 96 pixels per unit across and 56 down.
    const layout::LayoutInput in =
        layout::layoutInputFor(table[3], "拟组件3∨", table, 240, 168, 1, "右", 2, 5, 1);
    EXPECT_EQ(in.marker, "∨");
    EXPECT_EQ(in.kindChar, "ε");
    EXPECT_EQ(in.members, (std::vector<std::string>{"变阻器1○", "拟组件2∧"}));
    // A plain element such as "变阻器1○" takes width and height 1, and "拟组件2∧" takes its record's 1.5
    // x 2. The marker is cut from the name.
    EXPECT_EQ(in.widths, (std::vector<double>{1.0, 1.5}));
    EXPECT_EQ(in.heights, (std::vector<double>{1.0, 2.0}));
    // The kind fields come from the record's last field, "左".
    EXPECT_EQ(in.kindFields, (std::vector<std::string>{"左"}));
    EXPECT_DOUBLE_EQ(in.uw, 96);
    EXPECT_DOUBLE_EQ(in.uh, 56);
    EXPECT_EQ(in.thirdLeadDown, 1);
    EXPECT_EQ(in.sideMarker, "右");
    EXPECT_EQ(in.sourceSubtype, 5);
}

} // namespace
