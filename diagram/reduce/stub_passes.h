#pragma once
// Folding a two-terminal element with both ends on one node (self loop) and
// a group of dangling elements hanging on one node (stub group).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/tables/records.h"
#include "app/tables/text.h"
#include "diagram/reduce/network_ops.h"

class NodeMembers;

// 3 when t is a post of a three-terminal element, 1 when the other end of
// t's element is free (alone in its node, or in no node), 2 when it is
// joined to something.
int classifyFarEnd(const NodeList& nodes, std::string_view t);
// The same over nodes already read into an index.
int classifyFarEnd(const NodeMembers& nodes, std::string_view t);
// The same with firstHolding(terminal) giving the first node holding a
// terminal (0 when none) and textOf(node) that node's text.
template <class FirstHolding, class TextOf>
int classifyFarEnd(std::string_view t, FirstHolding firstHolding, TextOf textOf)
{
    const std::string last = text::lastChar(t);
    if (last == "○" || last == "◎" || last == "●")
        return 3;
    const std::string far = net::opposite(t);
    // The first node holding the far end decides: the far end alone there
    // (node text "far|") is free.
    const int k = firstHolding(far);
    if (k == 0)
        return 1;
    const std::string_view node = textOf(k);
    return node.size() == far.size() + 1 && node.starts_with(far) && node.back() == '|' ? 1 : 2;
}

// Whether the node holds both ends (x∧ and x∨) of one element.
bool holdsBothEndsOfOne(std::string_view nodeText);

// Whether a member of a node may be one of its stub group: a member that is
// neither the virtual source's nor a post.
bool mayHangInStubGroup(std::string_view member);

// Folds the stubs (in node order) into one "&" component: its record is
// appended, and rename(a, b) is asked to rewrite the nodes as
// replaceTerminalsInNodes would.
void foldStubGroup(const std::vector<std::string>& stubs, VirtualComponentTable& table, int& counter,
                   const std::function<void(const net::Rename&, const net::Rename&)>& rename);

// Each return 1 when they changed the network, else 0.
int reduceSelfLoop(NodeList& nodes, VirtualComponentTable& table, int& counter);
int reduceStubGroup(NodeList& nodes, VirtualComponentTable& table, int& counter);
