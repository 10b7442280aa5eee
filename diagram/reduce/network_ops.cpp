/*
 * Thin wrappers that pass the diagram passes' calls on to the analysis layer's network text
 * routines, taking rename pairs as Rename values; an omitted pair is empty and matches nothing.
 */
#include "diagram/reduce/network_ops.h"

#include "analysis/network_text.h"
#include "app/tables/text.h"

namespace net {

std::string opposite(std::string_view terminal)
{
    return getOppositeTerminal(terminal);
}

std::string replaceInNode(std::string_view node, const Rename& r1, const Rename& r2, const Rename& r3)
{
    return replaceTerminalsInNode(node, r1.from, r1.to, r2.from, r2.to, r3.from, r3.to);
}

void replaceInAll(NodeList& nodes, const Rename& r1, const Rename& r2, const Rename& r3)
{
    replaceTerminalsInNodes(nodes, r1.from, r1.to, r2.from, r2.to, r3.from, r3.to);
}

double width(std::string_view name, const VirtualComponentTable& table)
{
    return getLayoutWidth(name, table);
}

double height(std::string_view name, const VirtualComponentTable& table)
{
    return getLayoutHeight(name, table);
}

double maxTol(double a, double b)
{
    return maxWithTolerance(a, b);
}

void collectNames(const NodeList& nodes, TextList& out)
{
    collectComponentNames(nodes, out);
}

}  // namespace net

std::string virtualName(int n)
{
    // For example, virtualName(12) is VirtualPrefix followed by "12".
    return std::string(VirtualPrefix) + text::fromInt(n);
}
