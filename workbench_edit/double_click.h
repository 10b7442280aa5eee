#pragma once
// A double-click with the select tool operates the component under the
// pointer: switches, double-throw switches and lamps toggle (and the circuit
// is analysed); unwired meters change between single and dual range and an
// unwired source steps through its three types (only redrawn).

void onWorkbenchDoubleClick(int x, int y, int keys);
