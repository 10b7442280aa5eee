// The column pair layouts "ㄒ" ... "ψ", "ω" and the box pair layouts "└"
// ... "┖" on a recording canvas at the diagram's cell of 96 x 56 pixels:
// member i above member j, the third-post branches to the left. Expected
// wires and dots are the rows' unit positions; every member is expected as
// the renderer draws it alone in the box its row gives it. A "∨" is the
// mirror of the "∧" rows with its members in its kind's order.
#include "tests/diagram/render/cyrillic_layouts_fixture.h"

namespace cyrillictest {
namespace {

struct UnitMember {
    std::string element;
    double x, y, w, h;
    int down = 0;
    std::string side{};
};

class ColumnPairs : public CyrillicLayoutTest {
protected:
    Calls members(const std::vector<UnitMember>& list)
    {
        Calls out;
        for (const UnitMember& m : list) {
            const Calls one = member(m.element, m.x, m.y, m.w, m.h, m.down, m.side);
            out.insert(out.end(), one.begin(), one.end());
        }
        return out;
    }
    // The "∧" members mirrored in a box Wu wide, drawn in `order` (1-based
    // places in the "∧" list), each branch passed as its other terminal and
    // the side markers exchanged.
    static std::vector<UnitMember> mirrored(const std::vector<UnitMember>& up, double Wu, std::vector<int> order)
    {
        std::vector<UnitMember> out;
        for (int k : order) {
            UnitMember m = up[static_cast<std::size_t>(k - 1)];
            m.x = Wu - m.x - m.w;
            if (m.side.empty())
                m.element = m.element.substr(0, m.element.size() - 3) + (m.element.ends_with("∧") ? "∨" : "∧");
            else
                m.side = m.side == "左" ? "右" : "左";
            out.push_back(m);
        }
        return out;
    }
    static Calls mirroredDots(std::initializer_list<std::pair<double, double>> points, double Wu)
    {
        Calls out{"penWidth 5"};
        for (const auto& [x, y] : points)
            out.push_back(wire(Wu - x, y, Wu - x, y));
        out.push_back("penWidth 0");
        return out;
    }
    // The elements of the member steps of one variant, in drawing order.
    std::vector<std::string> memberOrder(const std::string& name, const std::string& marker)
    {
        std::vector<std::string> out;
        for (const layout::Step& s : steps(name, marker))
            if (s.type == layout::Step::Type::Member)
                out.push_back(s.element);
        return out;
    }
};

TEST_F(ColumnPairs, ROfRealPartsStacksIAboveJWithBBesideI)
{
    // Wu = 2.75, Hu = 2.25: the box 264 x 126; a = 5/8, b = 13/8.
    const std::string k = record("变阻器1○ㄖ电阻1∧ㄖ变阻器2●", 2.75, 2.25, "左+左");
    const std::vector<UnitMember> up{{"变阻器1○", 0.5, 0.125, 1, 1, 0, "左"},
                                     {"电阻1∧", 1.5, 0.125, 1, 1},
                                     {"变阻器2●", 0.5, 1.125, 1, 1, 1, "左"}};
    const auto wiresOf = [](double mirrorWu) {
        return std::pair{wires({{0.25, 0.125, 0.25, 2.125}, {2.5, 0.625, 2.5, 1.625}}, mirrorWu),
                         wires({{0.25, 0.125, 1, 0.125},
                                {0.25, 2.125, 1, 2.125},
                                {0.5, 0.625, 0.5, 1.625},
                                {1.5, 1.625, 2.5, 1.625}},
                               mirrorWu)};
    };
    const auto [busesUp, restUp] = wiresOf(-1);
    // The buses (24, 7)-(24, 119) and (240, 35)-(240, 91), dots (24, 63)
    // and (240, 63).
    EXPECT_EQ(busesUp, (Calls{ln(24, 7, 24, 119), ln(240, 35, 240, 91)}));
    EXPECT_EQ(draw(k + "∧", 2.75, 2.25),
              join({leads(2.75, 2.25), busesUp, members(up), restUp, dots({{0.25, 1.125}, {2.5, 1.125}})}));

    const auto [busesDown, restDown] = wiresOf(2.75);
    EXPECT_EQ(draw(k + "∨", 2.75, 2.25), join({leads(2.75, 2.25), busesDown, members(mirrored(up, 2.75, {2, 1, 3})),
                                                restDown, mirroredDots({{0.25, 1.125}, {2.5, 1.125}}, 2.75)}));
}

TEST_F(ColumnPairs, XJoinsItsRightBusToTheLeadOrToIsRowByTheHeightOfTi)
{
    // Ti one unit high: a = 1.5 lies above Hu/2 = 1.5625, the bus runs from
    // a to b with its dot at Hu/2. Two units high: a = 2.5 lies below Hu/2
    // = 2.0625, the bus runs from Hu/2 to b and the dot marks a.
    struct Case {
        double t;
        UnitWire bus;
        std::pair<double, double> dot;
    };
    for (const Case& c : {Case{1, {2.25, 1.5, 2.25, 2.5}, {2.25, 1.5625}},
                          Case{2, {2.25, 2.0625, 2.25, 3.5}, {2.25, 2.5}}}) {
        const std::string ti = record("电阻11∧-电阻12∧", 1, c.t, "");
        const double t = c.t, Hu = 2.125 + t;
        const std::string k = record("变阻器1○ㄒ" + ti + "∨ㄒ变阻器2●", 2.5, Hu, "左+左");
        const std::vector<UnitMember> up{{ti + "∨", 0.25, 0, 1, t},
                                         {"变阻器1○", 1.25, t, 1, 1, 0, "左"},
                                         {"变阻器2●", 1.25, t + 1, 1, 1, 1, "左"}};
        const auto rest = [&](double mirrorWu) {
            return wires({{1.25, t / 2, 1.75, t / 2},
                          {1.75, t / 2, 1.75, t},
                          {1.25, t + 0.5, 1.25, t + 1.5},
                          {0.25, t + 2, 1.75, t + 2},
                          c.bus},
                         mirrorWu);
        };
        EXPECT_EQ(draw(k + "∧", 2.5, Hu), join({leads(2.5, Hu), wires({{0.25, t / 2, 0.25, Hu - 0.125}}), members(up),
                                                rest(-1), dots({{0.25, Hu / 2}, c.dot})}))
            << "Ti " << t << " high";
        EXPECT_EQ(draw(k + "∨", 2.5, Hu),
                  join({leads(2.5, Hu), wires({{0.25, t / 2, 0.25, Hu - 0.125}}, 2.5),
                        members(mirrored(up, 2.5, {2, 3, 1})), rest(2.5), mirroredDots({{0.25, Hu / 2}, c.dot}, 2.5)}))
            << "Ti " << t << " high";
    }
}

TEST_F(ColumnPairs, YuSpansItsRightBusBetweenTheRowsTheLeadAndTheRowBeyondIt)
{
    // Ti h2 and Tj h3 high, i and j real: a = h2 + 1/2, b = h2 + 3/2, Hu/2 =
    // (h2 + h3)/2 + 1. All 1: a < Hu/2 < b, bus a..b, dot Hu/2. Tj three
    // high: b lies above Hu/2 = 3, bus a..Hu/2, dot b. Ti two high: a =
    // Hu/2 = 2.5 lies neither above nor below, bus Hu/2..b, dot Hu/2.
    struct Case {
        double h2, h3;
        UnitWire bus;
        std::pair<double, double> dot;
    };
    for (const Case& c : {Case{1, 1, {2.25, 1.5, 2.25, 2.5}, {2.25, 2}},
                          Case{1, 3, {2.25, 1.5, 2.25, 3}, {2.25, 2.5}},
                          Case{2, 1, {2.25, 2.5, 2.25, 3.5}, {2.25, 2.5}}}) {
        const double h2 = c.h2, h3 = c.h3, Hu = 2 + h2 + h3;
        const std::string ti = record("电阻11∧-电阻12∧", 1, h2, "");
        const std::string tj = record("电阻13∧-电阻14∧", 1, h3, "");
        const std::string k = record("变阻器1○ㄩ" + ti + "∨ㄩ" + tj + "∧ㄩ变阻器2●", 2.5, Hu, "左+左");
        const std::vector<UnitMember> up{{ti + "∨", 0.25, 0, 1, h2},
                                         {tj + "∧", 0.25, h2 + 2, 1, h3},
                                         {"变阻器1○", 1.25, h2, 1, 1, 0, "左"},
                                         {"变阻器2●", 1.25, h2 + 1, 1, 1, 1, "左"}};
        const auto rest = [&](double mirrorWu) {
            return wires({{1.25, h2 / 2, 1.75, h2 / 2},
                          {1.75, h2 / 2, 1.75, h2},
                          {1.25, h2 + 0.5, 1.25, h2 + 1.5},
                          {1.25, h2 + 2 + h3 / 2, 1.75, h2 + 2 + h3 / 2},
                          {1.75, h2 + 2, 1.75, h2 + 2 + h3 / 2},
                          c.bus},
                         mirrorWu);
        };
        const UnitWire leftBus{0.25, h2 / 2, 0.25, Hu - h3 / 2};
        EXPECT_EQ(draw(k + "∧", 2.5, Hu),
                  join({leads(2.5, Hu), wires({leftBus}), members(up), rest(-1), dots({{0.25, Hu / 2}, c.dot})}))
            << h2 << " " << h3;
        EXPECT_EQ(draw(k + "∨", 2.5, Hu),
                  join({leads(2.5, Hu), wires({leftBus}, 2.5), members(mirrored(up, 2.5, {3, 4, 1, 2})), rest(2.5),
                        mirroredDots({{0.25, Hu / 2}, c.dot}, 2.5)}))
            << h2 << " " << h3;
    }
}

TEST_F(ColumnPairs, OmegaHangsTheBranchOnIsPostBelowIAndJBesideIt)
{
    // Wu = 2.75, Hu = 2.25: i at (1/2, 1/8), F2 at (1/2, 9/8), j at (3/2,
    // 9/8).
    const std::string k = record("变阻器1◎ω电阻1∧ω变阻器2●", 2.75, 2.25, "左+左");
    const std::vector<UnitMember> up{{"变阻器1◎", 0.5, 0.125, 1, 1, 0, "左"},
                                     {"电阻1∧", 0.5, 1.125, 1, 1},
                                     {"变阻器2●", 1.5, 1.125, 1, 1, 1, "左"}};
    const auto drawn = [&](double mirrorWu, const std::vector<UnitMember>& m) {
        return join({leads(2.75, 2.25), wires({{0.25, 0.125, 0.25, 2.125}, {2.5, 0.625, 2.5, 1.625}}, mirrorWu),
                     members({m[0]}),
                     wires({{0.25, 0.125, 1, 0.125}, {1.5, 0.625, 2.5, 0.625}, {0.5, 0.625, 0.5, 1.625}}, mirrorWu),
                     members({m[1], m[2]}), wires({{0.25, 2.125, 2, 2.125}}, mirrorWu)});
    };
    EXPECT_EQ(draw(k + "∧", 2.75, 2.25), join({drawn(-1, up), dots({{0.25, 1.125}, {2.5, 1.125}})}));
    EXPECT_EQ(draw(k + "∨", 2.75, 2.25),
              join({drawn(2.75, mirrored(up, 2.75, {1, 2, 3})), mirroredDots({{0.25, 1.125}, {2.5, 1.125}}, 2.75)}));
}

TEST_F(ColumnPairs, CornerOfRealPartsWiresIsLeftEndDownToTheBranchBesideJ)
{
    // "└" in the box 336 x 175: Wu = 3.5, Hu = 3.125, a = 1.5 above Hu/2 =
    // 1.5625: the right bus (312, 84)-(312, 140), dots (24, 87) and (312,
    // 87). With Ti two units high, a = 2.5 lies below Hu/2 = 2.0625: the
    // bus runs from Hu/2 to b and the dot marks a.
    struct Case {
        double t;
        UnitWire bus;
        std::pair<double, double> dot;
    };
    for (const Case& c : {Case{1, {3.25, 1.5, 3.25, 2.5}, {3.25, 1.5625}},
                          Case{2, {3.25, 2.0625, 3.25, 3.5}, {3.25, 2.5}}}) {
        const double t = c.t, Hu = 2.125 + t;
        const std::string ti = record("电阻11∧-电阻12∧", 1, t, "");
        const std::string k = record("变阻器1○└电阻1∧└" + ti + "∨└变阻器2●", 3.5, Hu, "左+左");
        const std::vector<UnitMember> up{{ti + "∨", 0.25, 0, 1, t},
                                         {"电阻1∧", 1.25, t + 1, 1, 1},
                                         {"变阻器1○", 2.25, t, 1, 1, 0, "左"},
                                         {"变阻器2●", 2.25, t + 1, 1, 1, 1, "左"}};
        const auto drawn = [&](double mirrorWu, const std::vector<UnitMember>& m) {
            return join({leads(3.5, Hu), wires({{0.25, t / 2, 0.25, t + 2}, {1.25, t + 0.5, 2.25, t + 0.5}}, mirrorWu),
                         members(m),
                         wires({{1.25, t / 2, 2.75, t / 2},
                                {2.75, t / 2, 2.75, t},
                                {1.25, t + 0.5, 1.25, t + 1.5},
                                {0.25, t + 2, 2.75, t + 2},
                                c.bus},
                               mirrorWu)});
        };
        const Calls up1 = join({drawn(-1, up), dots({{0.25, Hu / 2}, c.dot})});
        if (t == 1) {
            EXPECT_EQ(up1[2], ln(24, 28, 24, 168));
            EXPECT_EQ(up1.back(), "penWidth 0");
            EXPECT_EQ((Calls{up1.end() - 3, up1.end() - 1}), (Calls{ln(24, 87, 24, 87), ln(312, 87, 312, 87)}));
        }
        EXPECT_EQ(draw(k + "∧", 3.5, Hu), up1) << "Ti " << t << " high";
        EXPECT_EQ(draw(k + "∨", 3.5, Hu), join({drawn(3.5, mirrored(up, 3.5, {3, 4, 2, 1})),
                                                mirroredDots({{0.25, Hu / 2}, c.dot}, 3.5)}))
            << "Ti " << t << " high";
    }
}

TEST_F(ColumnPairs, TopCornerStartsItsBranchColumnAtHalfAUnitAndReachesIsPostAlongTheTop)
{
    // "┌" has no third-post column: A stands at x = 1/2 and i's third post
    // is reached along y = 1/8 from the left bus. Wu = 3.75, Hu = 2.25.
    const std::string k = record("变阻器1○┌电阻1∧┌电阻2∨┌变阻器2●", 3.75, 2.25, "左+左");
    const std::vector<UnitMember> up{{"电阻1∧", 0.5, 1.125, 1, 1},
                                     {"变阻器1○", 1.5, 0.125, 1, 1, 0, "左"},
                                     {"电阻2∨", 2.5, 0.125, 1, 1},
                                     {"变阻器2●", 1.5, 1.125, 1, 1, 1, "左"}};
    const auto drawn = [&](double mirrorWu, const std::vector<UnitMember>& m) {
        return join({leads(3.75, 2.25), wires({{0.25, 0.125, 0.25, 2.125}, {3.5, 0.625, 3.5, 1.625}}, mirrorWu),
                     members(m),
                     wires({{0.5, 0.625, 1.5, 0.625},
                            {0.25, 0.125, 2, 0.125},
                            {0.25, 2.125, 2, 2.125},
                            {0.5, 0.625, 0.5, 1.625},
                            {2.5, 1.625, 3.5, 1.625}},
                           mirrorWu)});
    };
    EXPECT_EQ(draw(k + "∧", 3.75, 2.25), join({drawn(-1, up), dots({{0.25, 1.125}, {3.5, 1.125}})}));
    EXPECT_EQ(draw(k + "∨", 3.75, 2.25), join({drawn(3.75, mirrored(up, 3.75, {3, 2, 4, 1})),
                                                mirroredDots({{0.25, 1.125}, {3.5, 1.125}}, 3.75)}));
}

TEST_F(ColumnPairs, HeavyTopWithATallTjRunsItsRightBusFromIsRowDownToTheLead)
{
    // "┍" with Tj three units high: Hu = 6, b = 2.5 lies above Hu/2 = 3:
    // the bus runs from a = 1.5 down to Hu/2 and the dot marks b.
    const std::string tj = record("电阻11∧-电阻12∧", 1, 3, "");
    const std::string k = record("变阻器1○┍电阻1∧┍电阻2∨┍" + tj + "∧┍变阻器2●", 3.5, 6, "左+左");
    const std::vector<UnitMember> up{{"电阻2∨", 0.25, 0, 1, 1},
                                     {tj + "∧", 0.25, 3, 1, 3},
                                     {"电阻1∧", 1.25, 2, 1, 1},
                                     {"变阻器1○", 2.25, 1, 1, 1, 0, "左"},
                                     {"变阻器2●", 2.25, 2, 1, 1, 1, "左"}};
    EXPECT_EQ(draw(k + "∧", 3.5, 6), join({leads(3.5, 6), wires({{0.25, 0.5, 0.25, 4.5}}), members(up),
                                           wires({{1.25, 1.5, 2.25, 1.5},
                                                  {1.25, 0.5, 2.75, 0.5},
                                                  {2.75, 0.5, 2.75, 1},
                                                  {1.25, 1.5, 1.25, 2.5},
                                                  {1.25, 4.5, 2.75, 4.5},
                                                  {2.75, 3, 2.75, 4.5},
                                                  {3.25, 1.5, 3.25, 3}}),
                                           dots({{0.25, 3}, {3.25, 2.5}})}));
}

TEST_F(ColumnPairs, MirrorsDrawTheirMembersInTheirKindsOrder)
{
    // The order decides which component takes a shared attach marker.
    struct Case {
        std::string formula;
        double Wu, Hu;
        std::vector<std::string> down;
    };
    const std::vector<Case> cases{
        // "ψ": the branch column (B, Bj), then i and j, then Ti and Tj.
        {"变阻器1○ψ电阻1∧ψ电阻2∧ψ电阻3∧ψ电阻4∧ψ变阻器2●", 3.5, 4,
         {"电阻2∨", "电阻4∨", "变阻器1○", "变阻器2●", "电阻1∨", "电阻3∨"}},
        // "┖": Bj, j, A, i, then Ti.
        {"变阻器1○┖电阻1∧┖电阻2∧┖电阻3∧┖变阻器2●", 4.5, 3.125,
         {"电阻3∨", "变阻器2●", "电阻1∨", "变阻器1○", "电阻2∨"}},
        // "ㄜ": Tj after A, the last member.
        {"变阻器1○ㄜ电阻1∧ㄜ电阻2∧ㄜ电阻3∧ㄜ变阻器2●", 4.5, 2.125,
         {"变阻器2●", "电阻1∨", "变阻器1○", "电阻2∨", "电阻3∨"}},
        // "ㄝ": reversed, Bj first.
        {"变阻器1○ㄝ电阻1∧ㄝ电阻2∧ㄝ变阻器2●", 3.5, 3.125, {"电阻2∨", "变阻器2●", "变阻器1○", "电阻1∨"}},
    };
    for (const Case& c : cases) {
        const std::string k = record(c.formula, c.Wu, c.Hu, "左+左");
        EXPECT_EQ(memberOrder(k, "∨"), c.down) << c.formula;
    }
}

TEST_F(ColumnPairs, AnotherMarkerDrawsNothingAndAShortFormulaOnlyItsLeads)
{
    // Every kind of the family with its field count.
    const std::vector<std::pair<std::string, int>> kinds{
        {"ㄕ", 4}, {"ㄘ", 4}, {"ㄨ", 5}, {"ㄜ", 5}, {"ㄠ", 5}, {"ㄤ", 5}, {"ㄈ", 6}, {"ㄌ", 6},
        {"ㄏ", 7}, {"ㄒ", 3}, {"ㄖ", 3}, {"ㄙ", 4}, {"ㄩ", 4}, {"ㄝ", 4}, {"ㄡ", 4}, {"ㄥ", 5},
        {"φ", 5},  {"ψ", 6},  {"ω", 3},  {"└", 4}, {"┌", 4}, {"┕", 5}, {"┍", 5}, {"┖", 5}};
    const auto formula = [](const std::string& kind, int fields) {
        std::string f = "变阻器1○";
        for (int k = 2; k < fields; ++k)
            f += kind + "电阻" + std::to_string(k) + "∧";
        return f + kind + "变阻器2●";
    };
    for (const auto& [kind, fields] : kinds) {
        const std::string k = record(formula(kind, fields), 6, 4, "左+右");
        ASSERT_EQ(layout::formulaKind(virtuals.last().formula), kind);
        for (const char* marker : {"∧", "∨"})
            EXPECT_GT(draw(k + marker, 6, 4).size(), 2u) << kind << marker;
        for (const char* marker : {"○", "●", "◎"})
            EXPECT_EQ(draw(k + marker, 6, 4), Calls{}) << kind << marker;
        const std::string shorter = record(formula(kind, fields - 1), 6, 4, "左+右");
        EXPECT_EQ(draw(shorter + "∧", 6, 4), leads(6, 4)) << kind;
    }
}

}  // namespace
}  // namespace cyrillictest
