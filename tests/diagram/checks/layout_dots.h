#pragma once
// Dots that a layout places on purpose where fewer than three arms meet, in
// the pixels of a finished drawing. The dot rules of the checks excuse them:
// η marks the joint of its two members with its single dot.
#include <string_view>
#include <vector>

#include "app/tables/records.h"
#include "diagram/checks/check_result.h"

namespace diagramcheck {

// Walks the layouts of `element` drawn into the box as the renderer draws it
// and gives an allowance for each such dot (none for a real component).
std::vector<Allowance> dotsOnFewArmsByDesign(const VirtualComponentTable& table, std::string_view element, int left,
                                             int top, double width, double height, int thirdLeadDown = 0,
                                             std::string_view sideMarker = "");

}  // namespace diagramcheck
