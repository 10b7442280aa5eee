#pragma once
// Placing a new component: its name, number, initial values and the motor
// and bell records that come with it.
#include <functional>
#include <string>
#include <string_view>

#include "app/tables/records.h"

// Offset of a kind's picture from the press point, and its initial values.
struct KindDefaults {
    std::string_view kind;
    std::string_view namePrefix;   // name = prefix + n (fixed names for single-instance kinds)
    std::string_view labelPrefix;  // label = prefix + n
    bool singleInstance;           // "电源", "多用表", "二极管": name ends in 1, one at a time
    int dx, dy;
    int state;
    double voltage, resistance, ratedCurrent, ratedVoltage, ratedPower;
};

// The placing defaults of one of the fifteen placing kinds, or nullptr.
const KindDefaults* kindDefaults(std::string_view kind);

// The multimeter's pointer rest angle for the random whole number k (1..5).
double multimeterRestAngle(int k);

// The random source of k; tests replace it to fix the angle.
std::function<int()>& multimeterOffsetSource();

// The new record of kind K with running number n, placed by a press at
// (pressX, pressY). K must be a placing kind.
ComponentRecord makeComponentRecord(std::string_view kind, int n, int pressX, int pressY);

// Why a component of the kind cannot be placed now, as the message shown:
// a second source, multimeter or diode, a full workbench, or a kind whose
// numbers are used up. Empty when it can be placed.
std::string placementRefusalMessage(std::string_view kind);

// Places a component of the kind at the press point: advances the kind's
// counter, appends the record (and a motor or bell record), keeps the source
// and multimeter values in step and sets experimentModified. Returns the new
// component's index, or 0 when placementRefusalMessage refuses it (nothing
// changes then).
int placeComponent(std::string_view kind, int pressX, int pressY);
