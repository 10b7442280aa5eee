#pragma once
// The virtual source "拟电源1": the workbench source with the switch in
// series directly at each pole folded in.
#include "app/tables/records.h"

// Appends record 1 (the counter becomes 1) and renames the source's and the
// folded switches' terminals in every node.
void makeVirtualSource(NodeList& nodes, VirtualComponentTable& table, int& counter);
