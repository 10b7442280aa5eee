/*
 * Builds and queries the text form of the network, where each node is a string of terminal names,
 * each followed by "|". buildNodeList turns the wire table into such nodes by joining wire ends,
 * the rename helpers rewrite members of the node texts, and the lookups answer which node holds a
 * terminal. NodeMembers splits every node text once and indexes the members in an open-addressing
 * hash table, so its answers hold only while the list it read is unchanged. Layout sizes come from
 * the virtual component record that a name's number selects, with 1.0 for anything else.
 */
#include "analysis/network_text.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "app/tables/text.h"

namespace {

constexpr std::string_view Up = "∧";
constexpr std::string_view Down = "∨";

// The record a virtual name points at, or nullptr for a real component.
const VirtualComponent* virtualRecord(std::string_view name, const VirtualComponentTable& table)
{
    // Only names with one of these two prefixes can point at a record; any other name counts as a
    // real component.
    if (!text::startsWith(name, "拟组件") && !text::startsWith(name, "拟电源"))
        return nullptr;
    std::string rest = text::midChars(name, 3);
    long long n = 0;
    std::size_t i = 0;
    // Reads the leading decimal digits after the prefix and stops at the first other character, so
    // a trailing marker is ignored: a name ending in "12∧" gives 12. Digits stop being read once n
    // reaches a billion, which keeps n well inside long long.
    while (i < rest.size() && rest[i] >= '0' && rest[i] <= '9' && n < 1000000000) {
        n = n * 10 + (rest[i] - '0');
        ++i;
    }
    // No digit at all, or a number the table does not accept, leaves the name sized as a real
    // component.
    if (i == 0 || !table.valid(static_cast<int>(n)))
        return nullptr;
    return &table[static_cast<int>(n)];
}

}  // namespace

void buildNodeList(const WireTable& wires, NodeList& nodes)
{
    // A terminal (a name and its marker, never a "|") lies on at most one
    // node: it joins a node only when no node holds it. So a map from
    // terminal to node answers what a search of all node texts per wire
    // would. Nodes are numbered in order of creation; a merged node is
    // marked gone, and the list is written at the end from the nodes left,
    // in that order.
    std::vector<std::vector<std::string>> members;
    std::vector<bool> gone;
    // Maps each written terminal to its node. After a merge, every moved member is pointed at the
    // kept node, so a lookup never has to follow a chain.
    std::unordered_map<std::string, std::size_t> nodeOf;
    auto find = [&](const std::string& terminal) -> std::optional<std::size_t> {
        // An empty end is never looked up, so it can neither attach a wire to a node nor be found
        // later.
        auto it = terminal.empty() ? nodeOf.end() : nodeOf.find(terminal);
        return it == nodeOf.end() ? std::nullopt : std::optional<std::size_t>(it->second);
    };
    auto add = [&](std::size_t node, const std::string& terminal) {
        // emplace fails for a terminal already placed, so a wire whose two ends are equal writes
        // that terminal only once.
        if (!terminal.empty() && nodeOf.emplace(terminal, node).second)
            members[node].push_back(terminal);
    };
    for (const WireRecord& wire : wires) {
        const std::optional<std::size_t> a = find(wire.endA), b = find(wire.endB);
        // Example: wires A–B, C–D and B–C give node 0 {A,B} and node 1 {C,D}. The third wire finds
        // both, so node 1 is moved into node 0 and the list gets the single text "A|B|C|D|".
        if (!a && !b) {
            // A wire with both ends empty makes no node; a wire with one empty end still starts a
            // node of one member.
            if (wire.endA.empty() && wire.endB.empty())
                continue;
            members.emplace_back();
            gone.push_back(false);
            add(members.size() - 1, wire.endA);
            add(members.size() - 1, wire.endB);
        } else if (a && !b) {
            add(*a, wire.endB);
        } else if (!a) {
            add(*b, wire.endA);
        } else if (*a != *b) {
            // Keeping the smaller index keeps the merged node at its earlier place in creation
            // order, which the written list follows.
            const std::size_t keep = std::min(*a, *b), merged = std::max(*a, *b);
            for (const std::string& member : members[merged]) {
                nodeOf[member] = keep;
                members[keep].push_back(member);
            }
            members[merged].clear();
            gone[merged] = true;
        }
    }
    nodes.clear();
    // Skipping gone nodes means the list has no empty texts and keeps the survivors in creation
    // order.
    for (std::size_t k = 0; k < members.size(); ++k) {
        if (gone[k])
            continue;
        std::string node;
        for (const std::string& member : members[k])
            node.append(member).push_back('|');
        nodes.append(std::move(node));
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
    // member is a copy and can be overwritten. Only the first matching pair applies, so a member
    // renamed by one pair is not compared with the later ones.
    for (std::string member : splitMembers(nodeText)) {
        if (!old1.empty() && member == old1)
            member = new1;
        else if (!old2.empty() && member == old2)
            member = new2;
        else if (!old3.empty() && member == old3)
            member = new3;
        // A pair whose new text is empty therefore removes that member from the node.
        if (member.empty())
            continue;
        result += member;
        result.push_back('|');
    }
    return result;
}

namespace {

// Whether replaceTerminalsInNode would give the text back as it is: no old
// text occurs in it at all, and it already has the form the rewrite writes
// (every member non-empty and followed by "|").
bool rewriteKeeps(std::string_view nodeText, std::string_view old1, std::string_view old2, std::string_view old3)
{
    // A plain substring search may also match inside a longer member; that only costs a rewrite
    // that gives the same text back.
    for (std::string_view old : {old1, old2, old3})
        if (!old.empty() && nodeText.find(old) != std::string_view::npos)
            return false;
    return nodeText.empty() ||
           (nodeText.front() != '|' && nodeText.back() == '|' && nodeText.find("||") == std::string_view::npos);
}

}  // namespace

void replaceTerminalsInNodes(NodeList& nodes, std::string_view old1, std::string_view new1, std::string_view old2,
                             std::string_view new2, std::string_view old3, std::string_view new3)
{
    for (NodeText& node : nodes)
        if (!rewriteKeeps(node, old1, old2, old3))
            node = replaceTerminalsInNode(node, old1, new1, old2, new2, old3, new3);
}

double getLayoutWidth(std::string_view name, const VirtualComponentTable& virtualComponents)
{
    const VirtualComponent* record = virtualRecord(name, virtualComponents);
    // Width and height read the same record, so a name gives both sizes from one record, or 1.0
    // for both.
    return record ? record->width : 1.0;
}

double getLayoutHeight(std::string_view name, const VirtualComponentTable& virtualComponents)
{
    const VirtualComponent* record = virtualRecord(name, virtualComponents);
    return record ? record->height : 1.0;
}

double maxWithTolerance(double a, double b)
{
    // Example: with a lying below b by half of Tolerance, the difference is above −Tolerance, so a
    // is returned although it is the smaller value.
    return a - b >= -Tolerance ? a : b;
}

void collectComponentNames(const NodeList& nodes, TextList& names)
{
    names.clear();
    std::unordered_set<std::string> seen;
    for (const NodeText& node : nodes) {
        for (std::string_view member : memberViews(node)) {
            if (member.empty())
                continue;
            // Dropping the one-character marker gives the element name, so both ends of one
            // element give the name once.
            std::string name = dropLastChar(member);
            if (seen.insert(name).second)
                names.append(std::move(name));
        }
    }
}

int findNodeHolding(const NodeList& nodes, std::string_view terminal)
{
    // An empty terminal is never reported as held.
    if (terminal.empty())
        return 0;
    // The list is indexed from 1 here, matching the 1-based result.
    for (int i = 1; i <= nodes.size(); ++i)
        if (nodeHolds(nodes[i], terminal))
            return i;
    return 0;
}

bool isTwoTerminalEnd(std::string_view terminal)
{
    return text::endsWith(terminal, Up) || text::endsWith(terminal, Down);
}

NodeMembers::NodeMembers(const NodeList& nodes) : nodes_(&nodes)
{
    // starts_ gets a leading 0 and then one end position per node, so node k's members run from
    // starts_[k-1] to starts_[k].
    starts_.reserve(static_cast<std::size_t>(nodes.size()) + 1);
    starts_.push_back(0);
    for (const NodeText& node : nodes) {
        findMember(node, [this](std::string_view member) {
            members_.push_back(member);
            return false;
        });
        starts_.push_back(members_.size());
    }
    // Example: 5 members need at least 10 slots, so size grows from 8 to 16. Keeping at most half
    // of the slots full means every probe meets a free slot and stops.
    std::size_t size = 8;
    while (size < 2 * members_.size())
        size *= 2;
    slots_.resize(size);
    const std::size_t mask = size - 1;
    for (int k = 1; k <= nodes.size(); ++k) {
        for (std::string_view member : members(k)) {
            if (member.empty())
                continue;
            std::size_t at = std::hash<std::string_view>{}(member) & mask;
            bool again = false;  // the node holds the member twice
            // A member that the same node already stored lies on its probe path before any free
            // slot, so it is not stored twice; slots of other nodes are passed over.
            for (; slots_[at].node != 0 && !again; at = (at + 1) & mask)
                again = slots_[at].node == k && slots_[at].member == member;
            if (!again)
                slots_[at] = Slot{member, k};
        }
    }
}

template <class Found>
int NodeMembers::probe(std::string_view terminal, Found found) const
{
    if (terminal.empty())
        return 0;
    const std::size_t mask = slots_.size() - 1;
    // The walk ends at the first free slot. Slots are never removed, so no slot of this terminal
    // lies beyond it.
    for (std::size_t at = std::hash<std::string_view>{}(terminal) & mask; slots_[at].node != 0; at = (at + 1) & mask)
        if (slots_[at].member == terminal && found(slots_[at].node))
            return slots_[at].node;
    return 0;
}

int NodeMembers::first(std::string_view terminal) const
{
    // Accepting the first match gives the lowest node number, because slots were filled in list
    // order.
    return probe(terminal, [](int) { return true; });
}

bool NodeMembers::holds(int node, std::string_view terminal) const
{
    return probe(terminal, [node](int k) { return k == node; }) != 0;
}

std::vector<int> NodeMembers::nodesHolding(std::string_view terminal) const
{
    std::vector<int> out;
    // Returning false makes probe walk the whole path and collect every holder.
    probe(terminal, [&out](int k) {
        out.push_back(k);
        return false;
    });
    return out;
}

int NodeMembers::firstHoldingBoth(std::string_view a, std::string_view b) const
{
    // Walks a's holders in list order and asks holds for b at each one, so the first node that has
    // both is returned.
    return probe(a, [&](int k) { return holds(k, b); });
}
