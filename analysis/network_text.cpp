#include "analysis/network_text.h"

#include <cstdlib>

#include "app/tables/text.h"

namespace {

constexpr std::string_view Up = "∧";
constexpr std::string_view Down = "∨";

void appendMember(std::string& node, std::string_view terminal)
{
    if (terminal.empty() || nodeHolds(node, terminal))
        return;
    node.append(terminal);
    node.push_back('|');
}

// The record a virtual name points at, or nullptr for a real component.
const VirtualComponent* virtualRecord(std::string_view name, const VirtualComponentTable& table)
{
    if (!text::startsWith(name, "拟组件") && !text::startsWith(name, "拟电源"))
        return nullptr;
    std::string rest = text::midChars(name, 3);
    long long n = 0;
    std::size_t i = 0;
    while (i < rest.size() && rest[i] >= '0' && rest[i] <= '9' && n < 1000000000) {
        n = n * 10 + (rest[i] - '0');
        ++i;
    }
    if (i == 0 || !table.valid(static_cast<int>(n)))
        return nullptr;
    return &table[static_cast<int>(n)];
}

}  // namespace

void buildNodeList(const WireTable& wires, NodeList& nodes)
{
    nodes.clear();
    for (const WireRecord& wire : wires) {
        int a = findNodeHolding(nodes, wire.endA);
        int b = findNodeHolding(nodes, wire.endB);
        if (a == 0 && b == 0) {
            std::string node;
            appendMember(node, wire.endA);
            appendMember(node, wire.endB);
            if (!node.empty())
                nodes.append(node);
        } else if (a != 0 && b == 0) {
            appendMember(nodes[a], wire.endB);
        } else if (a == 0) {
            appendMember(nodes[b], wire.endA);
        } else if (a != b) {
            int keep = a < b ? a : b;
            int gone = a < b ? b : a;
            for (const std::string& member : splitMembers(nodes[gone]))
                appendMember(nodes[keep], member);
            nodes.removeAt(gone);
        }
    }
}

std::string getOppositeTerminal(std::string_view terminal)
{
    if (text::endsWith(terminal, Up))
        return std::string(terminal.substr(0, terminal.size() - Up.size())).append(Down);
    if (text::endsWith(terminal, Down))
        return std::string(terminal.substr(0, terminal.size() - Down.size())).append(Up);
    return std::string(NoTerminal);
}

std::string replaceTerminalsInNode(std::string_view nodeText, std::string_view old1,
                                   std::string_view new1, std::string_view old2,
                                   std::string_view new2, std::string_view old3,
                                   std::string_view new3)
{
    std::string result;
    for (std::string member : splitMembers(nodeText)) {
        if (!old1.empty() && member == old1)
            member = new1;
        else if (!old2.empty() && member == old2)
            member = new2;
        else if (!old3.empty() && member == old3)
            member = new3;
        if (member.empty())
            continue;
        result += member;
        result.push_back('|');
    }
    return result;
}

double getLayoutWidth(std::string_view name, const VirtualComponentTable& virtualComponents)
{
    const VirtualComponent* record = virtualRecord(name, virtualComponents);
    return record ? record->width : 1.0;
}

double getLayoutHeight(std::string_view name, const VirtualComponentTable& virtualComponents)
{
    const VirtualComponent* record = virtualRecord(name, virtualComponents);
    return record ? record->height : 1.0;
}

double maxWithTolerance(double a, double b)
{
    return a - b >= -Tolerance ? a : b;
}

void collectComponentNames(const NodeList& nodes, TextList& names)
{
    names.clear();
    for (const NodeText& node : nodes) {
        for (const std::string& member : splitMembers(node)) {
            if (member.empty())
                continue;
            std::string name = dropLastChar(member);
            bool known = false;
            for (const std::string& seen : names)
                if (seen == name) {
                    known = true;
                    break;
                }
            if (!known)
                names.append(name);
        }
    }
}

int findNodeHolding(const NodeList& nodes, std::string_view terminal)
{
    if (terminal.empty())
        return 0;
    for (int i = 1; i <= nodes.size(); ++i)
        if (nodeHolds(nodes[i], terminal))
            return i;
    return 0;
}

bool isTwoTerminalEnd(std::string_view terminal)
{
    return text::endsWith(terminal, Up) || text::endsWith(terminal, Down);
}
