/*
 * Folds a node network step by step into virtual components. Series pairs, parallel groups and
 * five-element bridges each become one "拟组件n" record, and elements with an open end are pruned.
 * Each fold pass takes the first group it can fold. It appends a record through appendVirtual with
 * a formula, a layout size and, in the two value modes, a resistance, rewrites the node texts with
 * replaceTerminalsInNodes and returns 1. Each pass folds at most once per call, so the next call
 * rebuilds its view of the nodes. The caller's counter numbers the records across all passes.
 */
#include "analysis/reduction.h"

#include <cmath>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "analysis/network_text.h"
#include "app/tables/kinds.h"
#include "app/tables/text.h"
#include "app/tables/workbench_tables.h"

namespace {

// Either prefix marks a name whose resistance is read from the virtual component table rather than
// from componentTable.
bool isVirtual(std::string_view name)
{
    return text::startsWith(name, "拟组件") || text::startsWith(name, "拟电源");
}

// The one element each mode keeps whole: it is never merged and never pruned, so it stays a
// terminal of the reduced network. IdealMeterCurrents protects nothing here and limits its pruning
// in pruneDanglingComponents instead.
bool isProtected(std::string_view name, ReductionMode mode)
{
    switch (mode) {
    case ReductionMode::SourceCircuit: return name == "电源1";
    case ReductionMode::OhmmeterCircuit: return name == "多用表1";
    case ReductionMode::IdealMeterCurrents: return false;
    case ReductionMode::Diagram: return name == "拟电源1";
    }
    // Reached only for a value outside the four enumerators.
    return false;
}

// Whether a terminal may take part in a merge: an end of a two-terminal
// element that the mode does not protect.
bool mergeable(std::string_view terminal, ReductionMode mode)
{
    return isTwoTerminalEnd(terminal) && !isProtected(dropLastChar(terminal), mode);
}

// Only these two modes need resistances; in the others each new record's value stays 0 and only
// layout sizes are computed.
bool computesValues(ReductionMode mode)
{
    return mode == ReductionMode::SourceCircuit || mode == ReductionMode::OhmmeterCircuit;
}

// The threshold lies 1 below the sentinel, so any value within 1 of it still counts as an open
// circuit.
bool isInfinite(double r)
{
    return r >= InfiniteSentinel - 1.0;
}

// Linear search by exact name; nullptr when no real component has this name.
const ComponentRecord* findComponent(std::string_view name)
{
    for (const ComponentRecord& c : componentTable)
        if (c.name == name)
            return &c;
    return nullptr;
}

// Resistance of one element for the solver modes: a virtual component's
// value, a real component's resistance as the solver models it.
double elementResistance(std::string_view name, const VirtualComponentTable& table)
{
    // The leading number of the name's tail selects the table record; an index the table does not
    // accept reads as an open circuit.
    if (isVirtual(name)) {
        std::string number = text::midChars(name, 3);
        int n = static_cast<int>(text::leadingNumber(number));
        return table.valid(n) ? table[n].value : InfiniteSentinel;
    }
    const ComponentRecord* c = findComponent(name);
    // An unknown name counts as open, so it adds nothing to a parallel group and makes any series
    // sum open.
    if (!c)
        return InfiniteSentinel;
    // A closed switch and a conducting diode are exact zeros, which parallelValue takes as
    // shorting the whole group. An open switch, a lamp in state 5, a non-conducting diode and a
    // voltmeter without a positive resistance are open.
    if (c->kind == kind::Switch)
        return c->state == Closed ? 0.0 : InfiniteSentinel;
    if (c->kind == kind::Lamp && c->state == 5)
        return InfiniteSentinel;
    if (c->kind == kind::Diode)
        return c->state == 1 ? 0.0 : InfiniteSentinel;
    if ((c->kind == kind::DualVoltmeter || c->kind == kind::Voltmeter) && c->resistance <= 0.0)
        return InfiniteSentinel;
    // Any other component contributes its stored resistance unchanged.
    return c->resistance;
}

// Either side open makes the pair open: 100 and 220 give 320, while 100 and the sentinel give the
// sentinel.
double seriesValue(double a, double b)
{
    return isInfinite(a) || isInfinite(b) ? InfiniteSentinel : a + b;
}

// Conductances add, so 100 and 100 give 0.02 S and thus 50 ohm. A member of zero or less shorts
// the group at once, open members add nothing, and a group with no finite member stays open.
double parallelValue(const std::vector<double>& values)
{
    double conductance = 0.0;
    for (double r : values) {
        if (r <= 0.0)
            return 0.0;
        if (!isInfinite(r))
            conductance += 1.0 / r;
    }
    return conductance > 0.0 ? 1.0 / conductance : InfiniteSentinel;
}

// Resistance between the outer nodes of a bridge by nodal analysis of its
// two inner nodes with 1 V applied; a zero arm is taken as 1e-12 ohm.
double bridgeValue(double r1, double r2, double r3, double r4, double r5)
{
    // An open arm adds no conductance; a zero arm becomes 1e12 S rather than a division by zero.
    auto g = [](double r) { return isInfinite(r) ? 0.0 : 1.0 / std::max(r, 1e-12); };
    // Outer node A at 1 V, B at 0 V; inner C (arms 1, 2), D (arms 4, 5), bridge 3.
    double g1 = g(r1), g2 = g(r2), g3 = g(r3), g4 = g(r4), g5 = g(r5);
    // Node equations at C and D: (g1+g2+g3)vc - g3 vd = g1 and -g3 vc + (g3+g4+g5)vd = g4. The
    // matrix is symmetric, so a12 also serves as a21.
    double a11 = g1 + g2 + g3, a12 = -g3, a22 = g4 + g5 + g3;
    double det = a11 * a22 - a12 * a12;
    // The determinant vanishes when an inner node has no conductance at all, for example when arms
    // 1, 2 and 3 are all open. The fallback then adds the top and bottom paths as two series
    // pairs, each counted only when both its arms conduct.
    if (std::fabs(det) < 1e-300) {
        double gTop = (g1 > 0 && g2 > 0) ? g1 * g2 / (g1 + g2) : 0.0;
        double gBottom = (g4 > 0 && g5 > 0) ? g4 * g5 / (g4 + g5) : 0.0;
        double total = gTop + gBottom;
        return total > 0.0 ? 1.0 / total : InfiniteSentinel;
    }
    // By Cramer's rule, the current leaving A through arms 1 and 4 at 1 V equals the conductance,
    // and its inverse is the resistance. With all five arms at 1 ohm: det 8, vc = vd = 0.5,
    // current 1, so the result is 1 ohm.
    double vc = (g1 * a22 - a12 * g4) / det;
    double vd = (a11 * g4 - a12 * g1) / det;
    double current = g1 * (1.0 - vc) + g4 * (1.0 - vd);
    return current > 0.0 ? 1.0 / current : InfiniteSentinel;
}

// Appends the new record "拟组件n" (counter advanced first) and returns its name.
std::string appendVirtual(VirtualComponentTable& table, int& counter, std::string formula,
                          double value, double width, double height, std::string kindText)
{
    // With counter at 4 the record becomes "拟组件5" and the caller's counter stays at 5; the
    // returned name is read back from the table's last record.
    ++counter;
    VirtualComponent record;
    record.name = "拟组件" + text::fromInt(counter);
    record.formula = std::move(formula);
    record.value = value;
    record.width = width;
    record.height = height;
    record.kind = std::move(kindText);
    table.append(record);
    return table.last().name;
}

// The nodes of the list, each as its non-empty members, and an index for
// the lookups of the other ends. Both refer into the node texts: a pass
// copies what it still needs before it rewrites them.
struct SplitNodes {
    // One entry per node in list order with empty members dropped; the passes rely on each entry's
    // size, for example three members for a bridge's inner node.
    std::vector<std::vector<std::string_view>> members;
    // Answers which node first holds a terminal, counting nodes from 1.
    NodeMembers index;

    explicit SplitNodes(const NodeList& nodes) : index(nodes)
    {
        members.reserve(static_cast<std::size_t>(nodes.size()));
        // Node numbers run from 1 to size, so members[k-1] belongs to node k.
        for (int k = 1; k <= index.size(); ++k) {
            std::vector<std::string_view> kept;
            for (std::string_view m : index.members(k))
                if (!m.empty())
                    kept.push_back(m);
            members.push_back(std::move(kept));
        }
    }
};

// 0-based index of the first node holding the terminal, -1 when none.
int nodeOf(const SplitNodes& split, std::string_view terminal)
{
    // The subtraction turns the index's 1-based node number into a position in members.
    return split.index.first(terminal) - 1;
}

}  // namespace

int reduceSeries(NodeList& nodes, ReductionMode mode, VirtualComponentTable& virtualComponents,
                 int& counter)
{
    for (const NodeText& node : nodes) {
        // Only a node of exactly two non-empty members can fold; most nodes
        // are passed over without splitting their texts.
        std::string_view held[3];
        int count = 0;
        // The callback stops at a third member: three already rule the node out, and held can
        // never overflow.
        findMember(node, [&](std::string_view m) {
            if (!m.empty())
                held[count++] = m;
            return count == 3;
        });
        if (count != 2)
            continue;
        // Copied because replaceTerminalsInNodes below rewrites the node texts these views point
        // into.
        const std::string m1(held[0]);
        const std::string m2(held[1]);
        // Both must be unprotected two-terminal ends, so a node that touches a protected element
        // or a multi-terminal part is left alone.
        if (!mergeable(m1, mode) || !mergeable(m2, mode))
            continue;
        std::string name1 = dropLastChar(m1);
        std::string name2 = dropLastChar(m2);
        // Both terminals of one element on one node form a loop of that element, not a series
        // pair.
        if (name1 == name2)
            continue;
        std::string outer1 = getOppositeTerminal(m1);
        std::string outer2 = getOppositeTerminal(m2);
        double value = 0.0;
        if (computesValues(mode))
            value = seriesValue(elementResistance(name1, virtualComponents),
                                elementResistance(name2, virtualComponents));
        // Series members lie end to end: widths add and the height is the larger of the two.
        double width = getLayoutWidth(name1, virtualComponents) + getLayoutWidth(name2, virtualComponents);
        double height = maxWithTolerance(getLayoutHeight(name1, virtualComponents),
                                         getLayoutHeight(name2, virtualComponents));
        std::string name = appendVirtual(virtualComponents, counter, outer1 + "-" + m2, value,
                                         width, height, "-");
        // The new element takes the place of both: outer1 becomes its "∧" end, outer2 its "∨" end
        // and m1 is blanked. The shared node is left as an empty text, which
        // pruneDanglingComponents later drops.
        replaceTerminalsInNodes(nodes, outer1, name + "∧", outer2, name + "∨", m1, "");
        // m2 is blanked separately; the call above blanks only m1 at the shared node.
        replaceTerminalsInNodes(nodes, m2, "");
        // One fold per call, since node texts have changed under the loop.
        return 1;
    }
    return 0;
}

int reduceParallel(NodeList& nodes, ReductionMode mode, VirtualComponentTable& virtualComponents,
                   int& counter)
{
    const SplitNodes split(nodes);
    const auto& all = split.members;
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Members of node i grouped by the node of their other end.
        std::vector<int> otherNode(all[i].size(), -1);
        for (std::size_t k = 0; k < all[i].size(); ++k) {
            const std::string_view t = all[i][k];
            if (!mergeable(t, mode))
                continue;
            // The first node holding the opposite end is taken, so a terminal listed on two nodes
            // groups by the earlier one.
            int j = nodeOf(split, getOppositeTerminal(t));
            if (j >= 0 && static_cast<std::size_t>(j) != i)
                otherNode[k] = j;
        }
        for (std::size_t k = 0; k < all[i].size(); ++k) {
            if (otherNode[k] < 0)
                continue;
            // Searching forward from k is enough: an earlier member with the same other node would
            // already have formed this group and returned.
            std::vector<std::string> group;
            for (std::size_t q = k; q < all[i].size(); ++q)
                if (otherNode[q] == otherNode[k])
                    group.emplace_back(all[i][q]);
            if (group.size() < 2)
                continue;
            std::string formula;
            double width = 0.0, height = 0.0;
            std::vector<double> values;
            for (const std::string& t : group) {
                std::string member = dropLastChar(t);
                // Each member is put in front, so members t1 then t2 give "t2|t1|".
                formula = t + "|" + formula;
                // Parallel members are stacked: the width is the widest member's and the heights
                // add, with 0.5 added to the width when the record is made.
                width = width == 0.0 ? getLayoutWidth(member, virtualComponents)
                                     : maxWithTolerance(width, getLayoutWidth(member, virtualComponents));
                height += getLayoutHeight(member, virtualComponents);
                if (computesValues(mode))
                    values.push_back(elementResistance(member, virtualComponents));
            }
            double value = computesValues(mode) ? parallelValue(values) : 0.0;
            std::string name = appendVirtual(virtualComponents, counter, formula, value,
                                             width + 0.5, height, "|");
            // The first member's two ends become the new element's ends and the others are blanked
            // at both ends, so each of the two nodes keeps one terminal for the group.
            const std::string first = group.front();
            const std::string firstOpposite = getOppositeTerminal(first);
            replaceTerminalsInNodes(nodes, first, name + "∧", firstOpposite, name + "∨");
            for (std::size_t q = 1; q < group.size(); ++q)
                replaceTerminalsInNodes(nodes, group[q], "", getOppositeTerminal(group[q]), "");
            return 1;
        }
    }
    return 0;
}

int pruneDanglingComponents(NodeList& nodes, ReductionMode mode,
                            VirtualComponentTable& virtualComponents, int& counter,
                            FloatingPartList* floatingParts)
{
    const SplitNodes split(nodes);
    const auto& all = split.members;
    // An end is open when it lies on no node or alone on its node.
    auto open = [&](const std::string& terminal) {
        int j = nodeOf(split, terminal);
        // A size of 1 means the terminal is its node's only member, so nothing else connects
        // there.
        return j < 0 || all[static_cast<std::size_t>(j)].size() == 1;
    };
    // Protected elements stay. In IdealMeterCurrents only virtual records, names beginning "理想"
    // and "多用表1" may go; any other element stays there even with an open end.
    auto prunable = [&](std::string_view name) {
        if (isProtected(name, mode))
            return false;
        if (mode != ReductionMode::IdealMeterCurrents)
            return true;
        if (isVirtual(name))
            return true;
        return text::startsWith(name, "理想") || name == "多用表1";
    };
    std::vector<std::string> hung;  // terminal by which each pruned element hung
    std::unordered_set<std::string> seen;
    // seen makes each element tested once, although the scan meets both of its terminals.
    for (const auto& members : all) {
        for (std::string_view t : members) {
            if (!isTwoTerminalEnd(t))
                continue;
            std::string name = dropLastChar(t);
            if (!seen.insert(name).second)
                continue;
            if (!prunable(name))
                continue;
            std::string up = name + "∧", down = name + "∨";
            bool upOpen = open(up), downOpen = open(down);
            if (!upOpen && !downOpen)
                continue;
            // The end that is still connected is recorded; when both ends are open, the "∧" end is
            // recorded.
            hung.push_back(!upOpen ? up : (!downOpen ? down : up));
        }
    }
    int changed = 0;
    // Removal waits until the scan has finished, because the scan's views point into the texts
    // this loop rewrites.
    for (const std::string& terminal : hung) {
        std::string name = dropLastChar(terminal);
        // Blanking may leave another element alone on its node; that element is found open on the
        // next call, which this call's return of 1 prompts.
        replaceTerminalsInNodes(nodes, name + "∧", "", name + "∨", "");
        if (mode == ReductionMode::Diagram && floatingParts)
            floatingParts->append(FloatingPart{terminal, getLayoutWidth(name, virtualComponents),
                                               getLayoutHeight(name, virtualComponents)});
        changed = 1;
    }
    // Empty texts, just emptied or left by reduceSeries, are dropped and count as a change, so
    // removing only an empty node still returns 1.
    NodeList kept;
    for (NodeText& node : nodes) {
        if (node.empty())
            changed = 1;
        else
            kept.append(std::move(node));
    }
    nodes = std::move(kept);
    return changed;
}

double bridgeLayoutWidth(double w1, double w2, double w3, double w4, double w5)
{
    // Buses a quarter unit inside each side, a quarter unit between each arm
    // column and the bridging member.
    return maxWithTolerance(w1, w4) + w3 + maxWithTolerance(w2, w5) + 1.0;
}

// Arm rows 2 high with a bridging member 1 high give max(4, 1+1+1+1) = 4; a bridging member 4 high
// gives max(4, 1+4+1+1) = 7.
double bridgeLayoutHeight(double h1, double h2, double h3, double h4, double h5)
{
    // The bridging member hangs half a unit below the top row's wire and ends
    // half a unit above the bottom row's wire; the two arm rows never overlap.
    double top = maxWithTolerance(h1, h2);
    double bottom = maxWithTolerance(h4, h5);
    return maxWithTolerance(top + bottom, top / 2.0 + h3 + bottom / 2.0 + 1.0);
}

int reduceBridge(NodeList& nodes, ReductionMode mode, VirtualComponentTable& virtualComponents,
                 int& counter)
{
    const SplitNodes split(nodes);
    const auto& all = split.members;
    // Fewer than four non-empty nodes cannot hold two inner and two outer nodes.
    int filled = 0;
    for (const auto& members : all)
        if (!members.empty())
            ++filled;
    if (filled < 4)
        return 0;
    for (std::size_t c = 0; c < all.size(); ++c) {
        // Node c can be the upper inner node only with exactly three members: the bridging member
        // and two arms.
        if (all[c].size() != 3)
            continue;
        for (std::size_t b = 0; b < 3; ++b) {
            const std::string bridging(all[c][b]);
            // Only a member ending in "∧" is tried as the bridging member.
            if (!text::endsWith(bridging, "∧") || !mergeable(bridging, mode))
                continue;
            int d = nodeOf(split, getOppositeTerminal(bridging));
            // The far end must lie on a different node that also has exactly three members.
            if (d < 0 || static_cast<std::size_t>(d) == c || all[static_cast<std::size_t>(d)].size() != 3)
                continue;
            std::vector<std::string> top, bottom;
            for (std::size_t k = 0; k < 3; ++k)
                if (k != b)
                    top.emplace_back(all[c][k]);
            // The members of d other than the bridging member's far end are the lower arms, and
            // exactly two must remain.
            for (std::string_view m : all[static_cast<std::size_t>(d)])
                if (m != getOppositeTerminal(bridging))
                    bottom.emplace_back(m);
            if (bottom.size() != 2)
                continue;
            bool ok = true;
            for (const std::string& m : top)
                ok = ok && mergeable(m, mode);
            for (const std::string& m : bottom)
                ok = ok && mergeable(m, mode);
            if (!ok)
                continue;
            // The other ends of the four arms must all lie off c and d, and the two top arms must
            // reach different nodes.
            int t0 = nodeOf(split, getOppositeTerminal(top[0]));
            int t1 = nodeOf(split, getOppositeTerminal(top[1]));
            int u0 = nodeOf(split, getOppositeTerminal(bottom[0]));
            int u1 = nodeOf(split, getOppositeTerminal(bottom[1]));
            int ci = static_cast<int>(c);
            auto outer = [&](int n) { return n >= 0 && n != ci && n != d; };
            if (!outer(t0) || !outer(t1) || !outer(u0) || !outer(u1) || t0 == t1)
                continue;
            // The arm from the earlier outer node is the left one.
            if (t1 < t0)
                std::swap(top[0], top[1]), std::swap(t0, t1);
            if (u0 == t1 && u1 == t0)
                std::swap(bottom[0], bottom[1]), std::swap(u0, u1);
            if (u0 != t0 || u1 != t1)
                continue;
            std::vector<std::string> names = {dropLastChar(top[0]), dropLastChar(top[1]),
                                              dropLastChar(bridging), dropLastChar(bottom[0]),
                                              dropLastChar(bottom[1])};
            // All five element names must differ; one element appearing as two arms is not a
            // bridge.
            bool distinct = true;
            for (std::size_t p = 0; p < names.size(); ++p)
                for (std::size_t q = p + 1; q < names.size(); ++q)
                    distinct = distinct && names[p] != names[q];
            if (!distinct)
                continue;
            // f1 and f4 are the left arms' outer ends at t0; f2 and f5 are the right arms' ends at
            // c and d.
            std::string f1 = getOppositeTerminal(top[0]);
            std::string f2 = top[1];
            std::string f4 = getOppositeTerminal(bottom[0]);
            std::string f5 = bottom[1];
            auto w = [&](int i) { return getLayoutWidth(names[static_cast<std::size_t>(i)], virtualComponents); };
            auto h = [&](int i) { return getLayoutHeight(names[static_cast<std::size_t>(i)], virtualComponents); };
            double value = 0.0;
            if (computesValues(mode)) {
                auto r = [&](int i) { return elementResistance(names[static_cast<std::size_t>(i)], virtualComponents); };
                value = bridgeValue(r(0), r(1), r(2), r(3), r(4));
            }
            std::string name = appendVirtual(
                virtualComponents, counter, f1 + "#" + f2 + "#" + bridging + "#" + f4 + "#" + f5, value,
                bridgeLayoutWidth(w(0), w(1), w(2), w(3), w(4)),
                bridgeLayoutHeight(h(0), h(1), h(2), h(3), h(4)), "#");
            std::string topRight = getOppositeTerminal(top[1]);
            std::string bottomRight = getOppositeTerminal(bottom[1]);
            std::string lowerBridging = getOppositeTerminal(bridging);
            // The new element's "∧" end replaces f1 at t0 and its "∨" end replaces topRight at t1.
            // Every other terminal of the five is blanked, f4 and bottomRight included, which
            // empties c and d.
            replaceTerminalsInNodes(nodes, f1, name + "∧", f4, "", topRight, name + "∨");
            replaceTerminalsInNodes(nodes, bottomRight, "", top[0], "", top[1], "");
            replaceTerminalsInNodes(nodes, bridging, "", lowerBridging, "", bottom[0], "");
            replaceTerminalsInNodes(nodes, bottom[1], "");
            // One fold per call; the split index no longer matches the rewritten texts.
            return 1;
        }
    }
    return 0;
}
