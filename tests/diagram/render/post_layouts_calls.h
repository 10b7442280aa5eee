#pragma once
// Recorded calls of the post family's layouts at the diagram's cell of 96 x
// 56 pixels: a record 拟组件2 drawn at (30, 30) in a box of its own size,
// its members real parts (rheostats with their third lead in use,
// resistors). The expected calls are the lines each form's rows draw, with
// each member stood for by the leads it draws itself.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "app/tables/workbench_tables.h"
#include "diagram/render/renderer.h"

namespace postcalls {

using Calls = std::vector<std::string>;

inline Calls ln(int x1, int y1, int x2, int y2)
{
    return {"line " + std::to_string(x1) + "," + std::to_string(y1) + " " + std::to_string(x2) + "," +
            std::to_string(y2)};
}

// The two leads a real two-terminal part draws in the box (left, top, w, h).
inline Calls part(int left, int top, double w, double h)
{
    const int cx = static_cast<int>(left + w / 2), cy = static_cast<int>(top + h / 2);
    Calls c = ln(left, cy, cx - 15, cy);
    const Calls right = ln(cx + 15, cy, static_cast<int>(left + w + 1), cy);
    c.insert(c.end(), right.begin(), right.end());
    return c;
}

// A rheostat's two leads and its third lead, up (0) or down (1).
inline Calls post(int left, int top, double w, double h, int third)
{
    Calls c = part(left, top, w, h);
    const int cx = static_cast<int>(left + w / 2), cy = static_cast<int>(top + h / 2);
    const Calls lead = third == 0 ? ln(cx, top, cx, cy - 10) : ln(cx, static_cast<int>(top + h), cx, cy + 10);
    c.insert(c.end(), lead.begin(), lead.end());
    return c;
}

// One group of junction dots.
inline Calls dots(std::initializer_list<std::pair<int, int>> points)
{
    Calls c{"penWidth 5"};
    for (const auto& [x, y] : points) {
        const Calls d = ln(x, y, x, y);
        c.insert(c.end(), d.begin(), d.end());
    }
    return c;
}

struct CallCase {
    std::string title;
    std::string element;
    int third;
    std::string side;
    VirtualComponent record;  // drawn as record 2
    std::vector<Calls> expected;
};

class PostLayoutCalls : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetProgramTables();
        for (const char* rheostat : {"变阻器1", "变阻器2", "变阻器3"})
            cases.append({rheostat, 0, 0, 0});
    }
    void TearDown() override { resetProgramTables(); }

    // Draws the element of `record` into a box of its own size at the cell,
    // or stretched to `width` x `height`, and returns the lines and dot
    // groups.
    Calls draw(const VirtualComponent& record, const std::string& element, int third, const std::string& side,
               double width = 0, double height = 0)
    {
        virtuals = {{"拟电源1", "*电源1∧*", 0.0, 1.0, 1.0, "*"}, record};
        canvas.calls.clear();
        DiagramContext c{canvas, virtuals, cases, attach, 0, 0, 0, 0};
        drawDiagramComponent(c, element, 30, 30, width > 0 ? width : record.width * 96,
                             height > 0 ? height : record.height * 56, 0, third, side);
        Calls out;
        for (const std::string& call : canvas.calls)
            if (call.rfind("line ", 0) == 0 || call == "penWidth 5")
                out.push_back(call);
        return out;
    }

    void expectCalls(const std::vector<CallCase>& table)
    {
        for (const CallCase& c : table) {
            Calls want;
            for (const Calls& piece : c.expected)
                want.insert(want.end(), piece.begin(), piece.end());
            EXPECT_EQ(draw(c.record, c.element, c.third, c.side), want) << c.title;
        }
    }

    RecordingCanvas canvas;
    VirtualComponentTable virtuals;
    ThreeTerminalCaseTable cases;
    TextList attach;
};

} // namespace postcalls
