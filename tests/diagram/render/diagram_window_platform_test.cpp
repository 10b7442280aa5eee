// The real diagram window on the platform's toolkit (offscreen): its form,
// the order of its events and the queued close after a refusal.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/tables/upcalls.h"
#include "app/tables/workbench_tables.h"
#include "diagram/render/diagram_window.h"
#include "diagram/render/renderer.h"
#include "diagram/render/symbol_drawer.h"
#include "platform/canvas.h"
#include "platform/desktop.h"
#include "platform/pictures.h"
#include "platform/settings.h"

#include <unistd.h>
#include "platform/window.h"

namespace {

// Drives the real diagram window through the platform toolkit. The driver upcall is replaced by
// drive(), so each test decides whether a drawing is made or refused and can check the window's
// form, events and queued close.
class RealDiagramWindowTest : public ::testing::Test {
protected:
    // The shared tables and the diagram flags are reset before each test, so no shown flag,
    // snapshot or minimized state carries over from an earlier test in the same process.
    void SetUp() override
    {
        resetProgramTables();
        diagramShown = 0;
        diagramSnapshot.clear();
        diagramWindowMinimized = 0;
        // Each test runs in a process of its own, in parallel with the others: a
        // folder per process keeps one test's clean-up from removing another's
        // settings.
        settingsDir = std::filesystem::temp_directory_path() /
                      ("zk_render_real_window_" + std::to_string(::getpid()));
        std::filesystem::create_directories(settingsDir);
        platform::useSettingsFile((settingsDir / "settings.ini").string());
        // The port in place before is kept so that TearDown can put it back after the test.
        previous = installDiagramWindowPort(nullptr);
        installDiagramWindow();
        // Every draw the window asks for, whether on opening, refresh or a combo choice, lands in
        // drive() and is counted there.
        upcalls().drawCircuitDiagram = [this] { return drive(); };
        // One component record with the name of the element that drive() draws, given the ASCII
        // label R1.
        ComponentRecord r;
        r.name = "电阻1";
        r.label = "R1";
        r.labelIsAscii = 1;
        componentTable.append(r);
    }
    void TearDown() override
    {
        // A window still open is closed and the pending events are processed, so its destroyed
        // handler runs before the port, the settings file and the tables are reset.
        if (platform::Window w = platform::findWindow("电路图"); w.exists()) {
            w.close();
            platform::processPendingEvents();
        }
        installDiagramWindowPort(previous);
        upcalls().drawCircuitDiagram = nullptr;
        platform::useSettingsFile("");
        std::filesystem::remove_all(settingsDir);
        resetProgramTables();
    }

    // The driver's side: one resistor on a 348 x 200 drawing, or a refusal.
    int drive()
    {
        ++draws;
        // The refusal clears the snapshot and hides the window before the message. The close is
        // only queued, so the window outlives this call until the event loop runs, and 1 reports
        // the refusal.
        if (refuse) {
            clearDiagramSnapshot();
            setDiagramWindowVisible(false);
            platform::messageBox("没有元件与电源相连，与电源相连的电路，程序才画出电路图。", "提示：");
            queueDiagramWindowClose();
            return 1;
        }
        clearDiagramCanvas();
        // Adding 15 across and windowHeightCorrection + 77 down gives the canvas exactly the
        // drawing's size, 348 x 200 by default.
        setDiagramWindowSize(drawingWidth + 15, drawingHeight + windowHeightCorrection + 77);
        VirtualComponentTable none;
        TextList attach;
        DiagramContext context = makeDiagramContext(diagramDrawingCanvas(), none, attach);
        // The resistor's cell starts at (30, 30) and is 96 x 56, so its lead runs along y = 30 +
        // 28 = 58, the row where the tests look for a black pixel.
        drawDiagramComponent(context, "电阻1∧", 30, 30, 96, 56, 0, 0, "");
        storeDiagramSnapshot();
        setDiagramWindowVisible(true);
        return 0;
    }

    platform::ScriptedDesktop desktop;
    DiagramWindowPort* previous = nullptr;
    std::filesystem::path settingsDir;
    bool refuse = false;
    int draws = 0;
    // A test may change these before the next draw to make the driver size the window differently.
    int drawingWidth = 348;
    int drawingHeight = 200;
};

TEST_F(RealDiagramWindowTest, OpensCentredHiddenUntilDrawnAndSizedToTheDrawing)
{
    diagramSourceDirection = 1;
    diagramToolbarButtonPressed();
    platform::Window w = platform::findWindow("电路图");
    ASSERT_TRUE(w.exists());
    EXPECT_EQ(diagramShown, 1);
    EXPECT_TRUE(w.visible());
    EXPECT_EQ(w.title(), "电路图");
    // The window is centred for its opening size of 447 x 381, before the driver resizes it to 363
    // x 277, which is 348 + 15 by 200 + 77 with no height correction.
    EXPECT_EQ(w.left(), (platform::screenWidth() - 447) / 2);
    EXPECT_EQ(w.top(), (platform::screenHeight() - 381) / 2);
    EXPECT_EQ(w.width(), 363);
    EXPECT_EQ(w.height(), 277);
    platform::Canvas* canvas = w.canvas("电路图画板");
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->width(), 348);
    EXPECT_EQ(canvas->height(), 200);
    EXPECT_EQ(canvas->pixel(30, 58), platform::Black); // the resistor's left lead
    // The buttons follow the window's bottom right corner: the refresh top is 277 - 65 = 212 and
    // the save left is 363 - 97 = 266.
    EXPECT_EQ(w.control("刷新按钮").top(), 212);
    EXPECT_EQ(w.control("保存按钮").left(), 266);
    EXPECT_EQ(w.control("电源方向组合框").currentIndex(), 1);
    EXPECT_EQ(w.control("电源方向组合框").itemCount(), 3);
    EXPECT_EQ(w.control("刷新按钮").text(), "刷 新");
    EXPECT_EQ(w.control("保存按钮").text(), "保 存");

    // The user's choice in the combo box draws again with the new direction.
    w.control("电源方向组合框").simulateChoice(2);
    EXPECT_EQ(diagramSourceDirection, 2);
    EXPECT_EQ(platform::readSetting("V4.5DLDY"), "2");
    w.control("刷新按钮").simulateClick();
    // There are three draws: the opening, the combo choice and the refresh. The shown flag stays 1
    // because no second window was opened.
    EXPECT_EQ(draws, 3);
    EXPECT_EQ(diagramShown, 1);
}

TEST_F(RealDiagramWindowTest, ADrawingOfANewSizeResizesTheCanvasOnce)
{
    diagramToolbarButtonPressed();
    platform::Window w = platform::findWindow("电路图");
    ASSERT_TRUE(w.exists());
    platform::Canvas* canvas = w.canvas("电路图画板");
    ASSERT_NE(canvas, nullptr);
    // Every change of the raster is reported; count the sizes it passes through.
    std::vector<std::pair<int, int>> sizes{{canvas->width(), canvas->height()}};
    // A size is recorded only when it differs from the last one. The two expected entries
    // therefore show that the refresh took the raster to its new size in one step, with no
    // width-only or height-only size on the way.
    canvas->setChangeHandler([&] {
        if (sizes.back() != std::pair(canvas->width(), canvas->height()))
            sizes.emplace_back(canvas->width(), canvas->height());
    });
    drawingWidth = 700;
    drawingHeight = 450;
    onDiagramRefreshClick();
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{348, 200}, {700, 450}}));
    EXPECT_EQ(w.width(), 715);
    EXPECT_EQ(w.height(), 450 + windowHeightCorrection + 77);
    EXPECT_EQ(w.control("刷新按钮").top(), w.height() - 65);
    EXPECT_EQ(w.control("保存按钮").left(), 715 - 97);
    EXPECT_EQ(canvas->pixel(30, 58), platform::Black);
    canvas->setChangeHandler(nullptr);
}

TEST_F(RealDiagramWindowTest, MenuLeavesAMinimizedWindowMinimizedAndTheToolbarRestoresIt)
{
    diagramToolbarButtonPressed();
    platform::Window w = platform::findWindow("电路图");
    ASSERT_TRUE(w.exists());
    // Minimizing through the toolkit sets the program's minimized flag by way of the window's own
    // handler.
    w.setState(platform::WindowMinimized);
    ASSERT_EQ(w.state(), platform::WindowMinimized);
    EXPECT_EQ(diagramWindowMinimized, 1);
    // The menu item draws again but leaves the window's state alone; only the toolbar button below
    // restores it.
    diagramMenuItemChosen();
    EXPECT_EQ(draws, 2);
    EXPECT_EQ(w.state(), platform::WindowMinimized);
    diagramToolbarButtonPressed();
    EXPECT_EQ(draws, 3);
    EXPECT_EQ(w.state(), platform::WindowNormal);
    EXPECT_EQ(diagramWindowMinimized, 0);
}

TEST_F(RealDiagramWindowTest, RefusedOpeningClosesThroughTheEventLoop)
{
    refuse = true;
    diagramToolbarButtonPressed();
    platform::Window w = platform::findWindow("电路图");
    ASSERT_TRUE(w.exists()); // the close waits for the event loop
    EXPECT_FALSE(w.visible());
    EXPECT_EQ(diagramShown, 0);
    // Only once the pending events are processed does the queued close destroy the window. After
    // that, every symbol picture handle reports a zero width.
    platform::processPendingEvents();
    EXPECT_FALSE(platform::findWindow("电路图").exists());
    for (int handle : diagramSymbolPictures)
        EXPECT_EQ(platform::pictureSize(handle).width, 0);
    // Exactly one message is shown, the one from the refusal.
    ASSERT_EQ(desktop.messages.size(), 1u);
}

} // namespace
