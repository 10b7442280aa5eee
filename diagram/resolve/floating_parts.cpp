#include "diagram/resolve/floating_parts.h"

#include "analysis/network_text.h"
#include "diagram/resolve/terminal_resolution.h"

void reverseFloatingParts(const FloatingPartList& recordedParts, FloatingPartList& orderedParts)
{
    for (int i = recordedParts.size(); i >= 1; --i)
        orderedParts.append(recordedParts[i]);
}

void locateFloatingParts(const FloatingPartList& orderedParts, const NodeList& preparedNodes,
                         const VirtualComponentTable& virtualComponents, TextList& attachNodeTexts)
{
    for (const FloatingPart& part : orderedParts) {
        std::string terminal = resolveTerminal(part.terminal, virtualComponents);
        // Membership is by whole member: a node holding "双掷开关1∨" does not
        // hold "开关1∨". A part whose terminal resolves to nothing gets an
        // empty entry rather than some unrelated node, so no marker is drawn
        // for it and the later parts keep their numbers.
        int node = terminal.empty() ? 0 : findNodeHolding(preparedNodes, terminal);
        attachNodeTexts.append(node > 0 ? preparedNodes[node] : std::string());
    }
}

int isSourceTerminalAlone(const NodeList& nodes)
{
    for (const NodeText& node : nodes)
        if (node == "拟电源1∧|" || node == "拟电源1∨|")
            return 1;
    return 0;
}
