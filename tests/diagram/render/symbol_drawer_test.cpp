// The component symbol drawer: which picture, where the label goes and in
// which order, for every kind and three-terminal case; the motor's figure;
// the side-marker mirror.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tables/workbench_tables.h"
#include "diagram/render/symbol_drawer.h"
#include "platform/canvas.h"
#include "platform/pictures.h"

namespace {

// Every symbol is drawn around this centre. The 34 × 24 picture lands at (100 − 17, 100 − 12) =
// (83, 88), and most labels are at y 75.
constexpr int Cx = 100;
constexpr int Cy = 100;

class SymbolDrawerTest : public ::testing::Test {
protected:
    // Slot i gets handle 500 + i, so draw turns a recorded handle back into its slot by
    // subtracting 500. TearDown zeroes the slots again.
    void SetUp() override
    {
        resetProgramTables();
        for (int i = 0; i < SymbolSlotCount; ++i)
            diagramSymbolPictures[static_cast<std::size_t>(i)] = 500 + i;
    }
    void TearDown() override
    {
        resetProgramTables();
        diagramSymbolPictures.fill(0);
    }

    // Sets the kind and the ascii flag as well, both of which change what the drawer writes.
    static void addComponent(const std::string& name, const std::string& kind, int state, const std::string& label,
                             int ascii)
    {
        ComponentRecord r;
        r.name = name;
        r.kind = kind;
        r.state = state;
        r.label = label;
        r.labelIsAscii = ascii;
        componentTable.append(r);
    }

    // The drawing calls with picture numbers turned back into slot names.
    static std::vector<std::string> draw(const std::string& element, int thirdLeadDown = 0,
                                         const std::string& side = "")
    {
        // Uses a new canvas per call. drawing() yields the text and picture calls the expectations
        // hold; tests that compare canvas.calls also see colour and font settings.
        RecordingCanvas canvas;
        drawComponentSymbol(canvas, element, Cx, Cy, thirdLeadDown, side);
        std::vector<std::string> out;
        for (std::string call : canvas.drawing()) {
            if (call.rfind("picture ", 0) == 0) {
                // "picture " is 8 characters, so the handle runs from index 8 to the next space.
                // "picture 539 at 83,88 …" gives 539, slot 39, whose name replaces the number
                // while the rest of the call is kept.
                std::size_t end = call.find(' ', 8);
                int handle = std::stoi(call.substr(8, end - 8));
                call = "picture " + std::string(symbolSlotName(static_cast<SymbolSlot>(handle - 500))) +
                       call.substr(end);
            }
            out.push_back(call);
        }
        return out;
    }
    static std::string pictureCall(const std::string& slot)
    {
        return "picture " + slot + " at 83,88 34x24 transparent FFFFFF";
    }
    static std::string labelCall(int x, int y, const std::string& label)
    {
        return "text " + std::to_string(x) + "," + std::to_string(y) + " \"" + label + "\"";
    }
};

// One row: the component, its element reference and what must be drawn.
struct Row {
    std::string name;
    std::string kind;
    int state;
    std::string label;
    // Nonzero marks the label as ascii, which selects font size 11 instead of 9.
    int ascii;
    std::string element;
    std::string picture; // "" when none is drawn
    int labelX;          // relative to cx
    int labelY;          // relative to cy
    // Whether the label is written before the picture.
    bool labelFirst;
};

TEST_F(SymbolDrawerTest, TwoTerminalKindsChooseTheirPictureAndPlaceTheirLabel)
{
    // Label offsets follow the text: ascii G at −3, S1 at −7 and R12 at −10; 电源1 at −17; 电阻箱3 and
    // 电流表2 at −24. A state-8 or ○ source, a state-2 switch and a ● meter write only their label.
    const std::vector<Row> rows = {
        // Sources: cells by state, long plate at the "∧" terminal; label after the picture.
        {"电源1", "电源", 5, "电源1", 0, "电源1∨", "sourceSymbol1CellRight", -17, -25, false},
        {"电源1", "电源", 0, "电源1", 0, "电源1∧", "sourceSymbol1CellLeft", -17, -25, false},
        {"电源1", "电源", 6, "电源1", 0, "电源1∧", "sourceSymbol2CellsLeft", -17, -25, false},
        {"电源1", "电源", 3, "电源1", 0, "电源1∨", "sourceSymbol3CellsRight", -17, -25, false},
        {"电源1", "电源", 4, "电源1", 0, "电源1∧", "sourceSymbol4CellsLeft", -17, -25, false},
        {"电源1", "电源", 8, "电源1", 0, "电源1∧", "", -17, -25, false},
        {"电源1", "电源", 1, "电源1", 0, "电源1○", "", -17, -25, false},
        // Switches: by state alone.
        {"开关1", "开关", 1, "S1", 1, "开关1∨", "switchClosedSymbol", -7, -25, false},
        {"开关1", "开关", 0, "S1", 1, "开关1∧", "switchOpenSymbol", -7, -25, false},
        {"开关1", "开关", 2, "S1", 1, "开关1∧", "", -7, -25, false},
        // One picture per kind, label first; the bell's label one pixel higher.
        {"电灯1", "电灯", 3, "电灯1", 0, "电灯1∨", "lampSymbol", -17, -25, true},
        {"电铃1", "电铃", 0, "电铃1", 0, "电铃1∧", "bellSymbol", -17, -26, true},
        {"电阻12", "电阻", 0, "R12", 1, "电阻12∨", "resistorSymbol", -10, -25, true},
        {"电阻箱3", "电阻箱", 0, "电阻箱3", 0, "电阻箱3∧", "resistorBoxSymbol", -24, -25, true},
        // Meters by their names, whatever the kind.
        {"电流计1", "单流计", 0, "G", 1, "电流计1∧", "galvanometerSymbolLeft", -3, -25, true},
        {"理想电流计2", "单流计", 0, "G2", 1, "理想电流计2∨", "galvanometerSymbolRight", -7, -25, true},
        {"理想电流表2", "双流表", 0, "电流表2", 0, "理想电流表2∨", "ammeterSymbolRight", -24, -25, true},
        {"电流表1", "单流表", 0, "A", 1, "电流表1∨", "ammeterSymbolRight", -3, -25, true},
        {"理想电压表1", "双压表", 0, "V", 1, "理想电压表1∧", "voltmeterSymbolLeft", -3, -25, true},
        {"电压表1", "单压表", 0, "V", 1, "电压表1∧", "voltmeterSymbolLeft", -3, -25, true},
        {"电压表1", "单压表", 0, "V", 1, "电压表1●", "", -3, -25, true},
        // Diodes: the triangle points from "∧" to "∨", whatever the state.
        {"二极管1", "二极管", 1, "D1", 1, "二极管1∧", "diodeRightSymbol", -7, -25, true},
        {"二极管1", "二极管", 0, "D1", 1, "二极管1∨", "diodeLeftSymbol", -7, -25, true},
        // An empty label writes nothing.
        {"电灯2", "电灯", 0, "", 0, "电灯2∧", "lampSymbol", 0, 0, true},
    };
    // A reset per row is needed because several rows reuse a name such as 电源1 with a different
    // state.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.element + " state " + std::to_string(row.state));
        resetProgramTables();
        addComponent(row.name, row.kind, row.state, row.label, row.ascii);
        std::vector<std::string> expected;
        // The expected list follows the row's order. An empty label leaves just the picture.
        const std::string label = labelCall(Cx + row.labelX, Cy + row.labelY, row.label);
        if (row.labelFirst && !row.label.empty())
            expected.push_back(label);
        if (!row.picture.empty())
            expected.push_back(pictureCall(row.picture));
        if (!row.labelFirst && !row.label.empty())
            expected.push_back(label);
        EXPECT_EQ(draw(row.element), expected);
    }
}

TEST_F(SymbolDrawerTest, LabelFontSizeFollowsTheAsciiFlagAndIsSetJustBeforeTheLabel)
{
    // Same kind and picture, two labels: R1 with the ascii flag and 电阻2 without it.
    addComponent("电阻1", "电阻", 0, "R1", 1);
    addComponent("电阻2", "电阻", 0, "电阻2", 0);
    RecordingCanvas canvas;
    drawComponentSymbol(canvas, "电阻1∧", Cx, Cy, 0, "");
    drawComponentSymbol(canvas, "电阻2∧", Cx, Cy, 0, "");
    // Each call starts with black pen and text and Arial. fontSize comes only right before the
    // label: 11 for R1 at 100 − 7, and 9 for 电阻2 at 100 − 17. Handle 539 is slot 39,
    // resistorSymbol.
    const std::vector<std::string> expected = {
        "penColor 000000", "textColor 000000", "fontName Arial", "fontSize 11", labelCall(93, 75, "R1"),
        "picture 539 at 83,88 34x24 transparent FFFFFF",
        "penColor 000000", "textColor 000000", "fontName Arial", "fontSize 9", labelCall(83, 75, "电阻2"),
        "picture 539 at 83,88 34x24 transparent FFFFFF"};
    EXPECT_EQ(canvas.calls, expected);
}

TEST_F(SymbolDrawerTest, RecordIsFoundByItsWholeName)
{
    // "电阻1" must not take the record of "电阻12" (or the other way round).
    addComponent("电阻12", "电阻", 0, "R12", 1);
    addComponent("电阻1", "电阻", 0, "R1", 1);
    EXPECT_EQ(draw("电阻1∧"), (std::vector<std::string>{labelCall(93, 75, "R1"), pictureCall("resistorSymbol")}));
    // No record at all: empty label, state 0 (an open switch).
    EXPECT_EQ(draw("开关9∧"), (std::vector<std::string>{pictureCall("switchOpenSymbol")}));
}

TEST_F(SymbolDrawerTest, NoKindMatchedDrawsNothingButStillSetsColoursAndFont)
{
    addComponent("接线柱1", "接线柱", 0, "P1", 1);
    for (const std::string element : {"接线柱1∧", "※§※", "电", ""}) {
        RecordingCanvas canvas;
        drawComponentSymbol(canvas, element, Cx, Cy, 0, "");
        // No fontSize follows, since no label is written.
        EXPECT_EQ(canvas.calls, (std::vector<std::string>{"penColor 000000", "textColor 000000", "fontName Arial"}))
            << element;
    }
}

TEST_F(SymbolDrawerTest, MultimeterPictureFollowsTheSelectorOfTheDesignatedMultimeter)
{
    addComponent("电灯1", "电灯", 0, "电灯1", 0);
    // The multimeter is appended second; componentTable[2] and multimeterIndex 2 both refer to it.
    addComponent("多用表1", "多用表", 1, "多用表1", 0);
    multimeterIndex = 2;
    // Selector positions: 1 is off, 2 and 6 are ohms, 7, 11, 12 and 16 are volts, and 17 and 20
    // are amps, each with a left and right form chosen by the mark. Positions 0 and 21, and the ◎
    // mark, give no picture, but the label is still written.
    const std::vector<std::tuple<int, std::string, std::string>> positions = {
        {1, "∧", "meterOffSymbolLeft"},   {1, "∨", "meterOffSymbolRight"}, {6, "∧", "ohmmeterSymbolLeft"},
        {2, "∨", "ohmmeterSymbolRight"},  {7, "∧", "voltmeterSymbolLeft"}, {11, "∨", "voltmeterSymbolRight"},
        {12, "∧", "voltmeterSymbolLeft"}, {16, "∧", "voltmeterSymbolLeft"}, {17, "∧", "ammeterSymbolLeft"},
        {20, "∨", "ammeterSymbolRight"},  {0, "∧", ""},                    {21, "∧", ""},
        {6, "◎", ""}};
    for (const auto& [position, mark, picture] : positions) {
        // The selector is the designated record's state.
        componentTable[2].state = position;
        std::vector<std::string> expected = {labelCall(Cx - 24, Cy - 25, "多用表1")};
        if (!picture.empty())
            expected.push_back(pictureCall(picture));
        EXPECT_EQ(draw("多用表1" + mark), expected) << position << mark;
    }
}

TEST_F(SymbolDrawerTest, MultimeterWithoutAValidIndexWritesOnlyItsLabel)
{
    addComponent("多用表1", "多用表", 6, "M", 1);
    addComponent("电灯1", "电灯", 0, "电灯1", 0);
    const std::vector<std::string> labelOnly = {labelCall(Cx - 3, Cy - 25, "M")};
    // An index out of range (0, −1, 3, 99), or one pointing at a record of another kind, gives no
    // picture.
    for (int index : {0, -1, 3, 99, 2}) { // 2 is a lamp, not the multimeter
        multimeterIndex = index;
        EXPECT_EQ(draw("多用表1∧"), labelOnly) << index;
    }
    // Index 1 is now the multimeter; state 6 with ∧ gives the left ohmmeter picture.
    multimeterIndex = 1;
    EXPECT_EQ(draw("多用表1∧"),
              (std::vector<std::string>{labelCall(Cx - 3, Cy - 25, "M"), pictureCall("ohmmeterSymbolLeft")}));
}

TEST_F(SymbolDrawerTest, MotorIsDrawnWithLinesAndAnEllipseAfterItsLabel)
{
    addComponent("电动机1", "电动机", 2, "电动机1", 0);
    for (const std::string mark : {"∧", "∨"}) {
        RecordingCanvas canvas;
        drawComponentSymbol(canvas, "电动机1" + mark, Cx, Cy, 0, "");
        // The mark changes nothing here. After the label at 100 − 24, leads 85..90 and 110..115 on
        // row 100 meet a circle of radius 10 around the centre, with four strokes inside it.
        const std::vector<std::string> expected = {
            "penColor 000000", "textColor 000000", "fontName Arial", "fontSize 9", labelCall(76, 75, "电动机1"),
            "penWidth 0",
            "line 85,100 90,100", "line 110,100 115,100", "ellipse 90,90 110,110",
            "line 96,95 96,104", "line 103,95 103,104", "line 96,95 100,100", "line 103,95 99,100"};
        EXPECT_EQ(canvas.calls, expected) << mark;
    }
}

// Three-terminal rows: the case record, the flags and what is drawn.
struct ThreeRow {
    std::string kind;
    int state;
    int caseNumber;
    // These two fields and caseNumber go into the component's case record, after the record's
    // name.
    int leftEndFirst;
    int leftEndSecond;
    std::string mark;
    int thirdLeadDown;
    std::string side;
    int picture; // number of the double-throw or rheostat picture, 0 none
    int labelX;  // relative to cx; the label "双掷1" is 5 bytes, "变阻器1" 7
    bool labelFirst;
};

TEST_F(SymbolDrawerTest, ThreeTerminalComponentsChooseTheirPictureByCase)
{
    // For double-throw, case 0 writes the label after the picture at +4, or at −27 when the third
    // lead is down. The other cases write it first at −17, except case 4 at −27. Rheostat labels
    // come first at −24, or −34 in the state-40 row.
    const std::vector<ThreeRow> rows = {
        // Case 0: pivot towards the third lead, lever side by the side marker; label after.
        {"双掷", 3, 0, 0, 0, "◎", 0, "左", 3, 4, false},
        {"双掷", 3, 0, 0, 0, "◎", 1, "左", 6, -27, false},
        {"双掷", 1, 0, 0, 0, "○", 0, "左", 2, 4, false},
        {"双掷", 1, 0, 0, 0, "○", 1, "右", 6, -27, false},
        {"双掷", 3, 0, 0, 0, "●", 0, "右", 2, 4, false},
        {"双掷", 0, 0, 0, 0, "○", 1, "", 4, -27, false},
        {"双掷", 2, 0, 0, 0, "○", 0, "", 1, 4, false},
        {"双掷", 1, 0, 0, 0, "○", 0, "", 0, 4, false},
        {"双掷", 5, 0, 0, 0, "○", 0, "左", 0, 4, false},
        // Case 1: all joined.
        {"双掷", 0, 1, 0, 0, "∧", 0, "", 7, -17, true},
        {"双掷", 1, 1, 0, 0, "∧", 0, "右", 8, -17, true},
        {"双掷", 3, 1, 0, 0, "∨", 0, "左", 9, -17, true},
        {"双掷", 4, 1, 0, 0, "∧", 0, "", 0, -17, true},
        // Case 2: lever on the joined or the free contact.
        {"双掷", 2, 2, 1, 0, "∧", 0, "", 10, -17, true},
        {"双掷", 1, 2, 1, 0, "∧", 0, "", 11, -17, true},
        {"双掷", 3, 2, 1, 0, "∧", 0, "", 12, -17, true},
        {"双掷", 3, 2, 0, 0, "∧", 0, "", 11, -17, true},
        {"双掷", 3, 2, 1, 0, "∨", 0, "", 15, -17, true},
        {"双掷", 1, 2, 0, 0, "∨", 0, "", 15, -17, true},
        {"双掷", 1, 2, 1, 0, "∨", 0, "", 14, -17, true},
        {"双掷", 0, 2, 1, 0, "∨", 0, "", 13, -17, true},
        // Case 3: any state but open is closed.
        {"双掷", 0, 3, 0, 0, "∧", 0, "", 16, -17, true},
        {"双掷", 1, 3, 0, 0, "∧", 0, "", 17, -17, true},
        {"双掷", 7, 3, 0, 0, "∧", 0, "", 17, -17, true},
        {"双掷", 3, 3, 0, 0, "∨", 0, "", 19, -17, true},
        {"双掷", 2, 3, 0, 0, "∨", 0, "", 18, -17, true},
        // Case 4: the mark is not read; label shifted.
        {"双掷", 1, 4, 1, 0, "∧", 0, "", 2, -27, true},
        {"双掷", 1, 4, 1, 0, "∨", 0, "", 2, -27, true},
        {"双掷", 3, 4, 1, 0, "∨", 0, "", 3, -27, true},
        {"双掷", 0, 4, 1, 0, "∨", 0, "", 1, -27, true},
        // Case 5: lever on the wired contact or the unwired top one.
        {"双掷", 0, 5, 0, 0, "∧", 0, "", 20, -17, true},
        {"双掷", 1, 5, 0, 0, "∧", 0, "", 21, -17, true},
        {"双掷", 1, 5, 0, 1, "∧", 0, "", 22, -17, true},
        {"双掷", 3, 5, 0, 0, "∨", 0, "", 25, -17, true},
        {"双掷", 3, 5, 0, 1, "∨", 0, "", 24, -17, true},
        {"双掷", 2, 5, 0, 1, "∨", 0, "", 23, -17, true},
        // Case 6: only the pivot wired.
        {"双掷", 0, 6, 0, 0, "∧", 0, "", 26, -17, true},
        {"双掷", 1, 6, 0, 0, "∧", 0, "", 27, -17, true},
        {"双掷", 3, 6, 0, 0, "∨", 0, "", 27, -17, true},
        // Rheostats: the slider never changes the picture; label always first.
        {"变阻器", 40, 0, 0, 0, "◎", 0, "", 1, -34, true},
        {"变阻器", 0, 0, 0, 0, "○", 1, "", 2, -24, true},
        {"变阻器", 0, 1, 0, 0, "∧", 0, "", 3, -24, true},
        {"变阻器", 0, 2, 1, 1, "∧", 0, "", 4, -24, true},
        {"变阻器", 0, 2, 0, 0, "∨", 0, "", 5, -24, true},
        {"变阻器", 0, 3, 0, 0, "∧", 0, "", 6, -24, true},
        {"变阻器", 0, 3, 0, 0, "∨", 0, "", 7, -24, true},
        {"变阻器", 0, 4, 0, 0, "∨", 0, "", 1, -24, true},
        {"变阻器", 0, 5, 0, 0, "∧", 0, "", 8, -24, true},
        {"变阻器", 0, 6, 0, 0, "∨", 0, "", 9, -24, true},
        {"变阻器", 0, 6, 0, 0, "○", 0, "", 0, -24, true},
    };
    for (const ThreeRow& row : rows) {
        SCOPED_TRACE(row.kind + " state " + std::to_string(row.state) + " case " + std::to_string(row.caseNumber) +
                     " " + row.mark + " flag " + std::to_string(row.thirdLeadDown) + " side " + row.side);
        resetProgramTables();
        const std::string name = row.kind + "1";
        addComponent(name, row.kind, row.state, name, 0);
        // A record of another component first: the lookup must take the right one.
        threeTerminalCaseTable.append({row.kind + "11", 6, 1, 1});
        // The component's own record comes after 双掷11, a name that begins with it.
        threeTerminalCaseTable.append({name, row.caseNumber, row.leftEndFirst, row.leftEndSecond});
        const bool rheostat = row.kind == "变阻器";
        std::vector<std::string> expected;
        // y is always Cy − 25 for these labels.
        const std::string label = labelCall(Cx + row.labelX, Cy - 25, name);
        if (row.labelFirst)
            expected.push_back(label);
        if (row.picture != 0)
            expected.push_back(pictureCall(std::string(
                symbolSlotName(rheostat ? rheostatSlot(row.picture) : doubleThrowSlot(row.picture)))));
        if (!row.labelFirst)
            expected.push_back(label);
        EXPECT_EQ(draw(name + row.mark, row.thirdLeadDown, row.side), expected);
    }
}

TEST_F(SymbolDrawerTest, ThreeTerminalComponentWithoutCaseRecordCountsAsCaseZero)
{
    addComponent("双掷1", "双掷", 1, "K", 1);
    // State 1, ○ and side 左 with the lead up give picture 2 with the label after it at +4, the
    // same as the case-0 row with those settings.
    EXPECT_EQ(draw("双掷1○", 0, "左"), (std::vector<std::string>{pictureCall("doubleThrowSymbol2"),
                                                                 labelCall(Cx + 4, Cy - 25, "K")}));
}

// On a black ground, every white pixel of the picture must leave the ground showing and every
// other pixel must be copied, including near-white ones. The count checks that at least one
// near-white pixel exists.
TEST(SymbolOnRealCanvas, PictureLandsCentredWithWhiteTransparent)
{
    resetProgramTables();
    ComponentRecord g;
    g.name = "电流计1";
    g.kind = "单流计";
    componentTable.append(g);
    loadDiagramSymbolPictures();

    platform::Canvas canvas(200, 120);
    canvas.clear();
    // A black ground under the whole symbol box.
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 200; ++x)
            canvas.setPixel(x, y, platform::Black);
    PlatformDiagramCanvas diagram(canvas);
    drawComponentSymbol(diagram, "电流计1∧", 60, 50, 0, "");

    const SymbolPixels p = symbolPixels(SymbolSlot::galvanometerSymbolLeft);
    int nearWhite = 0;
    for (int r = 0; r < 24; ++r)
        for (int c = 0; c < 34; ++c) {
            const Color expected = p.isWhite(c, r) ? platform::Black : p.at(c, r);
            // Picture pixel (c, r) lands at (60 − 17 + c, 50 − 12 + r).
            ASSERT_EQ(canvas.pixel(60 - 17 + c, 50 - 12 + r), expected) << c << "," << r;
            nearWhite += p.at(c, r) == 0xDBFFFF; // FFFFDB: near white, still painted
        }
    EXPECT_GT(nearWhite, 0);
    releaseDiagramSymbolPictures();
    // After release, every slot's handle reports a width of 0.
    for (int handle : diagramSymbolPictures)
        EXPECT_EQ(platform::pictureSize(handle).width, 0);
    diagramSymbolPictures.fill(0);
    resetProgramTables();
}

TEST(SideMarkerMirror, GivesTheOppositeSideOrNothing)
{
    // Only the exact strings 左 and 右 swap. Empty, padded, combined or doubled markers give the
    // empty string.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"左", "右"}, {"右", "左"}, {"", ""}, {"左∧", ""}, {" 左", ""}, {"左 ", ""},
        {"左+右", ""}, {"-", ""}, {"|", ""}, {"右右", ""}};
    for (const auto& [in, out] : cases)
        EXPECT_EQ(mirrorSideMarker(in), out) << in;
    // Mirroring twice returns the original side.
    EXPECT_EQ(mirrorSideMarker(mirrorSideMarker("左")), "左");
}

} // namespace
