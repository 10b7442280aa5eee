/*
 * Keeps the upcall table in a function-local static. Each call is forwarded only when its function
 * is set, and the draw forwarder reports 1 otherwise.
 */
#include "app/tables/upcalls.h"

Upcalls& upcalls()
{
    static Upcalls calls;
    return calls;
}

void redrawWorkbench(int afterAnalysis)
{
    if (upcalls().redrawWorkbench)
        upcalls().redrawWorkbench(afterAnalysis);
}

void resetWorkbench()
{
    if (upcalls().resetWorkbench)
        upcalls().resetWorkbench();
}

int drawCircuitDiagram()
{
    if (upcalls().drawCircuitDiagram)
        return upcalls().drawCircuitDiagram();
    return 1;
}
