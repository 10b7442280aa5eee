#pragma once
// The description texts of the settings panel's "元件说明标签".
#include <string_view>

// The description of a kind; `state` tells the source's sub-types and the
// range posts of dual-range meters apart.
std::string_view componentDescription(std::string_view kind, int state);

// What a dual-range meter says once its positive posts have lost their wires.
std::string_view unwiredDualAmmeterDescription();
std::string_view unwiredDualVoltmeterDescription();
