#pragma once
// Where things lie on a component's workbench picture, shared by the
// drawing and by the mouse handling of the workbench: the picture box of
// each kind, the terminal posts, where a new component's picture goes
// relative to the press, the rheostat's slider and the multimeter's probes.
// All offsets are from the component's `x`, `y`, the top-left corner of its
// picture.
#include <span>
#include <string_view>

// The rectangle a component covers: columns x .. x + width and rows
// y + firstRow .. y + height, both edges included. The picture itself is
// width + 1 by height + 1 pixels, so it fills the box edge to edge.
struct PictureBox {
    int width = 0;
    int height = 0;
    int firstRow = 0;  // rows above it are transparent (storage cells)
};

// The box of a kind (for the source, of its sub-type `state`); false for a
// kind or source sub-type that has none.
bool pictureBoxOf(std::string_view kind, int state, PictureBox& box);

// A terminal post drawn on a picture: its name suffix, its centre (where a
// wire end is drawn) and, for dual-range meters, the post index (0 the
// negative post, 1 the low range, 2 the high range; -1 elsewhere).
struct TerminalSpot {
    std::string_view suffix;
    int dx = 0;
    int dy = 0;
    int post = -1;
};

// The posts of a component of this kind, `state` and `flipped`, in the
// order the terminal hit test tries them; empty for the multimeter, an
// unknown kind, or a storage-cell source or diode whose `flipped` is
// neither 0 nor 1.
std::span<const TerminalSpot> terminalSpots(std::string_view kind, int state, int flipped);

// Where placing puts a new component: its picture's top-left corner is the
// press point minus (dx, dy). False for a text that is no placing kind.
bool placementOffsetOf(std::string_view kind, int& dx, int& dy);

// The rheostat's slider: a picture SliderWidth x SliderHeight at
// (x + state + SliderLeft, y); a press takes it in the columns
// x + state + SliderLeft .. x + state + SliderRight and the rows y .. y + 20.
inline constexpr int SliderLeft = 36;
inline constexpr int SliderRight = 69;
inline constexpr int SliderWidth = 34;
inline constexpr int SliderHeight = 21;

// The multimeter's probes are 81 x 81 pictures: the red probe (1) has its
// tip at the picture's lower-left corner, the black probe (2) at the
// lower-right. Resting below the multimeter, their tips lie at these
// offsets from the multimeter's x, y.
inline constexpr int ProbePictureSize = 81;
inline constexpr int Probe1RestDx = -1;
inline constexpr int Probe1RestDy = 348;
inline constexpr int Probe2RestDx = 77;
inline constexpr int Probe2RestDy = 348;

// Drawing details of the pictures (not used by the hit tests).
namespace drawn {
// Meter pointers on the workbench: pivot and length; the scale runs from
// 225 degrees (left end) to 315 degrees (right end), screen angles.
inline constexpr int MeterPivotDx = 89, MeterPivotDy = 96, MeterPointerLength = 62;
// The multimeter: pointer pivot and length, range knob and zero screw
// pictures, and the two probe sockets where the leads go in.
inline constexpr int MultimeterPivotDx = 70, MultimeterPivotDy = 92, MultimeterPointerLength = 60;
inline constexpr int MultimeterKnobDx = 45, MultimeterKnobDy = 135, MultimeterKnobSize = 50;
inline constexpr int MultimeterScrewDx = 63, MultimeterScrewDy = 99, MultimeterScrewSize = 15;
inline constexpr int RedSocketDx = 96, RedSocketDy = 232;
inline constexpr int BlackSocketDx = 45, BlackSocketDy = 232;
}  // namespace drawn
