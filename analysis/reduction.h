#pragma once
// The shared reduction passes: each folds one group of the node network into
// a new virtual component, rewrites the node texts and returns 1, or returns
// 0 when it found nothing to fold. Callers run them until none changes the
// network.
#include "app/tables/records.h"

enum class ReductionMode {
    SourceCircuit = 1,       // "电源1" is protected; values are computed
    OhmmeterCircuit = 2,     // "多用表1" is protected; values are computed
    IdealMeterCurrents = 3,  // pruning only ideal meters, multimeters and virtual components
    Diagram = 4,             // "拟电源1" is protected; floating parts are recorded; sizes only
};

// Two elements whose terminals are the only members of one node become
// "拟组件n" with the formula opposite(m1) + "-" + m2; the shared node is left
// as an empty text.
int reduceSeries(NodeList& nodes, ReductionMode mode, VirtualComponentTable& virtualComponents,
                 int& counter);

// Two or more elements between the same two nodes become one "|" component;
// its formula lists each member by its terminal at the group's "∧" node,
// each followed by "|", later members in front.
int reduceParallel(NodeList& nodes, ReductionMode mode, VirtualComponentTable& virtualComponents,
                   int& counter);

// Removes every two-terminal element with an open end (a terminal on no node,
// or alone on its node) and then drops the empty node texts. In the diagram
// mode each removed element is appended to `floatingParts` as the terminal
// by which it hung with its layout size; the list is never cleared.
int pruneDanglingComponents(NodeList& nodes, ReductionMode mode,
                            VirtualComponentTable& virtualComponents, int& counter,
                            FloatingPartList* floatingParts = nullptr);

// Five elements forming a bridge (two inner nodes of three members each)
// become one "#" component whose terminals are the outer ends of its arms.
int reduceBridge(NodeList& nodes, ReductionMode mode, VirtualComponentTable& virtualComponents,
                 int& counter);

// Layout size of a bridge record from the sizes of its five members (top-left,
// top-right, bridging, bottom-left, bottom-right): the bridge layout fills
// exactly this box.
double bridgeLayoutWidth(double w1, double w2, double w3, double w4, double w5);
double bridgeLayoutHeight(double h1, double h2, double h3, double h4, double h5);
