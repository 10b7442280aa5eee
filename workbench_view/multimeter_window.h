#pragma once
// The multimeter window "<label>设置面板": the enlarged face with its
// pointer, the range knob and the zero screw of the multimeter at
// `multimeterIndex`. A click on the right half of the knob turns the range
// one step on, on the left half one step back (20 wraps to 1 and 1 to 20),
// and the circuit is analysed again. The two small zero knobs beside the
// screw turn it anticlockwise (left) or clockwise (right): one frame of the
// screw picture and 0.6 degrees of the pointer's rest angle, within 6
// degrees of the true zero at 225; the workbench is redrawn.
inline constexpr int MultimeterKnobCentreX = 160, MultimeterKnobCentreY = 360, MultimeterKnobRadius = 60;
inline constexpr int ZeroKnobLeftX = 69, ZeroKnobRightX = 269, ZeroKnobY = 245, ZeroKnobRadius = 14;

// The range after one step up (+1) or down (-1), wrapping around.
int steppedRange(int position, int step);
// The zero screw after a turn of one step: rest angle and screw frame.
void turnZeroScrew(double& restAngle, int& frame, int step);

// Creation: loads the window's pictures, sets the flag and draws the face.
void openMultimeterWindow();
// Destruction: clears the flag and releases the pictures.
void closeMultimeterWindow();
// Draws the face for the multimeter at `multimeterIndex`.
void drawMultimeterWindow();
// A click at (x, y) on the window's drawing.
void onMultimeterWindowClick(int x, int y);
