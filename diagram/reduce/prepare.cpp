/*
 * Prepares the diagram's wires and node list for reduction. Wire ends are rewritten and wires that
 * become self-loops are dropped, binding posts leave the nodes, three-terminal endings become post
 * markers, and nodes not reachable from the source are dropped. Rheostats and double-throw parts
 * are then classified by which of their posts share a node and rewritten into two- or one-terminal
 * forms. normalizeThreeTerminalComponents looks for the markers that renameThreeTerminalMarkers
 * writes, so it must run after that rename.
 */
#include "diagram/reduce/prepare.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "app/tables/kinds.h"
#include "app/tables/text.h"
#include "app/tables/workbench_tables.h"
#include "diagram/reduce/network_ops.h"

namespace {

std::string replaceAll(std::string s, std::string_view from, std::string_view to)
{
    std::size_t at = 0;
    while ((at = s.find(from, at)) != std::string::npos) {
        s.replace(at, from.size(), to);
        at += to.size();
    }
    return s;
}

std::string joinMembers(const std::vector<std::string>& members)
{
    std::string out;
    for (const auto& m : members)
        out += m + "|";
    return out;
}

}  // namespace

WireTable copyDiagramWires(const WireTable& wires)
{
    WireTable out;
    for (WireRecord wire : wires) {
        // Every "右∧" in a wire end becomes "左∨", and a wire whose ends then match is dropped: ends
        // "X右∧" and "X左∨" both read "X左∨".
        wire.endA = replaceAll(wire.endA, "右∧", "左∨");
        wire.endB = replaceAll(wire.endB, "右∧", "左∨");
        if (wire.endA != wire.endB)
            out.append(std::move(wire));
    }
    return out;
}

void dropBindingPosts(NodeList& nodes)
{
    // A node left with no members is removed, so later nodes move up one place; kept nodes are
    // rewritten with "|" after each member.
    NodeList kept;
    for (const NodeText& node : nodes) {
        std::vector<std::string> members;
        for (const auto& m : splitMembers(node))
            if (!text::contains(m, kind::BindingPost))
                members.push_back(m);
        if (!members.empty())
            kept.append(joinMembers(members));
    }
    nodes = std::move(kept);
}

void renameThreeTerminalMarkers(NodeList& nodes)
{
    for (NodeText& node : nodes) {
        // Only these three endings are renamed; "右∧" is left as it stands.
        node = replaceAll(node, "左∧", "○");
        node = replaceAll(node, "左∨", "◎");
        node = replaceAll(node, "右∨", "●");
    }
}

void keepSourceConnectedNodes(NodeList& nodes)
{
    // Sweeps the list in order until a sweep moves nothing: a node joins the
    // result once one of its elements is reached, and then reaches all of
    // its elements for the rest of that sweep already.
    std::unordered_set<std::string> reached{"电源1"};
    // For example, take n1 holding elements B and C, n2 holding A and B, and n3 holding 电源1 and A.
    // The first sweep moves n3, the second n2, the third n1 and the fourth nothing, so the result
    // reads n3, n2, n1. Nodes never reached are dropped.
    NodeList remaining = nodes;
    NodeList result;
    bool moved = true;
    while (moved) {
        moved = false;
        NodeList kept;
        for (NodeText& node : remaining) {
            std::vector<std::string> names;
            findMember(node, [&names](std::string_view m) {
                names.push_back(dropLastChar(m));
                return false;
            });
            if (std::none_of(names.begin(), names.end(), [&](const std::string& n) { return reached.contains(n); })) {
                kept.append(std::move(node));
                continue;
            }
            result.append(std::move(node));
            reached.insert(names.begin(), names.end());
            moved = true;
        }
        remaining = std::move(kept);
    }
    nodes = std::move(result);
}

int normalizeThreeTerminalComponents(NodeList& nodes, ThreeTerminalCaseTable& table, const ComponentTable& components)
{
    int separate = 0;
    for (const ComponentRecord& component : components) {
        if (component.kind != kind::Rheostat && component.kind != kind::DoubleThrow)
            continue;
        const std::string& x = component.name;
        const std::string left = x + "○", middle = x + "◎", right = x + "●";
        bool foundLeft = false, foundMiddle = false, foundRight = false;
        bool allTogether = false, leftMiddle = false, leftRight = false, middleRight = false;
        // Each post is taken only at the first node holding it, and the scan stops once all three
        // are found; the flags record which posts share that first node.
        for (const NodeText& node : nodes) {
            if (foundLeft && foundMiddle && foundRight)
                break;
            bool inLeft = !foundLeft && nodeHolds(node, left);
            bool inMiddle = !foundMiddle && nodeHolds(node, middle);
            bool inRight = !foundRight && nodeHolds(node, right);
            foundLeft = foundLeft || inLeft;
            foundMiddle = foundMiddle || inMiddle;
            foundRight = foundRight || inRight;
            if (inLeft && inMiddle && inRight)
                allTogether = true;
            else if (inLeft && inMiddle)
                leftMiddle = true;
            else if (inLeft && inRight)
                leftRight = true;
            else if (inMiddle && inRight)
                middleRight = true;
        }
        const std::string up = x + "∧", down = x + "∨";
        ThreeTerminalCase record{x, 0, 0, 0};
        // Branch order sets the priority: all together, then left with middle, middle with right,
        // left with right, then missing posts. For example, left and middle on one node with right
        // elsewhere gives case 2: left becomes x∧, middle is dropped and right becomes x∨.
        bool anyFlag = allTogether || leftMiddle || leftRight || middleRight;
        if (foundLeft && foundMiddle && foundRight && !anyFlag) {
            record.terminalCase = 0;
            ++separate;
        } else if (allTogether) {
            record.terminalCase = 1;
            net::replaceInAll(nodes, {left, up}, {middle, ""}, {right, ""});
        } else if (leftMiddle) {
            record = {x, 2, 1, 0};
            net::replaceInAll(nodes, {left, up}, {middle, ""}, {right, down});
        } else if (middleRight) {
            record = {x, 2, 0, 0};
            net::replaceInAll(nodes, {right, up}, {middle, ""}, {left, down});
        } else if (leftRight) {
            record.terminalCase = 3;
            net::replaceInAll(nodes, {left, up}, {middle, down}, {right, ""});
        } else if (foundLeft && foundRight && !foundMiddle) {
            record = {x, 4, 1, 0};
            net::replaceInAll(nodes, {left, up}, {right, down});
        } else if (foundLeft && foundMiddle && !foundRight) {
            record = {x, 5, 0, 1};
            net::replaceInAll(nodes, {middle, up}, {left, down});
        } else if (foundMiddle && foundRight && !foundLeft) {
            record = {x, 5, 0, 0};
            net::replaceInAll(nodes, {middle, up}, {right, down});
        } else if (foundMiddle) {
            record.terminalCase = 6;
            net::replaceInAll(nodes, {middle, up});
        } else if (foundLeft) {
            record = {x, 4, 1, 0};
            net::replaceInAll(nodes, {left, up});
        } else if (foundRight) {
            record = {x, 4, 0, 0};
            net::replaceInAll(nodes, {right, up});
        } else {
            // A component with none of its posts on any node gets no record.
            continue;
        }
        table.append(record);
    }
    // The count of components whose three posts lie on three separate nodes.
    return separate;
}

int normalizeThreeTerminalComponents(NodeList& nodes, ThreeTerminalCaseTable& table)
{
    // The same, run against the global componentTable.
    return normalizeThreeTerminalComponents(nodes, table, componentTable);
}
