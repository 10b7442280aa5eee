#pragma once
// A pair rule written out in the notation of its catalogue row, for test
// messages: "W(◎,◎) and bA(○) non-empty and bA(○) = opp(bB(○))".
#include <string>

#include "diagram/pair_rules/pair_rule.h"

namespace pairrules {

std::string describeFact(const FactRef& ref);
std::string describeAtoms(const AtomList& atoms);
std::string describeCondition(const PairRule& rule);
std::string describeMembers(const PairRule& rule);
std::string describeExpression(const Expression& expression);
std::string describeFormula(const PairRule& rule);
std::string describeKind(const PairRule& rule);
std::string describeOuter(const PairRule& rule);

// All of it on one line, columns separated by " | ".
std::string describeRule(const PairRule& rule);

}  // namespace pairrules
