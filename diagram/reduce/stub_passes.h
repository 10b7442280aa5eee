#pragma once
// Folding a two-terminal element with both ends on one node (self loop) and
// a group of dangling elements hanging on one node (stub group).
#include <string_view>

#include "app/tables/records.h"

class NodeMembers;

// 3 when t is a post of a three-terminal element, 1 when the other end of
// t's element is free (alone in its node, or in no node), 2 when it is
// joined to something.
int classifyFarEnd(const NodeList& nodes, std::string_view t);
// The same over nodes already read into an index.
int classifyFarEnd(const NodeMembers& nodes, std::string_view t);

// Each return 1 when they changed the network, else 0.
int reduceSelfLoop(NodeList& nodes, VirtualComponentTable& table, int& counter);
int reduceStubGroup(NodeList& nodes, VirtualComponentTable& table, int& counter);
