#pragma once
// Builds the smallest network that satisfies a list of condition atoms for
// the pair (A, B): a two-terminal part for every branch the atoms name (one
// part where two branches are tied together by an equality), shared nodes
// for the posts and far ends the atoms join, a tap part for every pair of
// tap facts, and the virtual source's terminals in the nodes that receive
// the new component's terminals, so that a shared node the rule needs does
// not turn into a two-member node that an earlier rule would read as a wire.
#include <string>
#include <vector>

#include "app/tables/records.h"
#include "diagram/pair_rules/pair_rule.h"

namespace pairrules::fixtures {

struct SmallestNetwork {
    std::string a;
    std::string b;
    NodeList nodes;
    // Names of the two-terminal parts the network holds (branches, links,
    // taps; not the fillers).
    std::vector<std::string> parts;
    // Set when the atoms cannot be met by such a network (a wire whose node
    // must also carry a terminal of the new component, for instance).
    std::string problem;
};

// How elements are named: real parts ("变阻器1", "电阻1", ...) or virtual
// components ("拟组件" + k, numbered from firstVirtual on), whose sizes a
// test can then set in the table.
struct Naming {
    bool virtualElements = false;
    int firstVirtual = 2;
};

SmallestNetwork buildSmallestNetwork(const PairRule& rule, const AtomList& atoms, Naming naming = {});

// The network with the side posts ○ and ● of one element exchanged.
NodeList swapSidePosts(const NodeList& nodes, const std::string& element);

}  // namespace pairrules::fixtures
