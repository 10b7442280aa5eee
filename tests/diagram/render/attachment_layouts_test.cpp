// The attachment layouts on a recording canvas with the diagram's cell of
// 96 x 56 pixels: a three-terminal component with the parts that hang on its
// posts, drawn with either marker; the member boxes and side markers in
// units; what another marker and a short formula draw.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tables/workbench_tables.h"
#include "diagram/render/layout.h"
#include "diagram/render/layout_families.h"
#include "diagram/render/renderer.h"
#include "platform/canvas.h"

namespace {

using Calls = std::vector<std::string>;

std::string ln(int x1, int y1, int x2, int y2)
{
    return "line " + std::to_string(x1) + "," + std::to_string(y1) + " " + std::to_string(x2) + "," +
           std::to_string(y2);
}

std::string dot(int x, int y) { return ln(x, y, x, y); }

Calls join(std::initializer_list<Calls> parts)
{
    Calls out;
    for (const Calls& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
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
