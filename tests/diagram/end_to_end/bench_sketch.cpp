/*
 * Builds random workbench benches for end-to-end tests through the program's global tables, which
 * captureBench and installBench copy into a Bench and back. A Sketch places components on a grid
 * with placeComponent and collects terminal names into nodes with join and between. wireUp then
 * draws wires inside each node, locating terminals through terminalCentre, which sweeps the
 * terminal hit test once per key and caches where each suffix lies. All placing and joining must
 * happen before wireUp, since it wires only the nodes collected by then.
 */
#include "diagram/end_to_end/bench_sketch.h"

#include <map>
#include <stdexcept>
#include <tuple>

#include "app/tables/kinds.h"
#include "app/tables/text.h"
#include "app/tables/workbench_tables.h"
#include "workbench_edit/placing.h"
#include "workbench_edit/terminal_hit_test.h"

namespace circuitgen {

namespace {

// Terminal suffixes a placed component's name may carry; splitTerminal accepts a terminal only
// when what follows the name is exactly one of these.
const char* const Suffixes[] = {"左∧", "左∨", "右∧", "右∨", "∧", "∨"};

// Splits a terminal into the placed component it belongs to and its suffix.
bool splitTerminal(const std::string& terminal, int& index, std::string& suffix)
{
    // Names that are prefixes of others are told apart by the suffix check. For 电阻11∧, 电阻1 leaves
    // 1∧, which matches no suffix, so the search moves on to 电阻11.
    for (int i = 1; i <= componentTable.size(); ++i) {
        const std::string& name = componentTable[i].name;
        if (!text::startsWith(terminal, name))
            continue;
        const std::string rest = terminal.substr(name.size());
        for (const char* s : Suffixes) {
            if (rest == s) {
                index = i;
                suffix = rest;
                return true;
            }
        }
    }
    return false;
}

// The two ends of a rheostat's slider bar are one conductor.
std::string otherSliderEnd(const std::string& terminal)
{
    // Maps 左∨ to 右∧ and back on the same name. Any other terminal has no twin and gives an empty
    // string.
    if (text::endsWith(terminal, "左∨"))
        return terminal.substr(0, terminal.size() - std::string("左∨").size()) + "右∧";
    if (text::endsWith(terminal, "右∧"))
        return terminal.substr(0, terminal.size() - std::string("右∧").size()) + "左∨";
    return {};
}

}  // namespace

Bench captureBench()
{
    Bench b;
    b.components = componentTable;
    b.wires = wireTable;
    b.motors = motorTable;
    b.bells = bellTable;
    b.counters = kindCounters;
    b.multimeterIndex = multimeterIndex;
    b.sourceEmf = sourceEmf;
    b.sourceInternalResistance = sourceInternalResistance;
    b.sourceSubtype = sourceSubtype;
    b.sourceFlipped = sourceFlipped;
    b.sourceDirection = diagramSourceDirection;
    return b;
}

void installBench(const Bench& b)
{
    // The tables are reset first, so any state a Bench does not hold returns to what
    // resetProgramTables sets.
    resetProgramTables();
    componentTable = b.components;
    wireTable = b.wires;
    motorTable = b.motors;
    bellTable = b.bells;
    kindCounters = b.counters;
    multimeterIndex = b.multimeterIndex;
    sourceEmf = b.sourceEmf;
    sourceInternalResistance = b.sourceInternalResistance;
    sourceSubtype = b.sourceSubtype;
    sourceFlipped = b.sourceFlipped;
    diagramSourceDirection = b.sourceDirection;
}

bool terminalCentre(const ComponentRecord& c, std::string_view suffix, WirePoint& centre)
{
    // Offsets from the picture's corner, per kind, source state, flip and
    // suffix; found once by sweeping the hit test over the picture.
    using Key = std::tuple<std::string, int, int, std::string>;
    // The cache lives for the whole run and also keeps misses, so a suffix the sweep could not
    // find is never swept for again.
    static std::map<Key, std::pair<bool, WirePoint>> offsets;
    // Only sources keep their state in the key; every other kind is swept with state 0.
    const int state = c.kind == kind::Source ? c.state : 0;
    const Key key{c.kind, state, c.flipped, std::string(suffix)};
    auto found = offsets.find(key);
    if (found == offsets.end()) {
        std::pair<bool, WirePoint> offset{false, {}};
        // The sweep runs row by row in steps of 2, with the picture at 0, 0, and stops at the
        // first hit that names the suffix; cx, cy are therefore offsets from the picture's corner.
        for (int dy = -30; dy <= 200 && !offset.first; dy += 2) {
            for (int dx = -40; dx <= 330 && !offset.first; dx += 2) {
                std::string terminal;
                int cx = 0, cy = 0, post = -1;
                if (hitTestTerminal(dx, dy, "", c.kind, state, c.flipped, 0, 0, terminal, cx, cy, post) == 1 &&
                    terminal == suffix)
                    offset = {true, {cx, cy}};
            }
        }
        found = offsets.emplace(key, offset).first;
    }
    if (!found->second.first)
        return false;
    centre = {c.x + found->second.second.x, c.y + found->second.second.y};
    return true;
}

Sketch::Sketch(Rng& rng) : rng_(rng)
{
    resetProgramTables();
}

std::string Sketch::place(std::string_view kind)
{
    // Five pictures a row, each in a 340 x 260 cell, so none overlaps.
    const KindDefaults* d = kindDefaults(kind);
    if (!d)
        throw std::logic_error("not a placing kind: " + std::string(kind));
    // placed_ counts placements, refused ones included. The sixth placement (placed_ 5) goes to
    // column 0, row 1, at 60 + dx, 320 + dy.
    const int column = placed_ % 5, row = placed_ / 5;
    ++placed_;
    const int index = placeComponent(kind, 60 + column * 340 + d->dx, 60 + row * 260 + d->dy);
    if (index == 0)
        throw std::logic_error("placing refused: " + std::string(kind));
    ComponentRecord& c = componentTable[index];
    // The label is set to the name, and labelIsAscii is kept in step with it.
    c.label = c.name;
    c.labelIsAscii = isAsciiText(c.label);
    return c.name;
}

ComponentRecord& Sketch::record(const std::string& name)
{
    for (ComponentRecord& c : componentTable)
        if (c.name == name)
            return c;
    throw std::logic_error("no component " + name);
}

int Sketch::node()
{
    // Node ids are 0-based indices into nodes_.
    nodes_.emplace_back();
    return static_cast<int>(nodes_.size()) - 1;
}

void Sketch::join(int node, const std::string& terminal)
{
    int index = 0;
    std::string suffix;
    if (!splitTerminal(terminal, index, suffix))
        throw std::logic_error("not a terminal of a placed component: " + terminal);
    // The terminal is rejected if any node already holds it, this node included. A rheostat slider
    // end is also rejected if its twin sits in another node, while both ends in the same node are
    // allowed.
    const std::string twin = otherSliderEnd(terminal);
    for (int k = 0; k < nodeCount(); ++k) {
        for (const std::string& t : terminalsOf(k)) {
            // A terminal in two nodes, or the slider's two ends in two, would
            // silently merge them: a fault of the generator.
            if (t == terminal || (k != node && !twin.empty() && t == twin &&
                                  componentTable[index].kind == kind::Rheostat))
                throw std::logic_error("terminal joined twice: " + terminal);
        }
    }
    nodes_.at(static_cast<std::size_t>(node)).push_back(terminal);
}

void Sketch::between(const std::string& name, int a, int b)
{
    join(a, name + "∧");
    join(b, name + "∨");
}

std::string Sketch::slider(const std::string& rheostat)
{
    // Either slider end stands for the slider, and rng_ picks which one.
    return rheostat + (rng_.chance(50) ? "左∨" : "右∧");
}

void Sketch::wire(const std::string& a, const std::string& b)
{
    int ia = 0, ib = 0;
    std::string sa, sb;
    WirePoint pa, pb;
    if (!splitTerminal(a, ia, sa) || !splitTerminal(b, ib, sb) || !terminalCentre(componentTable[ia], sa, pa) ||
        !terminalCentre(componentTable[ib], sb, pb))
        throw std::logic_error("cannot wire " + a + " to " + b);
    Table<WirePoint> points;
    points.append(pa);
    // Example: from (100, 50) to (300, 120) the wire bends at (300, 50), running across and then
    // down. Points already in line need no bend.
    if (pa.x != pb.x && pa.y != pb.y)
        points.append({pb.x, pa.y});  // one bend, as a user draws it
    points.append(pb);
    // The wire runs from a to b in the current wire colour.
    wireTable.append(WireRecord{a, b, points, currentWireColor});
}

void Sketch::wireUp()
{
    for (std::size_t k = 0; k < nodes_.size(); ++k) {
        std::vector<std::string> ts = nodes_[k];
        // A node with fewer than two terminals gets no wire.
        if (ts.size() < 2)
            continue;
        // A copy is shuffled, so nodes_ keeps its order.
        rng_.shuffle(ts);
        // Sometimes a node of three or more terminals is wired through a new binding post, each
        // terminal to the post's ∧. The post itself belongs to no node.
        if (ts.size() >= 3 && rng_.chance(8)) {
            const std::string post = place(kind::BindingPost) + "∧";
            for (const std::string& t : ts)
                wire(t, post);
            continue;
        }
        // Styles 0 and 1 both chain. In every style, each terminal after the first is wired to one
        // earlier terminal, so a node of n terminals gets n − 1 wires and stays connected.
        const int style = rng_.below(4);
        for (std::size_t i = 1; i < ts.size(); ++i) {
            std::size_t from = i - 1;                                // a chain
            if (style == 2)
                from = 0;                                            // a star
            else if (style == 3)
                from = static_cast<std::size_t>(rng_.below(static_cast<int>(i)));  // any tree
            // The wire's direction is chosen at random.
            if (rng_.chance(50))
                wire(ts[from], ts[i]);
            else
                wire(ts[i], ts[from]);
        }
    }
}

}  // namespace circuitgen
