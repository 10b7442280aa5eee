/*
 * Passes the frame's two requests on to analysis and the tool box.
 */
#include "app/neighbours.h"

#include "analysis/analyze.h"
#include "workbench_edit/tool_box.h"

void analyzeWorkbench()
{
    analyzeCircuit();
}

void makeSelectToolCurrent()
{
    switchToSelectTool();
}
