// The renderer frame and the generic layouts, on a recording canvas with the
// diagram's cell of 96 x 56 pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/tables/workbench_tables.h"
#include "diagram/render/cell_calls.h"
#include "diagram/render/layout.h"
#include "diagram/render/renderer.h"
#include "diagram/render/symbol_drawer.h"
#include "platform/canvas.h"

namespace {

using celltest::ln;

using Calls = std::vector<std::string>;

// Each test starts with an empty recording canvas and empty virtual, case and attach tables. The
// global program tables are reset before and after every test, because addComponent appends to the
// shared componentTable and a leftover record would give the next test labels it does not expect.
class RendererTest : public ::testing::Test {
protected:
    void SetUp() override { resetProgramTables(); }
    void TearDown() override { resetProgramTables(); }

    // Builds the context from the fixture's own canvas and tables, so whatever a test puts in
    // virtuals, cases and attach before a draw is what the renderer sees. With direction, subtype
    // and flipped all 0, a virtual source keeps its written order.
    DiagramContext context(int direction = 0, int subtype = 0, int flipped = 0)
    {
        return DiagramContext{canvas, virtuals, cases, attach, direction, subtype, flipped, 0};
    }
    // Draws one element in the box with top-left corner (left, top) and size w by h pixels, always
    // with the default context. Calls pile up on the shared canvas, so tests that draw twice clear
    // canvas.calls in between.
    void draw(const std::string& element, int left, int top, double w, double h, int style = 0, int down = 0,
              const std::string& side = "")
    {
        DiagramContext c = context();
        drawDiagramComponent(c, element, left, top, w, h, style, down, side);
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
    // Everything drawn after the symbol's picture: the attach markers.
    Calls markerCalls() const
    {
        Calls out;
        for (const std::string& c : canvas.calls) {
            // Each picture call empties the list, so only the calls after the last picture
            // survive. If no picture is drawn, the whole call list is returned.
            if (c.rfind("picture", 0) == 0)
                out.clear();
            else
                out.push_back(c);
        }
        return out;
    }
    void addVirtual(const std::string& name, const std::string& formula, double w, double h,
                    const std::string& kind = "")
    {
        // Members of a formula are joined by a kind character (-, |, #, @, & or * in these tests).
        // The tests draw a virtual of w by h in a box of w × 96 by h × 56 pixels, e.g. 1.5 by 2 in
        // 144 by 112.
        virtuals.append({name, formula, 0.0, w, h, kind});
    }
    static void addComponent(const std::string& name, int state, const std::string& label)
    {
        // Only name, state and label are set, with the ascii flag on. A member without a record
        // writes no label text.
        ComponentRecord r;
        r.name = name;
        r.state = state;
        r.label = label;
        r.labelIsAscii = 1;
        componentTable.append(r);
    }
    // The two leads of a real component in the box (left, top, w, h).
    static Calls leads(int left, int top, double w, double h)
    {
        // The centre is truncated to int, the body's gap is 30 pixels wide around cx, and the
        // right lead ends one pixel past the box. For (30, 30, 96, 56): cx 78, cy 58, with leads
        // 30..63 and 93..127 on row 58.
        const int cx = static_cast<int>(left + w / 2), cy = static_cast<int>(top + h / 2);
        return {ln(left, cy, cx - 15, cy), ln(cx + 15, cy, static_cast<int>(left + w + 1), cy)};
    }
    static Calls join(std::initializer_list<Calls> parts)
    {
        // Parts are appended in the order given, so expected lists keep the renderer's drawing
        // order.
        Calls out;
        for (const Calls& p : parts)
            out.insert(out.end(), p.begin(), p.end());
        return out;
    }

    // The tests read its calls vector and clear it directly.
    RecordingCanvas canvas;
    VirtualComponentTable virtuals;
    // Records of a name and three numbers. A case-0 record is what gives 变阻器1 its third lead and
    // post markers.
    ThreeTerminalCaseTable cases;
    // Each entry is a run of element names, each one ending in |. Tests read the list after
    // drawing to see which entries the renderer emptied.
    TextList attach;
};

// The box spans 30..126, so the right lead's end point 127 is 30 + 96 + 1.
TEST_F(RendererTest, RealComponentLeadsEndOnePixelPastItsBox)
{
    draw("电阻1∧", 30, 30, 96, 56);
    EXPECT_EQ(lines(), (Calls{ln(30, 58, 63, 58), ln(93, 58, 127, 58)}));
}

TEST_F(RendererTest, ThirdLeadOnlyForCaseZeroAndOnTheSideTheFlagSays)
{
    // Only 变阻器1 (case 0) gets a third lead. 变阻器2 (case 2) does not.
    cases.append({"变阻器1", 0, 0, 0});
    cases.append({"变阻器2", 2, 1, 0});
    // With down 0, the third lead runs on the centre column x 78 from the box's top edge y 30 down
    // to 48.
    draw("变阻器1◎", 30, 30, 96, 56, 0, 0);
    EXPECT_EQ(lines(), (Calls{ln(30, 58, 63, 58), ln(93, 58, 127, 58), ln(78, 30, 78, 48)}));
    canvas.calls.clear();
    // With down 1, it rises from the bottom edge y 86 (30 + 56) to 68. The ○ mark and side 左 do
    // not suppress it.
    draw("变阻器1○", 30, 30, 96, 56, 0, 1, "左");
    EXPECT_EQ(lines(), (Calls{ln(30, 58, 63, 58), ln(93, 58, 127, 58), ln(78, 86, 78, 68)}));
    canvas.calls.clear();
    draw("变阻器2∧", 30, 30, 96, 56);
    EXPECT_EQ(lines(), (Calls{ln(30, 58, 63, 58), ln(93, 58, 127, 58)}));
}

// One attach marker: the component, its box settings, the node entry and
// what the marker draws (box 30, 30, 96 x 56: cx 78, cy 58).
struct MarkerCase {
    std::string title;
    std::string element;
    // When true, the loop adds a case-0 record for 变阻器1 before drawing.
    bool caseZero;
    int style;
    int down;
    std::string side;
    // The only attach entry present during the draw.
    std::string entry;
    Calls drawn; // empty: no marker, the entry stays
};

TEST_F(RendererTest, AttachMarkersTakeTheirShapeFromStyleTerminalAndSide)
{
    // Every grey marker is wrapped in these colour changes and ends with black restored. The black
    // edge circles of style 1 set black first and never switch to grey.
    const Calls grey = {"penWidth 0", "penColor C0C0C0", "textColor C0C0C0"};
    const Calls black = {"penColor 000000", "textColor 000000"};
    auto greyMarker = [&](Calls shape) { return join({grey, shape, black}); };
    // Every row uses box 30, 30, 96 × 56. A stub sits 12 pixels in from an end (x 42 or 114) and
    // runs 10 pixels up or down from cy 58, with its 5-pixel circle at the far end. For style 1 on
    // a two-terminal component, the circle is instead centred on the box edge: 28..33 around x 30,
    // or 124..129 around x 126. Note that style 1 on a three-post row still gives a grey stub.
    const std::vector<MarkerCase> rows = {
        {"stub up at the left end", "电阻1∧", false, 0, 0, "", "电灯1∨|电阻1∧|",
         greyMarker({ln(42, 58, 42, 48), "ellipse 40,45 45,50", "text 40,33 \"1\""})},
        {"stub up at the right end when drawn mirrored", "电阻1∨", false, 0, 0, "", "电阻1∧|",
         greyMarker({ln(114, 58, 114, 48), "ellipse 112,45 117,50", "text 112,33 \"1\""})},
        {"black edge circle at the left edge", "电阻1∧", false, 1, 0, "", "电阻1∧|",
         {"penColor 000000", "textColor 000000", "penWidth 0", "ellipse 28,56 33,61", "text 28,44 \"1\""}},
        {"black edge circle at the right edge", "电阻1∨", false, 1, 0, "", "电阻1∧|",
         {"penColor 000000", "textColor 000000", "penWidth 0", "ellipse 124,56 129,61", "text 124,44 \"1\""}},
        {"no marker for another style", "电阻1∧", false, 2, 0, "", "电阻1∧|", {}},
        {"third-lead stub above", "变阻器1◎", true, 0, 0, "左", "变阻器1◎|",
         greyMarker({ln(78, 39, 88, 39), "ellipse 86,37 91,42", "text 93,39 \"1\""})},
        {"third-lead stub below", "变阻器1◎", true, 0, 1, "左", "变阻器1◎|",
         greyMarker({ln(78, 76, 88, 76), "ellipse 86,74 91,79", "text 93,76 \"1\""})},
        {"stub down for the left post on the left", "变阻器1◎", true, 1, 0, "左", "变阻器1○|",
         greyMarker({ln(42, 58, 42, 68), "ellipse 40,66 45,71", "text 46,60 \"1\""})},
        {"stub up, right form, for the left post on the right", "变阻器1◎", true, 0, 0, "右", "变阻器1○|",
         greyMarker({ln(114, 58, 114, 48), "ellipse 112,45 117,50", "text 118,42 \"1\""})},
        {"stub up, right form, for the right post", "变阻器1◎", true, 0, 0, "左", "变阻器1●|",
         greyMarker({ln(114, 58, 114, 48), "ellipse 112,45 117,50", "text 118,42 \"1\""})},
        {"stub down for the right post on the left", "变阻器1◎", true, 0, 0, "右", "变阻器1●|",
         greyMarker({ln(42, 58, 42, 68), "ellipse 40,66 45,71", "text 46,60 \"1\""})},
        {"no side, no post marker", "变阻器1◎", true, 0, 0, "", "变阻器1○|", {}},
        {"two-terminal names of a three-post component", "变阻器1◎", true, 0, 0, "左", "变阻器1∧|", {}},
        {"post names of a two-terminal component", "电阻1∧", false, 0, 0, "", "电阻1○|", {}},
        {"a name that only begins like the component's", "电阻1∧", false, 0, 0, "", "电阻12∧|", {}},
    };
    // Each row clears the canvas and the case table and replaces the attach list, so no case
    // record or emptied entry carries over to the next row.
    for (const MarkerCase& row : rows) {
        SCOPED_TRACE(row.title);
        canvas.calls.clear();
        cases.clear();
        if (row.caseZero)
            cases.append({"变阻器1", 0, 0, 0});
        attach = {row.entry};
        draw(row.element, 30, 30, 96, 56, row.style, row.down, row.side);
        EXPECT_EQ(markerCalls(), row.drawn);
        // An entry that produced a marker is emptied. One that did not stays as it was, for other
        // components.
        EXPECT_EQ(attach[1], row.drawn.empty() ? row.entry : "");
    }
}

TEST_F(RendererTest, EveryMarkerOfOneNodeGoesToTheFirstComponentThatHoldsIt)
{
    // A series of 电阻1 and 电阻2 in 192 × 56: 电阻1 fills 30..126 and 电阻2 fills 126..222.
    addVirtual("拟组件1", "电阻1∧-电阻2∧", 2, 1);
    // Both of the first two entries name 电阻1∨, even the one that lists 电阻2 first. The lamp is not
    // part of this drawing.
    attach = {"电阻2∧|电阻1∨|", "电阻1∨|电阻2∧|", "电灯1∧|"};
    draw("拟组件1∧", 30, 30, 192, 56);
    // Both numbers at the right end of 电阻1; the lamp's entry stays for later.
    Calls texts;
    for (const std::string& c : canvas.calls)
        if (c.rfind("text ", 0) == 0)
            texts.push_back(c);
    // The numbers 1 and 2 follow the entries' order in the list. Both sit at x 112, where a lone
    // 电阻1∨ stub marker is drawn in the table above.
    EXPECT_EQ(texts, (Calls{"text 112,33 \"1\"", "text 112,33 \"2\""}));
    EXPECT_EQ(attach, (TextList{"", "", "电灯1∧|"}));
}

TEST_F(RendererTest, SeriesMembersSideBySideAndMirroredFromTheRight)
{
    // Three members of 96 pixels each, in boxes starting at 30, 126 and 222: the same leads as
    // each real component drawn alone.
    addVirtual("拟组件1", "电阻1∧-电阻2∨-电阻3∧", 3, 1);
    draw("拟组件1∧", 30, 30, 288, 56);
    EXPECT_EQ(lines(), join({leads(30, 30, 96, 56), leads(126, 30, 96, 56), leads(222, 30, 96, 56)}));

    // Mirrored: the last member first, at the left, each with its other end.
    addComponent("电阻1", 0, "R1");
    // The records are added only now. The first draw checked lines only; the mirrored draw reads
    // their labels.
    addComponent("电阻2", 0, "R2");
    addComponent("电阻3", 0, "R3");
    canvas.calls.clear();
    draw("拟组件1∨", 30, 30, 288, 56);
    Calls texts;
    for (const std::string& c : canvas.calls)
        if (c.rfind("text ", 0) == 0)
            texts.push_back(c);
    // Each label sits 7 pixels left of its box centre (78, 174, 270) and 25 above cy 58. R3 comes
    // first, so the member order is reversed.
    EXPECT_EQ(texts, (Calls{"text 71,33 \"R3\"", "text 167,33 \"R2\"", "text 263,33 \"R1\""}));

    canvas.calls.clear();
    // The ○ marker on a series draws nothing at all, not even colour settings.
    draw("拟组件1○", 30, 30, 288, 56);
    EXPECT_TRUE(canvas.calls.empty());
}

TEST_F(RendererTest, SeriesOfARealComponentAndAParallelGroupCentresTheLeads)
{
    addVirtual("拟组件1", "电阻2∧|电阻3∧|", 1.5, 2);
    addVirtual("拟组件2", "电阻1∧-拟组件1∧", 2.5, 2);
    // 电阻1 takes 96 × 112, so its leads run on y 86, the middle of the box. The group spans
    // 126..270, and its branches sit at tops 30 and 86 inside x 150..246, 24 pixels in from the
    // group's edges. Its right lead ends at 271.
    draw("拟组件2∧", 30, 30, 240, 112);
    EXPECT_EQ(lines(), join({leads(30, 30, 96, 112),                                  // 电阻1, leads at y 86
                             leads(150, 30, 96, 56), leads(150, 86, 96, 56),          // the two branches
                             {ln(126, 86, 150, 86), ln(246, 86, 271, 86),             // group's leads
                              ln(150, 58, 150, 114), ln(246, 58, 246, 114),           // buses
                              "penWidth 5", ln(150, 86, 150, 86), ln(246, 86, 246, 86)}}));
}

TEST_F(RendererTest, ParallelWithAnotherMarkerDrawsOnlyItsLeadsBusesAndDots)
{
    addVirtual("拟组件1", "电阻2∧|电阻3∧|", 1.5, 2);
    // With ● only the group's own lines are drawn. The buses are at 24 and 120 (144 − 24) and span
    // the branch centre rows 28 and 84. The right lead ends at 145.
    draw("拟组件1●", 0, 0, 144, 112);
    EXPECT_EQ(lines(), (Calls{ln(0, 56, 24, 56), ln(120, 56, 145, 56), ln(24, 28, 24, 84), ln(120, 28, 120, 84),
                              "penWidth 5", ln(24, 56, 24, 56), ln(120, 56, 120, 56)}));
}

TEST_F(RendererTest, BridgeArmsInTheCornersAndTheBridgingMemberBetween)
{
    // The fields in order are 电阻1, 电阻2, 电阻5, 电阻3, 电阻4. As the mirrored labels show once the sides
    // are traded, the first two take the top corners, the third bridges, and the last two take the
    // bottom corners.
    addVirtual("拟组件1", "电阻1∧#电阻2∧#电阻5∧#电阻3∧#电阻4∧", 3, 3);
    // Each group of wires is drawn right after the member its name gives. That is the top joint
    // 120..168 after the second arm, and the bridging risers at x 144 and 240 after the bridging
    // member. The bottom joint, outer leads and buses at x 24 and 264 come after the last arm.
    const Calls wiresAfterF2 = {ln(120, 28, 168, 28)};
    const Calls wiresAfterF3 = {ln(144, 28, 144, 84), ln(240, 84, 240, 140)};
    const Calls wiresAfterF5 = {ln(120, 140, 168, 140), ln(0, 84, 24, 84), ln(264, 84, 288, 84),
                                ln(24, 28, 24, 140),   ln(264, 28, 264, 140)};
    // Dots sit at the two bus centres (y 84) and at the bridging member's joints (144, 28) and
    // (240, 140).
    const Calls dots = {"penWidth 5", ln(24, 84, 24, 84), ln(264, 84, 264, 84), ln(144, 28, 144, 28),
                        ln(240, 140, 240, 140)};
    const Calls expected = join({leads(24, 0, 96, 56), leads(168, 0, 96, 56), wiresAfterF2, leads(144, 56, 96, 56),
                                 wiresAfterF3, leads(24, 112, 96, 56), leads(168, 112, 96, 56), wiresAfterF5, dots});
    draw("拟组件1∧", 0, 0, 288, 168);
    EXPECT_EQ(lines(), expected);

    // Mirrored: the arms trade sides with their other ends on the left, the
    // bridging member keeps its own orientation.
    for (int i = 1; i <= 5; ++i)
        addComponent("电阻" + std::to_string(i), 0, "R" + std::to_string(i));
    canvas.calls.clear();
    draw("拟组件1∨", 0, 0, 288, 168);
    EXPECT_EQ(lines(), expected); // equal column widths: the same geometry
    Calls texts;
    for (const std::string& c : canvas.calls)
        if (c.rfind("text ", 0) == 0)
            texts.push_back(c);
    // Each label sits 7 pixels left of its member's centre: R2 at 72 − 7 and R1 at 216 − 7 on the
    // top row, R5 at 192 − 7 in the middle, and R4 and R3 on the bottom row.
    EXPECT_EQ(texts, (Calls{"text 65,3 \"R2\"", "text 209,3 \"R1\"", "text 185,59 \"R5\"", "text 65,115 \"R4\"",
                            "text 209,115 \"R3\""}));
}

TEST_F(RendererTest, BridgeWithUnequalColumnsSwapsThemWhenMirrored)
{
    // The first field is itself a 2-cell series, so the columns are 2 and 1 cells wide in a
    // 4-cell, 384-pixel bridge.
    addVirtual("拟组件1", "拟组件2∧#电阻2∧#电阻5∧#电阻3∧#电阻4∧", 4, 3);
    addVirtual("拟组件2", "电阻1∧-电阻6∧", 2, 1);
    draw("拟组件1∨", 0, 0, 384, 168);
    Calls l = lines();
    // wR = 1 is now the left column: the top wire runs from 1/4 + 1 to
    // Wu - 1/4 - 2, the bridging member's left wire at 1/2 + 1.
    EXPECT_NE(std::find(l.begin(), l.end(), ln(120, 28, 168, 28)), l.end());
    EXPECT_NE(std::find(l.begin(), l.end(), ln(144, 28, 144, 84)), l.end());
}

TEST_F(RendererTest, SelfLoopRunsAroundItsMemberWhateverTheMarker)
{
    // @ loops a single member; 1.25 × 1 cells is 120 × 56.
    addVirtual("拟组件1", "电阻1∧@", 1.25, 1);
    for (const std::string marker : {"∧", "∨", "○"}) {
        canvas.calls.clear();
        draw("拟组件1" + marker, 30, 30, 120, 56);
        // The member is drawn in a 96 × 49 box at (54, 33), so its leads lie on int(33 + 24.5) =
        // 57. The loop runs on row 58 from the cell's left edge 30 to 54, down both sides to y 84
        // and across. It has one dot, at (54, 58).
        EXPECT_EQ(lines(), join({leads(54, 33, 96, 49),
                                 {ln(30, 58, 54, 58), ln(54, 58, 54, 84), ln(150, 58, 150, 84), ln(54, 84, 150, 84),
                                  "penWidth 5", ln(54, 58, 54, 58)}}))
            << marker;
    }
}

TEST_F(RendererTest, StubGroupHangsItsMembersOnOneBus)
{
    // & hangs its members on one bus; 1.25 × 2 cells is 120 × 112.
    addVirtual("拟组件1", "电阻1∧&电阻2∧", 1.25, 2);
    // The group's own lines: its lead 30..54 on y 86, the bus at x 54 from 58 to 114 (the members'
    // centre rows), and one dot where they meet.
    const Calls own = {ln(30, 86, 54, 86), ln(54, 58, 54, 114), "penWidth 5", ln(54, 86, 54, 86)};
    draw("拟组件1∧", 30, 30, 120, 112);
    EXPECT_EQ(lines(), join({leads(54, 30, 96, 56), leads(54, 86, 96, 56), own}));
    canvas.calls.clear();
    // With ∨ only the group's own lines are drawn, none of the members.
    draw("拟组件1∨", 30, 30, 120, 112);
    EXPECT_EQ(lines(), own);
}

TEST_F(RendererTest, VirtualSourceFollowsTheSourceDirection)
{
    addComponent("电源1", 0, "E");
    addComponent("开关1", 0, "K1");
    addComponent("开关2", 0, "K2");
    addVirtual("拟电源1", "开关1∨*电源1∧*开关2∧", 3, 1);
    // Builds its own context, because draw always passes direction, subtype and flipped as 0.
    auto texts = [&](int direction, int subtype, int flipped) {
        canvas.calls.clear();
        DiagramContext c = context(direction, subtype, flipped);
        drawDiagramComponent(c, "拟电源1∧", 30, 30, 288, 56, 0, 0, "");
        Calls out;
        for (const std::string& call : canvas.calls)
            if (call.rfind("text ", 0) == 0)
                out.push_back(call);
        return out;
    };
    const Calls left = {"text 71,33 \"K1\"", "text 171,33 \"E\"", "text 263,33 \"K2\""};
    const Calls right = {"text 71,33 \"K2\"", "text 171,33 \"E\"", "text 263,33 \"K1\""};
    // These match sourcePositiveOnLeft: 1 keeps the written order, 0 reverses it, and -1
    // (direction 3) draws nothing. E sits at 174 − 3.
    EXPECT_EQ(texts(0, 0, 0), left);
    EXPECT_EQ(texts(1, 0, 0), right);
    EXPECT_EQ(texts(2, 5, 1), left);
    EXPECT_EQ(texts(2, 6, 1), right);
    EXPECT_TRUE(texts(3, 0, 0).empty());

    // The source alone in one cell, with its long plate at the left or right.
    virtuals.clear();
    // A lone source between * signs, in one 96 × 56 cell.
    addVirtual("拟电源1", "*电源1∧*", 1, 1);
    // Distinct handles make the picture call show which slot was taken. With the ∨ mark, direction
    // 0 picks 11 and direction 1 picks 12.
    diagramSymbolPictures[static_cast<std::size_t>(SymbolSlot::sourceSymbol1CellLeft)] = 11;
    diagramSymbolPictures[static_cast<std::size_t>(SymbolSlot::sourceSymbol1CellRight)] = 12;
    for (auto [direction, picture] : {std::pair{0, 11}, std::pair{1, 12}}) {
        canvas.calls.clear();
        DiagramContext c = context(direction);
        drawDiagramComponent(c, "拟电源1∨", 30, 30, 96, 56, 0, 0, "");
        EXPECT_EQ(lines(), leads(30, 30, 96, 56));
        // The picture's corner is (78 − 17, 58 − 12) = (61, 46) for its 34 × 24 size.
        EXPECT_NE(std::find(canvas.calls.begin(), canvas.calls.end(),
                            "picture " + std::to_string(picture) + " at 61,46 34x24 transparent FFFFFF"),
                  canvas.calls.end());
    }
    // Clears the global picture slots this test set.
    diagramSymbolPictures.fill(0);
}

TEST(SourceDirectionRule, PositivePoleSideByDirectionSubtypeAndPolarity)
{
    // direction, subtype, flipped -> 1 left, 0 right, -1 nothing drawn
    const int rows[][4] = {
        {0, 7, 1, 1}, {1, 0, 0, 0},  {2, 0, 0, 1}, {2, 4, 0, 1}, {2, 0, 1, 0}, {2, 3, 1, 0},
        {2, 5, 1, 1}, {2, 5, 0, 0},  {2, 6, 0, 1}, {2, 6, 1, 0}, {2, 7, 1, 1}, {2, 7, 0, 0},
        {3, 0, 0, -1}, {-1, 0, 0, -1}, {2, 8, 0, -1}};
    for (const auto& r : rows)
        EXPECT_EQ(sourcePositiveOnLeft(r[0], r[1], r[2]), r[3]) << r[0] << " " << r[1] << " " << r[2];
}

TEST_F(RendererTest, FormulasThatCannotBeDrawnDrawNothing)
{
    addVirtual("拟组件1", "电阻1∧电阻2∧", 2, 1);       // no kind character
    addVirtual("拟组件2", "电阻1∧-电阻2∧", 0, 1);      // zero width
    addVirtual("拟组件3", "电阻1∧-电阻2∧", 2, -1);     // negative height
    addVirtual("拟组件4", "电阻1∧#电阻2∧#电阻3∧", 3, 3); // a bridge needs five fields
    // Each unusable formula, under either end marker, leaves the canvas without a single call,
    // colour settings included.
    for (const std::string element : {"拟组件1∧", "拟组件2∧", "拟组件3∨", "拟组件4∧"}) {
        canvas.calls.clear();
        draw(element, 30, 30, 192, 56);
        EXPECT_TRUE(canvas.calls.empty()) << element;
    }
}

TEST_F(RendererTest, AFormulaThatNamesItselfStopsAtTheDepthOfTheTable)
{
    // The two formulas name each other; the renderer's depth limit ends the chain.
    addVirtual("拟组件1", "拟组件2∧-电阻1∧", 2, 1);
    addVirtual("拟组件2", "拟组件1∧-电阻2∧", 2, 1);
    draw("拟组件1∧", 0, 0, 192, 56);
    // Two levels of virtual components, then the third would be one too many:
    // only the real members of the two levels are drawn.
    int leadsDrawn = 0;
    for (const std::string& c : canvas.calls)
        leadsDrawn += c.rfind("line ", 0) == 0;
    // Four lines means two leads each for 电阻1 and 电阻2. A series adds no buses or dots to the
    // count.
    EXPECT_EQ(leadsDrawn, 4);
}

TEST(RendererOnRealCanvas, LeadsAndSymbolMeetOnTheCentreRow)
{
    // There is no fixture here, so the tables are reset by hand at the start and at the end.
    resetProgramTables();
    ComponentRecord r;
    r.name = "电阻1";
    componentTable.append(r);
    loadDiagramSymbolPictures();
    platform::Canvas real(200, 120);
    real.clear();
    PlatformDiagramCanvas canvas(real);
    VirtualComponentTable virtuals;
    TextList attach;
    DiagramContext c = makeDiagramContext(canvas, virtuals, attach);
    drawDiagramComponent(c, "电阻1∧", 30, 30, 96, 56, 0, 0, "");
    // The renderer's leads and the picture's leads join the body's sides
    // without a gap on the centre row; the right lead stops one pixel past
    // the box.
    for (int x = 30; x <= 126; ++x) {
        // The renderer's leads end at 63 and start at 93, so the black pixels 64..68 and 87..92
        // come from the picture placed at x 61. Only the body's inside stays white. The lead's end
        // point 127 itself is not painted.
        const bool insideBody = x > 68 && x < 87;
        ASSERT_EQ(real.pixel(x, 58), insideBody ? platform::White : platform::Black) << x;
    }
    EXPECT_EQ(real.pixel(127, 58), platform::White);
    EXPECT_EQ(real.pixel(29, 58), platform::White);
    EXPECT_EQ(real.pixel(78, 54), platform::Black); // top edge of the body: picture row 8
    EXPECT_EQ(real.pixel(78, 56), platform::White);
    releaseDiagramSymbolPictures();
    diagramSymbolPictures.fill(0);
    resetProgramTables();
}

} // namespace
