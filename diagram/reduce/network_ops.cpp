#include "diagram/reduce/network_ops.h"

#include <algorithm>

#include "app/tables/text.h"

namespace net {

namespace {
const char* const NoTerminal = "※§※";

double layoutField(std::string_view name, const VirtualComponentTable& table, double VirtualComponent::*field)
{
    std::string prefix = text::leftChars(name, 3);
    if (prefix != "拟组件" && prefix != "拟电源")
        return 1.0;
    std::string rest = text::midChars(name, 3);
    int n = 0;
    for (char c : rest) {
        if (c < '0' || c > '9')
            break;
        n = n * 10 + (c - '0');
        if (n > 100000000)
            break;
    }
    return table.valid(n) ? table[n].*field : 1.0;
}
}  // namespace

std::string opposite(std::string_view terminal)
{
    if (text::endsWith(terminal, "∧"))
        return std::string(terminal.substr(0, terminal.size() - std::string_view("∧").size())) + "∨";
    if (text::endsWith(terminal, "∨"))
        return std::string(terminal.substr(0, terminal.size() - std::string_view("∨").size())) + "∧";
    return NoTerminal;
}

std::string replaceInNode(std::string_view node, const Rename& r1, const Rename& r2, const Rename& r3)
{
    std::string out;
    for (std::string member : splitMembers(node)) {
        for (const Rename* r : {&r1, &r2, &r3}) {
            if (!r->from.empty() && member == r->from) {
                member = r->to;
                break;
            }
        }
        if (!member.empty())
            out += member + "|";
    }
    return out;
}

void replaceInAll(NodeList& nodes, const Rename& r1, const Rename& r2, const Rename& r3)
{
    for (NodeText& node : nodes)
        node = replaceInNode(node, r1, r2, r3);
}

double width(std::string_view name, const VirtualComponentTable& table)
{
    return layoutField(name, table, &VirtualComponent::width);
}

double height(std::string_view name, const VirtualComponentTable& table)
{
    return layoutField(name, table, &VirtualComponent::height);
}

double maxTol(double a, double b)
{
    return a >= b - Tolerance ? a : b;
}

void collectNames(const NodeList& nodes, TextList& out)
{
    out.clear();
    for (const NodeText& node : nodes) {
        for (const std::string& member : splitMembers(node)) {
            if (member.empty())
                continue;
            std::string name = dropLastChar(member);
            if (std::find(out.begin(), out.end(), name) == out.end())
                out.append(name);
        }
    }
}

}  // namespace net

std::string virtualName(int n)
{
    return std::string(VirtualPrefix) + text::fromInt(n);
}
