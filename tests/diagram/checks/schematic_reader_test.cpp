// Reading the renderer's own drawing of each real component back: its
// name from the label, which terminal lies at which end from the picture,
// the third lead where it has one.
#include <gtest/gtest.h>

#include "app/tables/kinds.h"
#include "app/tables/text.h"
#include "app/tables/workbench_tables.h"
#include "diagram/checks/schematic_reader.h"
#include "diagram/render/renderer.h"

using namespace diagramcheck;

namespace {

// What one drawing reads back as: the schematic, the sheet that partsOf fills with terminal
// points, the named parts, and the problems partsOf reported.
struct Drawn {
    Schematic schematic;
    Sheet sheet;
    std::vector<DrawnPart> parts;
    std::vector<std::string> problems;
};

class SchematicReaderTest : public ::testing::Test {
protected:
    // The tables are reset on both sides so that records added by one test, or by one row of the
    // table test, never reach the next.
    void SetUp() override { resetProgramTables(); }
    void TearDown() override { resetProgramTables(); }

    // Appends one record to componentTable and, when terminalCase is not negative, a
    // three-terminal case record that carries flag in both of its flag fields. The label differs
    // from the name, so a passing test shows that partsOf maps the label back to the name rather
    // than echoing it.
    void add(const std::string& name, std::string_view kind, int state = 0, int terminalCase = -1, int flag = 0)
    {
        ComponentRecord r;
        r.name = name;
        r.label = "L" + name;  // a label that is not the name, read back to it
        r.kind = std::string(kind);
        r.state = state;
        componentTable.append(r);
        if (terminalCase >= 0)
            threeTerminalCaseTable.append({name, terminalCase, flag, flag});
    }

    Drawn draw(const std::string& element, int thirdLeadDown = 0, const std::string& side = "")
    {
        // The handles must stay distinct while the canvas records and while currentPictureSlots is
        // read, so they live for the whole function and the old handles come back only on return.
        const DistinctPictureHandles handles;
        RecordingCanvas canvas;
        VirtualComponentTable none;
        TextList attach;
        DiagramContext context = makeDiagramContext(canvas, none, attach);
        // Draws the element in the box from (30, 30) sized 96 x 56; the symbol comes out centred
        // at (78, 58), the point that every terminal assertion below is measured from.
        drawDiagramComponent(context, element, 30, 30, 96, 56, 0, thirdLeadDown, side);
        Drawn d;
        d.schematic = readSchematic(canvas.calls, currentPictureSlots());
        d.parts = partsOf(d.schematic, componentTable, threeTerminalCaseTable, d.sheet, d.problems);
        return d;
    }
};

// One row of the table test: terminalCase and flag feed add, thirdLeadDown and side feed draw, and
// readings holds every order the part may read in.
struct Case {
    const char* element;
    std::string_view kind;
    int state;
    int terminalCase;  // -1: no case record
    int flag;
    int thirdLeadDown;
    const char* side;
    // The names at the left, right (and third) end of each way it reads.
    std::vector<std::vector<std::string>> readings;
};

TEST_F(SchematicReaderTest, ReadsEveryPictureWithItsTerminalsAtTheRightEnds)
{
    using K = std::string_view;
    const K dt = kind::DoubleThrow, rh = kind::Rheostat;
    const std::vector<Case> cases = {
        {"电源1∧", kind::Source, GeneralDc, -1, 0, 0, "", {{"电源1∧", "电源1∨"}}},
        {"电源1∨", kind::Source, DryCells3, -1, 0, 0, "", {{"电源1∨", "电源1∧"}}},
        {"电源1∨", kind::Source, DryCells4, -1, 0, 0, "", {{"电源1∨", "电源1∧"}}},
        {"理想电流表1∧", kind::DualAmmeter, 0, -1, 0, 0, "", {{"理想电流表1∧", "理想电流表1∨"}}},
        {"电压表1∨", kind::DualVoltmeter, 0, -1, 0, 0, "", {{"电压表1∨", "电压表1∧"}}},
        {"电流计1∨", kind::Galvanometer, 0, -1, 0, 0, "", {{"电流计1∨", "电流计1∧"}}},
        {"二极管1∧", kind::Diode, 0, -1, 0, 0, "", {{"二极管1∧", "二极管1∨"}}},
        {"二极管1∨", kind::Diode, 0, -1, 0, 0, "", {{"二极管1∨", "二极管1∧"}}},
        {"电灯1∧", kind::Lamp, 0, -1, 0, 0, "", {{"电灯1∧", "电灯1∨"}, {"电灯1∨", "电灯1∧"}}},
        {"开关1∨", kind::Switch, Closed, -1, 0, 0, "", {{"开关1∧", "开关1∨"}, {"开关1∨", "开关1∧"}}},
        {"电动机1∧", kind::Motor, 0, -1, 0, 0, "", {{"电动机1∧", "电动机1∨"}, {"电动机1∨", "电动机1∧"}}},
        // Rheostats by how their posts are used.
        {"变阻器1○", rh, 0, 0, 0, 0, "左", {{"变阻器1○", "变阻器1●", "变阻器1◎"}, {"变阻器1●", "变阻器1○", "变阻器1◎"}}},
        {"变阻器1●", rh, 0, 0, 0, 1, "右", {{"变阻器1○", "变阻器1●", "变阻器1◎"}, {"变阻器1●", "变阻器1○", "变阻器1◎"}}},
        {"变阻器1∧", rh, 0, 1, 0, 0, "", {{"变阻器1∧", "变阻器1∧"}}},
        {"变阻器1∨", rh, 0, 2, 1, 0, "", {{"变阻器1∨", "变阻器1∧"}}},
        {"变阻器1∧", rh, 0, 3, 0, 0, "", {{"变阻器1∧", "变阻器1∨"}}},
        {"变阻器1∧", rh, 0, 4, 1, 0, "", {{"变阻器1∧", "变阻器1∨"}, {"变阻器1∨", "变阻器1∧"}}},
        {"变阻器1∨", rh, 0, 5, 0, 0, "", {{"变阻器1∨", "变阻器1∧"}}},
        // Double-throw switches: with three posts the closed lever shows
        // which contact is "○".
        {"双掷开关1○", dt, LeverLeftClosed, 0, 0, 0, "左", {{"双掷开关1○", "双掷开关1●", "双掷开关1◎"}}},
        {"双掷开关1○", dt, LeverLeftClosed, 0, 0, 1, "右", {{"双掷开关1●", "双掷开关1○", "双掷开关1◎"}}},
        {"双掷开关1●", dt, LeverRightClosed, 0, 0, 0, "左", {{"双掷开关1○", "双掷开关1●", "双掷开关1◎"}}},
        {"双掷开关1●", dt, LeverRightClosed, 0, 0, 1, "右", {{"双掷开关1●", "双掷开关1○", "双掷开关1◎"}}},
        {"双掷开关1◎", dt, LeverLeftOpen, 0, 0, 0, "左",
         {{"双掷开关1○", "双掷开关1●", "双掷开关1◎"}, {"双掷开关1●", "双掷开关1○", "双掷开关1◎"}}},
        {"双掷开关1∧", dt, LeverLeftClosed, 1, 0, 0, "", {{"双掷开关1∧", "双掷开关1∧"}}},
        {"双掷开关1∨", dt, LeverRightClosed, 2, 1, 0, "", {{"双掷开关1∨", "双掷开关1∧"}}},
        {"双掷开关1∧", dt, LeverLeftOpen, 3, 0, 0, "", {{"双掷开关1∧", "双掷开关1∨"}}},
        {"双掷开关1∨", dt, LeverRightClosed, 3, 0, 0, "", {{"双掷开关1∨", "双掷开关1∧"}}},
        {"双掷开关1∨", dt, LeverLeftClosed, 4, 1, 0, "",
         {{"双掷开关1∧", "双掷开关1∨"}, {"双掷开关1∨", "双掷开关1∧"}}},
        {"双掷开关1∨", dt, LeverLeftClosed, 5, 0, 0, "", {{"双掷开关1∨", "双掷开关1∧"}}},
        {"双掷开关1∧", dt, LeverLeftOpen, 6, 0, 0, "", {{"双掷开关1∧", "双掷开关1∨"}}},
    };
    // SetUp is called again for each row because TEST_F runs it only once per test; without it
    // componentTable would hold the records of all earlier rows.
    for (const Case& c : cases) {
        SetUp();
        // dropLastChar strips the terminal mark, so "变阻器1○" gives the record name "变阻器1".
        const std::string name = dropLastChar(c.element);
        add(name, c.kind, c.state, c.terminalCase, c.flag);
        const Drawn d = draw(c.element, c.thirdLeadDown, c.side);
        const std::string what = std::string(c.element) + " case " + std::to_string(c.terminalCase);
        // The streamed front() is evaluated only when the assertion fails, that is when the list
        // is not empty.
        ASSERT_TRUE(d.schematic.problems.empty()) << what << ": " << d.schematic.problems.front();
        ASSERT_TRUE(d.problems.empty()) << what << ": " << d.problems.front();
        ASSERT_EQ(d.parts.size(), 1u) << what;
        EXPECT_EQ(d.parts[0].readings, c.readings) << what;
        // The ends: the lead ends at cx -+ 15 on the centre row, the third
        // lead's end 10 above or below the centre.
        const std::size_t n = c.readings[0].size();
        // The row's first reading fixes the count, two for a two-lead part and three where case 0
        // gives a third lead; sheet.terminals come in left, right, third order.
        ASSERT_EQ(d.sheet.terminals.size(), n) << what;
        EXPECT_EQ(describe(d.sheet.terminals[0]), "(63, 58)") << what;
        EXPECT_EQ(describe(d.sheet.terminals[1]), "(93, 58)") << what;
        if (n == 3) {
            // Worked: the third lead ends at 58 + 10 = 68 when drawn down and 58 - 10 = 48 when
            // drawn up, both at x 78.
            EXPECT_EQ(describe(d.sheet.terminals[2]), c.thirdLeadDown ? "(78, 68)" : "(78, 48)") << what;
        }
    }
}

TEST_F(SchematicReaderTest, TheMultimeterReadsByTheMeterItShows)
{
    // The state DcVolts10 decides which meter the multimeter shows, and that picture fixes which
    // end is which.
    add("多用表1", kind::Multimeter, DcVolts10);
    multimeterIndex = 1;
    const Drawn d = draw("多用表1∨");
    ASSERT_EQ(d.parts.size(), 1u);
    EXPECT_EQ(d.parts[0].readings, (std::vector<std::vector<std::string>>{{"多用表1∨", "多用表1∧"}}));
}

TEST_F(SchematicReaderTest, LeadsAreConductorsAndTheMotorsOwnLinesAreNot)
{
    add("电动机1", kind::Motor);
    const Drawn d = draw("电动机1∧");
    // The motor is told by its circle rather than a picture, so its symbol has no slot, yet its
    // label still reads back.
    ASSERT_EQ(d.schematic.symbols.size(), 1u);
    EXPECT_FALSE(d.schematic.symbols[0].slot.has_value());
    EXPECT_EQ(d.schematic.symbols[0].label, "L电动机1");
    // Only the two leads count as conductors: the first runs from the box's left edge at x 30 to
    // the lead end at 63, the second ends at x 127; the circle's own lines are left out.
    ASSERT_EQ(d.schematic.conductors.size(), 2u);
    EXPECT_EQ(describe(d.schematic.conductors[0].a), "(30, 58)");
    EXPECT_EQ(describe(d.schematic.conductors[0].b), "(63, 58)");
    EXPECT_EQ(describe(d.schematic.conductors[1].b), "(127, 58)");
}

TEST_F(SchematicReaderTest, ASymbolWithoutALabelCannotBeNamed)
{
    add("电灯1", kind::Lamp);
    // With the label of the record added above emptied, partsOf cannot name the symbol, so it
    // yields no part and reports the symbol by its centre.
    componentTable[1].label = "";
    const Drawn d = draw("电灯1∧");
    EXPECT_TRUE(d.parts.empty());
    ASSERT_EQ(d.problems.size(), 1u);
    EXPECT_EQ(d.problems[0], "a symbol at (78, 58) has no label");
}

}  // namespace
