/*
 * Implements the self-loop and stub-group folds and the far-end test they share. Each fold appends
 * a virtual component record named from the incremented counter. It then rewrites every node so
 * that the folded terminals either vanish or become the new component's "∧" terminal. A rewrite
 * leaves any NodeMembers index read before it stale, so the self-loop pass drops its index after
 * each fold and the stub pass rebuilds it and rescans from the first node.
 */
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
    // Reads all the nodes into an index on every call, so a caller classifying many terminals
    // should build one NodeMembers and use the other overload.
    return classifyFarEnd(NodeMembers(nodes), t);
}

int classifyFarEnd(const NodeMembers& nodes, std::string_view t)
{
    return classifyFarEnd(
        t, [&nodes](std::string_view far) { return nodes.first(far); },
        [&nodes](int k) { return std::string_view(nodes.text(k)); });
}

bool mayHangInStubGroup(std::string_view member)
{
    // Empty members are excluded, as are terminals of VirtualSourceName (compared without the end
    // marker) and post terminals.
    return !member.empty() && dropLastChar(member) != VirtualSourceName && !isPostTerminal(member);
}

void foldStubGroup(const std::vector<std::string>& stubs, VirtualComponentTable& table, int& counter,
                   const std::function<void(const net::Rename&, const net::Rename&)>& rename)
{
    // Each stub is followed by "&", so stubs R1∧ and L2∨ give "R1∧&L2∨&".
    std::string formula;
    double widest = 0.0;
    double heightSum = 0.0;
    for (const std::string& s : stubs) {
        formula += s + "&";
        std::string element = dropLastChar(s);
        double w = net::width(element, table);
        // A stub replaces the widest only when it is wider by more than Tolerance. Heights add
        // because the stubs stack, so widths 1 and 1.5 with heights 1 and 1 give a record 1.75
        // wide and 2 high.
        if (w - widest > Tolerance)
            widest = w;
        heightSum += net::height(element, table);
    }
    ++counter;
    const std::string name = virtualName(counter);
    table.append(VirtualComponent{name, formula, 0.0, widest + 0.25, heightSum, "&"});
    // The first stub's terminal becomes the new component's "∧" in the node where the group hangs.
    // Every stub's far end, and every other stub's near end, is removed.
    rename({stubs[0], name + "∧"}, {net::opposite(stubs[0]), ""});
    for (std::size_t i = 1; i < stubs.size(); ++i)
        rename({stubs[i], ""}, {net::opposite(stubs[i]), ""});
}

bool holdsBothEndsOfOne(std::string_view nodeText)
{
    constexpr std::string_view Up = "∧", Down = "∨";
    std::vector<std::string_view> ups, downs;  // element names by the end held
    findMember(nodeText, [&](std::string_view m) {
        if (m.ends_with(Up))
            ups.push_back(m.substr(0, m.size() - Up.size()));
        else if (m.ends_with(Down))
            downs.push_back(m.substr(0, m.size() - Down.size()));
        return false;
    });
    if (ups.empty() || downs.empty())
        return false;
    // Sorting both lists lets one merge-like walk find a shared name by advancing the side holding
    // the smaller name.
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
    return false;
}

int reduceSelfLoop(NodeList& nodes, VirtualComponentTable& table, int& counter)
{
    // Every self loop needs a node holding both ends of one element.
    if (std::none_of(nodes.begin(), nodes.end(), [](const NodeText& node) { return holdsBothEndsOfOne(node); }))
        return 0;
    int result = 0;
    TextList names;
    net::collectNames(nodes, names);
    std::optional<NodeMembers> index;
    for (const std::string& x : names) {
        // The virtual source is never folded as a self loop.
        if (x == VirtualSourceName)
            continue;
        const std::string up = x + "∧", down = x + "∨";
        // The index is built only when first needed, and again after each rewrite.
        if (!index)
            index.emplace(nodes);
        // 0 means no node holds both ends of x.
        if (index->firstHoldingBoth(up, down) == 0)
            continue;
        ++counter;
        // The loop record names only the "∧" end in its formula, marked "@", and is 0.25 wider and
        // 0.125 higher than x.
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
        // Only nodes with at least three members are searched. A fold needs at least two members
        // whose far end is free (classifyFarEnd gives 1).
        for (int k = 1; k <= index.size(); ++k) {
            const std::span<const std::string_view> members = index.members(k);
            if (members.size() < 3)
                continue;
            std::vector<std::string> stubs;
            for (std::string_view m : members) {
                if (mayHangInStubGroup(m) && classifyFarEnd(index, m) == 1)
                    stubs.emplace_back(m);
            }
            if (stubs.size() < 2)
                continue;
            foldStubGroup(stubs, table, counter, [&nodes](const net::Rename& a, const net::Rename& b) {
                net::replaceInAll(nodes, a, b);
            });
            folded = true;
            result = 1;
            // The fold rewrote the nodes, so the scan restarts with a fresh index; the loop ends
            // after a round that folds nothing.
            break;
        }
    }
    return result;
}
