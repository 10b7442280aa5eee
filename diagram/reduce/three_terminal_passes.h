#pragma once
// Passes around one three-terminal element (rheostat, double-throw switch or
// a three-terminal virtual component): dangling elements on its posts, and
// elements across two of its posts. Each returns 1 when it changed the
// network, else 0.
#include "app/tables/records.h"

// An element with stubs on one or two posts becomes one virtual component.
int reduceThreeTerminalStubs(NodeList& nodes, VirtualComponentTable& table, int& counter);

// A one-stub component ("!" or "$") that gained a second stub is rewritten
// in place into the matching two-stub form.
int extendThreeTerminalStubs(NodeList& nodes, VirtualComponentTable& table, int& counter);

// Two-terminal elements across two posts fold into a new three-terminal
// component.
int absorbAcrossThreeTerminal(NodeList& nodes, VirtualComponentTable& table, int& counter);
