#pragma once
// The select press's wire step: selecting a wire, pulling a connected
// wire's end off its terminal, taking a free wire's loose end, deleting a
// free wire at its attached end and taking a point to reshape a wire; and
// the lists of wires that follow a component being dragged.
#include <string>
#include <string_view>

#include "workbench_edit/edit_state.h"

// The component name of a terminal: the marker dropped and every "左" and
// "右" removed ("变阻器2右∨" gives "变阻器2").
std::string stripTerminalSuffix(std::string_view terminalName);

// The wire step of a select press at (x, y).
void grabWireAt(int x, int y);

// Fills the four lists (emptied first) with the wires that have an end on
// the component: connected wires by which end lies on it, and free wires.
void collectAttachedWires(std::string_view componentName, AttachedWireList& endAList, AttachedWireList& endBList,
                          AttachedWireList& bothEndsList, AttachedWireList& freeList);

// The table the selected wire lives in ("导线" wireTable, "半导线"
// freeWireTable), or nullptr when no wire is selected.
WireTable* grabbedWireTable();

// Whether grabbedWireList and grabbedWireIndex name an existing wire with
// at least one point. Other code may shorten the tables after the press
// that selected the wire; a selection that no longer fits is dropped here
// (cleared, with any end drag or reshape of it) and false returned.
bool grabbedWireStillValid();

// Whether an attached-wire record still describes the wire at its index of
// the table (same ends): the analysis may have shortened wireTable.
bool attachedWireMatches(const AttachedWire& attached, const WireTable& table);
