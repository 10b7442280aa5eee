/*
 * Exercises the platform window layer by loading forms with loadWindow and driving them with
 * simulated user input. Most tests start from diagramLikeForm, a hidden window whose lifecycle
 * handlers append to the fixture's log. They check the order of handlers, geometry writes,
 * deferred closing, modal loops, radio groups, menus, toolbars, timers, activation and ownership.
 * Window and control handles from findWindow and control are kept after their window is destroyed;
 * the tests expect them to read as empty and to ignore writes. TearDown closes every window still
 * open and drains events, so no window carries over into the next test.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <QWindow>
#include <string>
#include <vector>

#include "platform/window.h"
#include "platform/window_impl.h"

using namespace platform;

namespace {

// Lets tests build a control with an optional caption; the caption stays empty for controls that
// show none, such as the canvas and the combo box.
ControlForm control(ControlKind kind, std::string_view name, int left, int top, int width, int height,
                    std::string_view text = {})
{
    return platform::controlForm(kind, name, left, top, width, height, text);
}

// A form like the diagram window's: hidden at first, a canvas, two buttons,
// a label and a combo box.
WindowForm diagramLikeForm(std::vector<std::string>& log)
{
    WindowForm f;
    f.name = "电路图";
    f.caption = "电路图";
    f.width = 447;
    f.height = 381;
    // Starting hidden lets the load test check that visible() is false; tests that need a shown
    // window, for activation or window state, set it back to true.
    f.visible = false;
    f.controls.push_back(control(ControlKind::Canvas, "电路图画板", 4, 4, 432, 304));
    f.controls.push_back(control(ControlKind::Button, "刷新按钮", 268, 316, 64, 27, "刷 新"));
    f.controls.push_back(control(ControlKind::Label, "电源方向标签", 8, 318, 80, 24, "电源正极方向："));
    // Controls keep the order they are pushed in, and tests reach them by that index: 0 is the
    // canvas, 1 the button, 2 the label and 3 the combo box.
    ControlForm combo = control(ControlKind::ComboBox, "电源方向组合框", 88, 320, 56, 20);
    combo.items = {"左侧", "右侧", "实际"};
    f.controls.push_back(combo);
    // The handlers hold log by reference, so the vector must outlive the window; the fixture's
    // member does, because TearDown destroys all windows before the fixture goes away.
    f.on.created = [&log] { log.push_back("created"); };
    f.on.moved = [&log] { log.push_back("moved"); };
    f.on.resized = [&log] { log.push_back("resized"); };
    f.on.destroyed = [&log] { log.push_back("destroyed"); };
    return f;
}

void settle()
{
    // Several passes let events that are posted while one pass runs, such as a close deferred by a
    // handler, be handled in a later pass.
    for (int i = 0; i < 3; ++i)
        processPendingEvents();
}

class WindowTest : public testing::Test {
protected:
    void TearDown() override
    {
        // A user close runs the destroyed handlers while log still exists; settle then handles any
        // destruction that the closes queued.
        for (Window w : allWindows())
            w.simulateUserClose();
        settle();
    }
    std::vector<std::string> log;
};

} // namespace

TEST_F(WindowTest, LoadRunsCreatedThenMovedThenResizedBeforeReturning)
{
    Window w = loadWindow(diagramLikeForm(log));
    // All three handlers have run by the time loadWindow returns, with none left waiting in the
    // event queue.
    EXPECT_EQ(log, (std::vector<std::string>{"created", "moved", "resized"}));
    ASSERT_TRUE(w.exists());
    EXPECT_EQ(findWindow("电路图"), w);
    EXPECT_FALSE(w.visible()); // its form starts it hidden
    EXPECT_EQ(w.width(), 447);
    EXPECT_EQ(w.height(), 381);
    // The outer size includes the frame, so the client size is the outer size less FrameWidth and
    // FrameHeight; with no menu bar the difference is exactly these constants.
    EXPECT_EQ(w.width() - w.clientWidth(), FrameWidth);
    EXPECT_EQ(w.height() - w.clientHeight(), FrameHeight);
    settle();
    EXPECT_EQ(log.size(), 3u); // nothing more arrives later for the same geometry
}

TEST_F(WindowTest, CreatedHandlerSeesItsControlsAndCanSetThemUp)
{
    WindowForm f = diagramLikeForm(log);
    int choices = 0;
    // The choice handler counts only user choices, so the setCurrentIndex call inside created must
    // leave it at zero.
    f.controls[3].on.choice = [&] { ++choices; };
    Window w;
    // Inside created the window can already be found by name, and its controls exist with the
    // sizes and texts from the form.
    f.on.created = [&] {
        Window me = findWindow("电路图");
        ASSERT_TRUE(me.exists());
        me.control("电源方向组合框").setCurrentIndex(2);
        EXPECT_EQ(me.control("电路图画板").canvas()->width(), 432);
        EXPECT_EQ(me.control("刷新按钮").text(), "刷 新");
    };
    w = loadWindow(f);
    EXPECT_EQ(w.control("电源方向组合框").currentIndex(), 2);
    EXPECT_EQ(choices, 0);
}

TEST_F(WindowTest, ProgramSizeWriteRunsResizedBeforeItReturns)
{
    Window w = loadWindow(diagramLikeForm(log));
    std::vector<std::pair<int, int>> seen;
    w.on().resized = [&] {
        seen.emplace_back(w.width(), w.height());
        // The handler lays out controls against the new size, as a form's layout does.
        w.control("电路图画板").setWidth(w.width() - 15);
        w.control("电路图画板").setHeight(w.height() - 77);
    };
    // setWidth runs resized before it returns, so seen already holds one entry; the height is
    // still the form's 381.
    w.setWidth(600);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], std::make_pair(600, 381));
    // After this call the handler sizes the canvas to 600 - 15 = 585 wide and 500 - 77 = 423 high,
    // which are the values checked below.
    w.setHeight(500);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1], std::make_pair(600, 500));
    // The canvas has its new size at once, while the window is still hidden.
    EXPECT_EQ(w.canvas("电路图画板")->width(), 585);
    EXPECT_EQ(w.canvas("电路图画板")->height(), 423);
    w.setHeight(500); // no change, no report
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(WindowTest, CloseAskedForInAHandlerWaitsUntilTheHandlerHasReturned)
{
    WindowForm f = diagramLikeForm(log);
    bool stillThereInHandler = false;
    f.controls[1].on.click = [&] {
        Window me = findWindow("电路图");
        // The close is only requested here; the window and its canvas must still exist for the
        // rest of the handler.
        me.close();
        settle(); // even events processed inside the handler do not destroy it
        stillThereInHandler = me.exists() && me.canvas("电路图画板") != nullptr;
        log.push_back("handler done");
    };
    Window w = loadWindow(f);
    // The load-time entries are cleared so the log holds only what the click causes.
    log.clear();
    w.control("刷新按钮").simulateClick();
    EXPECT_TRUE(stillThereInHandler);
    EXPECT_EQ(log, std::vector<std::string>{"handler done"});
    // The close queued during the click takes effect only now, after the handler has returned.
    settle();
    EXPECT_EQ(log, (std::vector<std::string>{"handler done", "destroyed"}));
    EXPECT_FALSE(w.exists());
    EXPECT_FALSE(findWindow("电路图").exists());
    // Handles of the destroyed window are harmless.
    EXPECT_EQ(w.canvas("电路图画板"), nullptr);
    EXPECT_EQ(w.control("刷新按钮").text(), "");
    w.control("刷新按钮").setText("x");
    // Closing a window that is already gone must not run destroyed a second time, so the count
    // stays at one.
    w.close();
    settle();
    EXPECT_EQ(std::count(log.begin(), log.end(), "destroyed"), 1);
}

TEST_F(WindowTest, CloseAskedForWhileLoadingLeavesLoadingComplete)
{
    WindowForm f = diagramLikeForm(log);
    f.on.created = [&] {
        log.push_back("created");
        findWindow("电路图").close();
    };
    Window w = loadWindow(f);
    EXPECT_TRUE(w.exists());
    // moved and resized still follow created even though a close was requested inside it; the
    // window goes only on the next event pass.
    EXPECT_EQ(log, (std::vector<std::string>{"created", "moved", "resized"}));
    settle();
    EXPECT_FALSE(w.exists());
    EXPECT_EQ(log.back(), "destroyed");
}

TEST_F(WindowTest, ModalWindowInsideAHandlerClosesItselfButNotTheWindowThatWaits)
{
    WindowForm f = diagramLikeForm(log);
    bool outerAliveAfterModal = false;
    f.controls[1].on.click = [&] {
        Window me = findWindow("电路图");
        me.close();
        WindowForm dialog;
        dialog.name = "参数对话框";
        // The dialog asks for its own close as soon as it is created, so the modal loop ends
        // without any input.
        dialog.on.created = [] { findWindow("参数对话框").close(); };
        dialog.on.destroyed = [&] { log.push_back("dialog destroyed"); };
        loadModalWindow(dialog); // runs its own event loop until the dialog is gone
        outerAliveAfterModal = me.exists();
    };
    Window w = loadWindow(f);
    log.clear();
    w.control("刷新按钮").simulateClick();
    EXPECT_TRUE(outerAliveAfterModal);
    EXPECT_FALSE(findWindow("参数对话框").exists());
    settle();
    // The dialog is destroyed inside the click handler, while the outer window's close waits until
    // that handler returns, so the dialog's entry comes first.
    EXPECT_EQ(log, (std::vector<std::string>{"dialog destroyed", "destroyed"}));
}

TEST_F(WindowTest, UserCloseDestroysAtOnceUnlessRefused)
{
    WindowForm f = diagramLikeForm(log);
    bool allow = false;
    f.on.closeQuery = [&] { return allow; };
    Window w = loadWindow(f);
    // simulateUserClose returns whether the close went through; when closeQuery returns false the
    // window stays open.
    EXPECT_FALSE(w.simulateUserClose());
    EXPECT_TRUE(w.exists());
    allow = true;
    // Once the close is allowed, the window is destroyed within the call itself rather than on a
    // later event pass.
    EXPECT_TRUE(w.simulateUserClose());
    EXPECT_FALSE(w.exists());
    EXPECT_EQ(log.back(), "destroyed");
}

TEST_F(WindowTest, ComboBoxReportsOnlyTheUsersChoice)
{
    WindowForm f = diagramLikeForm(log);
    std::vector<int> chosen;
    Window w;
    // w is declared before the handler so the lambda can capture it; it is assigned only after
    // loadWindow, before any choice can be made.
    f.controls[3].on.choice = [&] { chosen.push_back(w.control("电源方向组合框").currentIndex()); };
    w = loadWindow(f);
    Control combo = w.control("电源方向组合框");
    // After loading no item is selected, so the index reads -1.
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(combo.itemCount(), 3);
    combo.setCurrentIndex(1);
    combo.setCurrentIndex(0);
    combo.addItem("新");
    settle();
    // Index changes made by the program and by addItem run no choice handler, even after events
    // are processed.
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(combo.currentIndex(), 0);
    combo.simulateChoice(2);
    EXPECT_EQ(chosen, std::vector<int>{2});
    // For a combo box, text() reads the string of the selected item, here the third of the form's
    // items.
    EXPECT_EQ(combo.text(), "实际");
    combo.setCurrentIndex(7); // out of range: nothing selected
    EXPECT_EQ(combo.currentIndex(), -1);
}

TEST_F(WindowTest, RadioGroupExcludesAndCanShowAllOff)
{
    WindowForm f = diagramLikeForm(log);
    int clicks = 0;
    for (const char* name : {"单选框_选择", "单选框_导线", "单选框_电源"}) {
        ControlForm r = control(ControlKind::RadioButton, name, 0, 0, 40, 20, name);
        r.group = "工具";
        // Only the last button is graphical, and the group still excludes across both kinds of
        // button.
        r.graphical = std::string(name) == "单选框_电源";
        r.on.click = [&] { ++clicks; };
        f.controls.push_back(r);
    }
    Window w = loadWindow(f);
    Control select = w.control("单选框_选择");
    Control wire = w.control("单选框_导线");
    Control source = w.control("单选框_电源");
    select.setChecked(true);
    // Checking one button clears the others in the same group.
    source.setChecked(true);
    EXPECT_FALSE(select.checked());
    EXPECT_TRUE(source.checked());
    // Unchecking the checked button leaves the whole group off instead of falling back to another
    // button.
    source.setChecked(false);
    EXPECT_FALSE(select.checked());
    EXPECT_FALSE(wire.checked());
    EXPECT_FALSE(source.checked());
    EXPECT_EQ(clicks, 0); // program changes run no handler
    // A simulated click both checks the button and runs its handler.
    wire.simulateClick();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(wire.checked());
    select.simulateClick();
    EXPECT_TRUE(select.checked());
    EXPECT_FALSE(wire.checked());
}

TEST_F(WindowTest, CanvasMouseEventsCarryPixelsKeysAndNoSecondPressOnDoubleClick)
{
    WindowForm f = diagramLikeForm(log);
    std::vector<std::string> events;
    auto record = [&](const char* what) {
        // Each event is turned into one line holding its kind, position, button and keys, so that
        // a whole sequence can be compared at once.
        return [&events, what](const MouseEvent& e) {
            events.push_back(std::string(what) + " " + std::to_string(e.x) + "," + std::to_string(e.y) + " b"
                             + std::to_string(e.button) + " k" + std::to_string(e.keys));
        };
    };
    f.controls[0].on.mouseDown = record("down");
    f.controls[0].on.mouseUp = record("up");
    f.controls[0].on.mouseMove = record("move");
    f.controls[0].on.doubleClick = record("double");
    Window w = loadWindow(f);
    Control canvas = w.control("电路图画板");
    // The first argument picks the event kind; going by the expected list, 0 is a press, 1 a
    // release, 2 a move and 3 a double-click.
    canvas.simulateMouse(2, {10, 20, 0, 0});
    canvas.simulateMouse(0, {11, 21, LeftButton, ShiftKey});
    canvas.simulateMouse(2, {12, 22, LeftButton, 0});
    canvas.simulateMouse(1, {12, 22, LeftButton, 0});
    // Going by the expected list, the double-click arrives with no extra press before it, and the
    // release that follows is still reported.
    canvas.simulateMouse(3, {12, 22, LeftButton, ControlKey});
    canvas.simulateMouse(1, {12, 22, LeftButton, 0});
    canvas.simulateMouse(0, {5, 6, RightButton, 0});
    // ShiftKey appears as k1 and ControlKey as k2, while LeftButton appears as b1 and RightButton
    // as b2.
    EXPECT_EQ(events, (std::vector<std::string>{"move 10,20 b0 k0", "down 11,21 b1 k1", "move 12,22 b1 k0",
                                                "up 12,22 b1 k0", "double 12,22 b1 k2", "up 12,22 b1 k0",
                                                "down 5,6 b2 k0"}));
}

TEST_F(WindowTest, LabelsReportClicksAndPointerMoves)
{
    WindowForm f = diagramLikeForm(log);
    int clicks = 0;
    int moves = 0;
    f.controls[2].on.click = [&] { ++clicks; };
    f.controls[2].on.mouseMove = [&](const MouseEvent&) { ++moves; };
    Window w = loadWindow(f);
    Control label = w.control("电源方向标签");
    label.simulateMouse(2, {3, 3, 0, 0});
    label.simulateMouse(0, {3, 3, LeftButton, 0});
    label.simulateMouse(1, {3, 3, LeftButton, 0});
    label.simulateMouse(0, {3, 3, LeftButton, 0});
    label.simulateMouse(1, {500, 3, LeftButton, 0}); // released outside: no click
    // Only the first press and release, both at 3,3, make a click; the move is counted once.
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowTest, ControlGeometryIsWrittenOnePropertyAtATime)
{
    Window w = loadWindow(diagramLikeForm(log));
    Control b = w.control("刷新按钮");
    // Writing one coordinate keeps the other three as they were.
    b.setTop(200);
    EXPECT_EQ(b.left(), 268);
    EXPECT_EQ(b.top(), 200);
    EXPECT_EQ(b.width(), 64);
    // A negative width is clamped to zero.
    b.setWidth(-5);
    EXPECT_EQ(b.width(), 0);
    EXPECT_EQ(b.left(), 268);
    b.setLeft(10);
    EXPECT_EQ(b.height(), 27);
    // Looking up a name that is not in the window gives a handle that reads as absent and
    // zero-sized.
    EXPECT_FALSE(w.control("没有这个").exists());
    EXPECT_EQ(w.control("没有这个").width(), 0);
}

TEST_F(WindowTest, MenuCheckMarksBelongToEachItemAndClicksDoNotToggleThem)
{
    WindowForm f = diagramLikeForm(log);
    auto item = [](const char* name, std::function<void()> click = {}) {
        MenuForm m;
        // name and text are set to the same string, so each item is looked up by its caption.
        m.name = m.text = name;
        m.click = std::move(click);
        return m;
    };
    MenuForm menu = item("电路图中电源方向");
    int clicks = 0;
    menu.items.push_back(item("电源正极在左侧", [&] { ++clicks; }));
    // An item that starts checked also becomes checkable, as the assertions below expect.
    menu.items.back().checked = true;
    menu.items.push_back(item("电源正极在右侧"));
    menu.items.back().checkable = true;
    menu.items.push_back(item("使用帮助"));
    f.menus.push_back(menu);
    Window w = loadWindow(f);
    MenuItem left = w.menuItem("电源正极在左侧");
    MenuItem right = w.menuItem("电源正极在右侧");
    MenuItem plain = w.menuItem("使用帮助");
    // Only the items that carry a check mark show a check box.
    EXPECT_TRUE(left.checkable());
    EXPECT_TRUE(right.checkable());
    EXPECT_FALSE(plain.checkable());
    EXPECT_FALSE(w.menuItem("电路图中电源方向").checkable());
    EXPECT_TRUE(left.checked());
    right.setChecked(true);
    EXPECT_TRUE(left.checked()); // no automatic exclusion
    // A click runs the handler but leaves the check mark as it was.
    left.simulateClick();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(left.checked());
    left.setChecked(false);
    EXPECT_FALSE(left.checked());
    EXPECT_TRUE(left.checkable());
    // A mark the program puts on a plain item is still shown.
    plain.setChecked(true);
    EXPECT_TRUE(plain.checkable());
    EXPECT_TRUE(plain.checked());
    // A menu bar counts into the outer height, not into the client area.
    EXPECT_GT(w.height() - w.clientHeight(), FrameHeight);
}

TEST_F(WindowTest, ToolbarButtonsAreNumberedFromOneAndCanBeAddedLater)
{
    WindowForm f = diagramLikeForm(log);
    ControlForm bar = control(ControlKind::Toolbar, "工具条1", 0, 0, 400, 30);
    bar.alignTop = true;
    // The middle entry has empty texts and an extra true field, and it still counts among the
    // buttons, so the count is 3.
    bar.buttons = {{"开始", "开始", 0, "开始"}, {"", "", 0, "", true}, {"电路图", "画出电路图", 0, "电路图"}};
    std::vector<int> pressed;
    bar.on.toolbarClick = [&](int index) { pressed.push_back(index); };
    f.controls.push_back(bar);
    Window w = loadWindow(f);
    Control toolbar = w.control("工具条1");
    EXPECT_EQ(toolbar.toolbarButtonCount(), 3);
    toolbar.addToolbarButton({"退出", "退出实验室", 0, "退出"});
    EXPECT_EQ(toolbar.toolbarButtonCount(), 4);
    // A click on the toolbar itself is reported as button 1, so the numbering starts at one.
    toolbar.simulateClick();
    EXPECT_EQ(pressed, std::vector<int>{1});
    EXPECT_EQ(toolbar.width(), w.clientWidth()); // spans the top
}

TEST_F(WindowTest, TimerTicksWhileEnabled)
{
    WindowForm f = diagramLikeForm(log);
    ControlForm timer = control(ControlKind::Timer, "电动机计时器", 0, 0, 0, 0);
    timer.interval = 10;
    int ticks = 0;
    timer.on.timer = [&] { ++ticks; };
    f.controls.push_back(timer);
    Window w = loadWindow(f);
    QElapsedTimer clock;
    clock.start();
    // Events are pumped until two ticks have arrived or two seconds have passed, so a slow machine
    // cannot hang the test.
    while (ticks < 2 && clock.elapsed() < 2000)
        processPendingEvents();
    EXPECT_GE(ticks, 2);
    w.control("电动机计时器").setEnabled(false);
    const int stopped = ticks;
    clock.restart();
    // At a 10 ms interval, 60 ms would bring several ticks if the timer were still running.
    while (clock.elapsed() < 60)
        processPendingEvents();
    EXPECT_EQ(ticks, stopped);
}

TEST_F(WindowTest, StateReadsNormalMinimizedMaximized)
{
    WindowForm f = diagramLikeForm(log);
    // The window is shown so that its state can change between normal, maximized and minimized.
    f.visible = true;
    Window w = loadWindow(f);
    EXPECT_EQ(w.state(), WindowNormal);
    w.setState(WindowMaximized);
    EXPECT_EQ(w.state(), WindowMaximized);
    log.clear();
    std::vector<int> statesSeen;
    w.on().moved = [&] { statesSeen.push_back(w.state()); };
    w.setState(WindowMinimized);
    EXPECT_EQ(w.state(), WindowMinimized);
    w.setState(WindowNormal);
    EXPECT_EQ(w.state(), WindowNormal);
    // Minimizing and the return from it are reported as changes of position.
    EXPECT_EQ(statesSeen, (std::vector<int>{WindowMinimized, WindowNormal}));
    EXPECT_GT(screenWidth(), 0);
    EXPECT_GT(screenHeight(), 0);
}

TEST_F(WindowTest, ModalWindowReturnsAtOnceWhenWaitingIsOffForTests)
{
    // With waiting off, loadModalWindow returns as soon as the window has loaded; it is turned
    // back on straight after, so later tests get normal modal behaviour.
    setModalWaiting(false);
    WindowForm f = diagramLikeForm(log);
    f.name = "参数对话框";
    Window w = loadModalWindow(f);
    setModalWaiting(true);
    EXPECT_TRUE(w.exists());
    EXPECT_EQ(log.front(), "created");
}

TEST_F(WindowTest, EditKeyPressHandlerCanRefuseTypedCharacters)
{
    WindowForm f = diagramLikeForm(log);
    ControlForm edit = control(ControlKind::Edit, "参数编辑框", 10, 10, 100, 20);
    // The filter returns true to accept a keystroke, and it accepts only digits and the dot.
    edit.on.keyPress = [](const std::string& typed) { return typed.find_first_not_of("0123456789.") == std::string::npos; };
    f.controls.push_back(edit);
    Window w = loadWindow(f);
    Control e = w.control("参数编辑框");
    for (const char* key : {"1", "x", ".", "5", "电"})
        e.simulateKey(key);
    EXPECT_EQ(e.text(), "1.5");
}

TEST_F(WindowTest, UserCloseWhileATimerHandlerProcessesEventsDestroysOnceAndNullsHandles)
{
    WindowForm f = diagramLikeForm(log);
    ControlForm timer = control(ControlKind::Timer, "电动机计时器", 0, 0, 0, 0);
    timer.interval = 5;
    bool closedInside = false;
    timer.on.timer = [&] {
        Window me = findWindow("电路图");
        // Any tick that arrives when the window can no longer be found returns at once.
        if (!me.exists())
            return;
        me.simulateUserClose(); // as if the user's close arrived while events were processed
        processPendingEvents();
        closedInside = !me.exists();
        me.control("刷新按钮").setText("after"); // a null handle now: harmless
    };
    f.controls.push_back(timer);
    loadWindow(f);
    QElapsedTimer clock;
    clock.start();
    while (!closedInside && clock.elapsed() < 2000)
        processPendingEvents();
    EXPECT_TRUE(closedInside);
    settle();
    // A user close made inside a timer handler that then processes events must still destroy the
    // window only once.
    EXPECT_EQ(std::count(log.begin(), log.end(), "destroyed"), 1);
}

TEST_F(WindowTest, FirstActivationIsReportedOnce)
{
    WindowForm f = diagramLikeForm(log);
    f.visible = true;
    int activations = 0;
    f.on.firstActivated = [&] { ++activations; };
    Window w = loadWindow(f);
    w.bringToFront();
    settle();
    EXPECT_EQ(activations, 1);
    // A second window is loaded and brought to the front, so the first one loses activation and
    // can then regain it.
    Window other = loadWindow([] {
        WindowForm o;
        o.name = "其他";
        return o;
    }());
    other.bringToFront();
    settle();
    w.bringToFront();
    settle();
    // Regaining activation after another window was in front does not report a first activation
    // again.
    EXPECT_EQ(activations, 1);
}

// A window that belongs to another: the desktop is told so through its
// transient parent, which keeps it above its owner and minimises it with it.
// (That it opens without taking the input is the desktop's to honour; the
// offscreen platform activates every window it shows.)
TEST_F(WindowTest, AnOwnedWindowIsTransientForItsOwner)
{
    WindowForm main;
    main.name = "主";
    Window owner = loadWindow(main);

    WindowForm tool;
    tool.name = "仪表";
    tool.toolWindow = true;
    tool.owner = "主";
    tool.visible = false;
    Window owned = loadWindow(tool);
    owned.setVisible(true); // shown later, as the program may show it
    settle();
    // Reaches into the implementation's window data to read the native window handle of the Qt
    // widget.
    const QWindow* handle = detail::windowData(owned.id())->widget->windowHandle();
    ASSERT_NE(handle, nullptr);
    // The owned window's transient parent is the owner's native window.
    EXPECT_EQ(handle->transientParent(), detail::windowData(owner.id())->widget->windowHandle());
    EXPECT_EQ(owned.owner(), owner);
    EXPECT_FALSE(owner.owner().exists());

    // Closing the owner leaves the owned window open, belonging to none.
    owner.close();
    settle();
    ASSERT_TRUE(owned.exists());
    EXPECT_FALSE(owned.owner().exists());

    // An owner that is not open gives no owner.
    tool.name = "别的";
    tool.owner = "不存在";
    // A window whose owner name is not open loads normally but reports no owner.
    EXPECT_FALSE(loadWindow(tool).owner().exists());
}
