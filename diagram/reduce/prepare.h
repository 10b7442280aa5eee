#pragma once
// Turning the workbench's wires into the diagram's network: the wire copy,
// binding posts, the post markers of three-terminal components, the part
// connected to the source, and how each three-terminal component is used.
#include "app/tables/records.h"

// A deep copy of the wires with every "右∧" made "左∨" (a rheostat's two
// slider-bar ends are one terminal); a wire whose ends are then equal is
// dropped.
WireTable copyDiagramWires(const WireTable& wires);

// Binding posts act as plain junctions: their members go, and a node left
// with no member goes too.
void dropBindingPosts(NodeList& nodes);

// "左∧", "左∨", "右∨" become "○", "◎", "●" in every node text.
void renameThreeTerminalMarkers(NodeList& nodes);

// Keeps only the nodes reachable from "电源1", in the order reached.
void keepSourceConnectedNodes(NodeList& nodes);

// Decides per rheostat and double-throw switch of `components` how its
// three posts are used, rewrites the nodes accordingly and appends one case
// record per component present in the network. Returns how many keep three
// separate posts.
int normalizeThreeTerminalComponents(NodeList& nodes, ThreeTerminalCaseTable& table,
                                     const ComponentTable& components);
// The same over the workbench's `componentTable`.
int normalizeThreeTerminalComponents(NodeList& nodes, ThreeTerminalCaseTable& table);
