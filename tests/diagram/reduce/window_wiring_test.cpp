/*
 * Opens the diagram through the installed driver, using BareWindow as the window port, then checks
 * the window size, canvas pixels, the message boxes and the diagram globals. BareWindow calls the
 * real created, resized and destroyed handlers from its own load, resize and event-loop methods.
 * close() only queues the close, so a test must call runEventLoop before the window stops existing
 * and the destroyed handler runs.
 */
#include <gtest/gtest.h>

#include <optional>

#include "app/tables/upcalls.h"
#include "app/tables/workbench_tables.h"
#include "diagram/reduce/driver.h"
#include "diagram/render/diagram_window.h"
#include "platform/canvas.h"
#include "platform/desktop.h"

// The installed driver through the diagram window's own handlers, on a
// window that only keeps its size, visibility and canvas.
namespace {

class BareWindow : public DiagramWindowPort {
public:
    bool alive = false;
    bool visible = false;
    bool everVisible = false;
    bool closeQueued = false;
    int w = 0, h = 0;
    std::optional<platform::Canvas> board;

    // Starts at 447x381 with a 432x304 canvas; these starting sizes set the margins the driver
    // keeps when it later resizes the board.
    void load() override
    {
        alive = true;
        w = 447;
        h = 381;
        board.emplace(432, 304);
        onDiagramWindowCreated();
        if (alive)
            onDiagramWindowResized();
    }
    bool exists() const override { return alive; }
    int width() const override { return w; }
    int height() const override { return h; }
    // Each width or height change runs the resize handler again, so the driver's own resizing
    // re-lays out the controls.
    void setWidth(int value) override
    {
        w = value;
        onDiagramWindowResized();
    }
    void setHeight(int value) override
    {
        h = value;
        onDiagramWindowResized();
    }
    int state() const override { return 0; }
    void setState(int) override {}
    void bringToFront() override {}
    void setVisible(bool value) override
    {
        visible = value;
        everVisible = everVisible || value;
    }
    void close() override { closeQueued = true; }
    void setControlLeft(std::string_view, int) override {}
    void setControlTop(std::string_view, int) override {}
    // Only the control named 电路图画板 is backed by a canvas; the other controls are ignored.
    void setControlWidth(std::string_view c, int v) override
    {
        if (c == "电路图画板")
            board->resize(v, board->height());
    }
    void setControlHeight(std::string_view c, int v) override
    {
        if (c == "电路图画板")
            board->resize(board->width(), v);
    }
    int comboIndex() const override { return 0; }
    void setComboIndex(int) override {}
    // Once the window is destroyed there is no canvas to draw on.
    platform::Canvas* canvas() override { return alive ? &*board : nullptr; }

    void runEventLoop()
    {
        if (alive && closeQueued) {
            alive = false;
            onDiagramWindowDestroyed();
        }
    }
};

WireRecord wire(const std::string& a, const std::string& b)
{
    return WireRecord{a, b, {{0, 0}}, 0};
}

class WindowWiringTest : public ::testing::Test {
protected:
    // The port is installed before the driver, and the previous port is kept so TearDown can
    // restore it; the no-source test overrides this EMF with 0.0.
    void SetUp() override
    {
        resetProgramTables();
        diagramShown = 0;
        previous = installDiagramWindowPort(&window);
        installDiagramDriver();
        sourceEmf = 3.0;
    }
    // Any queued close is processed before the port is restored and the tables are reset, so the
    // destroyed handler still sees this test's window and state.
    void TearDown() override
    {
        window.runEventLoop();
        if (window.alive)
            window.runEventLoop();
        installDiagramWindowPort(previous);
        upcalls().drawCircuitDiagram = nullptr;
        resetProgramTables();
    }

    BareWindow window;
    DiagramWindowPort* previous = nullptr;
    // The message boxes the driver shows are collected in desktop.messages with their text,
    // caption and style.
    platform::ScriptedDesktop desktop;
};

TEST_F(WindowWiringTest, OpeningDrawsTheCircuitAndSizesTheWindow)
{
    wireTable = {wire("电源1∧", "开关1∨"), wire("开关1∧", "电灯1∧"), wire("电灯1∧", "电灯2∧"),
                 wire("电灯1∨", "电灯2∨"), wire("电灯2∨", "电阻1∧"), wire("电阻1∨", "电源1∨")};
    diagramMenuItemChosen();
    EXPECT_EQ(diagramShown, 1);
    EXPECT_TRUE(window.visible);
    EXPECT_TRUE(desktop.messages.empty());
    // Main element 2.5 x 2 cells: W = 348, H = floor(3 * 56 + 80) = 248.
    EXPECT_EQ(window.w, 363);
    EXPECT_EQ(window.h, 325);
    ASSERT_TRUE(window.board.has_value());
    EXPECT_EQ(window.board->width(), 348);
    EXPECT_EQ(window.board->height(), 248);
    // The left wire from the main element down to the source row.
    EXPECT_EQ(window.board->image().at(30, 150), platform::Black);
    EXPECT_FALSE(diagramSnapshot.empty());
}

TEST_F(WindowWiringTest, NoSourceShowsItsMessageAndClosesTheWindow)
{
    sourceEmf = 0.0;
    wireTable = {wire("电灯1∧", "电灯2∧")};
    diagramMenuItemChosen();
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, "没有元件与电源相连，与电源相连的电路，程序才画出电路图。");
    EXPECT_EQ(desktop.messages[0].caption, "提示：");
    EXPECT_EQ(desktop.messages[0].style, platform::MbOk | platform::MbIconInformation);
    EXPECT_FALSE(window.everVisible);
    EXPECT_TRUE(window.alive);  // the close waits for the event loop
    window.runEventLoop();
    EXPECT_FALSE(window.alive);
    EXPECT_EQ(diagramShown, 0);
    EXPECT_TRUE(diagramSnapshot.empty());
}

TEST_F(WindowWiringTest, ACircuitLeftWithFiveNodesIsTooComplex)
{
    // Resistors between every two of five nodes, the source between two.
    const char* nodes[] = {"a", "b", "c", "d", "e"};
    // Each node's first terminal becomes its anchor, and every later terminal at that node is
    // wired to the anchor; a and b are anchored by the source's two ends.
    std::map<std::string, std::string> first{{"a", "电源1∧"}, {"b", "电源1∨"}};
    int k = 0;
    for (int i = 0; i < 5; ++i) {
        for (int j = i + 1; j < 5; ++j) {
            // k runs from 1 to 10, one resistor for each pair of the five nodes.
            std::string r = "电阻" + std::to_string(++k);
            for (auto [node, terminal] : {std::pair{nodes[i], r + "∧"}, std::pair{nodes[j], r + "∨"}}) {
                if (first.count(node))
                    wireTable.append(wire(first[node], terminal));
                else
                    first[node] = terminal;
            }
        }
    }
    diagramMenuItemChosen();
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, "您设计的电路超出了程序的绘图能力，如有必要请联系软件作者。");
    EXPECT_EQ(desktop.messages[0].caption, "提示");
    EXPECT_EQ(diagramShown, 0);
    // As in the no-source case, the window closes only when the event loop runs after the message.
    window.runEventLoop();
    EXPECT_FALSE(window.alive);
}

}  // namespace
