#include "diagram/checks/layout_dots.h"

#include <cmath>
#include <string>

#include "app/tables/text.h"
#include "diagram/render/layout.h"
#include "diagram/render/layout_families.h"

namespace diagramcheck {

namespace {

// The kinds whose every dot joins only two arms.
bool dotsOnTwoArms(std::string_view kind) { return kind == "η"; }

// "╁" and "╉" carry one bus as two overlapping wires, one from F1's row and
// one from the lead, and dot both the lead and F1's row on both buses (their
// first four dots). Whichever of the two lies nearer the bus's open end sits
// on a corner of two arms; which one that is depends on the members'
// heights.
bool busDotsMayBeOnTwoArms(std::string_view kind) { return kind == "╁" || kind == "╉"; }

void walk(const VirtualComponentTable& table, std::string_view element, int left, int top, double width,
          double height, int thirdLeadDown, std::string_view side, int depth, std::vector<Allowance>& out)
{
    const std::string name = dropLastChar(element);
    const VirtualComponent* record = nullptr;
    for (const VirtualComponent& v : table)
        if (v.name == name) {
            record = &v;
            break;
        }
    // As the renderer: real parts, sizes it cannot lay out and paths deeper
    // than the table end the walk.
    if (record == nullptr || !(record->width > 0.0) || !(record->height > 0.0) || !std::isfinite(width) ||
        !std::isfinite(height) || depth >= table.size())
        return;
    const layout::LayoutInput in =
        layout::layoutInputFor(*record, element, table, width, height, thirdLeadDown, side);
    const layout::LayoutBuilder build = layout::layoutOf(in.kindChar);
    if (build == nullptr)
        return;
    const layout::Frame frame{left, top, width, height, record->width, record->height};
    const layout::Layout drawn = build(in);
    for (const layout::Step& s : drawn.steps()) {
        if (s.type == layout::Step::Type::Member)
            walk(table, s.element, layout::toPixel(left + s.box.x * frame.uw()),
                 layout::toPixel(top + s.box.y * frame.uh()), s.box.w * frame.uw(), s.box.h * frame.uh(),
                 s.thirdLeadDown, s.sideMarker, depth + 1, out);
        else if (s.type == layout::Step::Type::Dots && dotsOnTwoArms(in.kindChar))
            for (const layout::Point& p : s.dots)
                out.push_back({Allowance::Kind::DotOnFewArms, double(frame.pixelX(p.x)), double(frame.pixelY(p.y)),
                               "the dot at the joint of the two members of " + in.kindChar});
        else if (s.type == layout::Step::Type::Dots && busDotsMayBeOnTwoArms(in.kindChar))
            for (std::size_t k = 0; k < s.dots.size() && k < 4; ++k)
                out.push_back({Allowance::Kind::DotOnFewArms, double(frame.pixelX(s.dots[k].x)),
                               double(frame.pixelY(s.dots[k].y)), "a dot on the buses of " + in.kindChar, true});
    }
}

}  // namespace

std::vector<Allowance> dotsOnFewArmsByDesign(const VirtualComponentTable& table, std::string_view element, int left,
                                             int top, double width, double height, int thirdLeadDown,
                                             std::string_view sideMarker)
{
    std::vector<Allowance> out;
    walk(table, element, left, top, width, height, thirdLeadDown, sideMarker, 0, out);
    return out;
}

}  // namespace diagramcheck
