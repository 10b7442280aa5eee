#pragma once
// The select tool's left press on the workbench: putting a picked-up probe
// down, picking a probe up, wires, rheostat sliders and components; and the
// two hit tests it owns, the picture box of a component and the pens of the
// multimeter's probes.
#include <string_view>

// 1 when (x, y) lies in the picture box of a component of that kind and
// sub-type (its `state`) whose picture's top-left corner is (left, top),
// edges included; 0 otherwise, also for a kind or source sub-type without a
// box.
int isPointInComponent(int x, int y, std::string_view kind, int subType, int left, int top);

// 1 when (x, y) lies on the pen of probe 1 of the multimeter at
// componentTable[index], else 2 when on the pen of probe 2, else 0. The pen
// is a band 10 pixels wide along the probe's 45 degree axis, from 12 to 80
// pixels away from the tip.
int hitTestMultimeterProbe(int index, int x, int y);

// 1 when (x, y) lies in the slider box of a rheostat at (left, top) whose
// slider stands at `position` percent.
int isPointOnRheostatSlider(int x, int y, int position, int left, int top);
