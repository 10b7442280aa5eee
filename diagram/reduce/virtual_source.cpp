/*
 * Builds the virtual source record and rewrites the network around it. One pass over the
 * two-member nodes finds a switch sitting directly at each pole of "电源1". The record's formula
 * joins, with "*", the far terminal of the switch at the "∧" pole, the source, and the switch at
 * the "∨" pole. The renames then attach the virtual source's terminals where those switches lead.
 */
#include "diagram/reduce/virtual_source.h"

#include "app/tables/kinds.h"
#include "app/tables/text.h"
#include "diagram/reduce/network_ops.h"

namespace {
const std::string SourceUp = "电源1∧";
const std::string SourceDown = "电源1∨";
const std::string VirtualUp = "拟电源1∧";
const std::string VirtualDown = "拟电源1∨";

bool isSwitch(const std::string& terminal)
{
    // A switch is recognised by its first two characters matching kind::Switch.
    return text::leftChars(terminal, 2) == kind::Switch;
}
}  // namespace

void makeVirtualSource(NodeList& nodes, VirtualComponentTable& table, int& counter)
{
    std::string a;  // the switch at the "∨" pole, by its terminal there
    std::string b;  // the switch at the "∧" pole, by its far terminal
    double folded = 0.0;
    for (const NodeText& node : nodes) {
        std::vector<std::string> m = splitMembers(node);
        if (m.size() != 2)
            continue;
        // A switch already taken at the other pole is not taken again, and a later match at the
        // same pole replaces an earlier one.
        if (m[0] == SourceUp && isSwitch(m[1]) && dropLastChar(m[1]) != dropLastChar(a)) {
            b = net::opposite(m[1]);
            // folded counts every match, so with one switch at each pole the record is 2 + 1 = 3
            // wide and 1 high.
            folded += 1.0;
        } else if (m[1] == SourceUp && isSwitch(m[0]) && dropLastChar(m[0]) != dropLastChar(a)) {
            b = net::opposite(m[0]);
            folded += 1.0;
        } else if (m[0] == SourceDown && isSwitch(m[1]) && dropLastChar(m[1]) != dropLastChar(b)) {
            a = m[1];
            folded += 1.0;
        } else if (m[1] == SourceDown && isSwitch(m[0]) && dropLastChar(m[0]) != dropLastChar(b)) {
            a = m[0];
            folded += 1.0;
        }
    }

    ++counter;
    // The record is named VirtualSourceName rather than virtualName(counter), though the counter
    // still advances.
    table.append(VirtualComponent{VirtualSourceName, b + "*电源1∧*" + a, 0.0, folded + 1.0, 1.0, "*"});

    if (!a.empty() && !b.empty()) {
        // The far end of each folded switch becomes a virtual source terminal. The switches' near
        // ends and the source's own terminals are removed.
        net::replaceInAll(nodes, {b, VirtualUp}, {net::opposite(b), ""});
        net::replaceInAll(nodes, {net::opposite(a), VirtualDown}, {a, ""});
        net::replaceInAll(nodes, {SourceUp, ""}, {SourceDown, ""});
    } else if (!b.empty()) {
        net::replaceInAll(nodes, {b, VirtualUp}, {net::opposite(b), ""});
        // With no switch at the "∨" pole, the source's own "∨" terminal becomes the virtual one.
        net::replaceInAll(nodes, {SourceDown, VirtualDown}, {SourceUp, ""});
    } else if (!a.empty()) {
        net::replaceInAll(nodes, {SourceUp, VirtualUp}, {SourceDown, ""});
        net::replaceInAll(nodes, {net::opposite(a), VirtualDown}, {a, ""});
    } else {
        net::replaceInAll(nodes, {SourceUp, VirtualUp}, {SourceDown, VirtualDown});
    }
}
