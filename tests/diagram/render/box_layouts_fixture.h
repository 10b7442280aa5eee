#pragma once
// A fixture for the box pair layouts "┎" ... "┪" on a recording canvas, the
// box at (0, 0) in the diagram's cell of 96 x 56 pixels a unit.
//
// A test writes a kind's "∧" rows once, item by item in drawing order
// (`Rows`): wires and dots at their unit points, members with their unit
// boxes and arguments. `calls()` turns them into the canvas calls the rows
// ask for, each member exactly as the renderer draws it alone in that box;
// `mirroredCalls(Wu, order)` gives the calls of the mirror image with the
// members drawn in the given order (1-based positions in the "∧" member
// sequence), so a "∨" expectation comes from the same rows.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/tables/workbench_tables.h"
#include "diagram/render/cell_calls.h"
#include "diagram/render/layout.h"
#include "diagram/render/layout_families.h"
#include "diagram/render/renderer.h"
#include "diagram/render/symbol_drawer.h"

namespace boxtest {

using Calls = std::vector<std::string>;

using celltest::ln;
using celltest::px;
using celltest::py;

class BoxLayoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetProgramTables();
        virtuals.append({"拟电源1", "电源1∧*", 0.0, 1.0, 1.0, ""});
        for (const char* name : {"变阻器1", "变阻器2"})
            cases.append({name, 0, 0, 0});
    }
    void TearDown() override { resetProgramTables(); }

    // Appends "拟组件k" as record k and returns its name.
    std::string record(const std::string& formula, double w, double h, const std::string& kind = "")
    {
        const std::string name = "拟组件" + std::to_string(virtuals.size() + 1);
        virtuals.append({name, formula, 0.0, w, h, kind});
        return name;
    }
    // A branch of two resistors in series, given its layout size: drawn
    // stretched into whatever box it gets.
    std::string branch(int first, double w, double h)
    {
        return record("电阻" + std::to_string(first) + "∧-电阻" + std::to_string(first + 1) + "∧", w, h);
    }
    // Every call of one element drawn into its own box at (0, 0).
    Calls draw(const std::string& element, double Wu, double Hu)
    {
        RecordingCanvas canvas;
        DiagramContext c{canvas, virtuals, cases, attach, 0, 0, 0, 0};
        drawDiagramComponent(c, element, 0, 0, Wu * 96, Hu * 56, 0, 0, "");
        return canvas.calls;
    }
    // A member as the renderer draws it alone in the unit box of a row.
    Calls member(const std::string& element, double x, double y, double w, double h, int down, const std::string& side)
    {
        RecordingCanvas canvas;
        DiagramContext c{canvas, virtuals, cases, attach, 0, 0, 0, 0};
        drawDiagramComponent(c, element, px(x), py(y), w * 96, h * 56, 0, down, side);
        return canvas.calls;
    }

public:
    // The rows of one "∧" variant, in drawing order.
    class Rows {
    public:
        explicit Rows(BoxLayoutTest& t) : t_(t) {}
        Rows& wire(double x1, double y1, double x2, double y2)
        {
            items_.push_back({Item::Wire, "", {x1, y1, x2, y2}, 0, "", {}});
            return *this;
        }
        // A chain (a)-(b)-(c)...: a wire from every point to the next.
        Rows& wires(const std::vector<std::pair<double, double>>& chain)
        {
            for (std::size_t k = 1; k < chain.size(); ++k)
                wire(chain[k - 1].first, chain[k - 1].second, chain[k].first, chain[k].second);
            return *this;
        }
        Rows& member(const std::string& element, double x, double y, double w, double h, int down = 0,
                     const std::string& side = "")
        {
            items_.push_back({Item::Member, element, {x, y, w, h}, down, side, {}});
            return *this;
        }
        Rows& dots(const std::vector<std::pair<double, double>>& points)
        {
            items_.push_back({Item::Dots, "", {}, 0, "", points});
            return *this;
        }
        // The leads (0, Hu/2)-(1/4, Hu/2) and (Wu, Hu/2)-(Wu - 1/4, Hu/2).
        Rows& leads(double Wu, double Hu) { return wire(0, Hu / 2, 0.25, Hu / 2).wire(Wu, Hu / 2, Wu - 0.25, Hu / 2); }

        Calls calls() const { return render(-1, {}); }
        Calls mirroredCalls(double Wu, const std::vector<int>& order) const { return render(Wu, order); }

    private:
        struct Item {
            enum Type { Wire, Member, Dots } type;
            std::string element;
            double v[4];
            int down;
            std::string side;
            std::vector<std::pair<double, double>> points;
        };

        Calls render(double mirrorWu, const std::vector<int>& order) const
        {
            const auto x = [&](double units) { return mirrorWu < 0 ? units : mirrorWu - units; };
            std::vector<const Item*> members;
            for (const Item& it : items_)
                if (it.type == Item::Member)
                    members.push_back(&it);
            Calls out;
            std::size_t slot = 0;
            for (const Item& it : items_) {
                if (it.type == Item::Wire) {
                    out.push_back(ln(px(x(it.v[0])), py(it.v[1]), px(x(it.v[2])), py(it.v[3])));
                } else if (it.type == Item::Dots) {
                    out.push_back("penWidth 5");
                    for (const auto& [dx, dy] : it.points)
                        out.push_back(ln(px(x(dx)), py(dy), px(x(dx)), py(dy)));
                    out.push_back("penWidth 0");
                } else {
                    const Item& m = mirrorWu < 0 ? it : *members[static_cast<std::size_t>(order.at(slot) - 1)];
                    ++slot;
                    std::string element = m.element, side = m.side;
                    double left = m.v[0];
                    if (mirrorWu >= 0) {
                        const std::string mark = element.substr(element.size() - 3);
                        if (mark == "∧" || mark == "∨")
                            element = element.substr(0, element.size() - 3) + (mark == "∧" ? "∨" : "∧");
                        side = mirrorSideMarker(side);
                        left = mirrorWu - m.v[0] - m.v[2];
                    }
                    const Calls drawn = t_.member(element, left, m.v[1], m.v[2], m.v[3], m.down, side);
                    out.insert(out.end(), drawn.begin(), drawn.end());
                }
            }
            return out;
        }

        BoxLayoutTest& t_;
        std::vector<Item> items_;
    };

protected:
    VirtualComponentTable virtuals;
    ThreeTerminalCaseTable cases;
    TextList attach;
};

}  // namespace boxtest
