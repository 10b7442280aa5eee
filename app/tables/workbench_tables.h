#pragma once
// The program-wide workbench tables and flags. They live from start-up to
// program end; everything here is reset by `resetWorkbench` or set once at
// start-up, as noted beside each.
#include <array>
#include <string>

#include "app/tables/records.h"

// The workbench, in creation order.
extern ComponentTable componentTable;
extern WireTable wireTable;        // connected wires, probe contacts included
extern WireTable freeWireTable;    // wires with exactly one free end
extern MotorTable motorTable;
extern BellTable bellTable;

// Kinds in component-box order, filled at the main window's first
// activation; their button pictures (picture handles) likewise.
extern Table<std::string> kindNames;
extern Table<int> kindButtonPictures;
// Running numbers per kind, in the order of KindCounterOrder.
extern Table<int> kindCounters;

extern int experimentModified;
extern int multimeterIndex;       // 1-based index of the multimeter, 0 for none
extern int selectedComponent;     // component shown in the settings panel, 0 for none
extern std::string currentTool;   // kind name, "导线", "删除元件及导线", "导线染色" or "" (select)
extern Color currentWireColor;
extern int wirePenWidth;
extern int showComponentLabels;   // "V4.5XSYJBQ"
extern int showShortCircuitFire;  // "V4.5BXSZH"

// Copies of the source's values; 0 while no source is placed.
extern double sourceEmf;
extern double sourceInternalResistance;
extern int sourceSubtype;
extern int sourceFlipped;

// Analysis results and state.
extern std::string hintText;
extern int shortCircuit;
extern int analysisRunning;

// Diagram settings and shared diagram data.
extern int diagramSourceDirection;  // 0 positive left, 1 right, 2 as on the workbench
extern int windowHeightCorrection;  // 621 minus the main window's client height at start-up
extern ThreeTerminalCaseTable threeTerminalCaseTable;

// Puts every table and flag above back to its start-up value (tests use it;
// the program itself starts from these values).
void resetProgramTables();
