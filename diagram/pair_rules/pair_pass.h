#pragma once
// The pair pass of the diagram reduction: merges two connected
// three-terminal elements, and the two-terminal parts between them, into
// one virtual component by the first pair rule that fits.
#include "app/tables/records.h"
#include "diagram/pair_rules/pair_rule.h"

// Looks at every ordered pair (A, B) of three-terminal elements, in element
// list order, and applies the first rule of the catalogue whose condition
// holds for the pair; after every merge it starts again on the new element
// list. Returns 1 when it merged anything during the call, else 0. The
// catalogue is an argument so that a partial one can be tried; an empty one
// changes nothing.
int reduceThreeTerminalPairs(NodeList& nodes, VirtualComponentTable& table, int& counter,
                             pairrules::PairRuleCatalogue catalogue);

// The same with the full catalogue.
int reduceThreeTerminalPairs(NodeList& nodes, VirtualComponentTable& table, int& counter);
