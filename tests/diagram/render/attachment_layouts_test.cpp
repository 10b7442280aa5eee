// The attachment layouts on a recording canvas with the diagram's cell of
// 96 x 56 pixels: a three-terminal component with the parts that hang on its
// posts, drawn with either marker; the member boxes and side markers in
// units; what another marker and a short formula draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/tables/workbench_tables.h"
#include "diagram/render/cell_calls.h"
#include "diagram/render/layout.h"
#include "diagram/render/layout_families.h"
#include "diagram/render/renderer.h"
#include "platform/canvas.h"

namespace {

using Calls = std::vector<std::string>;

using celltest::ln;

std::string dot(int x, int y) { return ln(x, y, x, y); }

Calls join(std::initializer_list<Calls> parts)
{
    Calls out;
    for (const Calls& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Whether `part` occurs in `all` as one run of consecutive calls.
bool containsRun(const Calls& all, const Calls& part)
{
    return std::search(all.begin(), all.end(), part.begin(), part.end()) != all.end();
}

// The lines a real component draws in the box (left, top, w, h): its two
// leads and, for a three-terminal one, its third lead up from the box's top.
Calls real(int left, int top, double w, double h, bool thirdLead = false)
{
    const int cx = static_cast<int>(left + w / 2), cy = static_cast<int>(top + h / 2);
    Calls out = {ln(left, cy, cx - 15, cy), ln(cx + 15, cy, static_cast<int>(left + w + 1), cy)};
    if (thirdLead)
        out.push_back(ln(cx, top, cx, cy - 10));
    return out;
}

class AttachmentLayoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetProgramTables();
        // Rheostats and double-throw switches with all three posts in use.
        for (const char* name : {"变阻器1", "变阻器2", "双掷1", "双掷2"})
            cases.append({name, 0, 0, 0});
    }
    void TearDown() override { resetProgramTables(); }

    void draw(const std::string& element, int left, int top, double w, double h)
    {
        canvas.calls.clear();
        DiagramContext c{canvas, virtuals, cases, attach, 0, 0, 0, 0};
        drawDiagramComponent(c, element, left, top, w, h, 0, 0, "");
    }
    // Lines (leads, wires, dot lines) and the pen width 5 of every dot group.
    Calls lines() const
    {
        Calls out;
        for (const std::string& c : canvas.calls)
            if (c.rfind("line ", 0) == 0 || c == "penWidth 5")
                out.push_back(c);
        return out;
    }
    // The last group of junction dots: the outermost layout's own.
    Calls lastDots() const
    {
        const Calls all = lines();
        const auto from = std::find(all.rbegin(), all.rend(), "penWidth 5");
        return from == all.rend() ? Calls{} : Calls(from.base(), all.end());
    }
    void addVirtual(const std::string& name, const std::string& formula, double w, double h,
                    const std::string& kind)
    {
        virtuals.append({name, formula, 0.0, w, h, kind});
    }
    // The member steps of the layout of record `index` drawn as `element` in
    // its own cells: "element side (x, y, w, h)" in units.
    std::vector<std::string> members(int index, const std::string& element) const
    {
        const VirtualComponent& r = virtuals[index];
        const layout::LayoutInput in =
            layout::layoutInputFor(r, element, virtuals, r.width * 96, r.height * 56, 0, "");
        const layout::Layout l = layout::layoutOf(in.kindChar)(in);
        std::vector<std::string> out;
        for (const layout::Step& s : l.steps())
            if (s.type == layout::Step::Type::Member)
                out.push_back(s.element + " " + s.sideMarker + " (" + num(s.box.x) + ", " + num(s.box.y) + ", " +
                              num(s.box.w) + ", " + num(s.box.h) + ")");
        return out;
    }
    static std::string num(double v)
    {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.')
            s.pop_back();
        return s;
    }

    RecordingCanvas canvas;
    VirtualComponentTable virtuals;
    ThreeTerminalCaseTable cases;
    TextList attach;
};

// ---- the potential divider -------------------------------------------------

TEST_F(AttachmentLayoutTest, PotentialDividerHangsItsLoadBetweenSliderAndFarEnd)
{
    // Wu = 2.5, Hu = 2: the rheostat at the lower left, the lamp above and to
    // its right, from the slider's lead to the right riser.
    addVirtual("拟组件1", "变阻器1○ε电灯1∧", 2.5, 2, "左");
    draw("拟组件1∧", 30, 30, 240, 112);
    EXPECT_EQ(lines(), join({{ln(30, 86, 54, 86), ln(246, 86, 270, 86)},  // the outer leads
                             real(54, 86, 96, 56, true),                    // F1, slider lead up to y 86
                             real(150, 30, 96, 56),                         // F2
                             {ln(54, 86, 54, 114),                          // left lead down to F1's left end
                              ln(150, 58, 102, 58), ln(102, 58, 102, 86),   // F2's left end onto the slider
                              ln(246, 58, 246, 114), ln(246, 114, 150, 114),
                              "penWidth 5", dot(246, 86)}}));
    EXPECT_EQ(members(1, "拟组件1∧"),
              (std::vector<std::string>{"变阻器1○ 左 (0.25, 1, 1, 1)", "电灯1∧  (1.25, 0, 1, 1)"}));
}

TEST_F(AttachmentLayoutTest, PotentialDividerMirroredDrawsTheLoadFirstWithItsOtherEnd)
{
    addVirtual("拟组件1", "变阻器1●ε电灯1∧", 2.5, 2, "右");
    draw("拟组件1∨", 30, 30, 240, 112);
    EXPECT_EQ(lines(), join({{ln(30, 86, 54, 86), ln(246, 86, 270, 86)},
                             real(54, 30, 96, 56),                          // opp(F2) at the upper left
                             real(150, 86, 96, 56, true),                   // F1 at the lower right
                             {ln(246, 86, 246, 114),
                              ln(150, 58, 198, 58), ln(198, 58, 198, 86),
                              ln(54, 58, 54, 114), ln(54, 114, 150, 114),
                              "penWidth 5", dot(54, 86)}}));
    EXPECT_EQ(members(1, "拟组件1∨"),
              (std::vector<std::string>{"电灯1∨  (0.25, 0, 1, 1)", "变阻器1● 左 (1.25, 1, 1, 1)"}));
}

// ---- the double-throw switch between two loads ------------------------------

TEST_F(AttachmentLayoutTest, DoubleThrowSwitchFeedsItsCommonPostOverABusAndJoinsBothLoadsOnTheRight)
{
    // Wu = 3.75, Hu = 1.25: F2, F1 and F3 in one row 1/8 below the top.
    addVirtual("拟组件1", "双掷1◎β电灯1∨β电灯2∧", 3.75, 1.25, "左");
    draw("拟组件1∧", 30, 30, 360, 70);
    EXPECT_EQ(lines(), join({real(78, 37, 96, 56), real(174, 37, 96, 56, true), real(270, 37, 96, 56),
                             {ln(30, 65, 54, 65), ln(54, 65, 54, 33),          // left lead up to the top bus
                              ln(78, 65, 78, 96),                              // F2's left end down
                              ln(54, 33, 222, 33), ln(222, 33, 222, 37),       // onto the common post
                              ln(390, 65, 366, 65), ln(366, 65, 366, 96), ln(366, 96, 78, 96),
                              "penWidth 5", dot(366, 65)}}));
    EXPECT_EQ(members(1, "拟组件1∧"),
              (std::vector<std::string>{"电灯1∨  (0.5, 0.125, 1, 1)", "双掷1◎ 左 (1.5, 0.125, 1, 1)",
                                        "电灯2∧  (2.5, 0.125, 1, 1)"}));
}

TEST_F(AttachmentLayoutTest, DoubleThrowSwitchMirroredDrawsTheRightLoadFirst)
{
    addVirtual("拟组件1", "双掷1◎β电灯1∨β电灯2∧", 3.75, 1.25, "左");
    draw("拟组件1∨", 30, 30, 360, 70);
    EXPECT_EQ(lines(), join({real(54, 37, 96, 56), real(150, 37, 96, 56, true), real(246, 37, 96, 56),
                             {ln(390, 65, 366, 65), ln(366, 65, 366, 33),
                              ln(342, 65, 342, 96),
                              ln(366, 33, 198, 33), ln(198, 33, 198, 37),
                              ln(30, 65, 54, 65), ln(54, 65, 54, 96), ln(54, 96, 342, 96),
                              "penWidth 5", dot(54, 65)}}));
    EXPECT_EQ(members(1, "拟组件1∨"),
              (std::vector<std::string>{"电灯2∨  (0.25, 0.125, 1, 1)", "双掷1◎ 右 (1.25, 0.125, 1, 1)",
                                        "电灯1∧  (2.25, 0.125, 1, 1)"}));
}

// ---- the worked examples --------------------------------------------------

TEST_F(AttachmentLayoutTest, RheostatAcrossItsResistorInOneRowWithBothMarkers)
{
    // Wu = 2.75, Hu = 1.25 in 264 x 70 pixels: uw = 96, uh = 56.
    addVirtual("拟组件1", "变阻器1◎α电阻1∧", 2.75, 1.25, "右");
    draw("拟组件1∧", 30, 30, 264, 70);
    EXPECT_EQ(lines(), join({real(78, 37, 96, 56, true),  // F1 at (X + 48, Y + 7)
                             real(174, 37, 96, 56),       // F2 at (X + 144, Y + 7)
                             {ln(30, 65, 54, 65), ln(54, 65, 54, 33), ln(54, 33, 126, 33),  // bus at Y + 3
                              ln(126, 33, 126, 37),                                         // onto F1's top
                              ln(270, 65, 294, 65), ln(78, 65, 78, 96), ln(270, 65, 270, 96),
                              ln(270, 96, 78, 96), "penWidth 5", dot(270, 65)}}));

    // Mirrored: opp(F2) first at X + 24, then F1 at X + 120 with its side
    // marker mirrored; the dot at (X + 24, Y + 35).
    draw("拟组件1∨", 30, 30, 264, 70);
    EXPECT_EQ(lines(), join({real(54, 37, 96, 56), real(150, 37, 96, 56, true),
                             {ln(294, 65, 270, 65), ln(270, 65, 270, 33), ln(270, 33, 198, 33),
                              ln(198, 33, 198, 37), ln(54, 65, 30, 65), ln(246, 65, 246, 96), ln(54, 65, 54, 96),
                              ln(54, 96, 246, 96), "penWidth 5", dot(54, 65)}}));
    EXPECT_EQ(members(1, "拟组件1∨"),
              (std::vector<std::string>{"电阻1∨  (0.25, 0.125, 1, 1)", "变阻器1◎ 左 (1.25, 0.125, 1, 1)"}));
}

TEST_F(AttachmentLayoutTest, TheFirstMemberOfGammaStartsOnTheLeftEdgeWithoutALead)
{
    addVirtual("拟组件1", "变阻器1●γ电阻1∧", 2.25, 1.25, "右");
    draw("拟组件1∧", 30, 30, 216, 70);
    EXPECT_EQ(lines(), join({real(30, 37, 96, 56, true), real(126, 37, 96, 56),
                             {ln(222, 65, 222, 33), ln(222, 33, 78, 33), ln(78, 33, 78, 37),  // F2's end onto F1
                              ln(222, 65, 246, 65), "penWidth 5", dot(222, 65)}}));
}

TEST_F(AttachmentLayoutTest, ColumnsAreAsWideAsTheirWidestMember)
{
    // 拟组件2 is two resistors in series, 2 x 1.
    addVirtual("拟组件1", "变阻器1○△拟组件2∧△电阻3∧△电阻4∧", 4.5, 2, "左");
    addVirtual("拟组件2", "电阻1∧-电阻2∧", 2, 1, "-");
    draw("拟组件1∧", 30, 30, 432, 112);
    // F3 above the wider F2 is drawn 192 pixels wide, so F4 ends on the
    // right riser and the wire over F1 meets the middle of F1's top.
    EXPECT_EQ(lines(), join({{ln(30, 86, 54, 86), ln(438, 86, 462, 86)}, real(54, 30, 192, 56),
                             real(54, 86, 96, 56), real(150, 86, 96, 56), real(246, 86, 96, 56, true),
                             real(342, 30, 96, 56),
                             {ln(54, 58, 54, 114), ln(438, 58, 438, 114), ln(246, 58, 342, 58), ln(438, 114, 342, 114),
                              ln(294, 58, 294, 86), "penWidth 5", dot(54, 86), dot(438, 86), dot(294, 58)}}));

    // ζ: F3 above the wider F2; ◇: F5 above the wider F3.
    addVirtual("拟组件3", "变阻器1○ζ拟组件2∧ζ电阻3∧", 3.5, 2, "左");
    draw("拟组件3∧", 30, 30, 336, 112);
    EXPECT_TRUE(containsRun(lines(), real(150, 30, 192, 56)));
    addVirtual("拟组件4", "变阻器1○◇电阻2∧◇拟组件2∧◇电阻4∧◇电阻5∧", 4.5, 2, "左");
    draw("拟组件4∧", 30, 30, 432, 112);
    EXPECT_TRUE(containsRun(lines(), real(246, 30, 192, 56)));
}

TEST_F(AttachmentLayoutTest, TheLeftRiserStartsAtTheHigherOfTheLeadAndFirstMembersRow)
{
    // All heights 1, Hu = 3: F1's row m = 1.5 is level with Hu/2, so the
    // riser runs from m and the dot sits at Hu/2, where the lead meets it.
    addVirtual("拟组件1", "变阻器1●∝电阻1∧∝电灯2∧∝电灯1∧", 2.5, 3, "右");
    draw("拟组件1∧", 30, 30, 240, 168);
    EXPECT_TRUE(containsRun(lines(), {ln(54, 114, 54, 170)}));
    EXPECT_EQ(lastDots(), (Calls{dot(54, 114), dot(246, 114), dot(150, 170)}));

    // h2 = 2, Hu = 4: m = 2.5 lies below Hu/2 = 2, so the riser starts at
    // the lead and the dot moves to F1's row.
    virtuals.clear();
    addVirtual("拟组件1", "变阻器1●∝拟组件2∧∝电灯2∧∝电灯1∧", 2.5, 4, "右");
    addVirtual("拟组件2", "电阻1∧|电阻5∧|", 1, 2, "|");
    draw("拟组件1∧", 30, 30, 240, 224);
    EXPECT_TRUE(containsRun(lines(), {ln(54, 142, 54, 226)}));
    EXPECT_EQ(lastDots(), (Calls{dot(54, 170), dot(246, 142), dot(150, 226)}));
}

TEST_F(AttachmentLayoutTest, StaircasesKeepTheMiddleMemberAsItIsWhenMirrored)
{
    addVirtual("拟组件1", "变阻器1○★电阻1∨★电阻2∨★电阻3∧", 4.5, 3, "左");
    EXPECT_EQ(members(1, "拟组件1∧"),
              (std::vector<std::string>{"电阻2∨  (0.25, 0, 1, 1)", "电阻1∨  (1.25, 1, 1, 1)",
                                        "变阻器1○ 左 (2.25, 2, 1, 1)", "电阻3∧  (3.25, 0, 1, 1)"}));
    EXPECT_EQ(members(1, "拟组件1∨"),
              (std::vector<std::string>{"电阻3∨  (0.25, 0, 1, 1)", "电阻1∨  (1.25, 1, 1, 1)",
                                        "变阻器1○ 右 (2.25, 2, 1, 1)", "电阻2∧  (3.25, 0, 1, 1)"}));
    // ▲ and ◆: F2 keeps its element and stays left of F1, drawn just before
    // it.
    addVirtual("拟组件2", "变阻器1○▲电阻1∨▲电阻2∨▲电阻3∧▲电阻4∧", 4.5, 3, "左");
    addVirtual("拟组件3", "变阻器1○◆电阻1∨◆电阻2∨◆电阻3∧◆电阻4∨◆电阻5∧", 4.5, 3, "左");
    for (int record : {2, 3}) {
        const std::vector<std::string> down = members(record, "拟组件" + std::to_string(record) + "∨");
        EXPECT_TRUE(containsRun(down, {"电阻1∨  (1.25, 1, 1, 1)", "变阻器1○ 右 (2.25, 2, 1, 1)"})) << record;
    }
}

TEST_F(AttachmentLayoutTest, AColumnTakesTheWidthOfAWiderMemberBelow)
{
    // ◆ with a virtual F3 three units wide under a real F5: F5's box is
    // three units wide, on the left for "∧" and on the right for "∨".
    addVirtual("拟组件1", "变阻器1○◆电阻1∨◆拟组件2∨◆电阻3∧◆电阻4∨◆电阻5∧", 6.5, 3, "左");
    addVirtual("拟组件2", "电阻6∧-电阻7∧-电阻8∧", 3, 1, "-");
    EXPECT_EQ(members(1, "拟组件1∧")[0], "电阻4∨  (0.25, 0, 3, 1)");
    EXPECT_EQ(members(1, "拟组件1∨")[4], "电阻4∧  (3.25, 0, 3, 1)");
}

// ---- boxes off the cell grid ---------------------------------------------
// The main element spans at least 288 pixels and a member of a series is as
// high as the series, so members get boxes whose edges fall between pixels.
// The wires still meet the members where the members draw their leads.

TEST_F(AttachmentLayoutTest, InTheMainElementsWideBoxTheLoadStillMeetsTheSlider)
{
    // A potential divider alone is 240 pixels wide and drawn in 288: uw =
    // 115.2. The rheostat starts at 58 and draws its slider lead at 115,
    // where X + 3/4 uw would be 116.
    addVirtual("拟组件1", "变阻器1○ε电灯1∧", 2.5, 2, "左");
    draw("拟组件1∧", 30, 30, 288, 112);
    const Calls drawn = lines();
    EXPECT_TRUE(containsRun(drawn, real(58, 86, 115.2, 56, true)));
    EXPECT_TRUE(containsRun(drawn, {ln(174, 58, 115, 58), ln(115, 58, 115, 86)}));
    draw("拟组件1∨", 30, 30, 288, 112);
    // Mirrored, the rheostat starts at 174 and draws its slider lead at 231.
    EXPECT_TRUE(containsRun(lines(), {ln(174, 58, 231, 58), ln(231, 58, 231, 86)}));
}

TEST_F(AttachmentLayoutTest, InASeriesHighBoxTheWiresStartOnTheMembersRow)
{
    // α in a series two cells high: uh = 89.6. Its members start at 41 and
    // draw their leads at 85, a pixel above the box's middle row 86, where
    // the outer leads stay.
    addVirtual("拟组件1", "变阻器1◎α电阻1∧", 2.75, 1.25, "右");
    draw("拟组件1∧", 30, 30, 264, 112);
    const Calls drawn = lines();
    EXPECT_TRUE(containsRun(drawn, real(78, 41, 96, 89.6, true)));
    EXPECT_TRUE(containsRun(drawn, {ln(270, 86, 294, 86), ln(78, 85, 78, 136), ln(270, 85, 270, 136),
                                    ln(270, 136, 78, 136), "penWidth 5", dot(270, 86)}));

    // γ's first member is its own left terminal: a one-pixel jog joins its
    // lead to the row where the neighbour's lead arrives.
    addVirtual("拟组件2", "变阻器1●γ电阻1∧", 2.25, 1.25, "右");
    draw("拟组件2∧", 30, 30, 216, 112);
    EXPECT_TRUE(containsRun(lines(), real(30, 41, 96, 89.6, true)));
    EXPECT_TRUE(containsRun(lines(), {ln(30, 86, 30, 85), "penWidth 5", dot(222, 85)}));
}

TEST_F(AttachmentLayoutTest, TheRightLeadReachesTheNextWholePixelWhenTheEdgeFallsBetween)
{
    // 253.3 pixels wide: the box ends at 283.3, and a neighbour may start on
    // 284; the right lead reaches it as a real component's lead does.
    addVirtual("拟组件1", "变阻器1○ε电灯1∧", 2.5, 2, "左");
    draw("拟组件1∧", 30, 30, 253.3, 112);
    EXPECT_EQ(lines()[1], ln(257, 86, 284, 86));
}

// ---- other markers and short formulas --------------------------------------

struct MarkerCase {
    std::string title;
    std::string formula;
    double w, h;
    std::string element;
    Calls drawn;
};

TEST_F(AttachmentLayoutTest, AnotherMarkerOrAShortFormulaDrawsTheCommonLeadsOrNothing)
{
    const std::vector<MarkerCase> rows = {
        {"divider with a post marker: its two leads", "变阻器1○ε电灯1∧", 2.5, 2, "拟组件1○",
         {ln(30, 86, 54, 86), ln(246, 86, 270, 86)}},
        {"divider without its load: its two leads", "变阻器1○ε", 2.5, 2, "拟组件1∧",
         {ln(30, 86, 54, 86), ln(246, 86, 270, 86)}},
        {"double-throw switch with a post marker: nothing", "双掷1◎β电灯1∨β电灯2∧", 3.75, 1.25, "拟组件1●", {}},
        {"double-throw switch with one load: nothing", "双掷1◎β电灯1∨", 3.75, 1.25, "拟组件1∧", {}},
        {"rheostat across its resistor with a post marker: nothing", "变阻器1◎α电阻1∧", 2.75, 1.25, "拟组件1○", {}},
        {"three in a row with a post marker: its two leads", "变阻器1○☆电阻1∨☆电阻2∧", 3.5, 2, "拟组件1○",
         {ln(30, 86, 54, 86), ln(342, 86, 366, 86)}},
        {"a row kind with a post marker: its leads, the right one drawn inwards",
         "变阻器1●≯电阻3∨≯电灯1∧≯电阻1∧", 3.5, 3.125, "拟组件1○", {ln(30, 117, 54, 117), ln(366, 117, 342, 117)}},
        {"a staircase short of a member: its two leads", "变阻器1○★电阻1∨★电阻2∨", 4.5, 3, "拟组件1∨",
         {ln(30, 114, 54, 114), ln(462, 114, 438, 114)}},
    };
    for (const MarkerCase& row : rows) {
        SCOPED_TRACE(row.title);
        virtuals.clear();
        addVirtual("拟组件1", row.formula, row.w, row.h, "左");
        draw(row.element, 30, 30, row.w * 96, row.h * 56);
        EXPECT_EQ(lines(), row.drawn);
    }
}

} // namespace
