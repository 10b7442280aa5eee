#pragma once
// The few calls that go from a lower layer of the program to a higher one
// (the analysis ends with a redraw, the drawing empties the workbench, the
// diagram window asks the driver to draw). The higher layer installs its
// function at start-up; until then each call does nothing. Tests install
// recorders here.
#include <functional>

struct Upcalls {
    std::function<void(int afterAnalysis)> redrawWorkbench;
    std::function<void()> resetWorkbench;
    std::function<int()> drawCircuitDiagram;
};

Upcalls& upcalls();

// Forwarders used by the lower layers.
void redrawWorkbench(int afterAnalysis);
void resetWorkbench();
// 0 when the diagram was drawn, 1 when it was refused (also when no driver
// is installed).
int drawCircuitDiagram();
