#pragma once
// Going from a terminal of the reduced diagram network back to the real
// component terminal that lies at that end, through the formulas of the
// virtual components.
#include <string>
#include <string_view>

#include "app/tables/records.h"

// The real terminal at the end of `terminal`: a real terminal (and the
// virtual source's) comes back unchanged; a "拟组件" terminal is followed
// through its record's formula, member by member. The empty text when no
// record has the name, the marker is not one of ∧ ∨ ◎ ○ ●, the section has
// no rule for the formula's kind, or the chain goes deeper than the table
// has records (a malformed table that refers back to itself).
std::string resolveTerminal(std::string_view terminal, const VirtualComponentTable& virtualComponents);

// The same terminal at the other end post: a trailing ○ becomes ●, a
// trailing ● becomes ○; any other ending gives the empty text.
std::string swapTrailingTerminalMarker(std::string_view terminal);
