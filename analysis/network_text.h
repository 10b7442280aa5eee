#pragma once
// The network as texts: node texts built from the wires, terminal names and
// the layout sizes of virtual components. Shared by the solver's helpers and
// by every diagram pass.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/tables/records.h"

// The text that no node holds; the opposite of a terminal that has none.
inline constexpr std::string_view NoTerminal = "※§※";

// Fills `nodes` (emptied first) from the wires: a wire whose ends lie in no
// node starts the node "endA|endB|"; otherwise its ends join the node that
// holds one of them, and two nodes joined by one wire become one (the later
// node is merged into the earlier). Empty ends are skipped and no terminal is
// written twice into one node.
void buildNodeList(const WireTable& wires, NodeList& nodes);

// "X∧" gives "X∨" and back; any other text (a post marker, an empty text)
// gives NoTerminal.
std::string getOppositeTerminal(std::string_view terminal);

// Rewrites the members of a node text: a member equal to a non-empty old
// text becomes the new text of the first pair that matches; members left
// empty are dropped; every remaining member is followed by "|". An unused
// pair is left empty.
std::string replaceTerminalsInNode(std::string_view nodeText,
                                   std::string_view old1 = {}, std::string_view new1 = {},
                                   std::string_view old2 = {}, std::string_view new2 = {},
                                   std::string_view old3 = {}, std::string_view new3 = {});

// The same rewrite of every node of the list. A node that it would leave
// as it is is not written at all: the passes rename a few members of a long
// list many times over.
void replaceTerminalsInNodes(NodeList& nodes,
                             std::string_view old1 = {}, std::string_view new1 = {},
                             std::string_view old2 = {}, std::string_view new2 = {},
                             std::string_view old3 = {}, std::string_view new3 = {});

// Layout size in diagram cells: 1.0 for a real component; for "拟组件n" or
// "拟电源n" (a marker behind the number does no harm) the width or height of
// record n. A number without a record also gives 1.0.
double getLayoutWidth(std::string_view name, const VirtualComponentTable& virtualComponents);
double getLayoutHeight(std::string_view name, const VirtualComponentTable& virtualComponents);

// a when a >= b - Tolerance (a tie goes to a), else b.
double maxWithTolerance(double a, double b);

// The element names (members without their marker) of all nodes, each once,
// in order of first appearance; `names` is emptied first.
void collectComponentNames(const NodeList& nodes, TextList& names);

// 1-based index of the first node that holds the terminal as a whole member,
// 0 when none does.
int findNodeHolding(const NodeList& nodes, std::string_view terminal);

// Whether the terminal ends in "∧" or "∨" (a two-terminal element's end).
bool isTwoTerminalEnd(std::string_view terminal);

// Which node holds which member, read once from a node list: a pass that
// asks many membership questions splits every node text once instead of
// once per question. The answers are those of nodeHolds and
// findNodeHolding on the list as it was read; the index refers into the
// list's texts, so a pass that rewrites them reads the list again.
class NodeMembers {
public:
    explicit NodeMembers(const NodeList& nodes);

    int size() const { return nodes_->size(); }
    // The text of node k (1-based) and its members as splitMembers gives them.
    const NodeText& text(int node) const { return (*nodes_)[node]; }
    std::span<const std::string_view> members(int node) const
    {
        return std::span<const std::string_view>(members_).subspan(
            starts_[static_cast<std::size_t>(node - 1)],
            starts_[static_cast<std::size_t>(node)] - starts_[static_cast<std::size_t>(node - 1)]);
    }
    // 1-based index of the first node holding the terminal, 0 when none.
    int first(std::string_view terminal) const;
    // Whether node k holds the terminal.
    bool holds(int node, std::string_view terminal) const;
    // Every node holding the terminal, in list order.
    std::vector<int> nodesHolding(std::string_view terminal) const;
    // The first node holding both terminals, 0 when none.
    int firstHoldingBoth(std::string_view a, std::string_view b) const;

private:
    // One slot per member and node holding it (node 0: a free slot), placed
    // by the member's hash with linear probing. Slots are filled node by node
    // and never removed, so the slots of one member follow each other on its
    // probe path in list order.
    struct Slot {
        std::string_view member;
        int node = 0;
    };
    // Calls found(node) for every node holding the terminal, in list order,
    // until it returns true; returns that node, or 0.
    template <class Found>
    int probe(std::string_view terminal, Found found) const;

    const NodeList* nodes_;
    std::vector<std::string_view> members_;  // node by node
    std::vector<std::size_t> starts_;        // node k's members start at starts_[k - 1]; one entry more at the end
    std::vector<Slot> slots_;                // a power of two, at least twice as many as members
};
