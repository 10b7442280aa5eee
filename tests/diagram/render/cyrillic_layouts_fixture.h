#pragma once
// A fixture for the staircase, top-strip and raised-member layouts on a
// recording canvas, the box at (0, 0) with the diagram's cell of 96 x 56
// pixels. Expected wires and dots are the rows' unit positions at 96 and 56
// pixels a unit; every member is expected exactly as the renderer draws it
// alone in the box the row gives it, so a wrong box, side marker, third
// lead, terminal or drawing order shows in the call list.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "app/tables/workbench_tables.h"
#include "diagram/render/cell_calls.h"
#include "diagram/render/layout.h"
#include "diagram/render/layout_families.h"
#include "diagram/render/renderer.h"

namespace cyrillictest {

using Calls = std::vector<std::string>;

using celltest::ln;
using celltest::px;
using celltest::py;

// A wire between unit points, as a row writes it.
inline std::string wire(double x1, double y1, double x2, double y2) { return ln(px(x1), py(y1), px(x2), py(y2)); }

using UnitWire = std::array<double, 4>;

// Wires of a row list; with `mirrorWu` each mirrored in place in a box
// that many units wide.
inline Calls wires(std::initializer_list<UnitWire> list, double mirrorWu = -1)
{
    Calls out;
    for (const auto& [x1, y1, x2, y2] : list)
        out.push_back(mirrorWu < 0 ? wire(x1, y1, x2, y2) : wire(mirrorWu - x1, y1, mirrorWu - x2, y2));
    return out;
}

inline Calls dots(std::initializer_list<std::pair<double, double>> points)
{
    Calls out{"penWidth 5"};
    for (const auto& [x, y] : points)
        out.push_back(wire(x, y, x, y));
    out.push_back("penWidth 0");
    return out;
}

inline Calls join(std::initializer_list<Calls> parts)
{
    Calls out;
    for (const Calls& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The outer leads (0, Hu/2)-(1/4, Hu/2) and (Wu, Hu/2)-(Wu - 1/4, Hu/2).
inline Calls leads(double Wu, double Hu) { return {wire(0, Hu / 2, 0.25, Hu / 2), wire(Wu, Hu / 2, Wu - 0.25, Hu / 2)}; }

class CyrillicLayoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetProgramTables();
        virtuals.append({"拟电源1", "电源1∧*", 0.0, 1.0, 1.0, ""});
        for (const char* name : {"变阻器1", "变阻器2", "单刀双掷开关1", "单刀双掷开关2"})
            cases.append({name, 0, 0, 0});
    }
    void TearDown() override { resetProgramTables(); }

    // Appends "拟组件k" as record k and returns its name.
    std::string record(const std::string& formula, double w, double h, const std::string& kind)
    {
        const std::string name = "拟组件" + std::to_string(virtuals.size() + 1);
        virtuals.append({name, formula, 0.0, w, h, kind});
        return name;
    }
    // Three resistors in series: a branch three units wide.
    std::string threeInSeries(int first)
    {
        return record("电阻" + std::to_string(first) + "∧-电阻" + std::to_string(first + 1) + "∧-电阻" +
                          std::to_string(first + 2) + "∧",
                      3.0, 1.0, "");
    }
    // Every call of one element drawn into its own box at (0, 0).
    Calls draw(const std::string& element, double Wu, double Hu)
    {
        RecordingCanvas canvas;
        DiagramContext c{canvas, virtuals, cases, attach, 0, 0, 0, 0};
        drawDiagramComponent(c, element, 0, 0, Wu * 96, Hu * 56, 0, 0, "");
        return canvas.calls;
    }
    // A member as the renderer draws it alone, in the unit box of a row.
    Calls member(const std::string& element, double x, double y, double w, double h, int down = 0,
                 const std::string& side = "")
    {
        RecordingCanvas canvas;
        DiagramContext c{canvas, virtuals, cases, attach, 0, 0, 0, 0};
        drawDiagramComponent(c, element, px(x), py(y), w * 96, h * 56, 0, down, side);
        return canvas.calls;
    }
    // The layout of record `name` in units, made as the renderer makes it
    // for a box of its own size.
    std::vector<layout::Step> steps(const std::string& name, const std::string& marker)
    {
        for (int k = 1; k <= virtuals.size(); ++k)
            if (virtuals[k].name == name) {
                const layout::LayoutInput in = layout::layoutInputFor(
                    virtuals[k], name + marker, virtuals, virtuals[k].width * 96, virtuals[k].height * 56, 0, "");
                return layout::layoutOf(in.kindChar)(in).steps();
            }
        ADD_FAILURE() << name;
        return {};
    }

    VirtualComponentTable virtuals;
    ThreeTerminalCaseTable cases;
    TextList attach;
};

}  // namespace cyrillictest
