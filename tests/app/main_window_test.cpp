/*
 * Drives the main window through the scripted platform layer: it loads the form, applies and
 * writes display settings, clicks toolbar buttons and menu items, and checks the program tables,
 * controls and desktop messages that result. Each fixture test starts from reset tables, a
 * settings file in its own temp folder, an empty command line and the application upcalls
 * installed. TearDown closes the window with the modified flag cleared, so no save question is
 * pending, and then resets the tables again. The tests queue answers and file choices on the
 * scripted desktop and read the messages and opened files it records. One test checks mainLayout's
 * rectangles without any window.
 */
#include <gtest/gtest.h>

#include "app/app_settings.h"
#include "app/documents.h"
#include "app/experiment_file.h"
#include "app/frame.h"
#include "app/main_window.h"
#include "app/main_window_layout.h"
#include "app/reset_workbench.h"
#include "app/tables/upcalls.h"
#include "app/tables/workbench_tables.h"
#include "experiment_fixtures.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "temp_folder.h"
#include "workbench_edit/tool_box.h"
#include "workbench_view/workbench_redraw.h"

namespace {

// folder and desktop are members, so each test gets its own temp folder and scripted desktop, and
// both outlive TearDown.
class MainWindowTest : public ::testing::Test {
protected:
    // The command-line source returns no arguments, so load() opens no experiment unless a test
    // replaces it, as CommandLineExperimentIsOpenedAtStartUp does.
    void SetUp() override
    {
        resetProgramTables();
        platform::useSettingsFile(folder.file("settings.ini"));
        commandLineSource = [] { return std::vector<std::string>(); };
        installApplicationUpcalls();
    }
    // Undoes SetUp: the window is closed first, then the command-line source and the settings path
    // that points into this test's folder are dropped.
    void TearDown() override
    {
        closeMainWindow();
        commandLineSource = nullptr;
        platform::useSettingsFile("");
        resetProgramTables();
    }

    // Pending events are run after loading so that anything the form queues at start-up has
    // happened before the test looks at the window.
    platform::Window load()
    {
        platform::loadWindow(mainWindowForm());
        platform::processPendingEvents();
        return mainWindow();
    }

    // experimentModified is cleared first because a changed experiment makes closing ask the save
    // question, which would need a queued answer. The exists check lets this run after a test has
    // already closed the window.
    void closeMainWindow()
    {
        experimentModified = 0;
        if (mainWindow().exists())
            mainWindow().simulateUserClose();
        platform::processPendingEvents();
    }

    TempFolder folder;
    platform::ScriptedDesktop desktop;
};

TEST_F(MainWindowTest, HoldsEveryControlTheOtherSubsystemsNameAndElevenToolbarButtons)
{
    auto w = load();
    ASSERT_TRUE(w.exists());
    // The title, like every text below, is compared byte for byte.
    EXPECT_EQ(w.title(), "Zirkelow V4.5");
    std::vector<std::string_view> names = {
        mainform::MenuToolbar, mainform::Toolbar, mainform::DisplayCanvas, mainform::BackCanvas, mainform::HintBox,
        mainform::SettingsPanel, mainform::ColorBar, mainform::SelectTool, mainform::DeleteTool, mainform::WireTool,
        mainform::WireColorLabel, mainform::ToolBoxTop, mainform::ToolBoxBottom, mainform::ComponentBoxTop,
        mainform::ComponentBoxBottom, mainform::PageLabel, "标签_设置", "名称标签", "名称编辑框", "问对框", "类别标签",
        "类别编辑框", "电压标签", "电压编辑框", "电阻值标签", "电阻值编辑框", "触点位标签", "触点位编辑框", "额压标签",
        "额压编辑框", "额流标签", "额流编辑框", "标签3", "标签_说明", "元件说明标签", mainform::FocusBox};
    // The component slots are added to the list so each slot is checked along with the named
    // controls.
    for (auto slot : mainform::Slots)
        names.push_back(slot);
    for (auto name : names)
        EXPECT_TRUE(w.control(name).exists()) << name;
    for (auto item : {mainform::MenuNew, mainform::MenuOpen, mainform::MenuSave, mainform::MenuSavePicture,
                      mainform::MenuDrawDiagram, mainform::MenuSourceLeft, mainform::MenuSourceRight,
                      mainform::MenuSourceActual, mainform::MenuWireThin, mainform::MenuWireMedium,
                      mainform::MenuWireThick, mainform::MenuShowLabels, mainform::MenuShowFire, mainform::MenuHelp,
                      mainform::MenuAbout, mainform::MenuExit})
        EXPECT_TRUE(w.menuItem(item).exists()) << item;
    EXPECT_EQ(w.control(mainform::Toolbar).toolbarButtonCount(), 11);
    // The label text must keep the form's exact characters, including the full-width colon.
    EXPECT_EQ(w.control("电压标签").text(), "电压(Ⅴ)：");
    // Measured at creation, before the window is maximized: the form's outer
    // 850 x 655 leaves a client area 621 high.
    EXPECT_EQ(windowHeightCorrection, 0);
}

// Only the choice items (source direction, wire thickness, labels, fire) are checkable. The two
// submenu headers and the command items are not.
TEST_F(MainWindowTest, OnlyTheSettingsItemsOfTheMenuHaveCheckBoxes)
{
    auto w = load();
    const std::pair<std::string_view, bool> items[] = {
        {mainform::FileMenu, false},         {mainform::MenuNew, false},           {mainform::MenuOpen, false},
        {mainform::MenuSave, false},         {mainform::MenuSavePicture, false},   {mainform::MenuDrawDiagram, false},
        {mainform::MenuSourceDirection, false}, {mainform::MenuSourceLeft, true},  {mainform::MenuSourceRight, true},
        {mainform::MenuSourceActual, true},  {mainform::MenuWireThickness, false}, {mainform::MenuWireThin, true},
        {mainform::MenuWireMedium, true},    {mainform::MenuWireThick, true},      {mainform::MenuShowLabels, true},
        {mainform::MenuShowFire, true},      {mainform::MenuHelp, false},          {mainform::MenuAbout, false},
        {mainform::MenuExit, false},
    };
    for (const auto& [name, checkable] : items) {
        ASSERT_TRUE(w.menuItem(name).exists()) << name;
        EXPECT_EQ(w.menuItem(name).checkable(), checkable) << name;
    }
}

TEST_F(MainWindowTest, StoredSourceDirectionIsReadExactlyWithItsCheckMark)
{
    struct Case {
        std::optional<std::string> stored;
        int direction;
        int checked;  // 0 left, 1 right, 2 actual, -1 none
    };
    // A missing setting gives direction 2 with the Actual item checked. Any other text besides
    // "0", "1" and "2", whether empty, out of range like "3" or not a number, gives direction 0
    // with no item checked.
    const Case cases[] = {
        {std::nullopt, 2, 2}, {"0", 0, 0}, {"1", 1, 1}, {"2", 2, 2}, {"", 0, -1}, {"3", 0, -1}, {"左", 0, -1},
    };
    const std::string_view items[] = {mainform::MenuSourceLeft, mainform::MenuSourceRight, mainform::MenuSourceActual};
    for (const auto& c : cases) {
        // Each case gets its own settings file, so a value written for one case can't be read by
        // the next.
        TempFolder settings;
        platform::useSettingsFile(settings.file("s.ini"));
        if (c.stored) {
            ASSERT_TRUE(platform::writeSetting(setting::SourceDirection, *c.stored));
        }
        // Reset before each load because the previous case's load left its direction in this
        // global.
        diagramSourceDirection = 0;
        auto w = load();
        const std::string what = c.stored.value_or("<missing>");
        EXPECT_EQ(diagramSourceDirection, c.direction) << what;
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(w.menuItem(items[k]).checked(), k == c.checked) << what << " item " << k;
        EXPECT_EQ(platform::readSetting(setting::SourceDirection), c.stored) << "start-up never writes it";
        // Closes this case's window before the next case loads the form again.
        closeMainWindow();
    }
}

// The stored values 3, 1 and 0 must show up both in the globals and in the check marks at
// start-up. Each click must then change the global, write the setting and move the check mark.
TEST_F(MainWindowTest, DisplaySettingsAreAppliedAtStartAndWrittenWhenChosen)
{
    ASSERT_TRUE(platform::writeSetting(setting::WireThickness, "3"));
    ASSERT_TRUE(platform::writeSetting(setting::ComponentLabels, "1"));
    ASSERT_TRUE(platform::writeSetting(setting::ShortCircuitFire, "0"));
    auto w = load();
    EXPECT_EQ(wirePenWidth, 3);
    EXPECT_TRUE(w.menuItem(mainform::MenuWireThick).checked());
    EXPECT_FALSE(w.menuItem(mainform::MenuWireThin).checked());
    EXPECT_EQ(showComponentLabels, 1);
    EXPECT_TRUE(w.menuItem(mainform::MenuShowLabels).checked());
    EXPECT_EQ(showShortCircuitFire, 0);
    EXPECT_FALSE(w.menuItem(mainform::MenuShowFire).checked());

    // Choosing Medium gives pen width 2 and writes "2", and the check moves from Thick to Medium.
    w.menuItem(mainform::MenuWireMedium).simulateClick();
    EXPECT_EQ(wirePenWidth, 2);
    EXPECT_EQ(platform::readSetting(setting::WireThickness), "2");
    EXPECT_TRUE(w.menuItem(mainform::MenuWireMedium).checked());
    EXPECT_FALSE(w.menuItem(mainform::MenuWireThick).checked());
    w.menuItem(mainform::MenuShowLabels).simulateClick();
    EXPECT_EQ(showComponentLabels, 0);
    EXPECT_EQ(platform::readSetting(setting::ComponentLabels), "0");
    EXPECT_FALSE(w.menuItem(mainform::MenuShowLabels).checked());
    // Fire was stored as "0", so one click turns it on and writes "1".
    w.menuItem(mainform::MenuShowFire).simulateClick();
    EXPECT_EQ(platform::readSetting(setting::ShortCircuitFire), "1");

    w.menuItem(mainform::MenuSourceRight).simulateClick();
    EXPECT_EQ(diagramSourceDirection, 1);
    EXPECT_EQ(platform::readSetting(setting::SourceDirection), "1");
    EXPECT_FALSE(w.menuItem(mainform::MenuSourceLeft).checked());
    EXPECT_TRUE(w.menuItem(mainform::MenuSourceRight).checked());
    EXPECT_FALSE(w.menuItem(mainform::MenuSourceActual).checked());
}

// The grabbed display must equal the back canvas pixel for pixel, with no white left. At least
// nine tenths of it must be the table-top colour, but not all of it, because the grid differs. For
// example, a 700 x 500 canvas needs more than 315000 table-top pixels and fewer than 350000.
TEST_F(MainWindowTest, TheWorkbenchShowsTheTableTopAsSoonAsTheWindowShows)
{
    auto w = load();
    const platform::Image shown = w.control(mainform::DisplayCanvas).grab();
    const platform::Canvas* back = w.canvas(mainform::BackCanvas);
    ASSERT_FALSE(shown.empty());
    ASSERT_EQ(shown.width, back->width());
    ASSERT_EQ(shown.height, back->height());
    int white = 0, differing = 0, tableTop = 0;
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x) {
            white += shown.at(x, y) == platform::White;
            tableTop += shown.at(x, y) == TableTopColor;
            differing += shown.at(x, y) != back->pixel(x, y);
        }
    EXPECT_EQ(white, 0);
    EXPECT_EQ(differing, 0);
    // The table top's colour with its faint grid over it.
    EXPECT_GT(tableTop, shown.width * shown.height * 9 / 10);
    EXPECT_LT(tableTop, shown.width * shown.height);
}

TEST_F(MainWindowTest, NeverSmallerThanTheMinimumAndLaidOutForEverySize)
{
    auto w = load();
    // The window is made normal first, since the form is maximized after creation.
    w.setState(platform::WindowNormal);
    w.setWidth(600);
    w.setHeight(400);
    EXPECT_EQ(w.width(), mainform::MinimumWidth);
    EXPECT_EQ(w.height(), mainform::MinimumHeight);
    w.setWidth(1100);
    w.setHeight(800);
    // At 1100 x 800, both canvases must sit on mainLayout's workbench rectangle for the client
    // size.
    const auto l = layout::mainLayout(w.clientWidth(), w.clientHeight());
    for (auto name : {mainform::DisplayCanvas, mainform::BackCanvas}) {
        auto c = w.control(name);
        EXPECT_EQ((layout::Rect{c.left(), c.top(), c.width(), c.height()}), l.workbench) << name;
    }
    auto panel = w.control(mainform::SettingsPanel);
    EXPECT_EQ(panel.left() + panel.width(), w.clientWidth());
    auto hint = w.control(mainform::HintBox);
    // The hint box must end 3 pixels above the bottom of the client area.
    EXPECT_EQ(hint.top() + hint.height() + 3, w.clientHeight());
    EXPECT_EQ(w.canvas(mainform::DisplayCanvas)->width(), l.workbench.width);
}

TEST(MainWindowLayoutTest, FormSizeGivesTheFormPlaces)
{
    // For the form's 842 x 621 client area, the panel starts at x 710 and is 132 wide, so it ends
    // exactly at 842. The workbench must stop 2 pixels left of the panel, and the hint must start
    // 4 pixels below the workbench.
    const auto l = layout::mainLayout(842, 621);
    EXPECT_EQ(l.panel, (layout::Rect{710, 64, 132, 506}));
    EXPECT_EQ(l.workbench.left + l.workbench.width + 2, l.panel.left);
    EXPECT_EQ(l.hint.top, l.workbench.top + l.workbench.height + 4);
}

// A loaded bench, the modified flag, a selection, the wire tool checked and a red line across the
// display canvas must all be undone by resetWorkbench. Afterwards the tables and kind counters are
// empty and the first slot's tool is chosen. The line is painted over with the table top, and the
// hint box shows the reset hint.
TEST_F(MainWindowTest, ResetEmptiesTheBenchAndMakesTheSourceTheTool)
{
    auto w = load();
    installExperiment(fixtures::everyKindWorkbench(3));
    experimentModified = 1;
    selectedComponent = 2;
    currentTool = "导线";
    w.control(mainform::WireTool).setChecked(true);
    w.canvas(mainform::DisplayCanvas)->setPenColor(platform::rgb(255, 0, 0));
    w.canvas(mainform::DisplayCanvas)->drawLine(0, 5, 50, 5);

    resetWorkbench();
    EXPECT_EQ(componentTable.size(), 0);
    EXPECT_EQ(wireTable.size() + freeWireTable.size() + motorTable.size() + bellTable.size(), 0);
    for (int counter : kindCounters)
        EXPECT_EQ(counter, 0);
    EXPECT_EQ(multimeterIndex + selectedComponent + experimentModified, 0);
    EXPECT_EQ(sourceEmf, 0.0);
    EXPECT_EQ(currentTool, "电源");
    EXPECT_TRUE(w.control(mainform::Slots[0]).checked());
    EXPECT_FALSE(w.control(mainform::WireTool).checked());
    // (10, 5) lies on the red line drawn from (0, 5) to (50, 5).
    EXPECT_EQ(w.canvas(mainform::DisplayCanvas)->pixel(10, 5), TableTopColor);
    std::string hint = toolbox::ResetHint;
    std::erase(hint, '\r');  // the hint box keeps line feeds only
    EXPECT_EQ(w.control(mainform::HintBox).text(), hint);
}

// First close: answering Yes to the save question and then choosing no file cancels, so the close
// is refused and one message was shown. Second close: answering No through the toolbar's Exit
// button closes without saving.
TEST_F(MainWindowTest, ClosingAChangedExperimentAsksAndCanBeRefused)
{
    auto w = load();
    installExperiment(fixtures::everyKindWorkbench(0));
    experimentModified = 1;
    desktop.queueAnswer(platform::AnswerYes);
    desktop.queueFile(std::nullopt);
    EXPECT_FALSE(w.simulateUserClose());
    EXPECT_TRUE(mainWindow().exists());
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, SaveQuestion);

    desktop.queueAnswer(platform::AnswerNo);
    w.control(mainform::Toolbar).on().toolbarClick(mainform::ToolbarExit);
    // The exit click's close only completes once pending events run, so the window is checked
    // after that.
    platform::processPendingEvents();
    EXPECT_FALSE(mainWindow().exists());
}

// The Start button empties the bench even when experimentModified is 1, and no message is shown.
TEST_F(MainWindowTest, StartButtonEmptiesTheBenchWithoutAsking)
{
    auto w = load();
    installExperiment(fixtures::everyKindWorkbench(0));
    experimentModified = 1;
    w.control(mainform::Toolbar).on().toolbarClick(mainform::ToolbarStart);
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_EQ(componentTable.size(), 0);
}

// The experiment is written to a file and the tables are reset, so only the command-line path can
// bring the bench back at load. It must then match openedWorkbench(8), with no tool chosen and the
// modified flag clear.
TEST_F(MainWindowTest, CommandLineExperimentIsOpenedAtStartUp)
{
    installExperiment(fixtures::everyKindWorkbench(8));
    const std::string path = folder.file("start.aie");
    ASSERT_EQ(writeExperimentFile(path, experimentKey()), 1);
    const auto expected = fixtures::openedWorkbench(8);
    resetProgramTables();
    commandLineSource = [path] { return std::vector<std::string>{path}; };
    load();
    EXPECT_TRUE(fixtures::workbenchNow() == expected);
    EXPECT_EQ(currentTool, "");
    EXPECT_EQ(experimentModified, 0);
}

}  // namespace

namespace {

// Both the toolbar button and the menu item reach the driver, so the refusal message appears
// twice.
TEST_F(MainWindowTest, DiagramButtonAndMenuItemReachTheDiagramDriver)
{
    auto w = load();
    // No source on the bench: the driver refuses with its message.
    w.control(mainform::Toolbar).on().toolbarClick(mainform::ToolbarDiagram);
    platform::processPendingEvents();
    w.menuItem(mainform::MenuDrawDiagram).simulateClick();
    platform::processPendingEvents();
    ASSERT_EQ(desktop.messages.size(), 2u);
    for (const auto& m : desktop.messages)
        EXPECT_EQ(m.text, "没有元件与电源相连，与电源相连的电路，程序才画出电路图。");
}

// Opening help writes the file under its name and hands that existing path to the desktop without
// any message.
TEST_F(MainWindowTest, HelpIsWrittenAndHandedToTheDesktop)
{
    auto w = load();
    w.menuItem(mainform::MenuHelp).simulateClick();
    ASSERT_EQ(desktop.opened.size(), 1u);
    EXPECT_TRUE(desktop.opened[0].ends_with("/Zirkelow使用帮助.chm")) << desktop.opened[0];
    EXPECT_TRUE(platform::fileExists(desktop.opened[0]));
    EXPECT_TRUE(desktop.messages.empty());

    // No reader for the help file: the user is told where it is and what
    // to install.
    desktop.openingFails = true;
    w.menuItem(mainform::MenuHelp).simulateClick();
    ASSERT_EQ(desktop.messages.size(), 1u);
    // The failed attempt is still recorded as opened[1], and the message names that path. The
    // message's two sentences are joined by \r\n.
    EXPECT_EQ(desktop.messages[0].text, "没有找到能打开文件“" + desktop.opened[1] + "”的程序。\r\n" +
                                            "请安装CHM帮助文件阅读器（例如 xchm）后再试。");
    EXPECT_EQ(desktop.messages[0].caption, "提示：");
}

}  // namespace
