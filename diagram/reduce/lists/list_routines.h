#pragma once
// Small routines over node members and layout sizes that the diagram's
// reduction passes, its pair rules and its renderer share.
#include <string>
#include <string_view>
#include <vector>

#include "app/tables/records.h"

// The other member of a two-member node: member 1 when it differs from t,
// else member 2. There is no test that t is a member at all, so a t equal to
// neither gives member 1. With fewer than two members it gives member 1 when
// that differs from t, else the empty text.
std::string getOtherOfPair(std::string_view t, const std::vector<std::string>& members);
std::string getOtherOfPair(std::string_view t, const TextList& members);

// The member that is neither p nor q: the last non-empty one of those, and
// only when p and q are both members and such a member exists; otherwise the
// empty text.
std::string findThirdMember(std::string_view p, std::string_view q, const std::vector<std::string>& members);
std::string findThirdMember(std::string_view p, std::string_view q, const TextList& members);

// The largest of up to five layout sizes. A later value wins only when it
// exceeds the running maximum by more than the tolerance, so among values
// equal within 1e-7 the earliest stays. Omitted values count as 0.0.
double maxOfFive(double a, double b, double c = 0.0, double d = 0.0, double e = 0.0);

// Appends to out the element name of every node member that carries a post
// marker (○, ◎ or ●), each name once, in order of first appearance: the
// three-terminal elements still in the network.
void listThreeTerminalComponents(const NodeList& nodes, TextList& out);

// Whether a member is a post of a three-terminal element (it holds ○, ◎ or ●).
bool isPostTerminal(std::string_view member);
