#pragma once
// The plain records of the workbench and of the circuit diagram.
#include <string>

#include "app/tables/table.h"

// Infinite, or no value at all. Its negative marks the unbounded current of
// a shorted source without internal resistance.
inline constexpr double InfiniteSentinel = 91929394959.0;

// Two doubles are equal when they differ by no more than this.
inline constexpr double Tolerance = 1e-7;

struct ComponentRecord {
    std::string name;
    std::string label;
    int labelIsAscii = 0;
    std::string kind;
    int state = 0;
    int flipped = 0;
    int x = 0;
    int y = 0;
    double voltage = 0.0;
    double resistance = 0.0;
    double ratedCurrent = 0.0;
    double ratedVoltage = 0.0;
    double ratedPower = 0.0;
    int valuesHidden = 0;
    int probe1X = 0;
    int probe1Y = 0;
    int probe2X = 0;
    int probe2Y = 0;
    double measuredCurrent = 0.0;
    double measuredVoltage = 0.0;
    double measuredResistance = 0.0;
    int inSolvedCircuit = 0;

    friend bool operator==(const ComponentRecord&, const ComponentRecord&) = default;
};

struct WirePoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const WirePoint&, const WirePoint&) = default;
};

// Colours are ints with red in the low byte: 0x00BBGGRR.
using Color = int;

struct WireRecord {
    std::string endA;
    std::string endB;
    Table<WirePoint> points;
    Color color = 0;
    friend bool operator==(const WireRecord&, const WireRecord&) = default;
};

struct MotorRecord {
    std::string name;
    int x = 0;
    int y = 0;
    int direction = 0;
    int frame = 1;      // animation frame 1..4
    int period = 0;     // timer ticks per frame: 6, 3, 1, or 0 when stopped
    int tickCount = 0;
    friend bool operator==(const MotorRecord&, const MotorRecord&) = default;
};

struct BellRecord {
    std::string name;
    int ringing = 0;
    friend bool operator==(const BellRecord&, const BellRecord&) = default;
};

// A group found by a reduction pass: the virtual source "拟电源1" or a
// "拟组件" with its number.
struct VirtualComponent {
    std::string name;
    std::string formula;
    double value = 0.0;
    double width = 0.0;
    double height = 0.0;
    std::string kind;
    friend bool operator==(const VirtualComponent&, const VirtualComponent&) = default;
};

// A dangling part pruned from the diagram's network.
struct FloatingPart {
    std::string terminal;
    double width = 0.0;
    double height = 0.0;
    friend bool operator==(const FloatingPart&, const FloatingPart&) = default;
};

// How the diagram uses the three posts of a rheostat or double-throw switch.
struct ThreeTerminalCase {
    std::string name;
    int terminalCase = 0;
    int leftEndFirst = 0;
    int leftEndUsed = 0;
    friend bool operator==(const ThreeTerminalCase&, const ThreeTerminalCase&) = default;
};

using ComponentTable = Table<ComponentRecord>;
using WireTable = Table<WireRecord>;
using MotorTable = Table<MotorRecord>;
using BellTable = Table<BellRecord>;
using VirtualComponentTable = Table<VirtualComponent>;
using FloatingPartList = Table<FloatingPart>;
using ThreeTerminalCaseTable = Table<ThreeTerminalCase>;
using NodeText = std::string;
using NodeList = Table<NodeText>;
using TextList = Table<std::string>;
