/*
 * Checks the settings panel's mouse and focus handlers, which look at the component shown on the
 * panel and then open a parameter dialog, flip polarity or open the resistor box window. SetUp
 * clears the program tables and the panel, and swaps the dialog runner, the focus mover and the
 * redraw upcall for recorders. Each opened dialog is logged by its title and cancelled at once.
 * select appends a component and fills the panel from it. TearDown restores empty hooks before the
 * recorders they capture go away.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "app/tables/upcalls.h"
#include "app/tables/workbench_tables.h"
#include "platform/desktop.h"
#include "settings_panel/focus.h"
#include "settings_panel/panel_controls.h"
#include "settings_panel/panel_handlers.h"
#include "settings_panel/param_dialog.h"
#include "settings_panel/settings_panel.h"
#include "workbench_view/instrument_windows.h"
#include "workbench_view/resistor_box_window.h"
// The right button places the same window from the same rectangle: both
// headers go into one file.
#include "workbench_edit/right_button.h"

namespace {

// At compile time, requires the geometry struct's canvas rectangle to have the same type as the
// value the canvas rectangle hook returns.
static_assert(std::is_same_v<decltype(WorkbenchScreenGeometry::canvasRect),
                             std::remove_reference_t<decltype(workbenchCanvasScreenRect())>>);

class PanelHandlersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetProgramTables();
        resetSettingsPanel();
        closeAllInstrumentWindows();
        // Records the argument of each redraw request, so tests can check how many redraws a
        // handler asked for and with what value.
        upcalls().redrawWorkbench = [this](int a) { redraws.push_back(a); };
        focusMover() = [this](std::string_view c) { focusMoves.emplace_back(c); };
        // Every opened dialog is recorded and closed again at once.
        paramDialogRunner() = [this] {
            opened.push_back(parameterDialogTitle);
            // Cancelling straight away lets each handler return without a dialog ever waiting for
            // input.
            onParamDialogCancelClick();
        };
    }
    void TearDown() override
    {
        // These hooks capture this, so they are cleared before the fixture is destroyed.
        paramDialogRunner() = nullptr;
        focusMover() = nullptr;
        instrumentWindowShell() = InstrumentWindowShell{};
        workbenchCanvasScreenRect() = nullptr;
        upcalls() = Upcalls{};
        closeAllInstrumentWindows();
        resetProgramTables();
    }

    // Component numbers start at 1, so after the append size() is the new component's number; it
    // is passed to fillSettingsPanel and returned to the caller.
    static int select(ComponentRecord c, int hidden = 0)
    {
        c.valuesHidden = hidden;
        componentTable.append(std::move(c));
        fillSettingsPanel(componentTable.size());
        return componentTable.size();
    }

    std::vector<int> redraws;
    std::vector<std::string> focusMoves;
    std::vector<std::string> opened;
    platform::ScriptedDesktop desktop;
};

// Gives every component a voltage and nonzero ratings, so the panel fields have values; each case
// varies only kind, name, state and resistance.
ComponentRecord make(const char* kind, const char* name, int state = 0, double resistance = 0)
{
    ComponentRecord c;
    c.kind = kind;
    c.name = name;
    c.label = name;
    c.state = state;
    c.resistance = resistance;
    c.voltage = 6;
    c.ratedVoltage = 6;
    c.ratedCurrent = 1;
    c.ratedPower = 2;
    return c;
}

// Pairs a selected component and its hidden flag with the handler to call and the dialog title
// that should open.
struct OpenCase {
    const char* what;
    ComponentRecord component;
    int hidden;
    void (*handler)();
    const char* mode;  // "" when nothing opens
};

TEST_F(PanelHandlersTest, EachFieldOpensTheModeThatFitsTheSelectedComponent)
{
    // In the rows below, hidden values leave only the name and category and the dry-cell count
    // openable, and a source's state picks between a voltage, a dry-cell count and a storage-cell
    // count dialog.
    const OpenCase cases[] = {
        {"lamp resistance", make("电灯", "电灯1"), 0, onResistanceFieldLeftButtonDown, "修改电阻值"},
        {"lamp rated voltage caption", make("电灯", "电灯1"), 0, onRatedVoltageLabelLeftButtonDown, "修改额定电压"},
        {"hidden lamp resistance caption", make("电灯", "电灯1"), 1, onResistanceLabelLeftButtonDown, ""},
        {"hidden lamp resistance field", make("电灯", "电灯1"), 1, onResistanceFieldLeftButtonDown, ""},
        {"hidden lamp rated voltage caption", make("电灯", "电灯1"), 1, onRatedVoltageLabelLeftButtonDown, ""},
        {"hidden lamp name", make("电灯", "电灯1"), 1, onNameFieldLeftButtonDown, "修改元件名称"},
        {"hidden lamp category", make("电灯", "电灯1"), 1, onCategoryFieldLeftButtonDown, "修改元件类别"},
        {"source voltage", make("电源", "电源1"), 0, onVoltageLabelLeftButtonDown, "修改电源电压"},
        {"hidden source voltage", make("电源", "电源1"), 1, onVoltageLabelLeftButtonDown, ""},
        {"hidden dry cells", make("电源", "电源1", 3), 1, onVoltageFieldLeftButtonDown, "修改干电池数"},
        {"storage cells", make("电源", "电源1", 6), 0, onVoltageLabelLeftButtonDown, "修改蓄电池数"},
        {"source resistance", make("电源", "电源1", 0, 0.5), 0, onResistanceLabelLeftButtonDown, "修改电源内阻"},
        {"diode colour", make("二极管", "二极管1"), 0, onVoltageFieldLeftButtonDown, "修改二极管颜色"},
        {"lamp voltage caption", make("电灯", "电灯1"), 0, onVoltageLabelLeftButtonDown, ""},
        {"motor rated power", make("电动机", "电动机1"), 0, onRatedCurrentLabelLeftButtonDown, "修改额定功率"},
        {"galvanometer rated current", make("单流计", "理想电流计1"), 0, onRatedCurrentFieldLeftButtonDown,
         "修改额定电流"},
        {"dual ammeter rated current", make("双流表", "理想电流表1"), 0, onRatedCurrentLabelLeftButtonDown, ""},
        {"galvanometer resistance", make("单流计", "理想电流计1"), 0, onResistanceLabelLeftButtonDown,
         "修改电流计内阻"},
        {"ammeter resistance", make("单流表", "理想电流表1"), 0, onResistanceFieldLeftButtonDown, "修改电流表内阻"},
        {"dual ammeter resistance", make("双流表", "理想电流表1"), 0, onResistanceLabelLeftButtonDown,
         "修改电流表内阻"},
        {"voltmeter resistance", make("单压表", "理想电压表1"), 0, onResistanceLabelLeftButtonDown, "修改电压表内阻"},
        {"dual voltmeter resistance", make("双压表", "理想电压表1"), 0, onResistanceFieldLeftButtonDown,
         "修改电压表内阻"},
        {"dual voltmeter rated voltage", make("双压表", "理想电压表1"), 0, onRatedVoltageLabelLeftButtonDown, ""},
        {"rheostat resistance", make("变阻器", "变阻器1", 50, 50), 0, onResistanceLabelLeftButtonDown, "修改电阻值"},
        {"switch resistance", make("开关", "开关1"), 0, onResistanceLabelLeftButtonDown, ""},
    };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The tables are reset for each row, so the selected component is always number 1.
        resetProgramTables();
        opened.clear();
        select(c.component, c.hidden);
        c.handler();
        // An empty mode means the handler must open no dialog.
        if (*c.mode == '\0')
            EXPECT_TRUE(opened.empty());
        else
            EXPECT_EQ(opened, std::vector<std::string>{c.mode});
    }
}

TEST_F(PanelHandlersTest, NothingOpensWithoutASelection)
{
    // With empty tables no component is selected, so each handler returns without opening
    // anything.
    for (auto handler : {onNameFieldLeftButtonDown, onCategoryFieldLeftButtonDown, onVoltageLabelLeftButtonDown,
                         onResistanceLabelLeftButtonDown, onRatedCurrentLabelLeftButtonDown,
                         onRatedVoltageLabelLeftButtonDown})
        handler();
    EXPECT_TRUE(opened.empty());
}

TEST_F(PanelHandlersTest, NameAndCategoryFieldsPassTheFocusOn)
{
    // Both fields pass the focus straight on to the same control instead of keeping it.
    onNameFieldGotFocus();
    onCategoryFieldGotFocus();
    EXPECT_EQ(focusMoves, (std::vector<std::string>{"后台画板", "后台画板"}));
}

TEST_F(PanelHandlersTest, PolarityTurnsOnAnUnwiredSourceOrDiodeOnly)
{
    select(make("电源", "电源1"));
    onContactLabelLeftButtonUp();
    // The contact field shows the polarity with one of two glyphs, and the component's flag and
    // sourceFlipped change together for a source.
    EXPECT_EQ(settingsPanel()[panel::ContactField].text, "─");
    EXPECT_EQ(componentTable[1].flipped, 1);
    EXPECT_EQ(sourceFlipped, 1);
    onContactFieldLeftButtonUp();
    EXPECT_EQ(settingsPanel()[panel::ContactField].text, "┼");
    EXPECT_EQ(componentTable[1].flipped, 0);
    EXPECT_EQ(sourceFlipped, 0);
    // Each flip asks for a redraw with argument 0 and moves the focus away from the clicked field.
    EXPECT_EQ(redraws, (std::vector<int>{0, 0}));
    EXPECT_EQ(focusMoves, (std::vector<std::string>{"焦点编辑框", "焦点编辑框"}));

    // Once a wire touches the source and refreshConnectionState has taken it in, the flip is
    // refused and no redraw follows.
    wireTable.append(WireRecord{"电源1∧", "电灯1∧", {}, 0});
    refreshConnectionState();
    onContactLabelLeftButtonUp();
    EXPECT_EQ(componentTable[1].flipped, 0);
    EXPECT_EQ(redraws.size(), 2u);

    resetProgramTables();
    select(make("二极管", "二极管1"));
    onContactLabelLeftButtonUp();
    EXPECT_EQ(componentTable[1].flipped, 1);
    // A diode flips its own flag but leaves sourceFlipped alone.
    EXPECT_EQ(sourceFlipped, 0);

    select(make("变阻器", "变阻器1", 40, 50));
    onContactLabelLeftButtonUp();  // the rheostat's slider field is disabled
    EXPECT_EQ(settingsPanel()[panel::ContactField].text, "40");
}

TEST_F(PanelHandlersTest, ResistorBoxOpensItsWindowAtTheCanvasCornerOrRedrawsAnOpenOne)
{
    std::vector<std::pair<std::string, InstrumentWindow>> shell;
    instrumentWindowShell().show = [&](InstrumentWindow w) { shell.emplace_back("show", w); };
    instrumentWindowShell().focus = [&](InstrumentWindow w) { shell.emplace_back("focus", w); };
    // The rectangle's last two numbers act as the right and bottom edges: the window is placed
    // against them.
    workbenchCanvasScreenRect() = [] { return ScreenRect{100, 50, 900, 700}; };

    ComponentRecord box = make("电阻箱", "电阻箱1", 0, 47.5);
    box.label = "箱A";
    select(box, 1);  // a resistor box never hides its value
    onResistanceFieldLeftButtonDown();
    EXPECT_EQ(resistorBoxWindowOpen, 1);
    EXPECT_EQ(resistorBoxWindowComponent, "电阻箱1");
    const WindowFrame& frame = instrumentWindowFrame(ResistorBoxWindow);
    EXPECT_EQ(frame.title, "箱A设置面板");
    // The window sits in the canvas's bottom-right corner: left is the right edge 900 less the
    // window width, and top is the bottom edge 700 less the window height.
    EXPECT_EQ(frame.left, 900 - frame.width);
    EXPECT_EQ(frame.top, 700 - frame.height);
    EXPECT_EQ(shell, (std::vector<std::pair<std::string, InstrumentWindow>>{{"show", ResistorBoxWindow}}));
    // The resistor box opens its own window, not a parameter dialog.
    EXPECT_TRUE(opened.empty());

    ComponentRecord second = make("电阻箱", "电阻箱2", 0, 3);
    select(second);
    workbenchCanvasScreenRect() = [] { return ScreenRect{0, 0, 100, 100}; };  // smaller than the window
    // With the window already open, a second box takes it over and focuses it instead of showing
    // it again.
    onResistanceLabelLeftButtonDown();
    EXPECT_EQ(resistorBoxWindowComponent, "电阻箱2");
    EXPECT_EQ(shell.back(), (std::pair<std::string, InstrumentWindow>{"focus", ResistorBoxWindow}));
    EXPECT_EQ(frame.title, "电阻箱2设置面板");
    // With a rectangle smaller than the window, the corner would lie at negative coordinates, so
    // the frame is clamped to 0,0.
    EXPECT_EQ(frame.left, 0);
    EXPECT_EQ(frame.top, 0);
}

}  // namespace
