// The diagram window's handlers and their order of events, on a fake window
// that keeps the toolkit's promises (created, then moved and resized while
// the window exists; size writes lay out at once; a close asked for by the
// program waits for the event loop), with a scripted driver and desktop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/tables/upcalls.h"
#include "app/tables/workbench_tables.h"
#include "diagram/render/diagram_window.h"
#include "diagram/render/symbol_drawer.h"
#include "platform/bmp.h"
#include "platform/canvas.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/pictures.h"
#include "platform/settings.h"

namespace {

// The left, top, width and height of one control, as the layout handler last set them.
struct Geometry {
    int left = 0, top = 0, width = 0, height = 0;
};

// Stands in for the toolkit window. It logs each event's name in order and calls the program's
// handlers at the points where the toolkit would. It also keeps the size, state, combo index, a
// canvas and the five controls' geometry for the tests to inspect.
class FakeDiagramWindow : public DiagramWindowPort {
public:
    std::vector<std::string> events;
    bool alive = false;
    bool visible = false;
    bool closeQueued = false;
    // Stays true once the window has been shown, so a test can tell that a refused opening never
    // showed it.
    bool everVisible = false;
    // st holds the window state, and minimize() sets it to 2. loads counts the windows created by
    // load(), and fronts counts the calls to bringToFront().
    int w = 0, h = 0, st = 0, combo = 0, loads = 0, fronts = 0;
    std::optional<platform::Canvas> board;
    // std::less<> lets find() look up a control by string_view without building a std::string.
    std::map<std::string, Geometry, std::less<>> controls;

    // Creation resets everything to the opening size of 447 x 381 with a 432 x 304 canvas. It then
    // fires the created handler, where the program draws. If the window is still alive afterwards,
    // one moved and one resized event follow.
    void load() override
    {
        ++loads;
        alive = true;
        visible = false;
        closeQueued = false;
        w = 447;
        h = 381;
        st = 0;
        combo = 0;
        board.emplace(432, 304);
        controls = {{"电路图画板", {4, 4, 432, 304}}, {"刷新按钮", {268, 316, 64, 27}},
                    {"保存按钮", {350, 316, 64, 27}}, {"电源方向标签", {8, 318, 80, 24}},
                    {"电源方向组合框", {88, 320, 56, 20}}};
        events.push_back("created");
        onDiagramWindowCreated();
        // A close that the program asks for during the created handler is only queued, so alive
        // stays true and the moved and resized events still follow, as the refusal test expects.
        if (alive) {
            events.push_back("moved");
            onDiagramWindowPositionChanged();
        }
        if (alive) {
            // This resized event is logged and handled even when the size is unchanged, unlike the
            // size writes that go through resize().
            events.push_back("resized");
            onDiagramWindowResized();
        }
    }
    bool exists() const override { return alive; }
    int width() const override { return w; }
    int height() const override { return h; }
    void setWidth(int value) override { resize(value, h); }
    void setHeight(int value) override { resize(w, value); }
    int state() const override { return st; }
    // Leaving state 2 goes through restore(), which gives back the saved size. Any other change
    // just records a move, so setState(2) on a minimized window logs a move without resizing.
    void setState(int value) override
    {
        if (st == 2 && value != 2) {
            restore(value);
            return;
        }
        st = value;
        events.push_back("moved");
        onDiagramWindowPositionChanged();
    }
    void bringToFront() override
    {
        ++fronts;
        events.push_back("front");
    }
    void setVisible(bool value) override
    {
        visible = value;
        everVisible = everVisible || value;
    }
    // A close from the program is only queued here; runEventLoop() carries it out later.
    void close() override
    {
        closeQueued = true;
        events.push_back("close queued");
    }
    void setControlLeft(std::string_view c, int v) override { find(c).left = v; }
    void setControlTop(std::string_view c, int v) override { find(c).top = v; }
    // Negative widths are clamped to 0. Resizing the canvas control also resizes the canvas
    // raster, so the board always matches its control.
    void setControlWidth(std::string_view c, int v) override
    {
        find(c).width = v < 0 ? 0 : v;
        if (c == "电路图画板")
            board->resize(find(c).width, board->height());
    }
    void setControlHeight(std::string_view c, int v) override
    {
        find(c).height = v < 0 ? 0 : v;
        if (c == "电路图画板")
            board->resize(board->width(), find(c).height);
    }
    int comboIndex() const override { return combo; }
    void setComboIndex(int index) override { combo = index; }
    // Gives no canvas once the window is gone.
    platform::Canvas* canvas() override { return alive ? &*board : nullptr; }

    // The event loop carries out a queued close.
    void runEventLoop()
    {
        // Destroying the window fires the destroyed handler. After it runs, the refusal tests
        // expect the shown flag at 0 and every picture reporting width 0.
        if (alive && closeQueued) {
            alive = false;
            closeQueued = false;
            events.push_back("destroyed");
            onDiagramWindowDestroyed();
        }
    }
    // A close by the user destroys the window at once, without going through the queue.
    void userClose()
    {
        alive = false;
        events.push_back("destroyed");
        onDiagramWindowDestroyed();
    }
    // Minimizing shrinks the window to its caption; restoring gives its size back.
    void minimize()
    {
        // The size before minimizing is saved for restore(). The move is logged before the shrink
        // to 160 x 34, so the position handler sees state 2 before the resize arrives.
        saved = {0, 0, w, h};
        st = 2;
        events.push_back("moved");
        onDiagramWindowPositionChanged();
        resize(160, 34);
    }
    void restore(int state = 0)
    {
        // The state is set before the size is given back, so the resized handler already sees the
        // new state. restore(3) therefore passes a state that is neither 0 nor 2.
        st = state;
        resize(saved.width, saved.height);
        events.push_back("moved");
        onDiagramWindowPositionChanged();
    }
    // The name must be one of the five controls set in load().
    Geometry& find(std::string_view c) { return controls.find(c)->second; }

private:
    // Negative sizes are clamped to 0, and an unchanged size logs nothing. The driver's separate
    // width and height writes therefore cause zero, one or two resized events, depending on what
    // changes.
    void resize(int nw, int nh)
    {
        nw = nw < 0 ? 0 : nw;
        nh = nh < 0 ? 0 : nh;
        if (nw == w && nh == h)
            return;
        w = nw;
        h = nh;
        events.push_back("resized");
        onDiagramWindowResized();
    }
    Geometry saved;
};

// A driver that keeps the driver's side of the bargain: it draws a black
// square at the canvas's top left on a 348 x 200 drawing, or refuses.
struct ScriptedDriver {
    // Draw makes a drawing. NoSource and TooComplex are refusals, each with its own message and
    // caption.
    enum Outcome { Draw, NoSource, TooComplex };
    Outcome next = Draw;
    int calls = 0;
    FakeDiagramWindow* window = nullptr;

    // Logs "draw" among the window's events so its place in the order can be checked. It returns 0
    // after drawing and 1 after a refusal.
    int operator()()
    {
        ++calls;
        window->events.push_back("draw");
        if (next == NoSource) {
            clearDiagramSnapshot();
            setDiagramWindowVisible(false);
            platform::messageBox("没有元件与电源相连，与电源相连的电路，程序才画出电路图。", "提示：",
                                 platform::MbOk | platform::MbIconInformation);
            queueDiagramWindowClose();
            return 1;
        }
        // Unlike NoSource, this refusal does not hide the window before queuing the close. The
        // window still stays unshown on a refused opening, because nothing made it visible.
        if (next == TooComplex) {
            clearDiagramSnapshot();
            platform::messageBox("您设计的电路超出了程序的绘图能力，如有必要请联系软件作者。", "提示",
                                 platform::MbOk | platform::MbIconInformation);
            queueDiagramWindowClose();
            return 1;
        }
        clearDiagramCanvas();
        // With a correction of 0 this is 363 x 277, and the layout gives the canvas 348 x 200.
        // With a correction of 5 it is 363 x 282, and the canvas becomes 348 x 205.
        setDiagramWindowSize(348 + 15, 200 + windowHeightCorrection + 77);
        DiagramCanvas& c = diagramDrawingCanvas();
        // Ten lines from x 0 to 10 over rows 0 to 9 make the black square that the restore test
        // reads at (5, 5).
        for (int y = 0; y < 10; ++y)
            c.line(0, y, 10, y);
        storeDiagramSnapshot();
        setDiagramWindowVisible(true);
        return 0;
    }
};

class DiagramWindowTest : public ::testing::Test {
protected:
    // The globals that the window code shares are reset, including the cell size, so the opening
    // test sees the handler set it. The settings file goes into a folder named after the random
    // seed and the test.
    void SetUp() override
    {
        resetProgramTables();
        diagramShown = 0;
        diagramCellWidth = diagramCellHeight = 0;
        diagramSnapshot.clear();
        diagramWindowMinimized = 0;
        settingsDir = std::filesystem::temp_directory_path() /
                      ("zk_render_settings_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                       "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(settingsDir);
        platform::useSettingsFile((settingsDir / "settings.ini").string());
        // The driver logs into the fake window's events. The fake becomes the port, and the port
        // it replaces is kept for TearDown.
        driver.window = &window;
        upcalls().drawCircuitDiagram = [this] { return driver(); };
        previous = installDiagramWindowPort(&window);
        // Records every direction the program asks the menu check marks to show, so a test can
        // tell whether the combo handler ran.
        diagramSourceDirectionCheckMarks = [this](int d) { checkMarks.push_back(d); };
    }
    void TearDown() override
    {
        // Closing the way a user would runs the destroyed handler, so the pictures are given up
        // before the next test.
        if (window.alive)
            window.userClose();
        installDiagramWindowPort(previous);
        upcalls().drawCircuitDiagram = nullptr;
        diagramSourceDirectionCheckMarks = nullptr;
        diagramSymbolPictures.fill(0);
        platform::useSettingsFile("");
        std::filesystem::remove_all(settingsDir);
        resetProgramTables();
    }
    // True only when every symbol handle reports a picture 34 wide.
    static bool allPicturesLoaded()
    {
        for (int handle : diagramSymbolPictures)
            if (platform::pictureSize(handle).width != 34)
                return false;
        return true;
    }
    // True only when every handle reports width 0, as it does once the pictures are gone.
    static bool nonePictureLoaded()
    {
        for (int handle : diagramSymbolPictures)
            if (platform::pictureSize(handle).width != 0)
                return false;
        return true;
    }

    FakeDiagramWindow window;
    ScriptedDriver driver;
    platform::ScriptedDesktop desktop;
    std::vector<int> checkMarks;
    DiagramWindowPort* previous = nullptr;
    std::filesystem::path settingsDir;
};

using Events = std::vector<std::string>;

TEST_F(DiagramWindowTest, OpeningLoadsPicturesSetsCellsAndComboThenDrawsAndShows)
{
    diagramSourceDirection = 2;
    diagramToolbarButtonPressed();
    // The order is: created, the draw from the created handler, the driver's width and height
    // writes each resizing, then the moved and resized events that follow creation.
    EXPECT_EQ(window.events, (Events{"created", "draw", "resized", "resized", "moved", "resized"}));
    EXPECT_EQ(window.loads, 1);
    EXPECT_EQ(diagramShown, 1);
    // The created handler sets the cell size to 96 x 56 before the driver draws.
    EXPECT_EQ(diagramCellWidth, 96);
    EXPECT_EQ(diagramCellHeight, 56);
    EXPECT_EQ(window.combo, 2);
    EXPECT_TRUE(checkMarks.empty()); // setting the combo box from the program runs no handler
    EXPECT_TRUE(window.visible);
    EXPECT_TRUE(allPicturesLoaded());
    EXPECT_FALSE(diagramSnapshot.empty());
    // The drawing was made on a canvas of the drawing's size.
    EXPECT_EQ(window.board->width(), 348);
    EXPECT_EQ(window.board->height(), 200);
}

TEST_F(DiagramWindowTest, RefusedOpeningClosesOnlyAfterTheHandlersAndReleasesThePictures)
{
    // Both kinds of refusal go through the menu item and must give the same order of events.
    for (auto outcome : {ScriptedDriver::NoSource, ScriptedDriver::TooComplex}) {
        window.events.clear();
        driver.next = outcome;
        diagramMenuItemChosen();
        // The created handler recorded the refusal; the window still got its
        // moved and resized events, hidden, with its pictures loaded.
        EXPECT_EQ(window.events, (Events{"created", "draw", "close queued", "moved", "resized"}));
        EXPECT_EQ(diagramShown, 0);
        EXPECT_TRUE(window.alive);
        EXPECT_TRUE(allPicturesLoaded());
        // Only when the event loop runs the queued close is the window destroyed. Then the
        // snapshot is empty and no picture is loaded.
        window.runEventLoop();
        EXPECT_FALSE(window.alive);
        EXPECT_FALSE(window.everVisible);
        EXPECT_EQ(diagramShown, 0);
        EXPECT_TRUE(diagramSnapshot.empty());
        EXPECT_TRUE(nonePictureLoaded());
    }
    // One message is shown per refusal, and their different captions tell the two apart.
    ASSERT_EQ(desktop.messages.size(), 2u);
    EXPECT_EQ(desktop.messages[0].caption, "提示：");
    EXPECT_EQ(desktop.messages[1].caption, "提示");
}

TEST_F(DiagramWindowTest, OpenersWhileOpenDrawAgainWithoutASecondWindow)
{
    diagramToolbarButtonPressed();
    // The handles are copied so the test can check that a second opener reuses the loaded
    // pictures.
    const auto handles = diagramSymbolPictures;
    window.minimize();
    window.events.clear();

    // The toolbar button restores first, then brings to the front and draws.
    diagramToolbarButtonPressed();
    EXPECT_EQ(window.loads, 1);
    EXPECT_EQ(window.st, 0);
    EXPECT_EQ(driver.calls, 2);
    EXPECT_EQ(diagramSymbolPictures, handles);
    // at() finds each event's first occurrence, so the comparisons check the order: the restore's
    // move, then the front, then the draw.
    const auto at = [&](const std::string& e) { return std::find(window.events.begin(), window.events.end(), e); };
    EXPECT_LT(at("moved"), at("front"));
    EXPECT_LT(at("front"), at("draw"));
    EXPECT_EQ(window.events.back(), "draw");

    // The menu item draws, then brings to the front, and leaves a minimized
    // window minimized.
    window.minimize();
    window.events.clear();
    diagramMenuItemChosen();
    EXPECT_EQ(window.loads, 1);
    // State 2 remains: the menu item did not restore the window.
    EXPECT_EQ(window.st, 2);
    EXPECT_EQ(window.events.front(), "draw");
    EXPECT_EQ(window.events.back(), "front");
    EXPECT_EQ(driver.calls, 3);
}

TEST_F(DiagramWindowTest, RefusalFromAnOpenerKeepsTheFlagUntilTheCloseRuns)
{
    diagramToolbarButtonPressed();
    driver.next = ScriptedDriver::NoSource;
    diagramToolbarButtonPressed();
    // The refused redraw from the toolbar queued the close, but the shown flag stays 1 until the
    // destroyed handler runs.
    EXPECT_EQ(diagramShown, 1);
    window.runEventLoop();
    EXPECT_EQ(diagramShown, 0);
    EXPECT_TRUE(nonePictureLoaded());
    // The next press opens a new window with fresh pictures.
    driver.next = ScriptedDriver::Draw;
    diagramToolbarButtonPressed();
    // A second load() means a new window was created, not the old one reused.
    EXPECT_EQ(window.loads, 2);
    EXPECT_TRUE(allPicturesLoaded());
}

TEST_F(DiagramWindowTest, RefreshDrawsAgainAndARefusedRefreshClosesTheWindow)
{
    diagramToolbarButtonPressed();
    onDiagramRefreshClick();
    EXPECT_EQ(driver.calls, 2);
    EXPECT_EQ(diagramShown, 1);
    driver.next = ScriptedDriver::TooComplex;
    onDiagramRefreshClick();
    // After a refused refresh the shown flag is already 0, before the event loop runs the close.
    EXPECT_EQ(diagramShown, 0);
    window.runEventLoop();
    EXPECT_FALSE(window.alive);
    EXPECT_TRUE(nonePictureLoaded());
}

TEST_F(DiagramWindowTest, OpeningAndClosingManyTimesLeavesNoPictureLoaded)
{
    // Five open and close cycles check that each opening loads a full set of pictures and each
    // user close leaves none loaded.
    for (int i = 0; i < 5; ++i) {
        diagramToolbarButtonPressed();
        ASSERT_TRUE(allPicturesLoaded());
        window.userClose();
        ASSERT_EQ(diagramShown, 0);
        ASSERT_TRUE(nonePictureLoaded());
    }
    EXPECT_EQ(window.loads, 5);
}

TEST_F(DiagramWindowTest, LayoutFollowsTheWindowSize)
{
    struct Case {
        int w, h;
        Geometry canvas, refresh, save;
        int labelTop, comboTop;
    };
    // The canvas is (w - 15) x (h - 77) at (4, 4). Refresh sits at left w - 179 and top h - 65,
    // save at left w - 97. The label and combo tops are h - 63 and h - 61. For 10 x 50 the canvas
    // sizes clamp to 0, while positions stay negative.
    const Case cases[] = {
        {447, 381, {4, 4, 432, 304}, {268, 316, 64, 27}, {350, 316, 64, 27}, 318, 320},
        {363, 277, {4, 4, 348, 200}, {184, 212, 64, 27}, {266, 212, 64, 27}, 214, 216},
        {10, 50, {4, 4, 0, 0}, {-169, -15, 64, 27}, {-87, -15, 64, 27}, -13, -11},
    };
    diagramToolbarButtonPressed();
    for (const Case& c : cases) {
        // The size is written directly and the handler is called by hand, so no other event runs
        // in between.
        window.w = c.w;
        window.h = c.h;
        onDiagramWindowResized();
        auto same = [](const Geometry& a, const Geometry& b) {
            return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
        };
        EXPECT_TRUE(same(window.find("电路图画板"), c.canvas)) << c.w << "x" << c.h;
        EXPECT_TRUE(same(window.find("刷新按钮"), c.refresh)) << c.w << "x" << c.h;
        EXPECT_TRUE(same(window.find("保存按钮"), c.save)) << c.w << "x" << c.h;
        EXPECT_EQ(window.find("电源方向标签").top, c.labelTop);
        EXPECT_EQ(window.find("电源方向标签").left, 8);
        EXPECT_EQ(window.find("电源方向组合框").top, c.comboTop);
        EXPECT_EQ(window.find("电源方向组合框").left, 88);
    }
}

TEST_F(DiagramWindowTest, DriverSizingWithAHeightCorrectionGivesTheCanvasTheDrawingSize)
{
    // The driver adds the correction to the window height, and the layout passes it to the canvas:
    // 200 + 5 + 77 = 282, and 282 - 77 = 205.
    windowHeightCorrection = 5;
    diagramToolbarButtonPressed();
    EXPECT_EQ(window.w, 363);
    EXPECT_EQ(window.h, 282);
    EXPECT_EQ(window.board->width(), 348);
    EXPECT_EQ(window.board->height(), 205);
}

TEST_F(DiagramWindowTest, RestoreAfterMinimizingPutsTheSnapshotBackUntilTheNextDrawing)
{
    diagramToolbarButtonPressed();
    // A copy of the snapshot stored by the first drawing.
    const std::string snapshot = diagramSnapshot;
    window.minimize();
    EXPECT_EQ(diagramWindowMinimized, 1);
    window.setState(2); // more moves while minimized change nothing
    EXPECT_EQ(diagramWindowMinimized, 1);
    window.restore(3); // straight to maximized: wait for the normal state
    EXPECT_EQ(diagramWindowMinimized, 1);
    // Until the normal state returns, the canvas has no background picture.
    EXPECT_TRUE(window.board->backgroundPicture().empty());
    window.setState(0);
    EXPECT_EQ(diagramWindowMinimized, 0);
    // Back in state 0, the flag clears and the stored snapshot becomes the background, so the
    // driver's black square shows again.
    EXPECT_EQ(window.board->backgroundPicture(), snapshot);
    EXPECT_EQ(window.board->pixel(5, 5), platform::Black);

    // The next drawing starts from a plain white canvas.
    driver.next = ScriptedDriver::Draw;
    // A stray black pixel shows that the next drawing wipes the canvas to white and drops the
    // background.
    window.board->setPixel(100, 100, platform::Black);
    onDiagramRefreshClick();
    EXPECT_TRUE(window.board->backgroundPicture().empty());
    EXPECT_EQ(window.board->pixel(100, 100), platform::White);
}

TEST_F(DiagramWindowTest, MinimizedFlagOutlivesTheWindow)
{
    diagramToolbarButtonPressed();
    window.minimize();
    window.userClose();
    // The flag is a global that closing the window does not reset.
    EXPECT_EQ(diagramWindowMinimized, 1);
    // The next successful opening puts its own fresh snapshot back at once.
    diagramToolbarButtonPressed();
    EXPECT_EQ(diagramWindowMinimized, 0);
    EXPECT_EQ(window.board->backgroundPicture(), diagramSnapshot);
}

TEST_F(DiagramWindowTest, ComboChoiceSetsDirectionCheckMarksSettingAndDraws)
{
    diagramToolbarButtonPressed();
    // Each row pairs a combo index with the direction it must give.
    const int rows[][2] = {{1, 1}, {2, 2}, {0, 0}, {2, 2}};
    for (auto [index, direction] : rows) {
        window.combo = index;
        onDiagramSourceDirectionSelected();
        EXPECT_EQ(diagramSourceDirection, direction);
        EXPECT_EQ(checkMarks.back(), direction);
        EXPECT_EQ(platform::readSetting("V4.5DLDY"), std::to_string(direction));
    }
    // One draw for the opening and one per row.
    EXPECT_EQ(driver.calls, 5);
    // No item chosen: nothing changes, but the diagram is still drawn again.
    const std::size_t marks = checkMarks.size();
    // An index of -1 means that no item is chosen.
    window.combo = -1;
    onDiagramSourceDirectionSelected();
    EXPECT_EQ(diagramSourceDirection, 2);
    EXPECT_EQ(checkMarks.size(), marks);
    EXPECT_EQ(driver.calls, 6);
    EXPECT_EQ(diagramShown, 1);
    // A refused drawing closes the window; the choice stays.
    driver.next = ScriptedDriver::NoSource;
    window.combo = 1;
    onDiagramSourceDirectionSelected();
    // The refusal from a combo choice clears the shown flag at once, while the chosen direction is
    // kept.
    EXPECT_EQ(diagramShown, 0);
    EXPECT_EQ(diagramSourceDirection, 1);
    window.runEventLoop();
    EXPECT_FALSE(window.alive);
}

TEST_F(DiagramWindowTest, MenuDirectionRedrawsOnlyAnOpenDiagram)
{
    diagramSourceDirection = 1;
    // With no window open, this creates nothing and calls no driver.
    redrawDiagramForSourceDirection();
    EXPECT_EQ(window.loads, 0);
    EXPECT_EQ(driver.calls, 0);
    EXPECT_EQ(diagramShown, 0);

    diagramToolbarButtonPressed();
    window.combo = 0;
    diagramSourceDirection = 2;
    redrawDiagramForSourceDirection();
    // With a window open, the direction is written into the combo box and the diagram is drawn
    // again.
    EXPECT_EQ(window.combo, 2);
    EXPECT_EQ(driver.calls, 2);
    EXPECT_TRUE(checkMarks.empty()); // the combo box's own handler did not run
    driver.next = ScriptedDriver::TooComplex;
    redrawDiagramForSourceDirection();
    EXPECT_EQ(diagramShown, 0);
}

class DiagramSaveTest : public DiagramWindowTest {};

TEST_F(DiagramSaveTest, CancelWritesNothingAndAsksNothing)
{
    diagramToolbarButtonPressed();
    // A queued empty result makes the save dialog come back as cancelled.
    desktop.queueFile(std::nullopt);
    onDiagramSaveClick();
    ASSERT_EQ(desktop.fileDialogs.size(), 1u);
    const platform::FileDialogRequest& r = desktop.fileDialogs[0];
    EXPECT_EQ(r.kind, platform::FileDialogRequest::Save);
    EXPECT_EQ(r.title, "保存电路图：");
    EXPECT_EQ(r.fileName, "");
    EXPECT_EQ(r.defaultExtension, "BMP");
    EXPECT_EQ(r.filter, "图片文件(*.BMP)|*.BMP|支持的图象文件(JPG,BMP,GIF)|*.jpg;*.bmp;*.gif|所有文件(*.*)|*.*");
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_TRUE(desktop.opened.empty());
}

TEST_F(DiagramSaveTest, SavedCanvasIsOfferedForViewingWithNoAsTheDefault)
{
    diagramToolbarButtonPressed();
    const std::string path = (settingsDir / "diagram.jpg").string();
    // Both saves go to the same path. Each shows the question, but only the Yes answer opens the
    // file.
    for (int answer : {platform::AnswerNo, platform::AnswerYes}) {
        desktop.queueFile(path);
        desktop.queueAnswer(answer);
        onDiagramSaveClick();
    }
    // Whatever the extension, the file holds the canvas as BMP bytes.
    const std::optional<platform::Bytes> written = platform::readFile(path);
    ASSERT_TRUE(written.has_value());
    // The .jpg extension does not change the content: the file holds the canvas as BMP bytes, 348
    // x 200.
    EXPECT_EQ(*written, window.board->snapshotBmp());
    const std::optional<platform::Image> image = platform::decodeBmp(*written);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, 348);
    EXPECT_EQ(image->height, 200);
    ASSERT_EQ(desktop.messages.size(), 2u);
    EXPECT_EQ(desktop.messages[0].text, "成功保存电路图片，是否查看？");
    EXPECT_EQ(desktop.messages[0].caption, "信息：");
    EXPECT_EQ(desktop.messages[0].style, platform::MbYesNo | platform::MbIconQuestion | platform::MbDefaultButton2);
    // MbDefaultButton2 makes No the default answer of the question.
    EXPECT_EQ(platform::defaultAnswer(desktop.messages[0].style), platform::AnswerNo);
    EXPECT_EQ(desktop.opened, (std::vector<std::string>{path}));
}

TEST_F(DiagramSaveTest, ASavedPictureNoProgramCanShowIsReportedWithItsPath)
{
    diagramToolbarButtonPressed();
    const std::string path = (settingsDir / "diagram.BMP").string();
    // openingFails makes the desktop fail to open the saved file, so a second message reports the
    // path.
    desktop.openingFails = true;
    desktop.queueFile(path);
    desktop.queueAnswer(platform::AnswerYes);
    onDiagramSaveClick();
    ASSERT_EQ(desktop.messages.size(), 2u);
    EXPECT_EQ(desktop.messages[1].text, "没有找到能打开文件“" + path + "”的程序。");
    EXPECT_EQ(desktop.messages[1].caption, "提示：");
}

TEST_F(DiagramSaveTest, FailedWriteIsReportedAndNotOfferedForViewing)
{
    diagramToolbarButtonPressed();
    // A folder that does not exist makes the write fail, so only an error message appears and the
    // viewing question is never asked.
    desktop.queueFile((settingsDir / "no such folder" / "diagram.BMP").string());
    desktop.queueAnswer(platform::AnswerYes);
    onDiagramSaveClick();
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_NE(desktop.messages[0].text, "成功保存电路图片，是否查看？");
    EXPECT_EQ(desktop.messages[0].caption, "提示：");
    EXPECT_TRUE(desktop.opened.empty());
}

} // namespace
