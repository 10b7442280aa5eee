/*
 * Tests the experiment text without files. readExperimentText fills an ExperimentContent, while
 * parseExperimentText writes the program's global tables and rebuilds what they imply: the
 * multimeter index, the source's values, the motor and bell tables, the kind counters and the
 * ASCII-label flag. Round trips must give back every field. Damaged or hostile texts must be
 * refused with a telling message and leave every global and the modified flag untouched.
 * WorkbenchState takes a snapshot of the globals for before-and-after comparisons, and each test
 * resets the tables on entry and exit.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "app/experiment_check.h"
#include "app/tables/text.h"
#include "app/tables/workbench_tables.h"
#include "experiment_fixtures.h"

namespace {

using fixtures::component;
using fixtures::everyKindWorkbench;
using fixtures::wire;

// Everything that opening an experiment may change.
struct WorkbenchState {
    // Each member copies its global when the struct is built, so a `const WorkbenchState before;`
    // is a snapshot and a later `WorkbenchState()` is the state now; the defaulted == compares
    // every member.
    ComponentTable components = componentTable;
    WireTable wires = wireTable;
    WireTable freeWires = freeWireTable;
    MotorTable motors = motorTable;
    BellTable bells = bellTable;
    Table<int> counters = kindCounters;
    int multimeter = multimeterIndex;
    double emf = sourceEmf;
    double internalResistance = sourceInternalResistance;
    int subtype = sourceSubtype;
    int flipped = sourceFlipped;
    friend bool operator==(const WorkbenchState&, const WorkbenchState&) = default;
};

class ExperimentTextTest : public ::testing::Test {
protected:
    // Resetting on both sides keeps tables and counters from one test out of the next, whatever
    // order the tests run in.
    void SetUp() override { resetProgramTables(); }
    void TearDown() override { resetProgramTables(); }

    // A small workbench that a refused file must leave alone.
    void placeSomething()
    {
        // Parsed rather than installed, so the globals, derived ones included, look the same as
        // after a real open.
        std::string message;
        ExperimentContent e;
        e.components.append(component("开关5", kind::Switch, 1, 10, 10));
        auto lamp = component("电灯2", kind::Lamp, 3, 50, 50);
        lamp.resistance = 10;
        lamp.ratedVoltage = 6;
        e.components.append(lamp);
        e.wires.append(wire("开关5∧", "电灯2∨", {{1, 1}, {2, 2}}, 255));
        // A failure here returns only from this helper, but the test still records it as fatal.
        ASSERT_EQ(parseExperimentText(buildExperimentText(e), message), 1) << message;
        // A refused text must leave this flag at 1; the hostile-text test checks it after each
        // case.
        experimentModified = 1;
    }
};

TEST_F(ExperimentTextTest, EveryKindAndStateRoundTripsFieldForField)
{
    // The fixture clips each state to its kind's range, so steps 0 to 20 reach every state.
    // Checking the fixture first means a failed round trip points at the text code, not at the
    // fixture.
    for (int step = 0; step <= 20; ++step) {
        const ExperimentContent original = everyKindWorkbench(step);
        ASSERT_EQ(checkExperimentContent(original), "") << "fixture step " << step;
        ExperimentContent back;
        std::string message;
        ASSERT_EQ(readExperimentText(buildExperimentText(original), back, message), 1) << step << ": " << message;
        EXPECT_EQ(back, original) << "step " << step;
    }
}

TEST_F(ExperimentTextTest, SavingTheWorkbenchTablesWritesWhatOpeningReadsBack)
{
    installExperiment(everyKindWorkbench(4));
    const std::string saved = buildExperimentText();
    // The snapshot is taken while the installed bench is in place; after the reset, parsing alone
    // must bring back every global, derived values included.
    const WorkbenchState before;
    resetProgramTables();
    std::string message;
    ASSERT_EQ(parseExperimentText(saved, message), 1) << message;
    EXPECT_EQ(WorkbenchState(), before);
}

TEST_F(ExperimentTextTest, OpeningRebuildsWhatTheTablesImply)
{
    ExperimentContent e;
    // Lamp 7 comes before lamp 2, so the lamp counter must take the highest number, 7, not the
    // last one read.
    e.components.append(component("电灯7", kind::Lamp, 0, 0, 0));
    e.components.append(component("电灯2", kind::Lamp, 0, 0, 0));
    e.components.append(component("多用表1", kind::Multimeter, 4, 0, 0));
    auto source = component("电源1", kind::Source, 6, 0, 0);
    source.voltage = 4.0;
    source.resistance = 0.25;
    source.flipped = 1;
    e.components.append(source);
    e.components.append(component("电动机3", kind::Motor, 0, 217, 241));
    e.components.append(component("电铃1", kind::Bell, 0, 5, 5));
    e.components.append(component("电流表4", kind::Ammeter, 0, 0, 0));       // shares the ammeter counter
    e.components.append(component("理想电流表2", kind::DualAmmeter, 0, 0, 0));
    e.components.append(component("双掷开关11", kind::DoubleThrow, 0, 0, 0));
    e.components[6].label = "Bell";
    for (auto& c : e.components) {
        // The source keeps its 0.25 Ω. Every other part gets 5 Ω and rated values of 1, so the
        // reader's range checks accept the text.
        c.resistance = c.kind == kind::Source ? c.resistance : 5;
        c.ratedVoltage = c.ratedCurrent = c.ratedPower = 1;
    }
    e.components[4].voltage = 4.0;

    sourceEmf = 9;  // left over from an earlier experiment
    std::string message;
    ASSERT_EQ(parseExperimentText(buildExperimentText(e), message), 1) << message;

    // The multimeter is the third component and tables count from 1, so its index is 3.
    EXPECT_EQ(multimeterIndex, 3);
    EXPECT_EQ(sourceEmf, 4.0);
    EXPECT_EQ(sourceInternalResistance, 0.25);
    EXPECT_EQ(sourceSubtype, 6);
    EXPECT_EQ(sourceFlipped, 1);
    ASSERT_EQ(motorTable.size(), 1);
    EXPECT_EQ(motorTable[1], (MotorRecord{"电动机3", 217, 241, 0, 1, 0, 0}));
    ASSERT_EQ(bellTable.size(), 1);
    EXPECT_EQ(bellTable[1], (BellRecord{"电铃1", 0}));
    // components[6] is the bell, whose label "Bell" is ASCII; the first lamp's label is its
    // Chinese name.
    EXPECT_EQ(componentTable[6].labelIsAscii, 1);
    EXPECT_EQ(componentTable[1].labelIsAscii, 0);

    auto counter = [](std::string_view k) { return kindCounters[kindCounterIndex(k)]; };
    EXPECT_EQ(counter(kind::Source), 1);
    EXPECT_EQ(counter(kind::Multimeter), 1);
    EXPECT_EQ(counter(kind::Diode), 0);
    EXPECT_EQ(counter(kind::Lamp), 7);
    EXPECT_EQ(counter(kind::Motor), 3);
    // 电流表4 and 理想电流表2 feed the same counter, which takes the larger number, 4.
    EXPECT_EQ(counter(kind::DualAmmeter), 4);
    EXPECT_EQ(counter(kind::DualVoltmeter), 0);
    EXPECT_EQ(counter(kind::DoubleThrow), 11);
    // The counter table keeps its length of 15 whatever kinds the text holds.
    EXPECT_EQ(kindCounters.size(), 15);
}

TEST_F(ExperimentTextTest, AnEmptyWorkbenchLeavesNoSourceBehind)
{
    installExperiment(everyKindWorkbench(2));
    std::string message;
    // After a full bench, an empty text must also clear the derived values, not just the tables.
    ASSERT_EQ(parseExperimentText(buildExperimentText(ExperimentContent{}), message), 1) << message;
    EXPECT_EQ(componentTable.size(), 0);
    EXPECT_EQ(sourceEmf, 0.0);
    EXPECT_EQ(multimeterIndex, 0);
    EXPECT_EQ(motorTable.size(), 0);
    for (int counter : kindCounters)
        EXPECT_EQ(counter, 0);
}

// A damaged or hostile file: the reader must refuse it with a message that
// says what is wrong, and leave the workbench exactly as it was.
struct HostileCase {
    const char* what;
    std::function<std::string()> text;
    // A substring the refusal message must contain; each text is built only when its case runs.
    const char* messagePart;
};

std::string validText()
{
    // Step 3 is the text that every replaced() case searches, so those patterns depend on its
    // exact lines, such as its 17 components and the resistor box's 9999.9.
    return buildExperimentText(everyKindWorkbench(3));
}

std::string withComponent(int index, const std::function<void(ComponentRecord&)>& change)
{
    // Components count from 1 in fixture order: 1 source, 4 lamp, 6 resistor, 7 resistor box, 9
    // motor, 10 galvanometer, 13 multimeter.
    auto e = everyKindWorkbench(3);
    change(e.components[index]);
    return buildExperimentText(e);
}

std::string replaced(std::string s, std::string_view from, std::string_view to)
{
    // Only the first occurrence is replaced. A pattern that cannot be found fails the test and
    // returns the text unchanged, so a change to the fixture cannot leave a case passing for the
    // wrong reason.
    auto at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? s : s.replace(at, from.size(), to);
}

TEST_F(ExperimentTextTest, DamagedAndHostileTextsAreRefusedAndChangeNothing)
{
    const HostileCase cases[] = {
        {"empty", [] { return std::string(); }, "不是Zirkelow实验文件"},
        {"random bytes",
         [] {
             // A fixed seed gives the same bytes on every run.
             std::mt19937 random(7);
             std::string s(4096, '\0');
             for (auto& c : s)
                 c = static_cast<char>(random());
             return s;
         },
         "不是Zirkelow实验文件"},
        {"truncated", [] { return validText().substr(0, validText().size() / 2); }, "不完整"},
        {"last line cut", [] { auto s = validText(); s.pop_back(); return s; }, "不完整"},
        {"newer version", [] { return replaced(validText(), "Zirkelow实验文件\t1", "Zirkelow实验文件\t2"); }, "较新版本"},
        {"state 99", [] { return withComponent(2, [](auto& c) { c.state = 99; }); }, "状态值99"},
        {"multimeter off scale", [] { return withComponent(13, [](auto& c) { c.state = 0; }); }, "状态值0"},
        {"name without number", [] { return withComponent(4, [](auto& c) { c.name = "电灯"; }); }, "“电灯”"},
        {"name with leading zero", [] { return withComponent(4, [](auto& c) { c.name = "电灯01"; }); }, "电灯01"},
        {"name of another kind", [] { return withComponent(6, [](auto& c) { c.name = "电阻箱3"; }); }, "电阻箱3"},
        {"second source", [] { return withComponent(2, [](auto& c) { c.name = "电源1"; c.kind = "电源"; c.voltage = 1; }); }, "重复"},
        {"unknown kind", [] { return withComponent(2, [](auto& c) { c.kind = "电容"; }); }, "电容"},
        {"lamp rated at 0 V", [] { return withComponent(4, [](auto& c) { c.ratedVoltage = 0; }); }, "额定电压为零"},
        {"galvanometer rated at 0 A", [] { return withComponent(10, [](auto& c) { c.ratedCurrent = 0; }); }, "额定电流为零"},
        {"motor of 0 W", [] { return withComponent(9, [](auto& c) { c.ratedPower = 0; }); }, "额定功率为零"},
        {"resistor of 0 ohm", [] { return withComponent(6, [](auto& c) { c.resistance = 0; }); }, "电阻为零"},
        {"negative resistance", [] { return withComponent(7, [](auto& c) { c.resistance = -1; }); }, "负数"},
        {"resistor box past its dials", [] { return withComponent(7, [](auto& c) { c.resistance = 10000; }); }, "电阻箱"},
        {"not a number", [] { return replaced(validText(), "\t9999.9\t", "\tnan\t"); }, "第"},
        {"empty label", [] { return withComponent(5, [](auto& c) { c.label = ""; }); }, "标签"},
        {"label with a line break", [] { return withComponent(5, [](auto& c) { c.label = "a\nb"; }); }, "无效字符"},
        {"far away", [] { return withComponent(3, [](auto& c) { c.x = 2000000000; }); }, "位置"},
        {"too few fields", [] { return replaced(validText(), "\t0\t300\t40\t", "\t0\t300\t"); }, "第"},
        {"huge point count",
         [] { return replaced(validText(), "\t2\t10,500 400,40", "\t2000000000\t10,500 400,40"); }, "点数"},
        {"huge point list",
         [] {
             auto e = everyKindWorkbench(3);
             // With its two points this wire ends up with 20003 points.
             for (int i = 0; i < 20001; ++i)
                 e.wires[1].points.append({i, i});
             return buildExperimentText(e);
         },
         "点数"},
        {"point count disagrees", [] { return replaced(validText(), "\t2\t10,500 400,40", "\t3\t10,500 400,40"); }, "第"},
        {"wire to nowhere", [] { return replaced(validText(), "电源1∧\t电灯1∧", "电源1∧\t电灯9∧"); }, "电灯9∧"},
        {"wrong terminal of the kind", [] { return replaced(validText(), "双掷开关2右∨", "双掷开关2右∧"); }, "双掷开关2右∧"},
        {"free wire tied at both ends", [] { return replaced(validText(), "\t开关1∨", "电灯1∧\t开关1∨"); }, "空端"},
        {"wire without points", [] { return replaced(validText(), "\t3\t200,100 205,104 210,300", "\t0\t"); }, "没有点"},
        {"negative component count", [] { return replaced(validText(), "元件\t17", "元件\t-1"); }, "第2行"},
        {"huge component count", [] { return replaced(validText(), "元件\t17", "元件\t99999999"); }, "上限"},
        {"bad escape", [] { return replaced(validText(), "R\\\\1", "R\\q1"); }, "第"},
        {"garbage after the end", [] { return validText() + "x"; }, "第"},
        // Nothing the editor can never make: values past what the parameter
        // dialog accepts, which the analysis could not compute with.
        {"source at the largest double",
         [] { return withComponent(1, [](auto& c) { c.voltage = 1.7e308; c.resistance = 9e-7; }); }, "超出了程序的范围"},
        {"source of 1e10 V", [] { return withComponent(1, [](auto& c) { c.voltage = 1e10; }); }, "超出了程序的范围"},
        {"internal resistance just above 0",
         [] { return withComponent(1, [](auto& c) { c.resistance = 5e-8; }); }, "超出了程序的范围"},
        {"lamp of 1e10 ohm", [] { return withComponent(4, [](auto& c) { c.resistance = 1e10; }); }, "超出了程序的范围"},
        {"meter rated at 1e10 A", [] { return withComponent(10, [](auto& c) { c.ratedCurrent = 1e10; }); }, "超出了程序的范围"},
        {"motor whose rated values give no resistance",
         [] { return withComponent(9, [](auto& c) { c.ratedVoltage = 2e-7; c.ratedPower = 1e6; }); }, "算出的电阻"},
        {"motor whose rated values give too much resistance",
         [] { return withComponent(9, [](auto& c) { c.ratedVoltage = 1e9; }); }, "算出的电阻"},
        {"label of 257 characters",
         [] {
             return withComponent(4, [](auto& c) {
                 c.label.clear();
                 // Each 灯 is one character but three bytes in UTF-8, so the 257 here are
                 // characters.
                 for (int i = 0; i < 257; ++i)
                     c.label += "灯";
             });
         },
         "标签为空或过长"},
        {"wire from a terminal to itself", [] { return replaced(validText(), "电源1∧\t电灯1∧", "电灯1∧\t电灯1∧"); },
         "同一个接线柱"},
        {"more wires in both tables than a file holds",
         [] {
             auto e = everyKindWorkbench(3);
             // The fixture starts with 6 wires and 2 free wires; 19993 copies bring the two tables
             // to 20001 wires together.
             while (e.wires.size() + e.freeWires.size() <= 20000)
                 e.freeWires.append(e.freeWires[1]);
             return buildExperimentText(e);
         },
         "导线数超过了上限"},
    };
    for (const auto& c : cases) {
        // Each case starts from the same small bench, so any change a refused text makes shows up
        // against the snapshot.
        placeSomething();
        const WorkbenchState before;
        std::string message;
        EXPECT_EQ(parseExperimentText(c.text(), message), 0) << c.what;
        EXPECT_NE(message.find(c.messagePart), std::string::npos) << c.what << ": " << message;
        EXPECT_TRUE(WorkbenchState() == before) << c.what;
        EXPECT_EQ(experimentModified, 1) << c.what;
    }
}

TEST_F(ExperimentTextTest, EveryCutOfAValidTextIsRefused)
{
    const std::string full = validText();
    // Every prefix from the empty text up to one byte short is tried. ASSERT stops at the first
    // prefix that gets through, instead of flooding the log.
    for (std::size_t length = 0; length < full.size(); ++length) {
        ExperimentContent out;
        std::string message;
        ASSERT_EQ(readExperimentText(std::string_view(full).substr(0, length), out, message), 0) << length;
        ASSERT_FALSE(message.empty()) << length;
    }
}

TEST_F(ExperimentTextTest, NameNumbersFollowTheKind)
{
    struct Case {
        std::string_view kind;
        const char* name;
        int number;
    };
    const Case cases[] = {
        {kind::Lamp, "电灯12", 12},        {kind::Lamp, "电灯", 0},           {kind::Lamp, "电灯1a", 0},
        {kind::Lamp, "电灯-1", 0},         {kind::Lamp, "电灯0", 0},          {kind::DoubleThrow, "双掷开关3", 3},
        {kind::DoubleThrow, "双掷3", 0},   {kind::Switch, "双掷开关3", 0},    {kind::Resistor, "电阻箱2", 0},
        {kind::Galvanometer, "理想电流计5", 5}, {kind::Galvanometer, "电流计5", 5}, {kind::Ammeter, "理想电流表8", 8},
        {kind::DualVoltmeter, "电压表2", 2}, {kind::DualVoltmeter, "理想电流表2", 0},
        {kind::Source, "电源1", 1},        {kind::Source, "电源2", 0},        {kind::Multimeter, "多用表1", 1},
        {kind::Diode, "二极管2", 0},       {kind::BindingPost, "接线柱1000000", 1000000},
        {kind::BindingPost, "接线柱1000001", 0}, {"电容", "电容1", 0},
    };
    // A result of 0 means the name does not fit the kind. That covers no number, trailing text, a
    // sign, a zero or a leading zero, another kind's prefix, an unknown kind, and numbers past a
    // kind's bound, such as 2 for the source and diode or 1000001 for a binding post.
    for (const auto& c : cases)
        EXPECT_EQ(componentNameNumber(c.kind, c.name), c.number) << c.name;
}

}  // namespace
