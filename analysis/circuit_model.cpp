/*
 * Turns the component and wire tables into the network the solver takes. buildNodes gives each
 * component terminal the id 4 * index + terminal position and gives other wire-end texts higher
 * ids. A union-find merges ids joined by wires or a rheostat's slider bar, and the resulting nodes
 * are numbered. buildBranches must run afterwards, because it reads terminalNode to turn each
 * component's kind and state into branches and sources. sourceBetween checks, on the built graph,
 * whether a source lies on a simple path between two nodes.
 */
#include "analysis/circuit_model.h"

#include <algorithm>
#include <cmath>

#include "analysis/analyze.h"
#include "app/tables/kinds.h"

namespace circuit {

namespace {

// Path halving: each visited entry is pointed at its grandparent while walking up, so later finds
// take fewer steps.
int findRoot(std::vector<int>& parent, int x)
{
    while (parent[static_cast<std::size_t>(x)] != x) {
        int& p = parent[static_cast<std::size_t>(x)];
        p = parent[static_cast<std::size_t>(p)];
        x = p;
    }
    return x;
}

void join(std::vector<int>& parent, int x, int y)
{
    x = findRoot(parent, x);
    y = findRoot(parent, y);
    // The lower id becomes the root, so each group's root is its lowest id, and component
    // terminals, numbered below every other end, root any group they join.
    if (x != y)
        parent[static_cast<std::size_t>(std::max(x, y))] = std::min(x, y);
}

// Bytes of the last UTF-8 character of a text.
std::size_t lastCharBytes(std::string_view s)
{
    // Steps back over continuation bytes to the lead byte: "A∧" gives 3, "A" gives 1 and an empty
    // text 0.
    std::size_t cut = s.size();
    while (cut > 0 && (static_cast<unsigned char>(s[cut - 1]) & 0xC0) == 0x80)
        --cut;
    return cut > 0 ? s.size() - cut + 1 : 0;
}

// Terminal id of a wire end: 4 * component index + the suffix's position
// for a component terminal, an id above those for any other text.
int terminalId(Workspace& ws, const ComponentTable& components, std::string_view end)
{
    std::string_view name = end;
    // Strips one trailing character, then two, so both "∧" and "左∧" style suffixes are found. A
    // name match whose remainder is none of that kind's suffixes falls through to the next cut.
    for (int cut = 0; cut < 2; ++cut) {
        std::size_t bytes = lastCharBytes(name);
        if (bytes == 0)
            break;
        name = name.substr(0, name.size() - bytes);
        auto it = ws.componentOfName.find(name);
        if (it == ws.componentOfName.end())
            continue;
        std::string_view suffix = end.substr(name.size());
        const auto& suffixes = terminalSuffixes(components[it->second + 1].kind);
        for (std::size_t t = 0; t < suffixes.size(); ++t)
            if (suffixes[t] == suffix)
                return 4 * it->second + static_cast<int>(t);
    }
    // Any other text gets one id per distinct text, past all ids in use, with its own parent
    // entry, so two wires meeting at the same free end are joined there.
    auto [it, added] = ws.otherEnds.try_emplace(std::string(end), static_cast<int>(ws.parent.size()));
    if (added)
        ws.parent.push_back(it->second);
    return it->second;
}

double nonNegative(double r)
{
    // NaN and infinities become 0 and negatives their magnitude, so no branch gets a negative or
    // non-finite resistance.
    return std::isfinite(r) ? std::fabs(r) : 0.0;
}

}  // namespace

// A kind has at most four terminals, which is the room the 4 * index ids leave; the vector order
// fixes each terminal's position.
const std::vector<std::string>& terminalSuffixes(std::string_view kindText)
{
    static const std::vector<std::string> two = {"∧", "∨"};
    static const std::vector<std::string> post = {"∧"};
    static const std::vector<std::string> rheostat = {"左∧", "右∨", "左∨", "右∧"};
    static const std::vector<std::string> doubleThrow = {"左∧", "左∨", "右∨"};
    if (kindText == kind::Rheostat)
        return rheostat;
    if (kindText == kind::DoubleThrow)
        return doubleThrow;
    if (kindText == kind::BindingPost)
        return post;
    return two;
}

void buildNodes(const ComponentTable& components, const WireTable& wires, Workspace& ws)
{
    Network& net = ws.network;
    const int n = components.size();
    // componentOfName is rebuilt on each call, and otherEnds is cleared so free-end ids start
    // again right after the component ids.
    ws.componentOfName.clear();
    ws.componentOfName.reserve(static_cast<std::size_t>(n));
    ws.otherEnds.clear();
    for (int i = 0; i < n; ++i)
        ws.componentOfName.emplace(components[i + 1].name, i);  // the first of equal names wins
    const int componentTerminals = 4 * n;
    // resize also drops the free-end ids of any earlier build.
    ws.parent.resize(static_cast<std::size_t>(componentTerminals));
    for (int id = 0; id < componentTerminals; ++id)
        ws.parent[static_cast<std::size_t>(id)] = id;
    // Unused slots stay NoNode; the loop below overwrites only the kind's real terminals.
    net.terminalNode.assign(static_cast<std::size_t>(n), {NoNode, NoNode, NoNode, NoNode});
    for (int i = 0; i < n; ++i) {
        const ComponentRecord& c = components[i + 1];
        const std::size_t count = terminalSuffixes(c.kind).size();
        for (std::size_t t = 0; t < count; ++t)
            net.terminalNode[static_cast<std::size_t>(i)][t] = 4 * i + static_cast<int>(t);
        // The two ends of the rheostat's slider bar are one conductor.
        if (c.kind == kind::Rheostat)
            join(ws.parent, 4 * i + 2, 4 * i + 3);
    }
    std::vector<char> wiredTerminal(static_cast<std::size_t>(componentTerminals), 0);
    for (const WireRecord& w : wires) {
        // A wire with an empty end connects nothing here.
        if (w.endA.empty() || w.endB.empty())
            continue;
        int a = terminalId(ws, components, w.endA);
        int b = terminalId(ws, components, w.endB);
        join(ws.parent, a, b);
        if (a < componentTerminals)
            wiredTerminal[static_cast<std::size_t>(a)] = 1;
        if (b < componentTerminals)
            wiredTerminal[static_cast<std::size_t>(b)] = 1;
    }
    // Nodes are numbered in the order of the component terminals.
    ws.nodeOfRoot.assign(ws.parent.size(), NoNode);
    // Each root gets a node number the first time a terminal reaches it. For example, resistor 0
    // (ids 0, 1) and lamp 1 (ids 4, 5), with one wire from 1 to 4, give nodes 0, 1, 1, 2 and a
    // nodeCount of 3. Groups of free ends that reach no terminal get no node.
    net.nodeCount = 0;
    for (auto& nodes : net.terminalNode)
        for (int& t : nodes) {
            if (t == NoNode)
                continue;
            int root = findRoot(ws.parent, t);
            int& node = ws.nodeOfRoot[static_cast<std::size_t>(root)];
            if (node == NoNode)
                node = net.nodeCount++;
            t = node;
        }
    net.nodeWired.assign(static_cast<std::size_t>(net.nodeCount), 0);
    // A node is wired when any of its terminals is a wire end; the rheostat's bar join alone does
    // not count.
    for (int id = 0; id < componentTerminals; ++id)
        if (wiredTerminal[static_cast<std::size_t>(id)])
            net.nodeWired[static_cast<std::size_t>(ws.nodeOfRoot[static_cast<std::size_t>(findRoot(ws.parent, id))])] = 1;
}

void buildBranches(const ComponentTable& components, double sourceEmf, double sourceResistance,
                   bool wiringOnly, Network& net)
{
    // Every list is rebuilt from scratch; branches, branchComponent and branchRole stay parallel,
    // with one entry per branch.
    net.branches.clear();
    net.branchComponent.clear();
    net.branchRole.clear();
    net.sources.clear();
    net.sourceComponent.clear();
    bool sourceTaken = false;
    const int n = components.size();
    for (int i = 0; i < n; ++i) {
        const ComponentRecord& c = components[i + 1];
        const auto& t = net.terminalNode[static_cast<std::size_t>(i)];
        auto add = [&](int a, int b, double r, int role = 0, bool idealMeter = false) {
            net.branches.push_back(Branch{a, b, r, idealMeter});
            net.branchComponent.push_back(i);
            net.branchRole.push_back(role);
        };
        const std::string_view k = c.kind;
        if (k == kind::Source) {
            // Only the first Source in table order becomes a source; later ones add nothing.
            if (sourceTaken)
                continue;
            sourceTaken = true;
            net.sources.push_back(SourceBranch{t[0], t[1], sourceEmf, nonNegative(sourceResistance)});
            net.sourceComponent.push_back(i);
        } else if (k == kind::Switch) {
            if (c.state == Closed)
                add(t[0], t[1], 0.0);
        } else if (k == kind::DoubleThrow) {
            // The role tells the throws apart: 0 for the left pair t0-t1, 1 for the right pair
            // t1-t2. Any other lever state leaves both open.
            if (c.state == LeverLeftClosed)
                add(t[0], t[1], 0.0, 0);
            if (c.state == LeverRightClosed)
                add(t[1], t[2], 0.0, 1);
        } else if (k == kind::Lamp) {
            if (c.state != static_cast<int>(LampLevel::BurntOut))
                add(t[0], t[1], nonNegative(c.resistance));
        } else if (k == kind::Bell || k == kind::Resistor || k == kind::ResistorBox || k == kind::Motor) {
            add(t[0], t[1], nonNegative(c.resistance));
        } else if (k == kind::Galvanometer || k == kind::DualAmmeter || k == kind::Ammeter) {
            add(t[0], t[1], nonNegative(c.resistance), 0, true);
        } else if (k == kind::DualVoltmeter || k == kind::Voltmeter) {
            // A voltmeter without positive resistance is left open, while every ammeter adds a
            // branch flagged as an ideal meter.
            if (nonNegative(c.resistance) > 0.0)
                add(t[0], t[1], nonNegative(c.resistance));
        } else if (k == kind::Rheostat) {
            // The state, clamped to 0..100, is the share of the coil left of the slider. A 50 Ω
            // coil at 30 gives 15 Ω from t0 to t2 (role 0) and 35 Ω from t2 to t1 (role 1).
            double percent = std::clamp(c.state, 0, 100) / 100.0;
            double total = nonNegative(c.resistance);
            add(t[0], t[2], total * percent, 0);
            add(t[2], t[1], total * (1.0 - percent), 1);
        } else if (k == kind::Diode) {
            // The wiring-only build lets every diode conduct, so a path through a diode counts
            // whatever its direction.
            if (wiringOnly || c.state == static_cast<int>(DiodeState::Conducting))
                add(t[0], t[1], 0.0);
        } else if (k == kind::Multimeter && !wiringOnly) {
            // Only mA and ohm ranges add anything; a volt range or any other position leaves the
            // multimeter open. On x100, for example, the battery is 1.5 V with 1500 Ω inside.
            int position = c.state;
            if (position >= DcMilliamps1 && position <= DcMilliamps1000) {
                add(t[0], t[1], 0.0, 0, true);
            } else if (ohmRangeFactor(position) > 0.0) {
                // The battery drives current out of the black probe.
                net.sources.push_back(SourceBranch{t[1], t[0], ohmRangeBattery(position),
                                                   15.0 * ohmRangeFactor(position)});
                net.sourceComponent.push_back(i);
            }
        }
    }
}

bool sourceBetween(const Network& net, int sourceIndex, int nodeA, int nodeB)
{
    // Edges: every branch, the source, and the pair of nodes.
    struct Edge {
        int u, v;
    };
    // The node pair joins the graph as one extra edge. It shares a block with the source edge
    // exactly when some simple cycle runs through both, that is, when the source lies on a simple
    // path between the two nodes.
    std::vector<Edge> edges;
    edges.reserve(net.branches.size() + 2);
    for (const Branch& b : net.branches)
        edges.push_back({b.a, b.b});
    const SourceBranch& src = net.sources[static_cast<std::size_t>(sourceIndex)];
    const int sourceEdge = static_cast<int>(edges.size());
    edges.push_back({src.positive, src.negative});
    const int pairEdge = static_cast<int>(edges.size());
    edges.push_back({nodeA, nodeB});
    // A source shorted onto one node, or a pair on one node, is never reported.
    if (src.positive == src.negative || nodeA == nodeB)
        return false;

    const int n = net.nodeCount;
    // Compressed adjacency: after degrees are counted and summed, start[v] to start[v + 1] is v's
    // slice of edge ids; self-loops are left out.
    std::vector<int> start(static_cast<std::size_t>(n) + 1, 0);
    for (const Edge& e : edges)
        if (e.u != e.v)
            ++start[static_cast<std::size_t>(e.u) + 1], ++start[static_cast<std::size_t>(e.v) + 1];
    for (int v = 0; v < n; ++v)
        start[static_cast<std::size_t>(v) + 1] += start[static_cast<std::size_t>(v)];
    std::vector<int> adjacency(static_cast<std::size_t>(start.back()));
    std::vector<int> fill(start.begin(), start.end() - 1);
    for (int e = 0; e < static_cast<int>(edges.size()); ++e) {
        const Edge& ed = edges[static_cast<std::size_t>(e)];
        if (ed.u == ed.v)
            continue;
        adjacency[static_cast<std::size_t>(fill[static_cast<std::size_t>(ed.u)]++)] = e;
        adjacency[static_cast<std::size_t>(fill[static_cast<std::size_t>(ed.v)]++)] = e;
    }

    // Blocks by an iterative depth-first search with an edge stack.
    std::vector<int> discovered(static_cast<std::size_t>(n), 0), low(static_cast<std::size_t>(n), 0);
    // block[e] is the biconnected block of edge e, or -1 when the search never reaches it, i.e. it
    // lies off the source's component.
    std::vector<int> block(edges.size(), -1);
    std::vector<int> edgeStack;
    struct Frame {
        int vertex, viaEdge, next;
    };
    std::vector<Frame> frames;
    int time = 0, blocks = 0;
    const int root = src.positive;
    discovered[static_cast<std::size_t>(root)] = low[static_cast<std::size_t>(root)] = ++time;
    // The search starts at the source's positive node, so the source edge is always reached and
    // given a block.
    frames.push_back({root, -1, start[static_cast<std::size_t>(root)]});
    while (!frames.empty()) {
        Frame& f = frames.back();
        const int v = f.vertex;
        if (f.next < start[static_cast<std::size_t>(v) + 1]) {
            int e = adjacency[static_cast<std::size_t>(f.next++)];
            // Only the very edge used to enter is skipped, so a parallel edge to the parent still
            // counts as a back edge.
            if (e == f.viaEdge)
                continue;
            const Edge& ed = edges[static_cast<std::size_t>(e)];
            int w = ed.u == v ? ed.v : ed.u;
            if (!discovered[static_cast<std::size_t>(w)]) {
                edgeStack.push_back(e);
                discovered[static_cast<std::size_t>(w)] = low[static_cast<std::size_t>(w)] = ++time;
                frames.push_back({w, e, start[static_cast<std::size_t>(w)]});
            } else if (discovered[static_cast<std::size_t>(w)] < discovered[static_cast<std::size_t>(v)]) {
                // A back edge to an ancestor is pushed once and lowers low[v]; from the
                // descendant's side it was already pushed, so that case is ignored.
                edgeStack.push_back(e);
                low[static_cast<std::size_t>(v)] = std::min(low[static_cast<std::size_t>(v)],
                                                            discovered[static_cast<std::size_t>(w)]);
            }
            continue;
        }
        const int via = f.viaEdge;
        frames.pop_back();
        if (frames.empty())
            break;
        const int parent = frames.back().vertex;
        low[static_cast<std::size_t>(parent)] =
            std::min(low[static_cast<std::size_t>(parent)], low[static_cast<std::size_t>(v)]);
        // No edge below v climbs above the parent, so the edges pushed since the tree edge into v
        // form one block and are popped through it.
        if (low[static_cast<std::size_t>(v)] >= discovered[static_cast<std::size_t>(parent)]) {
            while (!edgeStack.empty()) {
                int e = edgeStack.back();
                edgeStack.pop_back();
                block[static_cast<std::size_t>(e)] = blocks;
                if (e == via)
                    break;
            }
            ++blocks;
        }
    }
    // An unreached pair edge keeps -1, so it never matches the source's block.
    return block[static_cast<std::size_t>(sourceEdge)] >= 0 &&
           block[static_cast<std::size_t>(sourceEdge)] == block[static_cast<std::size_t>(pairEdge)];
}

}  // namespace circuit
