#pragma once
// Two three-terminal components whose posts lie pairwise on the same three
// nodes fold into one component of kind "≡"; a fold left with posts alone
// in their nodes then loses them.
#include <string>
#include <string_view>

#include "app/tables/records.h"

// 1 when at least one pair was merged, else 0.
int reduceJoinedTerminals(NodeList& nodes, VirtualComponentTable& table, int& counter);

// Every "○" made "●" and every "●" made "○".
std::string swapTerminalMarkers(std::string_view text);
