#pragma once
// Where a meter's pointer stands. Scales run from 225 degrees (the left
// end) to 315 degrees (the right end) in screen angles: 0 points right and
// the angle grows clockwise, since y grows downwards.
#include <string_view>

inline constexpr double ScaleStartAngle = 225.0;
inline constexpr double ScaleSweep = 90.0;

// Share of the scale, 0 .. 1: reading / fullScale, stopped at the ends of
// the scale (a reversed reading at 0, an over-range one at 1); a full
// scale of 0 leaves the pointer at rest (0).
double scaleFraction(double reading, double fullScale);

// The galvanometer's zero is in the middle: -1 .. 1, stopped at both ends.
double centreZeroFraction(double reading, double fullScale);

// Screen angle of the pointer of a meter of this kind.
double meterPointerAngle(std::string_view kind, double reading, double fullScale);

// The multimeter's pointer: its rest angle (the record's `voltage`) plus
// the deflection for the reading in its range (`state`): volts and
// milliamperes in proportion, ohms on the reversed scale whose middle is
// 15 times the range's factor; off and the AC ranges give no deflection.
double multimeterPointerAngle(double restAngle, int position, double volts, double amperes, double ohms);

// End point of a pointer of this length from (cx, cy) at this angle,
// rounded to whole pixels.
void pointerEnd(int cx, int cy, double angleDegrees, int length, int& x, int& y);
