#pragma once
// The network text routines the diagram passes use. They are the analysis
// layer's routines; this header gives the passes one place to reach them.
#include <string>
#include <string_view>

#include "app/tables/records.h"

namespace net {

// "∧" and "∨" exchanged at the end of a terminal; "※§※" (a member of no
// node) for any other ending.
std::string opposite(std::string_view terminal);

// One pair of a replacement: a member equal to `from` becomes `to`.
struct Rename {
    std::string from;
    std::string to;
};

// A node text with its members renamed (the first pair whose `from` equals a
// member wins; empty `from` matches nothing) and emptied members dropped.
std::string replaceInNode(std::string_view node, const Rename& r1, const Rename& r2 = {}, const Rename& r3 = {});

// The same for every node of the list.
void replaceInAll(NodeList& nodes, const Rename& r1, const Rename& r2 = {}, const Rename& r3 = {});

double width(std::string_view name, const VirtualComponentTable& table);
double height(std::string_view name, const VirtualComponentTable& table);

// a when a >= b - 1e-7, else b.
double maxTol(double a, double b);

// Element names of every member of the list, each once, first appearance order.
void collectNames(const NodeList& nodes, TextList& out);

}  // namespace net

// Names shared by the passes.
inline constexpr const char* VirtualSourceName = "拟电源1";
inline constexpr const char* VirtualPrefix = "拟组件";

// "拟组件" + n.
std::string virtualName(int n);
