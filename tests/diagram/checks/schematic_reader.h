#pragma once
// Reads the calls of a RecordingCanvas back as a schematic: black one-pixel
// lines are conductors, pen-5 points are junction dots, each symbol picture
// with the label above it is a real component, the motor is told by its
// circle, grey stubs with their numbers are attach markers, and the rows
// under "相关编号游离电路：" are the numbered floating parts.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/tables/records.h"
#include "diagram/checks/net_compare.h"
#include "diagram/checks/net_reader.h"
#include "diagram/render/symbol_pictures.h"

namespace diagramcheck {

struct DrawnSymbol {
    std::optional<SymbolSlot> slot;  // empty for the motor
    int cx = 0;
    int cy = 0;
    std::string label;               // empty when none was found
};

// The numbered marker of a floating part on the circuit: where its stub (or
// edge circle) touches the conductor.
struct AttachMarker {
    int number = 0;
    Pt at;
};

// A row of the floating list: its number and the point where the part's
// left lead starts, at the number's circle.
struct FloatingRow {
    int number = 0;
    Pt hangingPoint;
};

struct Schematic {
    std::vector<Segment> conductors;
    std::vector<Pt> dots;
    std::vector<DrawnSymbol> symbols;
    std::vector<AttachMarker> markers;
    std::vector<FloatingRow> rows;
    bool floatingHeading = false;
    std::vector<std::string> problems;  // calls the reader could not place
};

// Picture handles as drawn, back to their slots.
using PictureSlots = std::map<int, SymbolSlot>;
// The slots of the handles in diagramSymbolPictures.
PictureSlots currentPictureSlots();

Schematic readSchematic(const std::vector<std::string>& calls, const PictureSlots& slots);

// Gives every slot of diagramSymbolPictures its own handle for as long as
// it lives, so that a drawing can be read back without loading pictures;
// the old handles come back afterwards.
class DistinctPictureHandles {
public:
    DistinctPictureHandles();
    ~DistinctPictureHandles();
    DistinctPictureHandles(const DistinctPictureHandles&) = delete;
    DistinctPictureHandles& operator=(const DistinctPictureHandles&) = delete;

private:
    std::array<int, SymbolSlotCount> saved_;
};

// The real components of the schematic as parts for the net comparison:
// their terminal points are appended to `sheet.terminals`. Names come from
// the labels through `components` (the label itself when no record has
// it); which end is which follows the picture, and, for double-throw
// switches, the state. Three-terminal parts have a third lead when `cases`
// gives them case 0. Symbols that cannot be named are reported in
// `problems`.
std::vector<DrawnPart> partsOf(const Schematic& schematic, const ComponentTable& components,
                               const ThreeTerminalCaseTable& cases, Sheet& sheet, std::vector<std::string>& problems);

// The 34 x 24 rectangle of a symbol; the body (inside the lead ends) is
// what no wire may cross.
struct SymbolBox {
    int left, top, right, bottom;
};
SymbolBox symbolBox(const DrawnSymbol& s);

}  // namespace diagramcheck
