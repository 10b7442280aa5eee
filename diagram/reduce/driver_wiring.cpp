// The driver's real collaborators.
#include "analysis/network_text.h"
#include "analysis/reduction.h"
#include "diagram/pair_rules/pair_pass.h"
#include "diagram/reduce/driver.h"
#include "diagram/reduce/joined_terminals.h"
#include "diagram/reduce/stub_passes.h"
#include "diagram/reduce/three_terminal_passes.h"
#include "diagram/resolve/floating_parts.h"

namespace {
NodePass inDiagramMode(int (*pass)(NodeList&, ReductionMode, VirtualComponentTable&, int&))
{
    return [pass](NodeList& nodes, VirtualComponentTable& table, int& counter) {
        return pass(nodes, ReductionMode::Diagram, table, counter);
    };
}
}  // namespace

DiagramPasses defaultDiagramPasses()
{
    DiagramPasses p;
    p.buildNodeList = buildNodeList;
    p.reduceSeries = inDiagramMode(reduceSeries);
    p.reduceParallel = inDiagramMode(reduceParallel);
    p.reduceBridge = inDiagramMode(reduceBridge);
    p.pruneDanglingComponents = [](NodeList& nodes, VirtualComponentTable& table, int& counter,
                                   FloatingPartList& parts) {
        return pruneDanglingComponents(nodes, ReductionMode::Diagram, table, counter, &parts);
    };
    p.reduceJoinedTerminals = reduceJoinedTerminals;
    p.reduceThreeTerminalPairs = [](NodeList& nodes, VirtualComponentTable& table, int& counter) {
        return reduceThreeTerminalPairs(nodes, table, counter);
    };
    p.reduceSelfLoop = reduceSelfLoop;
    p.reduceStubGroup = reduceStubGroup;
    p.reduceThreeTerminalStubs = reduceThreeTerminalStubs;
    p.extendThreeTerminalStubs = extendThreeTerminalStubs;
    p.absorbAcrossThreeTerminal = absorbAcrossThreeTerminal;
    p.reverseFloatingParts = reverseFloatingParts;
    p.locateFloatingParts = locateFloatingParts;
    p.isSourceTerminalAlone = isSourceTerminalAlone;
    return p;
}

DiagramCollaborators defaultDiagramCollaborators()
{
    DiagramCollaborators c;
    c.passes = defaultDiagramPasses();
    return c;
}
