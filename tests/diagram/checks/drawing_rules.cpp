/*
 * Reads a sheet of wires and terminals into nets, compares them with the circuit's nodes and turns
 * every difference, loose end and dot fault into a line of text. checkSheet runs the net
 * comparison first, because the loose-end rule needs the names it found on each net. A loose end
 * is excused when every name on its net is open in the circuit or is a middle post among middle
 * posts, or when it is the far end of the dead lead of a part whose picture joins its ends.
 * addOwnTerminals puts an element's edge leads onto the sheet, so they are read like any other
 * part.
 */
#include "diagram/checks/drawing_rules.h"

#include <algorithm>
#include <cmath>

#include "analysis/network_text.h"
#include "app/tables/text.h"

namespace diagramcheck {

namespace {

// The members of the node that holds the terminal; empty when none does.
std::vector<std::string> nodeOf(const NodeList& nets, const std::string& terminal)
{
    for (const NodeText& node : nets)
        if (nodeHolds(node, terminal))
            return splitMembers(node);
    return {};
}

// A terminal that no node holds also counts as open, since its member list is empty.
bool openInCircuit(const NodeList& nets, const std::string& terminal) { return nodeOf(nets, terminal).size() <= 1; }

// True only for a ◎ terminal whose node holds nothing but ◎ posts.
bool middlePostsOnly(const NodeList& nets, const std::string& terminal)
{
    if (!text::endsWith(terminal, "◎"))
        return false;
    for (const std::string& m : nodeOf(nets, terminal))
        if (!text::endsWith(m, "◎"))
            return false;
    return true;
}

// Whether `p` is the far end of the free lead of a part whose picture
// joins its two ends (a part with every post on one node): one conductor
// runs straight from one of its lead ends out to `p`, away from the
// picture, and meets no other terminal, while the other lead end meets the
// circuit. Such a part, joined on one side, has a dead lead on the other.
bool endOfFreeLeadOfJoinedPart(Pt p, const Sheet& sheet, const std::vector<DrawnPart>& parts,
                               const NetReading& reading)
{
    // Pixel sheets match exactly; unit sheets use the sheet's own tolerance.
    const double tol = sheet.pixels ? 1e-9 : sheet.tolerance;
    auto alone = [&](int terminal) {
        const int net = reading.terminalNet.at(static_cast<std::size_t>(terminal));
        for (std::size_t k = 0; k < reading.terminalNet.size(); ++k)
            if (static_cast<int>(k) != terminal && reading.terminalNet[k] == net)
                return false;
        return true;
    };
    // Sets t to q's position along the conductor, and accepts q when the cross product with the
    // direction is within tolerance and t lies in g0..g1, widened by the tolerance.
    auto onLine = [&](const Conductor& c, Pt q, double& t) {
        const double rx = q.x - c.origin.x, ry = q.y - c.origin.y;
        t = rx * c.dir.x + ry * c.dir.y;
        return std::fabs(c.dir.x * ry - c.dir.y * rx) <= tol && t >= c.g0 - tol && t <= c.g1 + tol;
    };
    for (const DrawnPart& part : parts) {
        // Joined: two terminals, and every reading names the same terminal at both ends.
        const bool joined = part.terminals.size() == 2 && !part.readings.empty() &&
                            std::all_of(part.readings.begin(), part.readings.end(),
                                        [](const std::vector<std::string>& r) { return r[0] == r[1]; });
        if (!joined)
            continue;
        for (std::size_t i = 0; i < 2; ++i) {
            const int lead = part.terminals[i], other = part.terminals[1 - i];
            // Only a lead that meets nothing, while the other lead meets the circuit, can have a
            // free far end.
            if (!alone(lead) || alone(other))
                continue;
            // p must lie past t, away from o: with o (0, 0) and t (30, 0), p (60, 0) gives 30 × 30
            // > 0 and is kept, but p (10, 0) gives -20 × 30 and is skipped.
            const Pt t = sheet.terminals.at(static_cast<std::size_t>(lead));
            const Pt o = sheet.terminals.at(static_cast<std::size_t>(other));
            // Out of the picture: past this lead end, away from the other.
            if ((p.x - t.x) * (t.x - o.x) + (p.y - t.y) * (t.y - o.y) <= 0)
                continue;
            // The conductor must end at p and also pass through the lead end t, so a wire that
            // only ends at p does not count.
            for (const Conductor& c : reading.conductors) {
                double tp = 0.0, tt = 0.0;
                const bool atEnd = onLine(c, p, tp) && (std::fabs(tp - c.g0) <= tol || std::fabs(tp - c.g1) <= tol);
                if (atEnd && onLine(c, t, tt))
                    return true;
            }
        }
    }
    return false;
}

}  // namespace

// Each reading lists names by edge: 0 left, 1 right, 2 third lead. A ∧ or ∨ element has one
// reading; a post element has the ○/● order fixed by 左 or 右, and both orders otherwise.
std::vector<std::vector<std::string>> endNames(const std::string& element, const std::string& sideMarker)
{
    const std::string name = dropLastChar(element), marker = text::lastChar(element);
    if (marker == "∧" || marker == "∨")
        return {{element, getOppositeTerminal(element)}};
    const std::vector<std::string> leftFirst{name + "○", name + "●", name + "◎"};
    const std::vector<std::string> rightFirst{name + "●", name + "○", name + "◎"};
    if (sideMarker == "左")
        return {leftFirst};
    if (sideMarker == "右")
        return {rightFirst};
    return {leftFirst, rightFirst};
}

// Draws each lead as a stub of length reach outward from the box edge, with a terminal at its
// outer end; elements without a terminal or post marker add nothing.
void addOwnTerminals(const std::string& element, const std::string& sideMarker, int thirdLeadDown,
                     const ElementEdges& e, double reach, const NodeList& nets, Sheet& sheet,
                     std::vector<DrawnPart>& parts)
{
    const std::string marker = text::lastChar(element);
    const bool post = marker == "○" || marker == "◎" || marker == "●";
    if (!post && marker != "∧" && marker != "∨")
        return;
    const std::vector<std::vector<std::string>> own = endNames(element, sideMarker);
    std::vector<std::pair<Pt, Pt>> ends{{{e.left, e.midY}, {e.left - reach, e.midY}},
                                        {{e.right, e.midY}, {e.right + reach, e.midY}}};
    if (post)
        ends.push_back(thirdLeadDown == 0 ? std::pair<Pt, Pt>{{e.midX, e.top}, {e.midX, e.top - reach}}
                                          : std::pair<Pt, Pt>{{e.midX, e.bottom}, {e.midX, e.bottom + reach}});
    DrawnPart part{"the element's own leads", {}, std::vector<std::vector<std::string>>(own.size())};
    for (std::size_t i = 0; i < ends.size(); ++i) {
        // An edge is drawn only if some reading's name for it is in a node; every reading then
        // gains its name, keeping the readings in step with part.terminals.
        const bool held = std::any_of(own.begin(), own.end(), [&](const auto& names) {
            return std::any_of(nets.begin(), nets.end(), [&](const NodeText& n) { return nodeHolds(n, names[i]); });
        });
        if (!held)
            continue;
        sheet.wires.push_back({ends[i].first, ends[i].second});
        part.terminals.push_back(static_cast<int>(sheet.terminals.size()));
        sheet.terminals.push_back(ends[i].second);
        for (std::size_t k = 0; k < own.size(); ++k)
            part.readings[k].push_back(own[k][i]);
    }
    if (!part.terminals.empty())
        parts.push_back(std::move(part));
}

void checkSheet(const Sheet& sheet, const std::vector<DrawnPart>& parts, const NodeList& nets,
                const std::vector<Allowance>& allow, double tolerance, CheckResult& result)
{
    const NetReading reading = readNets(sheet);
    // This must come before looseEndFailures, which reads comparison.namesOnNet.
    const NetComparison comparison = compareNets(parts, reading, nets);
    result.add(comparison.failures);
    result.add(looseEndFailures(sheet, reading, parts, comparison, nets));
    result.add(dotFailures(reading, allow, tolerance));
}

std::vector<std::string> looseEndFailures(const Sheet& sheet, const NetReading& reading,
                                          const std::vector<DrawnPart>& parts, const NetComparison& comparison,
                                          const NodeList& nets, const std::function<bool(Pt)>& exempt)
{
    std::vector<std::string> out;
    for (const LooseEnd& e : reading.looseEnds) {
        if ((exempt && exempt(e.at)) || endOfFreeLeadOfJoinedPart(e.at, sheet, parts, reading))
            continue;
        const std::vector<std::string>& names = comparison.namesOnNet.at(static_cast<std::size_t>(e.net));
        // An empty net is never explained. For example, a loose end on {电灯3∨} is reported, because
        // that node also holds 电源1∨.
        bool explained = !names.empty();
        for (const std::string& n : names)
            explained = explained && (openInCircuit(nets, n) || middlePostsOnly(nets, n));
        if (!explained)
            out.push_back("loose wire end at " + describe(e.at) + " on net " + describeNet(names));
    }
    return out;
}

std::vector<std::string> dotFailures(const NetReading& reading, const std::vector<Allowance>& allowances,
                                     double tolerance)
{
    std::vector<std::string> out;
    std::vector<bool> used(allowances.size(), false);
    // The first allowance of the kind within tolerance on both axes excuses the junction and is
    // marked used.
    auto allowed = [&](const Junction& j, Allowance::Kind kind) {
        for (std::size_t i = 0; i < allowances.size(); ++i) {
            const Allowance& a = allowances[i];
            if (a.kind == kind && std::fabs(a.x - j.at.x) <= tolerance && std::fabs(a.y - j.at.y) <= tolerance) {
                used[i] = true;
                return true;
            }
        }
        return false;
    };
    for (const Junction& j : reading.undottedJunctions)
        if (!allowed(j, Allowance::Kind::UndottedJunction))
            out.push_back(j.endOnCrossing ? "no dot where a wire ends on a crossing at " + describe(j.at)
                                          : "no dot where " + text::fromInt(j.wireEnds) + " wire ends meet at " +
                                                describe(j.at));
    for (const Junction& j : reading.weakDots)
        if (!allowed(j, Allowance::Kind::DotOnFewArms))
            out.push_back("a dot on " + text::fromInt(j.arms) + " arms at " + describe(j.at));
    // An allowance that excused nothing fails unless it is marked mayNotOccur.
    for (std::size_t i = 0; i < allowances.size(); ++i)
        if (!used[i] && !allowances[i].mayNotOccur)
            out.push_back("the allowed exception \"" + allowances[i].why + "\" at " +
                          describe({allowances[i].x, allowances[i].y}) + " did not occur");
    return out;
}

}  // namespace diagramcheck
