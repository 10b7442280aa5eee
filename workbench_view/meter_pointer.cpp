/*
 * Turns meter readings into screen angles for the enlarged pointers and turns an angle into a
 * pointer end point. `scaleFraction` and `centreZeroFraction` scale a reading against its full
 * scale and hold it within the ends of the scale. `meterPointerAngle` spreads that share over the
 * 90-degree sweep from 225 degrees. `multimeterPointerAngle` picks a scale by the knob position
 * before doing the same. `pointerEnd` then gives the pixel the drawing code draws to.
 */
#include "workbench_view/meter_pointer.h"

#include <algorithm>
#include <cmath>

#include "app/tables/kinds.h"
#include "app/tables/records.h"

double scaleFraction(double reading, double fullScale)
{
    if (std::fabs(fullScale) <= Tolerance)
        return 0.0;
    return std::clamp(reading / fullScale, 0.0, 1.0);
}

double centreZeroFraction(double reading, double fullScale)
{
    if (std::fabs(fullScale) <= Tolerance)
        return 0.0;
    return std::clamp(reading / fullScale, -1.0, 1.0);
}

double meterPointerAngle(std::string_view k, double reading, double fullScale)
{
    if (k == kind::Galvanometer)
        return ScaleStartAngle + ScaleSweep / 2 * (1.0 + centreZeroFraction(reading, fullScale));
    return ScaleStartAngle + ScaleSweep * scaleFraction(reading, fullScale);
}

double multimeterPointerAngle(double restAngle, int position, double volts, double amperes, double ohms)
{
    double fraction = 0.0;
    if (position >= OhmsX10k && position <= OhmsX1) {
        static const double factors[] = {10000, 1000, 100, 10, 1};
        // `middle` is the resistance that puts the pointer halfway: at the first ohms position it
        // is 150000, and 150000 ohms gives 150000 / 300000 = 0.5, a 45-degree deflection; 0 ohms
        // gives a full deflection.
        double middle = 15.0 * factors[position - OhmsX10k];
        // No contact (or no value) leaves the pointer at infinity, at rest.
        if (ohms >= 0 && std::fabs(ohms - InfiniteSentinel) > Tolerance)
            fraction = middle / (middle + ohms);
    } else if (position >= DcVolts500 && position <= DcVolts2_5) {
        static const double ranges[] = {500, 250, 50, 10, 2.5};
        // Each volts position indexes its own full scale, first entry first: 125 V on the 500 V
        // scale gives 0.25, which is 22.5 degrees.
        fraction = scaleFraction(volts, ranges[position - DcVolts500]);
    } else if (position >= DcMilliamps1 && position <= DcMilliamps1000) {
        static const double ranges[] = {0.001, 0.01, 0.1, 1.0};
        fraction = scaleFraction(amperes, ranges[position - DcMilliamps1]);
    }
    // Positions outside the three bands keep `fraction` at 0, so the pointer stands at the zero
    // screw's rest angle.
    return restAngle + ScaleSweep * fraction;
}

void pointerEnd(int cx, int cy, double angleDegrees, int length, int& x, int& y)
{
    // Because y grows downwards, 270 degrees gives cos 0 and sin -1, so the end lands `length`
    // pixels straight above the pivot.
    double a = angleDegrees * 3.14159265358979323846 / 180.0;
    x = cx + int(std::lround(length * std::cos(a)));
    y = cy + int(std::lround(length * std::sin(a)));
}
