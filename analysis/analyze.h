#pragma once
// The circuit analysis: solves the workbench circuit and writes every
// component's readings and state, the bell and motor records, `hintText`
// and `shortCircuit`.
#include <string>

// `state` of a lamp: its brightness band; BurntOut stays until repaired.
enum class LampLevel { Off = 0, Glowing = 1, Dim = 2, Bright = 3, Dazzling = 4, BurntOut = 5 };

// `state` of the diode.
enum class DiodeState { Blocking = 0, Conducting = 1 };

// `direction` of a MotorRecord: clockwise when the current runs from the
// motor's "∧" (red) post to its "∨" (blue) post.
enum MotorDirection { MotorStopped = 0, MotorClockwise = 1, MotorCounterClockwise = -1 };

// `period` of a MotorRecord: timer ticks per frame.
enum MotorPeriod { MotorStill = 0, MotorFast = 1, MotorMedium = 3, MotorSlow = 6 };

// Multimeter ohm ranges: the internal battery and the resistance in series
// with it (the middle of the scale, 15 times the range's factor).
double ohmRangeFactor(int position);     // 0 for a position that is no ohm range
double ohmRangeBattery(int position);    // 9 V on x10k, 1.5 V on the others
double multimeterFullScale(int position);  // volts or amperes of a DC range, 0 otherwise

// Resets the computed values, solves the circuit of `componentTable` and
// `wireTable` (probe contacts included), writes the results and the message
// into `hintText`, and ends with `redrawWorkbench(1)`.
void analyzeCircuit();

// The meter readings that the redraw appends to `hintText` after an
// analysis: for each wired meter, in table order, a blank, its label, "：",
// the value with three decimals and its unit (" 电流表1：0.300 A").
std::string meterReadingsText();

// Analysis messages.
inline constexpr const char* MessageCircuitFlowing = " 提示：电路畅通。";
inline constexpr const char* MessageSourceShorted = " 错误：电源正负极短接！";
inline constexpr const char* MessageNoClosedLoop = " 提示：电路没有形成闭合回路，电路中没有电流。";
inline constexpr const char* MessageNoSource = " 提示：实验台上还没有电源。";
inline constexpr const char* MessageUnsolvable = " 错误：电路无法计算，请检查电路的连接。";
inline constexpr const char* MessageOhmsWithSource =
    " 错误：不能用欧姆档测量接有电源的电路，两表笔已离开电路！";
// Per component, with its label between the blank-and-tag and the text:
inline constexpr const char* MessageLampBurntOut = "两端电压过高，已经烧坏！";
inline constexpr const char* MessageMeterReversed = "的正负接线柱接反了！";
inline constexpr const char* MessageMeterOverRange = "超过量程！";
inline constexpr const char* MessageProbesReversed = "的红黑表笔接反了！";
