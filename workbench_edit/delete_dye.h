#pragma once
// The delete tool (a component with every wire on it, or one wire near the
// press) and the dye tool (one wire near the press takes the current wire
// colour).

// Deletes component `index` of componentTable, every wire and free wire with
// an end on it, its motor or bell record and the windows that show it, and
// keeps the indexes that point into componentTable in step.
void deleteComponent(int index);

// Deletes the first wire with a point within 10 pixels of (x, y), looking
// at the connected wires before the free ones.
void deleteWireAt(int x, int y);

// Gives the first wire with a point within 15 pixels of (x, y) the current
// wire colour, looking at the free wires before the connected ones.
void dyeWireAt(int x, int y);
