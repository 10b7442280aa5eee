#pragma once
// Compares the nets read from a drawing with the nets of a circuit, by the
// names of the terminals. A drawn part names its terminal points in one or
// more ways: one when the drawing shows which end is which (a meter's + and
// -, a source's plates, a layout's member box), several when it does not (a
// lamp or a resistor reads the same either way round).
#include <string>
#include <vector>

#include "app/tables/records.h"
#include "diagram/checks/net_reader.h"

namespace diagramcheck {

struct DrawnPart {
    std::string name;                               // for messages
    std::vector<int> terminals;                     // indices into Sheet::terminals
    std::vector<std::vector<std::string>> readings; // per reading, the terminal name of each point
};

struct NetComparison {
    std::vector<std::string> failures;
    // The reading chosen for each part (the first one when the nets differ
    // whatever the choice).
    std::vector<int> reading;
    // The terminal names on each drawn net under the chosen readings.
    std::vector<std::vector<std::string>> namesOnNet;
};

// Every terminal of the drawing must lie on the net its circuit node gives
// it: two drawn terminals share a net exactly when one node of `expected`
// holds both. A terminal that no node holds must be on a net of its own.
// Terminals of `expected` that no drawn part names are reported as missing
// unless `ignoreMissing` says that they may be absent from the drawing.
NetComparison compareNets(const std::vector<DrawnPart>& parts, const NetReading& reading, const NodeList& expected,
                          bool ignoreMissing = false);

// "{a, b, c}"
std::string describeNet(const std::vector<std::string>& names);

}  // namespace diagramcheck
