#pragma once
// The network as texts: node texts built from the wires, terminal names and
// the layout sizes of virtual components. Shared by the solver's helpers and
// by every diagram pass.
#include <string>
#include <string_view>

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
