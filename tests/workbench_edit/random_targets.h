#pragma once
// Pointer positions for the random event drivers that are likely to hit
// something on the bench: near a component, inside a terminal box, on a
// wire's point, on a probe, on the selected wire. Each gives nothing when
// the bench has no such thing.
#include <map>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "app/tables/workbench_tables.h"
#include "workbench_edit/edit_state.h"
#include "workbench_edit/terminal_hit_test.h"
#include "workbench_edit/wire_grab.h"

class RandomTargets {
public:
    explicit RandomTargets(std::mt19937& rng) : rng_(rng) {}

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    std::optional<WirePoint> nearComponent()
    {
        if (componentTable.empty())
            return std::nullopt;
        const ComponentRecord& c = componentTable[1 + pick(componentTable.size())];
        return WirePoint{c.x + pick(230) - 20, c.y + pick(230) - 20};
    }

    // A point inside one of a component's terminal boxes.
    std::optional<WirePoint> inTerminal()
    {
        if (componentTable.empty())
            return std::nullopt;
        const ComponentRecord& c = componentTable[1 + pick(componentTable.size())];
        const std::vector<WirePoint>& boxes = terminalOffsets(c);
        if (boxes.empty())
            return std::nullopt;
        const WirePoint& o = boxes[static_cast<std::size_t>(pick(static_cast<int>(boxes.size())))];
        return WirePoint{c.x + o.x, c.y + o.y};
    }

    // An end or a point of some wire, a little beside it.
    std::optional<WirePoint> onWire()
    {
        const int jitter = pick(31) - 15;
        for (const WireTable* t : {&wireTable, &freeWireTable})
            if (!t->empty() && pick(2)) {
                const WireRecord& w = (*t)[1 + pick(t->size())];
                if (!w.points.empty())
                    return beside(w.points, jitter, jitter / 2);
            }
        return std::nullopt;
    }

    // On the red probe's pen or near the black probe's tip.
    std::optional<WirePoint> onProbe()
    {
        if (!componentTable.valid(multimeterIndex))
            return std::nullopt;
        const ComponentRecord& m = componentTable[multimeterIndex];
        const int along = 15 + pick(60);
        const int jitter = pick(31) - 15;
        return pick(2) ? WirePoint{m.probe1X + along, m.probe1Y - along}
                       : WirePoint{m.probe2X + jitter, m.probe2Y + jitter};
    }

    // An end or a point of the selected wire: the second press takes it.
    std::optional<WirePoint> onSelectedWire()
    {
        const WireTable* t = grabbedWireTable();
        if (!t || !t->valid(grabbedWireIndex) || (*t)[grabbedWireIndex].points.empty())
            return std::nullopt;
        const int jitter = pick(31) - 15;
        return beside((*t)[grabbedWireIndex].points, jitter / 3, -jitter / 3);
    }

private:
    WirePoint beside(const Table<WirePoint>& points, int dx, int dy)
    {
        const int k = pick(3);
        const WirePoint& p = points[k == 0 ? 1 : k == 1 ? points.size() : 1 + pick(points.size())];
        return {p.x + dx, p.y + dy};
    }

    // Where a component's terminal boxes lie, from its corner; they depend
    // on its kind, state and picture only.
    const std::vector<WirePoint>& terminalOffsets(const ComponentRecord& c)
    {
        std::vector<WirePoint>& boxes = terminalBoxes_[{c.kind, c.state, c.flipped}];
        if (!boxes.empty())
            return boxes;
        for (int y = -30; y <= 250; y += 3)
            for (int x = -30; x <= 330; x += 3) {
                std::string t;
                int cx = 0, cy = 0, post = 0;
                if (hitTestTerminal(c.x + x, c.y + y, c.name, c.kind, c.state, c.flipped, c.x, c.y, t, cx, cy, post))
                    boxes.push_back({x, y});
            }
        return boxes;
    }

    std::mt19937& rng_;
    std::map<std::tuple<std::string, int, int>, std::vector<WirePoint>> terminalBoxes_;
};
