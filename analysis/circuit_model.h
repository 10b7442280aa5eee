#pragma once
// The workbench as an electrical network: terminals joined by wires into
// nodes, each component's branches by its kind and state. Private to the
// analysis.
#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "analysis/nodal_solver.h"
#include "app/tables/records.h"

namespace circuit {

inline constexpr int NoNode = -1;

// Terminal suffixes of a kind, in a fixed order: index 0 is the "∧" side.
const std::vector<std::string>& terminalSuffixes(std::string_view kindText);

struct Network {
    // Per component (0-based table index): node of each terminal in the
    // order of terminalSuffixes; -1 for none.
    std::vector<std::array<int, 4>> terminalNode;
    int nodeCount = 0;
    std::vector<Branch> branches;
    std::vector<int> branchComponent;  // 0-based component index of each branch
    std::vector<int> branchRole;       // which branch of its component (rheostat: 0 and 1)
    std::vector<SourceBranch> sources;
    std::vector<int> sourceComponent;
    std::vector<char> nodeWired;       // per node: some wire of wireTable ends on it
};

// Working storage that keeps its capacity from one analysis to the next.
struct Workspace {
    std::unordered_map<std::string_view, int> componentOfName;  // views into componentTable
    std::unordered_map<std::string, int> otherEnds;  // wire ends that name no component terminal
    std::vector<int> parent;
    std::vector<int> nodeOfRoot;
    Network network;
    NetworkSolution solution;
};

// Joins terminals into nodes by the wires of `wires`; fills terminalNode,
// nodeCount and nodeWired.
void buildNodes(const ComponentTable& components, const WireTable& wires, Workspace& ws);

// Fills the branches and sources from the components' kinds and states.
// With `wiringOnly`, the diode counts as a conductor whatever its state and
// the multimeter is left out: the paths that the meter's battery could use.
void buildBranches(const ComponentTable& components, double sourceEmf, double sourceResistance,
                   bool wiringOnly, Network& net);

// Whether the two nodes and the source's two nodes lie on one closed path
// (one block of the network's graph, the pair of nodes counted as an edge).
bool sourceBetween(const Network& net, int sourceIndex, int nodeA, int nodeB);

}  // namespace circuit
