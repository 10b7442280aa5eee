/*
 * Computes the control rectangles for a client size. For example, 842 x 621 gives a hint top of
 * 574, a bench height of 506, a panel left of 710 and a bench width of 594, the form's own places.
 * Tiny sizes clamp at Top or 0.
 */
#include "app/main_window_layout.h"

#include <algorithm>

namespace layout {

MainLayout mainLayout(int clientWidth, int clientHeight)
{
    MainLayout l;
    l.menuToolbar = {0, 0, clientWidth, MenuToolbarHeight};
    l.toolbar = {0, MenuToolbarHeight, clientWidth, ToolbarHeight};
    const int hintTop = std::max(Top, clientHeight - HintHeight - 3);
    const int benchHeight = std::max(0, hintTop - 4 - Top);
    l.panel = {std::max(LeftColumnWidth + 2, clientWidth - PanelWidth), Top, PanelWidth, benchHeight};
    l.workbench = {LeftColumnWidth + 2, Top, std::max(0, l.panel.left - 2 - (LeftColumnWidth + 2)), benchHeight};
    l.hint = {LeftColumnWidth + 2, hintTop, std::max(0, clientWidth - (LeftColumnWidth + 2)), HintHeight};
    return l;
}

}  // namespace layout
