#include <gtest/gtest.h>

#include "workbench_edit/terminal_hit_test.h"

namespace {

// A component at (100, 200); the point is given as an offset from there.
struct HitCase {
    const char* kind;
    int state;
    int flipped;
    int dx, dy;
    const char* suffix;  // nullptr: no hit
    int centreDx, centreDy;
    int post;            // expected post index, -1: left untouched
};

constexpr int X = 100;
constexpr int Y = 200;

const HitCase cases[] = {
    // General source: centre is not the middle of the box.
    {"电源", 0, 0, 1, -15, "∧", 21, 5, -1},
    {"电源", 0, 0, 37, 25, "∧", 21, 5, -1},
    {"电源", 0, 0, 38, 0, "∨", 54, 5, -1},
    {"电源", 0, 1, 10, 0, "∨", 21, 5, -1},
    {"电源", 0, 7, 60, 0, "∧", 54, 5, -1},
    {"电源", 0, 0, 0, 0, nullptr, 0, 0, -1},
    {"电源", 0, 0, 75, 0, nullptr, 0, 0, -1},
    {"电源", 0, 0, 10, 26, nullptr, 0, 0, -1},
    // Dry cells: second post 72 pixels further per cell.
    {"电源", 1, 0, -20, -3, "∧", 0, 17, -1},
    {"电源", 1, 0, 72, 17, "∨", 72, 17, -1},
    {"电源", 2, 1, 144, 17, "∧", 144, 17, -1},
    {"电源", 3, 0, 216, 37, "∨", 216, 17, -1},
    {"电源", 4, 0, 308, 17, "∨", 288, 17, -1},
    {"电源", 1, 0, 144, 17, nullptr, 0, 0, -1},
    // Storage cells: only flipped 0 or 1.
    {"电源", 5, 0, 128, 66, "∧", 128, 66, -1},
    {"电源", 5, 0, 43, 54, "∨", 43, 54, -1},
    {"电源", 5, 1, 43, 76, "∧", 43, 56, -1},
    {"电源", 5, 1, 128, 90, "∨", 128, 70, -1},
    {"电源", 5, 2, 128, 66, nullptr, 0, 0, -1},
    {"电源", 6, 0, 140, 66, "∧", 128, 66, -1},
    {"电源", 6, 0, 141, 66, "∨", 152, 52, -1},
    {"电源", 6, 1, 150, 74, "∧", 152, 54, -1},
    {"电源", 6, 0, 150, 74, nullptr, 0, 0, -1},
    {"电源", 7, 0, 94, 24, "∨", 94, 24, -1},
    {"电源", 7, 1, 94, 46, "∧", 94, 26, -1},
    {"电源", 7, 1, 94, 5, nullptr, 0, 0, -1},
    // Diode: only flipped 0 and 1.
    {"二极管", 0, 0, 22, 138, "∧", 42, 158, -1},
    {"二极管", 0, 0, 51, 123, "∨", 58, 143, -1},
    {"二极管", 0, 1, 23, 123, "∨", 43, 143, -1},
    {"二极管", 0, 1, 80, 178, "∧", 60, 158, -1},
    {"二极管", 0, 2, 42, 158, nullptr, 0, 0, -1},
    {"开关", 0, 0, 3, 42, "∧", 23, 62, -1},
    {"开关", 1, 0, 149, 82, "∨", 129, 62, -1},
    {"双掷", 0, 0, 43, 82, "左∧", 23, 62, -1},
    {"双掷", 0, 0, 74, 87, "左∨", 94, 67, -1},
    {"双掷", 0, 0, 202, 42, "右∨", 182, 62, -1},
    // The lamp's "∧" box is 30 pixels tall.
    {"电灯", 0, 0, 22, 110, nullptr, 0, 0, -1},
    {"电灯", 0, 0, 128, 110, "∨", 128, 96, -1},
    {"电灯", 0, 0, 2, 106, "∧", 22, 96, -1},
    // The bell's "∨" box reaches one pixel lower than its "∧" box.
    {"电铃", 0, 0, 62, 126, nullptr, 0, 0, -1},
    {"电铃", 0, 0, 89, 126, "∨", 89, 105, -1},
    {"电铃", 0, 0, 75, 125, "∧", 62, 105, -1},
    {"电阻", 0, 0, -19, -8, "∧", 1, 12, -1},
    {"电阻", 0, 0, 138, -10, "∨", 118, 10, -1},
    {"电阻", 0, 0, 138, 31, nullptr, 0, 0, -1},
    {"电阻箱", 0, 0, 0, 28, "∧", 20, 48, -1},
    {"电阻箱", 0, 0, 174, 68, "∨", 154, 48, -1},
    // Rheostat: "右∨" is strict at dy 20; "右∧" wins where both boxes overlap.
    {"变阻器", 50, 0, 59, 40, "左∧", 59, 40, -1},
    {"变阻器", 50, 0, -11, -8, "左∨", 9, 12, -1},
    {"变阻器", 50, 0, 182, 25, "右∧", 200, 12, -1},
    {"变阻器", 50, 0, 164, 20, nullptr, 0, 0, -1},
    {"变阻器", 50, 0, 164, 21, "右∨", 164, 40, -1},
    {"电动机", 0, 0, 8, 69, "∨", 28, 89, -1},
    {"电动机", 0, 0, 124, 123, "∧", 104, 103, -1},
    // Single-range meters: nothing between dx 59 and 66.
    {"单流计", 0, 0, 58, 151, "∨", 38, 131, -1},
    {"单流表", 0, 0, 67, 108, "∧", 97, 131, -1},
    {"单压表", 0, 0, 62, 130, nullptr, 0, 0, -1},
    // Dual-range meters: post index, both positive posts named "∧".
    {"双流表", 0, 0, 52, 130, "∨", 38, 131, 0},
    {"双流表", 0, 0, 53, 130, "∧", 67, 131, 1},
    {"双压表", 0, 0, 82, 130, "∧", 67, 131, 1},
    {"双压表", 0, 0, 83, 130, "∧", 97, 131, 2},
    {"双流表", 0, 0, 117, 151, "∧", 97, 131, 2},
    {"双流表", 0, 0, 118, 151, nullptr, 0, 0, -1},
    {"接线柱", 0, 0, 52, 15, "∧", 72, 35, -1},
    {"接线柱", 0, 0, 93, 35, nullptr, 0, 0, -1},
    // The multimeter has no terminals; unknown kinds neither.
    {"多用表", 1, 0, 50, 50, nullptr, 0, 0, -1},
    {"电 源", 0, 0, 21, 5, nullptr, 0, 0, -1},
};

TEST(TerminalHitTest, TableOfBoxesEdgesAndConditions)
{
    for (const auto& c : cases) {
        std::string terminal = "untouched";
        int cx = -1, cy = -1, post = -1;
        int hit = hitTestTerminal(X + c.dx, Y + c.dy, "元件7", c.kind, c.state, c.flipped, X, Y, terminal, cx, cy, post);
        SCOPED_TRACE(std::string(c.kind) + " state " + std::to_string(c.state) + " flipped " +
                     std::to_string(c.flipped) + " at " + std::to_string(c.dx) + "," + std::to_string(c.dy));
        if (!c.suffix) {
            EXPECT_EQ(hit, 0);
            EXPECT_EQ(terminal, "untouched");
            EXPECT_EQ(cx, -1);
            EXPECT_EQ(post, -1);
            continue;
        }
        EXPECT_EQ(hit, 1);
        EXPECT_EQ(terminal, std::string("元件7") + c.suffix);
        EXPECT_EQ(cx, X + c.centreDx);
        EXPECT_EQ(cy, Y + c.centreDy);
        EXPECT_EQ(post, c.post);
    }
}

}  // namespace
