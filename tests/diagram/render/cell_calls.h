#pragma once
// The layout tests' expectations in the recording canvas's words, at the
// diagram's cell of 96 x 56 pixels a unit: a unit position as a pixel
// (truncated toward zero) and a line call as the canvas records it.
#include <cmath>
#include <string>

namespace celltest {

inline int px(double units) { return static_cast<int>(std::trunc(units * 96)); }
inline int py(double units) { return static_cast<int>(std::trunc(units * 56)); }

inline std::string ln(int x1, int y1, int x2, int y2)
{
    return "line " + std::to_string(x1) + "," + std::to_string(y1) + " " + std::to_string(x2) + "," +
           std::to_string(y2);
}

}  // namespace celltest
