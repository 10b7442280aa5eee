#pragma once
// The dangling parts that the diagram reduction pruned: their drawing order,
// the prepared node on which each one hangs, and the test of the reduced
// network that chooses the diagram's layout.
#include "app/tables/records.h"

// Appends to orderedParts a copy of every recorded part, the last pruned
// first: floating part i of the diagram is entry i of orderedParts.
void reverseFloatingParts(const FloatingPartList& recordedParts, FloatingPartList& orderedParts);

// Appends one entry per floating part, in order: a copy of the first node
// text of preparedNodes that holds (as a whole member) the real terminal to
// which the part's terminal resolves, or the empty text when none holds it
// or the terminal resolves to nothing.
void locateFloatingParts(const FloatingPartList& orderedParts, const NodeList& preparedNodes,
                         const VirtualComponentTable& virtualComponents, TextList& attachNodeTexts);

// 1 when some node text is one virtual-source terminal alone
// ("拟电源1∧|" or "拟电源1∨|"), else 0.
int isSourceTerminalAlone(const NodeList& nodes);
