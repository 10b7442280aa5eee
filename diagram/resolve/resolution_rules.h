#pragma once
// The terminal resolution rules as data: per marker section, the kind
// characters in the order in which they are tested, each with the rule
// (in the notation of rule_notation.h) that picks the member terminal at
// that end of the formula.
#include <span>

struct ResolutionRuleRow {
    const char* section;  // the terminal marker: ∧ ∨ ◎ ○ ●
    const char* kind;     // the kind character
    const char* rule;
};

// Every row; within one section the rows stand in test order.
std::span<const ResolutionRuleRow> resolutionRuleRows();
