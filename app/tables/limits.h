#pragma once
// What the workbench may hold. The editing tools, the parameter dialog and
// the experiment reader all keep to these limits, so whatever the bench can
// hold saves into a file that opens again, and every value the analysis
// computes with stays finite.
#include <cstddef>
#include <string_view>

namespace limits {

inline constexpr int MaxComponents = 5000;
// Both wire tables together (probe contacts included).
inline constexpr int MaxWires = 20000;
inline constexpr int MaxPointsPerWire = 20000;
inline constexpr long long MaxPointsInAll = 2000000;
// |x|, |y| of components, probe tips and wire points.
inline constexpr int MaxCoordinate = 1000000;
inline constexpr int MaxLabelCharacters = 256;
// The running number in a component's name.
inline constexpr int MaxNameNumber = 1000000;
// The experiment text; the largest bench the limits above allow needs less
// (experiment_text.cpp checks this at compile time).
inline constexpr std::size_t MaxTextBytes = 64u << 20;

// The largest voltage, resistance, rated current, voltage or power. With
// every value either 0 or between 1e-7 and this, currents, voltages and
// their ratios stay far from overflowing, and a resistance stays below
// InfiniteSentinel, which means "infinite".
inline constexpr double MaxValue = 1e9;

// Whether a text is well-formed UTF-8 (no overlong forms, no surrogates).
bool isValidUtf8(std::string_view s);
// Whether a text holds a control character (below 0x20, or 0x7F).
bool hasControlCharacter(std::string_view s);

enum class LabelProblem { None, Empty, TooLong, InvalidCharacter };
// What keeps a text from being a component's label: a label is
// 1..MaxLabelCharacters characters of valid UTF-8 without control characters.
LabelProblem labelProblem(std::string_view label);

// A value the program computes with: finite and |v| <= MaxValue.
bool isValueInRange(double v);
// A value that must not be zero: above 1e-7 and at most MaxValue.
bool isPositiveValue(double v);
// A resistance or rated value that may be zero: 0, or a positive value.
bool isZeroOrPositiveValue(double v);

}  // namespace limits
