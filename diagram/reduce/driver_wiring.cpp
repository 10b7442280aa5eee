// The driver's real collaborators.
#include "diagram/reduce/driver.h"
#include "diagram/reduce/joined_terminals.h"
#include "diagram/reduce/stub_passes.h"

DiagramCollaborators defaultDiagramCollaborators()
{
    DiagramCollaborators c;
    DiagramPasses& p = c.passes;
    p.reduceJoinedTerminals = reduceJoinedTerminals;
    p.reduceSelfLoop = reduceSelfLoop;
    p.reduceStubGroup = reduceStubGroup;
    return c;
}
