#pragma once
// Moving the keyboard focus to a control of the main window by its name.
// The main window installs the mover; until then a move does nothing.
#include <functional>
#include <string_view>

std::function<void(std::string_view control)>& focusMover();
void moveFocusTo(std::string_view control);
