#pragma once
// The diagram's reduction loop: the passes run in the driver's order until
// none changes the network. A circuit of n parts folds about one part per
// pass per round, so the loop runs about n/2 rounds; a default pass finds its
// next fold through a NetworkIndex kept up to date fold by fold, and a pass
// that cannot fold is told so by the index, instead of reading every node
// text each round. Folds, names and records are those of the passes
// themselves, in the same order: any other pass is called as it is and the
// index read again after it.
#include "app/tables/records.h"
#include "diagram/reduce/driver.h"

// The analysis's series and parallel folds in the diagram's mode, as the
// default passes hold them.
int reduceSeriesForDiagram(NodeList& nodes, VirtualComponentTable& table, int& counter);
int reduceParallelForDiagram(NodeList& nodes, VirtualComponentTable& table, int& counter);

// Runs the loop on r.nodes, r.table, r.counter and r.floatingParts.
void reduceToFixedPoint(DiagramReduction& r, const DiagramPasses& passes);
