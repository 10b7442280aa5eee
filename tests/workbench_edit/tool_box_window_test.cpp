// The tool box and the settings panel on real controls: a small window with
// the controls they use, bound as the main window binds them.
#include <gtest/gtest.h>

#include <string>

#include "app/tables/kinds.h"
#include "app/tables/upcalls.h"
#include "app/tables/workbench_tables.h"
#include "platform/desktop.h"
#include "platform/window.h"
#include "settings_panel/panel_controls.h"
#include "settings_panel/panel_window.h"
#include "settings_panel/param_dialog.h"
#include "settings_panel/settings_panel.h"
#include "workbench_edit/edit_state.h"
#include "workbench_edit/placing.h"
#include "workbench_edit/tool_box.h"
#include "workbench_edit/tool_box_window.h"

namespace {

using platform::ControlForm;
using platform::ControlKind;

ControlForm control(ControlKind kind, std::string_view name, int left, int top, int width, int height)
{
    return platform::controlForm(kind, name, left, top, width, height);
}

// Builds a main-window form holding the controls that bindToolBox and bindSettingsPanel look up by
// name. It has display and back canvases on the same spot, the hint edit box, a 130 by 24 colour
// bar matching its picture, the wire colour and page labels, the tool and slot radio buttons, and
// the settings panel fields.
platform::WindowForm benchForm()
{
    platform::WindowForm f;
    f.name = "测试主窗体";
    f.width = 900;
    f.height = 640;
    f.controls.push_back(control(ControlKind::Canvas, "显示画板", 100, 0, 600, 500));
    f.controls.push_back(control(ControlKind::Canvas, "后台画板", 100, 0, 600, 500));
    f.controls.push_back(control(ControlKind::Edit, "提示编辑框", 100, 510, 600, 40));
    f.controls.push_back(control(ControlKind::PictureBox, "彩条框", 710, 500, 130, 24));
    f.controls.push_back(control(ControlKind::Label, "导线色标签", 0, 90, 60, 4));
    f.controls.push_back(control(ControlKind::Label, "上下标签", 80, 100, 12, 12));
    int top = 0;
    // All tool and slot radio buttons are put in one group, 工具. Tool buttons sit 30 pixels apart,
    // and the slots follow further down at 22-pixel steps.
    for (std::string_view b : {toolbox::SelectButton, toolbox::DeleteButton, toolbox::WireButton}) {
        ControlForm r = control(ControlKind::RadioButton, b, 0, top, 60, 28);
        r.group = "工具";
        f.controls.push_back(r);
        top += 30;
    }
    for (std::string_view b : toolbox::SlotButtons) {
        ControlForm r = control(ControlKind::RadioButton, b, 0, 100 + top, 60, 20);
        r.group = "工具";
        f.controls.push_back(r);
        top += 22;
    }
    top = 0;
    for (std::string_view name : {panel::NameField, panel::CategoryField, panel::VoltageLabel, panel::VoltageField,
                                  panel::ResistanceLabel, panel::ResistanceField, panel::ContactLabel,
                                  panel::ContactField, panel::RatedVoltageLabel, panel::RatedVoltageField,
                                  panel::RatedCurrentLabel, panel::RatedCurrentField, panel::DescriptionLabel}) {
        // Panel names containing 编辑框 become edit controls. The rest, including the labels the
        // parameter dialog is opened from, become labels.
        const bool field = std::string_view(name).find("编辑框") != std::string_view::npos;
        f.controls.push_back(control(field ? ControlKind::Edit : ControlKind::Label, name, 710, top, 120, 20));
        top += 22;
    }
    f.controls.push_back(control(ControlKind::PictureBox, panel::AnswerBox, 823, 4, 12, 12));
    return f;
}

class ToolBoxWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetProgramTables();
        resetEditState();
        resetSettingsPanel();
        // Only kind names are filled in; this test does not check slot pictures.
        for (int i = 0; i < 15; ++i)
            kindNames.append(std::string(AllKinds[static_cast<std::size_t>(i)]));
        // Modal waiting is off while the test runs, so opening the parameter dialog returns to the
        // test body, which then drives the dialog itself. TearDown turns it back on.
        platform::setModalWaiting(false);
        window = platform::loadWindow(benchForm());
        // The window is loaded first because both bind calls act on its named controls.
        bindToolBox(window);
        bindSettingsPanel(window);
    }
    void TearDown() override
    {
        // Observers and the dialog runner are cleared before the windows close, so closing reports
        // into nothing that the next test resets.
        toolBoxObserver() = nullptr;
        settingsPanelObserver() = nullptr;
        paramDialogObserver() = nullptr;
        paramDialogRunner() = nullptr;
        // Every window, the dialog included, is closed as a user would close it. Pending events
        // are processed a few times so the closes finish before the tables are reset.
        for (platform::Window w : platform::allWindows())
            w.simulateUserClose();
        for (int i = 0; i < 3; ++i)
            platform::processPendingEvents();
        platform::setModalWaiting(true);
        upcalls() = Upcalls{};
        resetProgramTables();
        resetEditState();
    }

    platform::Window window;
    platform::ScriptedDesktop desktop;
};

TEST_F(ToolBoxWindowTest, ChoosingAComponentAndPressingTheBenchPlacesItThere)
{
    window.control("单选框_电灯").simulateClick();
    EXPECT_EQ(currentTool, "电灯");
    EXPECT_EQ(window.control("提示编辑框").text(), toolbox::PlacingHint);

    // The press point (300, 200) is relative to the display canvas. The lamp is stored at that
    // point less (77, 57), and placing it fills the settings panel with its name and a resistance
    // of 10.
    window.control("显示画板").simulateMouse(0, {300, 200, platform::LeftButton, 0});
    ASSERT_EQ(componentTable.size(), 1);
    EXPECT_EQ(componentTable[1].x, 300 - 77);
    EXPECT_EQ(componentTable[1].y, 200 - 57);
    EXPECT_EQ(window.control(panel::NameField).text(), "电灯1");
    EXPECT_EQ(window.control(panel::ResistanceField).text(), "10");

    // A right click places nothing and stops placing.
    window.control("显示画板").simulateMouse(0, {50, 50, platform::RightButton, 0});
    // The checks come only after the second right-button event: nothing new is in the table and
    // the tool is cleared.
    window.control("显示画板").simulateMouse(1, {50, 50, platform::RightButton, 0});
    EXPECT_EQ(componentTable.size(), 1);
    EXPECT_EQ(currentTool, "");
}

TEST_F(ToolBoxWindowTest, ToolButtonsAndColourBarReachTheirHandlers)
{
    window.control(toolbox::WireButton).simulateClick();
    EXPECT_EQ(currentTool, "导线");
    EXPECT_EQ(window.control("提示编辑框").text(), toolbox::WiringHint);
    // Colour bar events use coordinates inside the picture box, the same ones colorBarColorAt
    // reads.
    window.control("彩条框").simulateMouse(0, {8, 2, platform::LeftButton, 0});
    EXPECT_EQ(currentWireColor, colorBarColorAt(8, 2));

    // A free wire makes the dye tool available, and taking that tool unchecks the select button.
    freeWireTable.append(WireRecord{"", "电灯1∧", {{1, 1}}, 0});
    window.control(toolbox::SelectButton).simulateClick();
    window.control("彩条框").simulateMouse(0, {100, 2, platform::LeftButton, 0});
    EXPECT_EQ(currentTool, "导线染色");
    EXPECT_FALSE(window.control(toolbox::SelectButton).checked());

    // The page label turns the page and checks the select button again. Slot button index 13 is
    // slot 14, which is the fifteenth kind on page 1.
    window.control("上下标签").simulateMouse(0, {3, 3, platform::LeftButton, 0});
    EXPECT_EQ(kindPageOffset, 1);
    EXPECT_TRUE(window.control(toolbox::SelectButton).checked());
    window.control(toolbox::SlotButtons[13]).simulateClick();
    EXPECT_EQ(currentTool, "接线柱");
}

TEST_F(ToolBoxWindowTest, PanelFieldOpensTheDialogWhoseOkAppliesTheTypedValue)
{
    placeComponent("电灯", 300, 200);
    fillSettingsPanel(1);
    // Pressing the rated-voltage label opens the parameter dialog for that value, with its input
    // choice already checked.
    window.control(panel::RatedVoltageLabel).simulateMouse(0, {2, 2, platform::LeftButton, 0});
    platform::Window dialog = platform::findWindow("参数对话框");
    ASSERT_TRUE(dialog.exists());
    EXPECT_EQ(dialog.title(), "修改额定电压");
    EXPECT_TRUE(dialog.control("输入参数单选框").checked());
    // The typed text has spaces around it. After OK and the event rounds, the value is 3.0, the
    // field shows 3, and the dialog has closed.
    dialog.control("参数编辑框").setText(" 3 ");
    dialog.control("确定修改按钮").simulateClick();
    for (int i = 0; i < 3; ++i)
        platform::processPendingEvents();
    EXPECT_DOUBLE_EQ(componentTable[1].ratedVoltage, 3.0);
    EXPECT_EQ(window.control(panel::RatedVoltageField).text(), "3");
    EXPECT_FALSE(platform::findWindow("参数对话框").exists());
}

}  // namespace
