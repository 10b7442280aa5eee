#pragma once
// The symbol of one real component of the circuit diagram: its picture,
// chosen by kind, state, terminal wiring and orientation, and its label.
#include <array>
#include <string>
#include <string_view>

#include "app/tables/workbench_tables.h"
#include "diagram/render/diagram_canvas.h"
#include "diagram/render/symbol_pictures.h"

// The picture numbers of the loaded symbol pictures, one per slot; 0 where a
// load failed or while the diagram window is closed.
extern std::array<int, SymbolSlotCount> diagramSymbolPictures;

// Loads every symbol picture into its slot (each opening of the diagram
// window loads them afresh) / releases every slot. Releasing leaves the old
// numbers in the slots; the next load overwrites them.
void loadDiagramSymbolPictures();
void releaseDiagramSymbolPictures();

// Draws the component named by `element` (its name followed by the terminal
// character at the symbol's left lead) centred at (cx, cy): the picture at
// (cx - 17, cy - 12) with white transparent and the label above it. Reads
// componentTable, multimeterIndex and the case table; leaves the
// canvas's pen and text colour black, the font "Arial" at the size of the
// label and, after a motor, the pen width 0.
void drawComponentSymbol(DiagramCanvas& canvas, std::string_view element, int cx, int cy, int thirdLeadDown,
                         std::string_view sideMarker, const ThreeTerminalCaseTable& cases = threeTerminalCaseTable);

// "右" for "左", "左" for "右", the empty text for anything else (exact
// comparison of the whole text).
std::string mirrorSideMarker(std::string_view sideMarker);
