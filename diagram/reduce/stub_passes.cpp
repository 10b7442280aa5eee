#include "diagram/reduce/stub_passes.h"

#include <algorithm>
#include <optional>
#include <string>

#include "analysis/network_text.h"
#include "app/tables/text.h"
#include "diagram/reduce/lists/list_routines.h"
#include "diagram/reduce/network_ops.h"

int classifyFarEnd(const NodeList& nodes, std::string_view t)
{
    return classifyFarEnd(NodeMembers(nodes), t);
}

int classifyFarEnd(const NodeMembers& nodes, std::string_view t)
{
    std::string last = text::lastChar(t);
    if (last == "○" || last == "◎" || last == "●")
        return 3;
    const std::string far = net::opposite(t);
    // The first node holding the far end decides: the far end alone there
    // (node text "far|") is free.
    const int k = nodes.first(far);
    if (k == 0)
        return 1;
    const std::string_view node = nodes.text(k);
    return node.size() == far.size() + 1 && node.starts_with(far) && node.back() == '|' ? 1 : 2;
}

namespace {

// Whether some node holds both ends of one element (x∧ and x∨): what every
// self loop needs, tested on each node text alone.
bool someNodeHoldsBothEnds(const NodeList& nodes)
{
    constexpr std::string_view Up = "∧", Down = "∨";
    std::vector<std::string_view> ups, downs;  // element names by the end held
    for (const NodeText& node : nodes) {
        ups.clear();
        downs.clear();
        findMember(node, [&](std::string_view m) {
            if (m.ends_with(Up))
                ups.push_back(m.substr(0, m.size() - Up.size()));
            else if (m.ends_with(Down))
                downs.push_back(m.substr(0, m.size() - Down.size()));
            return false;
        });
        if (ups.empty() || downs.empty())
            continue;
        std::sort(ups.begin(), ups.end());
        std::sort(downs.begin(), downs.end());
        for (auto u = ups.begin(), d = downs.begin(); u != ups.end() && d != downs.end();) {
            if (*u == *d)
                return true;
            if (*u < *d)
                ++u;
            else
                ++d;
        }
    }
    return false;
}

}  // namespace

int reduceSelfLoop(NodeList& nodes, VirtualComponentTable& table, int& counter)
{
    if (!someNodeHoldsBothEnds(nodes))
        return 0;
    int result = 0;
    TextList names;
    net::collectNames(nodes, names);
    std::optional<NodeMembers> index;
    for (const std::string& x : names) {
        if (x == VirtualSourceName)
            continue;
        const std::string up = x + "∧", down = x + "∨";
        if (!index)
            index.emplace(nodes);
        if (index->firstHoldingBoth(up, down) == 0)
            continue;
        ++counter;
        table.append(VirtualComponent{virtualName(counter), up + "@", 0.0, net::width(x, table) + 0.25,
                                      net::height(x, table) + 0.125, "@"});
        net::replaceInAll(nodes, {up, virtualName(counter) + "∧"}, {down, ""});
        index.reset();  // the texts have changed
        result = 1;
    }
    return result;
}

int reduceStubGroup(NodeList& nodes, VirtualComponentTable& table, int& counter)
{
    int result = 0;
    bool folded = true;
    while (folded) {
        folded = false;
        const NodeMembers index(nodes);
        for (int k = 1; k <= index.size(); ++k) {
            const std::span<const std::string_view> members = index.members(k);
            if (members.size() < 3)
                continue;
            std::vector<std::string> stubs;
            for (std::string_view m : members) {
                if (m.empty() || dropLastChar(m) == VirtualSourceName || isPostTerminal(m))
                    continue;
                if (classifyFarEnd(index, m) == 1)
                    stubs.emplace_back(m);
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
