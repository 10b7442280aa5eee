/*
 * Finds which terminal of a component a workbench point hits, using per-kind tables of boxes given
 * relative to the picture's top-left corner. rowsOf picks the table for the kind, applies filters
 * rows by the component's state and flipped flag, and holds tests the point's offset against a
 * row's box. hitTestTerminal walks the rows in order and takes the first row that passes both
 * tests, so where boxes touch, row order and the strict flags decide. The winning row supplies the
 * terminal suffix, the centre offset and, for dual-range meters, the post index.
 */
#include "workbench_edit/terminal_hit_test.h"

#include <array>
#include <span>

#include "app/tables/records.h"

namespace {

// Which rows apply for a component's state and flipped flag.
enum class When {
    Always,
    State0,
    State1To4,
    State1, State2, State3, State4,
    State5Flip0, State5Flip1,
    State6Flip0, State6Flip1,
    State7Flip0, State7Flip1,
    Flip0, Flip1,
};

// How the row names its terminal: a fixed suffix, or one that depends on
// whether flipped is 0.
struct TerminalRow {
    When when;
    // Box of offsets from the picture's top-left corner. Each bound is inclusive up to the
    // tolerance in holds, except a lower bound whose strict flag is set.
    int dxMin, dxMax, dyMin, dyMax;
    bool dxMinStrict, dyMinStrict;
    // Offset of the terminal's centre from the picture's top-left corner; the caller gets it back
    // as an absolute point.
    int centreDx, centreDy;
    const char* suffix;          // suffix when flipped = 0 (or always)
    const char* suffixFlipped;   // suffix otherwise; nullptr: same as suffix
    int post;                    // post index of dual-range meters, -1 elsewhere
};

// The argument order differs from the field order: the strict flags come last here but sit right
// after the bounds in the struct, and the brace list puts each value into its field.
constexpr TerminalRow row(When w, int a, int b, int c, int d, int cx, int cy, const char* s,
                          const char* sf = nullptr, int post = -1, bool strictDx = false, bool strictDy = false)
{
    return {w, a, b, c, d, strictDx, strictDy, cx, cy, s, sf, post};
}

// Sources in state 0 have two side-by-side terminals. States 1 to 4 share the left terminal at
// offset 0 and move the right one out by 72 pixels per state (centres 72, 144, 216, 288). States 5
// to 7 place both terminals by the flipped flag. Only the rows for states 0 to 4 swap ∧ and ∨ when
// flipped.
constexpr std::array sourceRows = {
    row(When::State0, 1, 37, -15, 25, 21, 5, "∧", "∨"),
    row(When::State0, 38, 74, -15, 25, 54, 5, "∨", "∧"),
    row(When::State1To4, -20, 20, -3, 37, 0, 17, "∧", "∨"),
    row(When::State1, 52, 92, -3, 37, 72, 17, "∨", "∧"),
    row(When::State2, 124, 164, -3, 37, 144, 17, "∨", "∧"),
    row(When::State3, 196, 236, -3, 37, 216, 17, "∨", "∧"),
    row(When::State4, 268, 308, -3, 37, 288, 17, "∨", "∧"),
    row(When::State5Flip0, 108, 148, 46, 86, 128, 66, "∧"),
    row(When::State5Flip0, 23, 63, 34, 74, 43, 54, "∨"),
    row(When::State5Flip1, 23, 63, 36, 76, 43, 56, "∧"),
    row(When::State5Flip1, 108, 148, 50, 90, 128, 70, "∨"),
    row(When::State6Flip0, 108, 140, 46, 86, 128, 66, "∧"),
    row(When::State6Flip0, 141, 172, 32, 72, 152, 52, "∨"),
    row(When::State6Flip1, 141, 172, 32, 74, 152, 54, "∧"),
    row(When::State6Flip1, 108, 140, 50, 90, 128, 70, "∨"),
    row(When::State7Flip0, 108, 148, 46, 86, 128, 66, "∧"),
    row(When::State7Flip0, 74, 114, 4, 44, 94, 24, "∨"),
    row(When::State7Flip1, 74, 114, 6, 46, 94, 26, "∧"),
    row(When::State7Flip1, 108, 148, 50, 90, 128, 70, "∨"),
};

// The two boxes for each flipped value sit side by side (22..50 and 51..78 when unflipped), so no
// column belongs to both.
constexpr std::array diodeRows = {
    row(When::Flip0, 22, 50, 138, 178, 42, 158, "∧"),
    row(When::Flip0, 51, 78, 123, 163, 58, 143, "∨"),
    row(When::Flip1, 23, 51, 123, 163, 43, 143, "∨"),
    row(When::Flip1, 52, 80, 138, 178, 60, 158, "∧"),
};

constexpr std::array switchRows = {
    row(When::Always, 3, 43, 42, 82, 23, 62, "∧"),
    row(When::Always, 109, 149, 42, 82, 129, 62, "∨"),
};
constexpr std::array doubleThrowRows = {
    row(When::Always, 3, 43, 42, 82, 23, 62, "左∧"),
    row(When::Always, 74, 114, 47, 87, 94, 67, "左∨"),
    row(When::Always, 162, 202, 42, 82, 182, 62, "右∨"),
};
constexpr std::array lampRows = {
    row(When::Always, 2, 42, 76, 106, 22, 96, "∧"),
    row(When::Always, 108, 148, 76, 116, 128, 96, "∨"),
};
constexpr std::array bellRows = {
    row(When::Always, 42, 75, 85, 125, 62, 105, "∧"),
    row(When::Always, 76, 109, 85, 126, 89, 105, "∨"),
};
constexpr std::array resistorRows = {
    row(When::Always, -19, 21, -8, 32, 1, 12, "∧"),
    row(When::Always, 98, 138, -10, 30, 118, 10, "∨"),
};
constexpr std::array resistorBoxRows = {
    row(When::Always, 0, 40, 28, 68, 20, 48, "∧"),
    row(When::Always, 134, 174, 28, 68, 154, 48, "∨"),
};
constexpr std::array rheostatRows = {
    row(When::Always, 39, 79, 20, 60, 59, 40, "左∧"),
    row(When::Always, -11, 29, -8, 32, 9, 12, "左∨"),
    row(When::Always, 180, 220, -8, 32, 200, 12, "右∧"),
    row(When::Always, 144, 184, 20, 60, 164, 40, "右∨", nullptr, -1, false, true),
};
constexpr std::array motorRows = {
    row(When::Always, 8, 48, 69, 109, 28, 89, "∨"),
    row(When::Always, 84, 124, 83, 123, 104, 103, "∧"),
};
constexpr std::array singleMeterRows = {
    row(When::Always, 18, 58, 108, 151, 38, 131, "∨"),
    row(When::Always, 67, 117, 108, 151, 97, 131, "∧"),
};
// Posts 1 and 2 both reach dx 82, and post 2's lower dx is strict, so a point exactly at dx 82
// goes to post 1.
constexpr std::array dualMeterRows = {
    row(When::Always, 18, 52, 108, 151, 38, 131, "∨", nullptr, 0),
    row(When::Always, 53, 82, 108, 151, 67, 131, "∧", nullptr, 1),
    row(When::Always, 82, 117, 108, 151, 97, 131, "∧", nullptr, 2, true),
};
constexpr std::array bindingPostRows = {
    row(When::Always, 52, 92, 15, 55, 72, 35, "∧"),
};

// A flipped value other than 0 or 1 matches no Flip row, so such a component has only its Always
// and plain-state rows.
bool applies(When when, int state, int flipped)
{
    switch (when) {
    case When::Always: return true;
    case When::State0: return state == 0;
    case When::State1To4: return state >= 1 && state <= 4;
    case When::State1: return state == 1;
    case When::State2: return state == 2;
    case When::State3: return state == 3;
    case When::State4: return state == 4;
    case When::State5Flip0: return state == 5 && flipped == 0;
    case When::State5Flip1: return state == 5 && flipped == 1;
    case When::State6Flip0: return state == 6 && flipped == 0;
    case When::State6Flip1: return state == 6 && flipped == 1;
    case When::State7Flip0: return state == 7 && flipped == 0;
    case When::State7Flip1: return state == 7 && flipped == 1;
    case When::Flip0: return flipped == 0;
    case When::Flip1: return flipped == 1;
    }
    return false;
}

// Lower bounds hold with the tolerance on doubles; on integer pixels that
// makes them inclusive, and strict bounds exclusive.
bool holds(const TerminalRow& r, int px, int py, int x, int y)
{
    // Example: a switch whose picture is at (100, 200), pressed at (120, 250), gives dx 20 and dy
    // 50. That falls in the first switch row (3..43, 42..82), so the name gets "∧" and the centre
    // is (123, 262).
    double dx = static_cast<double>(px) - x;
    double dy = static_cast<double>(py) - y;
    bool dxLow = r.dxMinStrict ? dx > r.dxMin : dx - r.dxMin >= -Tolerance;
    bool dyLow = r.dyMinStrict ? dy > r.dyMin : dy - r.dyMin >= -Tolerance;
    return dxLow && dyLow && r.dxMax - dx >= -Tolerance && r.dyMax - dy >= -Tolerance;
}

// An unknown kind gets an empty span, so hitTestTerminal finds no row and returns 0.
std::span<const TerminalRow> rowsOf(std::string_view kind)
{
    if (kind == "电源") return sourceRows;
    if (kind == "二极管") return diodeRows;
    if (kind == "开关") return switchRows;
    if (kind == "双掷") return doubleThrowRows;
    if (kind == "电灯") return lampRows;
    if (kind == "电铃") return bellRows;
    if (kind == "电阻") return resistorRows;
    if (kind == "电阻箱") return resistorBoxRows;
    if (kind == "变阻器") return rheostatRows;
    if (kind == "电动机") return motorRows;
    if (kind == "单流计" || kind == "单流表" || kind == "单压表") return singleMeterRows;
    if (kind == "双流表" || kind == "双压表") return dualMeterRows;
    if (kind == "接线柱") return bindingPostRows;
    return {};
}

}  // namespace

int hitTestTerminal(int px, int py, std::string_view name, std::string_view kind, int state, int flipped, int x,
                    int y, std::string& terminalName, int& centreX, int& centreY, int& postIndex)
{
    for (const TerminalRow& r : rowsOf(kind)) {
        if (!applies(r.when, state, flipped) || !holds(r, px, py, x, y))
            continue;
        // Only rows that carry a second suffix react to flipped here, and any nonzero value picks
        // that second suffix.
        const char* suffix = (r.suffixFlipped && flipped != 0) ? r.suffixFlipped : r.suffix;
        terminalName = std::string(name) + suffix;
        centreX = x + r.centreDx;
        centreY = y + r.centreDy;
        // Other kinds leave postIndex exactly as the caller passed it.
        if (r.post >= 0)
            postIndex = r.post;
        return 1;
    }
    return 0;
}
