/*
 * Defines the program-wide workbench tables and flags with their start-up values, and
 * resetProgramTables restores them all. Each initializer here is repeated in the reset function,
 * so a new global needs both. kindCounters holds one zero per KindCounterOrder entry, so the
 * positions kindCounterIndex returns address it directly.
 */
#include "app/tables/workbench_tables.h"

#include "app/tables/kinds.h"

namespace {
Table<int> zeroCounters()
{
    Table<int> counters;
    // Appends fifteen zeros, one per placing kind.
    for (std::size_t i = 0; i < KindCounterOrder.size(); ++i)
        counters.append(0);
    return counters;
}
}  // namespace

ComponentTable componentTable;
WireTable wireTable;
WireTable freeWireTable;
MotorTable motorTable;
BellTable bellTable;

Table<std::string> kindNames;
Table<int> kindButtonPictures;
Table<int> kindCounters = zeroCounters();

int experimentModified = 0;
int multimeterIndex = 0;
int selectedComponent = 0;
std::string currentTool = "电源";
Color currentWireColor = 0;
int wirePenWidth = 1;
int showComponentLabels = 0;
int showShortCircuitFire = 1;

double sourceEmf = 0.0;
double sourceInternalResistance = 0.0;
int sourceSubtype = 0;
int sourceFlipped = 0;

std::string hintText;
int shortCircuit = 0;
int analysisRunning = 0;

int diagramSourceDirection = 0;
int windowHeightCorrection = 0;
ThreeTerminalCaseTable threeTerminalCaseTable;

void resetProgramTables()
{
    componentTable.clear();
    wireTable.clear();
    freeWireTable.clear();
    motorTable.clear();
    bellTable.clear();
    kindNames.clear();
    kindButtonPictures.clear();
    // Rebuilt rather than cleared, so a reset leaves one slot for every position kindCounterIndex
    // can return.
    kindCounters = zeroCounters();
    experimentModified = 0;
    multimeterIndex = 0;
    selectedComponent = 0;
    currentTool = "电源";
    currentWireColor = 0;
    wirePenWidth = 1;
    showComponentLabels = 0;
    showShortCircuitFire = 1;
    sourceEmf = 0.0;
    sourceInternalResistance = 0.0;
    sourceSubtype = 0;
    sourceFlipped = 0;
    hintText.clear();
    shortCircuit = 0;
    analysisRunning = 0;
    diagramSourceDirection = 0;
    windowHeightCorrection = 0;
    // The diagram's three-terminal cases are emptied with the rest, so no case from an earlier
    // bench outlives a reset.
    threeTerminalCaseTable.clear();
}
