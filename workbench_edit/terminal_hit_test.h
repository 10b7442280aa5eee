#pragma once
// Where the terminals of each component kind lie relative to the
// component's picture, and which terminal a point on the workbench hits.
#include <string>
#include <string_view>

// 1 when (px, py) lies on a terminal of the component described by name,
// kind, state, flipped, x and y; then terminalName := name + suffix, the
// centre is the terminal's centre and, for dual-range meters only, postIndex
// is 0 (the "∨" post), 1 (low range) or 2 (high range). On 0 no output is
// touched.
int hitTestTerminal(int px, int py, std::string_view name, std::string_view kind, int state, int flipped, int x,
                    int y, std::string& terminalName, int& centreX, int& centreY, int& postIndex);
