#include "diagram/reduce/stub_passes.h"

#include <string>

#include "app/tables/text.h"
#include "diagram/reduce/lists/list_routines.h"
#include "diagram/reduce/network_ops.h"

int classifyFarEnd(const NodeList& nodes, std::string_view t)
{
    std::string last = text::lastChar(t);
    if (last == "○" || last == "◎" || last == "●")
        return 3;
    std::string far = net::opposite(t);
    for (const NodeText& node : nodes) {
        if (node == far + "|")
            return 1;
        if (nodeHolds(node, far))
            return 2;
    }
    return 1;
}

int reduceSelfLoop(NodeList& nodes, VirtualComponentTable& table, int& counter)
{
    int result = 0;
    TextList names;
    net::collectNames(nodes, names);
    for (const std::string& x : names) {
        if (x == VirtualSourceName)
            continue;
        const std::string up = x + "∧", down = x + "∨";
        for (const NodeText& node : nodes) {
            if (node.empty() || !nodeHolds(node, up) || !nodeHolds(node, down))
                continue;
            ++counter;
            table.append(VirtualComponent{virtualName(counter), up + "@", 0.0,
                                          net::width(x, table) + 0.25, net::height(x, table) + 0.125, "@"});
            net::replaceInAll(nodes, {up, virtualName(counter) + "∧"}, {down, ""});
            result = 1;
            break;
        }
    }
    return result;
}

int reduceStubGroup(NodeList& nodes, VirtualComponentTable& table, int& counter)
{
    int result = 0;
    bool folded = true;
    while (folded) {
        folded = false;
        for (const NodeText& node : nodes) {
            std::vector<std::string> members = splitMembers(node);
            if (members.size() < 3)
                continue;
            std::vector<std::string> stubs;
            for (const std::string& m : members) {
                if (m.empty() || dropLastChar(m) == VirtualSourceName || isPostTerminal(m))
                    continue;
                if (classifyFarEnd(nodes, m) == 1)
                    stubs.push_back(m);
            }
            if (stubs.size() < 2)
                continue;
            std::string formula;
            double widest = 0.0;
            double heightSum = 0.0;
            for (const std::string& s : stubs) {
                formula += s + "&";
                std::string element = dropLastChar(s);
                double w = net::width(element, table);
                if (w - widest > Tolerance)
                    widest = w;
                heightSum += net::height(element, table);
            }
            ++counter;
            const std::string name = virtualName(counter);
            table.append(VirtualComponent{name, formula, 0.0, widest + 0.25, heightSum, "&"});
            net::replaceInAll(nodes, {stubs[0], name + "∧"}, {net::opposite(stubs[0]), ""});
            for (std::size_t i = 1; i < stubs.size(); ++i)
                net::replaceInAll(nodes, {stubs[i], ""}, {net::opposite(stubs[i]), ""});
            folded = true;
            result = 1;
            break;
        }
    }
    return result;
}
