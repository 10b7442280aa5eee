/*
 * Drives the settings panel against the program's component and wire tables. Each test resets both
 * tables, appends records, then calls fillSettingsPanel, refreshConnectionState,
 * onAnswerBoxDoubleClick or emptySettingsPanel. It then checks the panel controls, the records and
 * mirror globals such as selectedComponent and sourceSubtype. The fill and hide/reveal tests are
 * table-driven, one row per component kind or state, naming the captions, field texts, enabled
 * flags, resistance colour, answer-box picture and description fragment each must produce. The
 * wire tests check that enabled flags come out the same whether a wire exists at fill time or is
 * added before a refresh.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/tables/workbench_tables.h"
#include "settings_panel/descriptions.h"
#include "settings_panel/panel_controls.h"
#include "settings_panel/panel_pictures.h"
#include "settings_panel/settings_panel.h"

namespace {

using namespace panel;

// Aliases for the two resistance text colours the rows expect: red on the resistance of a general
// source and of non-ideal meters, black elsewhere.
constexpr Color Red = PanelRed;
constexpr Color Black = PanelBlack;

// Every test starts with empty program tables and a reset panel. TearDown empties the tables again
// because they are globals the next test would otherwise see.
class SettingsPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetProgramTables();
        resetSettingsPanel();
    }
    void TearDown() override { resetProgramTables(); }

    // Returns the new record's index, which equals the table size after the append because the
    // first record is index 1; after a reset the first add returns 1.
    static int add(ComponentRecord c)
    {
        componentTable.append(std::move(c));
        return componentTable.size();
    }
    // Connects two terminals, each named as a component name followed by a post mark; the last two
    // members stay empty and zero.
    static void wire(std::string a, std::string b) { wireTable.append(WireRecord{std::move(a), std::move(b), {}, 0}); }
    // Read-only lookup by control name; tests that alter a control go through
    // settingsPanel()[name] instead.
    static const PanelControl& field(std::string_view name) { return settingsPanel().at(name); }
};

// Builds a record whose numbers all default to zero, in field order, so make("电灯", "电灯1", 0, 0,
// 10, 0, 6) is a lamp with resistance 10 and rated voltage 6. The label is the name behind a fixed
// prefix, so a NameField showing the name instead of the label would fail.
ComponentRecord make(const char* kind, const char* name, int state = 0, double voltage = 0, double resistance = 0,
                     double ratedCurrent = 0, double ratedVoltage = 0, double ratedPower = 0, int hidden = 0,
                     int flipped = 0)
{
    ComponentRecord c;
    c.kind = kind;
    c.name = name;
    c.label = std::string("标") + name;
    c.state = state;
    c.voltage = voltage;
    c.resistance = resistance;
    c.ratedCurrent = ratedCurrent;
    c.ratedVoltage = ratedVoltage;
    c.ratedPower = ratedPower;
    c.valuesHidden = hidden;
    c.flipped = flipped;
    return c;
}

// Expected text, enabled flag and colour of one field; the colour defaults to black, so only rows
// expecting red give a third value.
struct Shown {
    const char* text;
    bool enabled;
    Color color = Black;
};
// An empty, disabled field: what every field a kind does not use must show.
constexpr Shown Off{"", false};

// One fill row; descriptionHas only has to occur somewhere in the description text, not match it
// whole.
struct FillCase {
    const char* what;
    ComponentRecord component;
    const char* category;
    bool categoryEnabled;
    const char* voltageCaption;
    const char* contactCaption;
    const char* ratedCurrentCaption;
    Shown voltage, resistance, contact, ratedCurrent, ratedVoltage;
    AnswerPicture picture;
    const char* descriptionHas;
};

TEST_F(SettingsPanelTest, FillShowsCaptionsFieldsColoursAndDescriptionOfEveryKind)
{
    // Default captions of the voltage, contact and rated-current labels; rows give a different
    // caption only for kinds that rename a label.
    const char* V = "电压(Ⅴ)：";
    const char* P = "触点位置(%)：";
    const char* A = "额定电流(A)：";
    const auto S = AnswerPicture::ValuesShown;
    const auto H = AnswerPicture::ValuesHidden;
    // Hidden values show 未知 disabled with the hidden picture, except that the switch and
    // resistor-box rows keep the shown picture and the box keeps 10 enabled. Names with the 理想
    // prefix show ≈0 or ∞ instead of a resistance. The storage-cell row expects 2 from a voltage
    // of 4 at the 2 volts per cell its description names. Dual ammeters show 3 at states 0 and 2
    // and 0.6 at state 1, always disabled.
    const FillCase cases[] = {
        {"general source", make("电源", "电源1", 0, 9, 0.5), "通用直流电源", true, V, "左侧极性(L)：", A,
         {"9", true}, {"0.5", true, Red}, {"┼", true}, Off, Off, S, "电源电压和内阻可在设置面板中随意设置"},
        {"general source hidden", make("电源", "电源1", 0, 9, 0.5, 0, 0, 0, 1, 1), "通用直流电源", true, V,
         "左侧极性(L)：", A, {"未知", false}, {"未知", false}, {"─", true}, Off, Off, H, "双击可直接切换成干电池组"},
        {"dry cells hidden", make("电源", "电源1", 3, 4.5, 0, 0, 0, 0, 1), "干电池", true, "节数(Ν)：",
         "左侧极性(L)：", A, {"3", true}, {"未知", false}, {"┼", true}, Off, Off, H, "每节干电池电压为1.5伏"},
        {"storage cells", make("电源", "电源1", 6, 4, 0), "蓄电池", true, "节数(Ν)：", "前方电极(F)：", A,
         {"2", true}, {"0", true}, {"┼", true}, Off, Off, S, "每节蓄电池电压为2伏"},
        {"switch marked hidden", make("开关", "开关1", 1, 0, 0, 0, 0, 0, 1), "开关", false, V, P, A, Off,
         {"0", false}, Off, Off, Off, S, "改变开关的开合状态"},
        {"double-throw", make("双掷", "双掷开关1"), "双掷开关", false, V, P, A, Off, {"0", false}, Off, Off, Off, S,
         "双掷开关左半侧或右半侧"},
        {"lamp", make("电灯", "电灯1", 0, 0, 10, 0, 6), "电灯", false, V, P, A, Off, {"10", true}, Off, Off,
         {"6", true}, S, "灯丝发红"},
        {"lamp hidden", make("电灯", "电灯1", 0, 0, 10, 0, 6, 0, 1), "电灯", false, V, P, A, Off,
         {"未知", false}, Off, Off, {"未知", false}, H, "灯丝发红"},
        {"bell", make("电铃", "电铃1", 0, 0, 5, 0, 3), "内击式直流电铃", false, V, P, A, Off, {"5", true}, Off,
         Off, {"3", true}, S, "小锤"},
        {"resistor", make("电阻", "电阻1", 0, 0, 100), "通用电阻", false, V, P, A, Off, {"100", true}, Off, Off,
         Off, S, "通用电阻"},
        {"resistor box marked hidden", make("电阻箱", "电阻箱1", 0, 0, 10, 0, 0, 0, 1), "电阻箱", false, V, P, A,
         Off, {"10", true}, Off, Off, Off, S, "0—9999.9Ω"},
        {"rheostat", make("变阻器", "变阻器1", 37, 0, 50), "变阻器", false, V, P, A, Off, {"50", true},
         {"37", false}, Off, Off, S, "动触头"},
        {"motor", make("电动机", "电动机1", 0, 0, 18, 0, 6, 2), "电动机", false, V, P, "额定功率(W)：", Off, Off,
         Off, {"2", true}, {"6", true}, S, "顺时针转"},
        {"motor hidden", make("电动机", "电动机1", 0, 0, 18, 0, 6, 2, 1), "电动机", false, V, P, "额定功率(W)：",
         Off, Off, Off, {"未知", false}, {"未知", false}, H, "顺时针转"},
        {"ideal galvanometer", make("单流计", "理想电流计1", 0, 0, 0, 0.003), "灵敏电流计", false, V, P, A, Off,
         {"≈0", true}, Off, {"0.003", true}, Off, S, "电流计的额定电流值"},
        {"ammeter", make("单流表", "电流表1", 0, 0, 0.2, 1), "通用电流表", true, V, P, A, Off,
         {"0.2", true, Red}, Off, {"1", true}, Off, S, "双击直接切换成双量程电流表"},
        {"dual ammeter low post hidden", make("双流表", "理想电流表1", 1, 0, 0, 0.6, 0, 0, 1), "双量程电流表", true,
         V, P, A, Off, {"未知", false}, Off, {"0.6", false}, Off, H, "当前额定电流为0.6A"},
        {"dual ammeter no post", make("双流表", "理想电流表1", 0, 0, 0, 3), "双量程电流表", true, V, P, A, Off,
         {"≈0", true}, Off, {"3", false}, Off, S, "最大额定电流为3A"},
        {"dual ammeter high post", make("双流表", "电流表1", 2, 0, 0.1, 3), "双量程电流表", true, V, P, A, Off,
         {"0.1", true, Red}, Off, {"3", false}, Off, S, "当前额定电流为3A"},
        {"ideal voltmeter", make("单压表", "理想电压表1", 0, 0, 0, 0, 10), "通用电压表", true, V, P, A, Off,
         {"∞", true}, Off, Off, {"10", true}, S, "双击直接切换成双量程电压表"},
        {"dual voltmeter", make("双压表", "电压表1", 1, 0, 1000, 0, 3), "双量程电压表", true, V, P, A, Off,
         {"1000", true, Red}, Off, Off, {"3", false}, S, "当前额定电压为3V"},
        {"multimeter", make("多用表", "多用表1", 1, 222.6, 90), "多用表", false, V, P, A, Off, Off, Off, Off, Off, S,
         "表笔操作"},
        {"diode", make("二极管", "二极管1", 0, 2, 0, 0, 0, 0, 1, 1), "发光二极管", false, "颜色(C)：",
         "左侧极性(L)：", A, {"蓝色", true}, Off, {"─", true}, Off, Off, S, "单向导通特性"},
        {"binding post", make("接线柱", "接线柱1"), "接线柱", false, V, P, A, Off, {"0", false}, Off, Off, Off, S,
         "节点"},
    };
    // Each row starts from emptied tables, so its component is always index 1.
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.what);
        resetProgramTables();
        resetSettingsPanel();
        // A previous component's red resistance must not leak into this fill.
        settingsPanel()[ResistanceField].textColor = Red;
        const int index = add(c.component);
        fillSettingsPanel(index);
        // A fill also makes the filled component the selected one.
        EXPECT_EQ(selectedComponent, index);
        EXPECT_EQ(field(NameField).text, c.component.label);
        EXPECT_EQ(field(CategoryField).text, c.category);
        EXPECT_EQ(field(CategoryField).enabled, c.categoryEnabled);
        EXPECT_EQ(field(VoltageLabel).text, c.voltageCaption);
        EXPECT_EQ(field(ContactLabel).text, c.contactCaption);
        EXPECT_EQ(field(RatedCurrentLabel).text, c.ratedCurrentCaption);
        EXPECT_EQ(field(RatedVoltageLabel).text, "额定电压(V)：");
        // Only the resistance field's colour is checked, as it is the one the rows vary and the
        // one set red above.
        const std::pair<std::string_view, Shown> fields[] = {{VoltageField, c.voltage},
                                                             {ResistanceField, c.resistance},
                                                             {ContactField, c.contact},
                                                             {RatedCurrentField, c.ratedCurrent},
                                                             {RatedVoltageField, c.ratedVoltage}};
        for (const auto& [name, want] : fields) {
            SCOPED_TRACE(std::string(name));
            EXPECT_EQ(field(name).text, want.text);
            EXPECT_EQ(field(name).enabled, want.enabled);
            if (name == ResistanceField) {
                EXPECT_EQ(field(name).textColor, want.color);
            }
        }
        EXPECT_EQ(settingsPanel().answerBox, c.picture);
        // A fragment match keeps the rows short; full description texts are compared only in the
        // refresh test.
        EXPECT_NE(field(DescriptionLabel).text.find(c.descriptionHas), std::string::npos);
    }
}

// A source fill copies its state and flipped flag into the sourceSubtype and sourceFlipped
// globals.
TEST_F(SettingsPanelTest, SelectedSourceSetsItsMirrors)
{
    fillSettingsPanel(add(make("电源", "电源1", 5, 2, 0, 0, 0, 0, 0, 1)));
    EXPECT_EQ(sourceSubtype, 5);
    EXPECT_EQ(sourceFlipped, 1);
}

// State 9 is not a source subtype the fill handles. The selection and sourceSubtype still update,
// to index 2 because the lamp came first, but every control keeps what the lamp fill wrote.
TEST_F(SettingsPanelTest, SourceWithUnknownStateLeavesThePanelAsItWas)
{
    fillSettingsPanel(add(make("电灯", "电灯1", 0, 0, 10, 0, 6)));
    const SettingsPanelControls before = settingsPanel();
    fillSettingsPanel(add(make("电源", "电源1", 9)));
    EXPECT_EQ(selectedComponent, 2);
    EXPECT_EQ(sourceSubtype, 9);
    EXPECT_EQ(settingsPanel().controls, before.controls);
}

// One wired row: the terminal to attach and the enabled flags expected while it is attached.
struct WiredCase {
    const char* what;
    ComponentRecord component;
    const char* wireEnd;
    bool categoryEnabled, voltageEnabled, contactEnabled;
};

// Each row runs twice: wired before the fill, and wired after it followed by
// refreshConnectionState. Both paths must give the same flags. Removing the wires and refreshing
// re-enables the category field for every kind but the diode, whose category field is disabled
// even unwired, as its fill row shows.
TEST_F(SettingsPanelTest, WiringDisablesCategoryPolarityAndCellFieldsOnFillAndOnRefresh)
{
    const WiredCase cases[] = {
        // A general source keeps its voltage field; only category and polarity follow the wires.
        {"general source", make("电源", "电源1", 0, 6, 0), "电源1∨", false, true, false},
        {"dry cells", make("电源", "电源1", 2, 3, 0), "电源1∧", false, false, false},
        {"diode", make("二极管", "二极管1"), "二极管1∧", false, true, false},
        {"ammeter", make("单流表", "理想电流表1", 0, 0, 0, 1), "理想电流表1∨", false, false, false},
        {"voltmeter", make("单压表", "理想电压表1", 0, 0, 0, 0, 10), "理想电压表1∧", false, false, false},
    };
    for (const WiredCase& c : cases) {
        SCOPED_TRACE(c.what);
        for (bool wiredBeforeFill : {true, false}) {
            resetProgramTables();
            resetSettingsPanel();
            const int index = add(c.component);
            if (wiredBeforeFill)
                wire(c.wireEnd, "别的1∧");
            fillSettingsPanel(index);
            if (!wiredBeforeFill) {
                wire(c.wireEnd, "别的1∧");
                refreshConnectionState();
            }
            EXPECT_EQ(field(CategoryField).enabled, c.categoryEnabled);
            EXPECT_EQ(field(VoltageField).enabled, c.voltageEnabled);
            EXPECT_EQ(field(ContactField).enabled, c.contactEnabled);
            // Emptying the wire table and refreshing must undo the category lock.
            wireTable.clear();
            refreshConnectionState();
            const bool categoryFollows = std::string_view(c.component.kind) != "二极管";
            EXPECT_EQ(field(CategoryField).enabled, categoryFollows);
        }
    }
}

// The voltmeter is wired only at its ∨ post and the second ammeter not at all, so both lose their
// range. The third ammeter is wired at ∧ and keeps state 1 and 0.6 A. Losing the range means state
// 0 and the larger range, 15 V or 3 A.
TEST_F(SettingsPanelTest, RefreshResetsDualRangeMetersWhosePositivePostsLostTheirWires)
{
    const int voltmeter = add(make("双压表", "电压表1", 1, 0, 0, 0, 3));
    const int ammeter = add(make("双流表", "电流表2", 2, 0, 0, 3));
    const int kept = add(make("双流表", "电流表3", 1, 0, 0, 0.6));
    wire("电压表1∨", "电源1∧");  // the negative post keeps its wire
    wire("电流表3∧", "电源1∨");
    fillSettingsPanel(voltmeter);
    // Guards that the fill showed the 3 V range, so the 15 checked below comes from the refresh.
    ASSERT_EQ(field(RatedVoltageField).text, "3");

    refreshConnectionState();

    EXPECT_EQ(componentTable[voltmeter].state, 0);
    EXPECT_DOUBLE_EQ(componentTable[voltmeter].ratedVoltage, 15.0);
    // The refresh also rewrites the panel of the selected meter, both the range text and the
    // description.
    EXPECT_EQ(field(RatedVoltageField).text, "15");
    EXPECT_EQ(field(DescriptionLabel).text, unwiredDualVoltmeterDescription());
    EXPECT_FALSE(field(CategoryField).enabled);  // still wired at its negative post
    EXPECT_EQ(componentTable[ammeter].state, 0);
    EXPECT_DOUBLE_EQ(componentTable[ammeter].ratedCurrent, 3.0);
    EXPECT_EQ(componentTable[kept].state, 1);
    EXPECT_DOUBLE_EQ(componentTable[kept].ratedCurrent, 0.6);

    // The ammeter was already reset, yet the refresh still overwrites a stale 0.6 typed into the
    // field. So the refresh rewrites the panel from the record, not only when it changes a state.
    fillSettingsPanel(ammeter);
    settingsPanel()[RatedCurrentField].text = "0.6";
    refreshConnectionState();
    EXPECT_EQ(field(RatedCurrentField).text, "3");
    EXPECT_EQ(field(DescriptionLabel).text, unwiredDualAmmeterDescription());
    // The ammeter has no wire on any post, so its category may change.
    EXPECT_TRUE(field(CategoryField).enabled);
}

// isTerminalWired looks at both ends of wires in wireTable and freeWireTable and returns 1 or 0. A
// name that is only the tail of a wired end, as 电压表1∧ is of 理想电压表1∧, does not count.
TEST_F(SettingsPanelTest, TerminalWiredComparesWholeEndNamesInBothTables)
{
    freeWireTable.append(WireRecord{"", "电流表1∧", {}, 0});
    wire("理想电压表1∧", "电源1∧");
    EXPECT_EQ(isTerminalWired("电流表1∧"), 1);
    EXPECT_EQ(isTerminalWired("电压表1∧"), 0);  // only 理想电压表1∧ is wired
    EXPECT_EQ(isTerminalWired("电源1∧"), 1);
    EXPECT_EQ(isTerminalWired("电流表1∨"), 0);
}

// Refreshing with no components or wires must neither fail nor report a wired terminal.
TEST_F(SettingsPanelTest, RefreshWorksOnEmptyTables)
{
    refreshConnectionState();
    EXPECT_EQ(isTerminalWired("电源1∧"), 0);
}

// ---- hiding and revealing ----

TEST_F(SettingsPanelTest, AnswerBoxWithoutSelectionChangesNothing)
{
    // The component is added but never filled, so nothing is selected and the double-click must
    // leave panel and record alone.
    add(make("电灯", "电灯1", 0, 0, 10, 0, 6));
    const SettingsPanelControls before = settingsPanel();
    onAnswerBoxDoubleClick();
    EXPECT_EQ(settingsPanel().controls, before.controls);
    EXPECT_EQ(componentTable[1].valuesHidden, 0);
}

// One hide/reveal row; untouched names a field whose text and enabled flag must survive the hide
// unchanged.
struct ToggleCase {
    const char* what;
    ComponentRecord component;
    // Fields that show "未知" after hiding; their shown text after revealing.
    std::vector<std::pair<std::string_view, Shown>> toggled;
    // A field that stays as it is.
    std::optional<std::pair<std::string_view, Shown>> untouched;
};

// Each row fills the component and hides its values. The toggled fields must then show 未知,
// disabled and black, and the panel must equal a fresh fill of the hidden record. Revealing must
// bring back the original text, flags and colours, red included.
TEST_F(SettingsPanelTest, DoubleClickHidesAndRevealsTheKindsFields)
{
    // In the cell-count, rheostat and dual-range rows the untouched field keeps its filled text;
    // the contact and range fields stay disabled.
    const ToggleCase cases[] = {
        {"general source", make("电源", "电源1", 0, 6, 0.5),
         {{VoltageField, {"6", true}}, {ResistanceField, {"0.5", true, Red}}}, std::nullopt},
        {"dry cells", make("电源", "电源1", 2, 3, 0), {{ResistanceField, {"0", true}}},
         std::pair{VoltageField, Shown{"2", true}}},
        {"lamp", make("电灯", "电灯1", 0, 0, 10, 0, 6),
         {{ResistanceField, {"10", true}}, {RatedVoltageField, {"6", true}}}, std::nullopt},
        {"rheostat", make("变阻器", "变阻器1", 50, 0, 50), {{ResistanceField, {"50", true}}},
         std::pair{ContactField, Shown{"50", false}}},
        {"motor", make("电动机", "电动机1", 0, 0, 18, 0, 6, 2),
         {{RatedCurrentField, {"2", true}}, {RatedVoltageField, {"6", true}}}, std::nullopt},
        {"ideal ammeter", make("单流表", "理想电流表1", 0, 0, 0, 1),
         {{RatedCurrentField, {"1", true}}, {ResistanceField, {"≈0", true}}}, std::nullopt},
        {"dual ammeter", make("双流表", "电流表1", 0, 0, 0.1, 3), {{ResistanceField, {"0.1", true, Red}}},
         std::pair{RatedCurrentField, Shown{"3", false}}},
        {"ideal voltmeter", make("单压表", "理想电压表1", 0, 0, 0, 0, 10),
         {{RatedVoltageField, {"10", true}}, {ResistanceField, {"∞", true}}}, std::nullopt},
        {"dual voltmeter", make("双压表", "理想电压表1", 0, 0, 0, 0, 15), {{ResistanceField, {"∞", true}}},
         std::pair{RatedVoltageField, Shown{"15", false}}},
        {"galvanometer", make("单流计", "电流计1", 0, 0, 2, 0.003),
         {{RatedCurrentField, {"0.003", true}}, {ResistanceField, {"2", true, Red}}}, std::nullopt},
    };
    for (const ToggleCase& c : cases) {
        SCOPED_TRACE(c.what);
        resetProgramTables();
        resetSettingsPanel();
        fillSettingsPanel(add(c.component));

        onAnswerBoxDoubleClick();
        EXPECT_EQ(componentTable[1].valuesHidden, 1);
        EXPECT_EQ(settingsPanel().answerBox, AnswerPicture::ValuesHidden);
        for (const auto& [name, shown] : c.toggled) {
            SCOPED_TRACE(std::string(name));
            EXPECT_EQ(field(name).text, "未知");
            EXPECT_FALSE(field(name).enabled);
            EXPECT_EQ(field(name).textColor, Black);
        }
        if (c.untouched) {
            EXPECT_EQ(field(c.untouched->first).text, c.untouched->second.text);
            EXPECT_EQ(field(c.untouched->first).enabled, c.untouched->second.enabled);
        }
        // The panel now agrees with a fresh fill of the hidden component.
        const SettingsPanelControls hidden = settingsPanel();
        fillSettingsPanel(1);
        EXPECT_EQ(settingsPanel().controls, hidden.controls);

        onAnswerBoxDoubleClick();
        EXPECT_EQ(componentTable[1].valuesHidden, 0);
        EXPECT_EQ(settingsPanel().answerBox, AnswerPicture::ValuesShown);
        for (const auto& [name, shown] : c.toggled) {
            SCOPED_TRACE(std::string(name));
            EXPECT_EQ(field(name).text, shown.text);
            EXPECT_EQ(field(name).enabled, shown.enabled);
            EXPECT_EQ(field(name).textColor, shown.color);
        }
    }
}

// A switch marked hidden gets its flag cleared and the shown picture, even with the hidden picture
// forced first. A resistor box, the second component and so index 2, keeps its flag at 1. Yet the
// double-click re-enables its resistance field showing 10 and sets the shown picture.
TEST_F(SettingsPanelTest, SwitchesClearTheFlagAndResistorBoxesIgnoreIt)
{
    fillSettingsPanel(add(make("开关", "开关1", 0, 0, 0, 0, 0, 0, 1)));
    settingsPanel().answerBox = AnswerPicture::ValuesHidden;
    onAnswerBoxDoubleClick();
    EXPECT_EQ(componentTable[1].valuesHidden, 0);
    EXPECT_EQ(settingsPanel().answerBox, AnswerPicture::ValuesShown);

    fillSettingsPanel(add(make("电阻箱", "电阻箱1", 0, 0, 10, 0, 0, 0, 1)));
    settingsPanel()[ResistanceField].enabled = false;
    onAnswerBoxDoubleClick();
    EXPECT_EQ(componentTable[2].valuesHidden, 1);
    EXPECT_TRUE(field(ResistanceField).enabled);
    EXPECT_EQ(field(ResistanceField).text, "10");
    EXPECT_EQ(settingsPanel().answerBox, AnswerPicture::ValuesShown);
}

// The loop resets tables but not the panel, since each fill overwrites it. The double-click must
// then change neither record, controls nor picture.
TEST_F(SettingsPanelTest, MultimeterDiodeAndPostHaveNothingToHide)
{
    for (const char* k : {"多用表", "二极管", "接线柱"}) {
        SCOPED_TRACE(k);
        resetProgramTables();
        fillSettingsPanel(add(make(k, "x1")));
        const SettingsPanelControls before = settingsPanel();
        onAnswerBoxDoubleClick();
        EXPECT_EQ(componentTable[1].valuesHidden, 0);
        EXPECT_EQ(settingsPanel().controls, before.controls);
        EXPECT_EQ(settingsPanel().answerBox, before.answerBox);
    }
}

// After a motor fill renamed the rated-current caption, emptying restores the default caption,
// clears the texts and leaves no picture.
TEST_F(SettingsPanelTest, EmptiedPanelHasNoPictureAndFirstCaptions)
{
    fillSettingsPanel(add(make("电动机", "电动机1", 0, 0, 18, 0, 6, 2)));
    emptySettingsPanel();
    EXPECT_EQ(settingsPanel().answerBox, AnswerPicture::None);
    EXPECT_FALSE(settingsPanel().valuesShown());
    EXPECT_EQ(field(RatedCurrentLabel).text, "额定电流(A)：");
    EXPECT_EQ(field(RatedCurrentField).text, "");
    EXPECT_EQ(field(NameField).text, "");
}

}  // namespace

namespace {

// Checks that the shown mark is 12 pixels wide, the hidden mark is 12 pixels high, and the two
// pictures differ.
TEST(AnswerBoxPictures, TwoDifferentTwelvePixelMarks)
{
    EXPECT_EQ(valuesShownPicture().width, 12);
    EXPECT_EQ(valuesHiddenPicture().height, 12);
    EXPECT_NE(valuesShownPicture(), valuesHiddenPicture());
}

}  // namespace
