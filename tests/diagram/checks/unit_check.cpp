/*
 * Checks a layout in layout units and builds the record cases it is run on. checkLayoutUnits turns
 * each member step into a box whose terminals sit on short stubs, adds the wires and dots to a
 * Sheet, and reports geometric faults itself. It then passes the sheet to checkSheet along with
 * the nets the record must show; checkRecordUnits first finds the record's layout and input. The
 * case makers form a chain: sizeCases gives member sizes, withPartSizes renames the parts to sized
 * virtual components, reduceToRecord runs one pass, and recordNets derives the expected nets from
 * the node lists before and after it.
 */
#include "diagram/checks/unit_check.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>

#include "analysis/network_text.h"
#include "app/tables/text.h"
#include "diagram/checks/drawing_rules.h"
#include "diagram/checks/net_compare.h"
#include "diagram/checks/net_reader.h"
#include "diagram/checks/smallest_network.h"
#include "diagram/pair_rules/pair_pass.h"
#include "diagram/render/layout_families.h"

namespace diagramcheck {

namespace {

// Slack for every coordinate comparison, and also the sheet's tolerance, so values that differ
// only by rounding count as equal.
constexpr double Tol = 1e-6;

// The three post markers of a three-terminal member; isEnd below holds the two end markers of a
// two-terminal one.
bool isPost(const std::string& marker) { return marker == "○" || marker == "◎" || marker == "●"; }
bool isEnd(const std::string& marker) { return marker == "∧" || marker == "∨"; }

std::string fmt(double v) { return text::fromDouble(v); }

std::string describeBox(const layout::Box& b)
{
    return "(" + fmt(b.x) + ", " + fmt(b.y) + ", " + fmt(b.w) + ", " + fmt(b.h) + ")";
}

// Whether the segment passes through the inside of the box (not along or
// just touching its edges).
bool crossesInside(const Segment& s, const layout::Box& b)
{
    // The box is shrunk by Tol on every side, so a wire running along an edge or ending on it does
    // not count; a box no larger than 2·Tol has no inside at all.
    const double x0 = b.x + Tol, x1 = b.x + b.w - Tol, y0 = b.y + Tol, y1 = b.y + b.h - Tol;
    if (x0 >= x1 || y0 >= y1)
        return false;
    // Clips the parameter t of the segment a + t·(b − a) to the shrunk box one edge at a time; lo
    // and hi are what is left of [0, 1].
    double lo = 0.0, hi = 1.0;
    const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y;
    auto clip = [&](double p, double q) {  // keeps the part with p * t <= q
        // A zero p means the segment runs parallel to that edge: it is kept whole if it lies
        // strictly on the inner side (q > 0) and dropped otherwise.
        if (std::fabs(p) < 1e-15)
            return q > 0;
        const double t = q / p;
        // A negative p marks an entering edge and raises lo; a positive p marks a leaving edge and
        // lowers hi.
        if (p < 0)
            lo = std::max(lo, t);
        else
            hi = std::min(hi, t);
        return true;
    };
    // Example: wire (0.25, 1.25)-(1.25, 1.25) against box (0.25, 1, 1, 1). The x edges give lo =
    // 1e-6 and hi = 0.999999, and the y edges have dy = 0 with q > 0 on both, so the wire crosses.
    // The same wire at y = 1 gets q = −1e-6 on the top edge and does not cross.
    if (!clip(-dx, s.a.x - x0) || !clip(dx, x1 - s.a.x) || !clip(-dy, s.a.y - y0) || !clip(dy, y1 - s.a.y))
        return false;
    // The remaining interval must be longer than 1e-12, so a segment that meets the inside at a
    // single point does not cross.
    return hi - lo > 1e-12;
}

bool overlap(const layout::Box& a, const layout::Box& b)
{
    // Boxes overlap only where they share more than Tol along both axes; boxes that merely touch
    // at an edge do not.
    return a.x + Tol < b.x + b.w && b.x + Tol < a.x + a.w && a.y + Tol < b.y + b.h && b.y + Tol < a.y + a.h;
}

}  // namespace

CheckResult checkLayoutUnits(const layout::Layout& l, const layout::LayoutInput& in, const std::string& record,
                             const NodeList& nets, const UnitOptions& options)
{
    CheckResult result;
    Sheet sheet;
    sheet.tolerance = Tol;
    std::vector<DrawnPart> parts;
    std::vector<std::pair<std::string, layout::Box>> boxes;
    std::vector<Segment> wires;
    const double Wu = in.Wu, Hu = in.Hu;
    // Turns a layout point into a sheet point from its unit coordinates via layout::inUnits.
    auto at = [](const layout::Point& p) { return Pt{layout::inUnits(p.x, 0.0), layout::inUnits(p.y, 0.0)}; };

    // A terminal reached along a short stub from its edge point, so that a
    // wire running on in line with the lead joins it as the lead would.
    auto terminal = [&](DrawnPart& part, Pt edge, Pt inner) {
        sheet.wires.push_back({edge, inner});
        // The part stores the terminal's index in sheet.terminals. The terminal itself sits at the
        // inner end of the stub, not on the box edge.
        part.terminals.push_back(static_cast<int>(sheet.terminals.size()));
        sheet.terminals.push_back(inner);
    };

    for (const layout::Step& s : l.steps()) {
        switch (s.type) {
        case layout::Step::Type::Member: {
            const layout::Box& b = s.box;
            const std::string what = "member " + s.element + " " + describeBox(b);
            // Each member must have a size and stay within 0..Wu by 0..Hu, widened by Tol; every
            // fault found here is added to the failures, and the check goes on.
            if (!(b.w > Tol) || !(b.h > Tol))
                result.failures.push_back(what + " has no size");
            if (b.x < -Tol || b.y < -Tol || b.x + b.w > Wu + Tol || b.y + b.h > Hu + Tol)
                result.failures.push_back(what + " reaches outside the box " + fmt(Wu) + " x " + fmt(Hu));
            for (const auto& [other, ob] : boxes)
                if (overlap(b, ob))
                    result.failures.push_back(what + " overlaps member " + other + " " + describeBox(ob));
            // The box is added only after the overlap loop, so a member is compared with the
            // members before it and never with itself. Each overlapping pair is therefore reported
            // once, by the later member.
            boxes.push_back({s.element, b});
            // The element's last character is its marker. A member with neither an end nor a post
            // marker is reported and gets no terminals, so it joins no net.
            const std::string marker = text::lastChar(s.element);
            if (!isEnd(marker) && !isPost(marker)) {
                result.failures.push_back(what + " has no terminal marker");
                break;
            }
            DrawnPart part{what, {}, endNames(s.element, s.sideMarker)};
            const double ym = b.y + b.h / 2;
            // The left and right terminals sit a quarter of the width in from the edges, at
            // mid-height. For box (0.25, 0, 1, 1) the stubs run (0.25, 0.5)-(0.5, 0.5) and (1.25,
            // 0.5)-(1, 0.5).
            terminal(part, {b.x, ym}, {b.x + b.w / 4, ym});
            terminal(part, {b.x + b.w, ym}, {b.x + b.w * 3 / 4, ym});
            // A post member gets a third terminal a quarter of the height in from the middle of
            // its top edge, or of its bottom edge when thirdLeadDown is non-zero.
            if (isPost(marker)) {
                const double xm = b.x + b.w / 2;
                if (s.thirdLeadDown == 0)
                    terminal(part, {xm, b.y}, {xm, b.y + b.h / 4});
                else
                    terminal(part, {xm, b.y + b.h}, {xm, b.y + b.h * 3 / 4});
            }
            parts.push_back(std::move(part));
            break;
        }
        case layout::Step::Type::Wire:
            // Layout wires are also kept apart from the stubs, so only they are tested below for
            // running through members.
            wires.push_back({at(s.a), at(s.b)});
            sheet.wires.push_back(wires.back());
            break;
        case layout::Step::Type::Dots:
            for (const layout::Point& p : s.dots)
                sheet.dots.push_back(at(p));
            break;
        }
    }

    // This runs after all steps, so each wire is tested against every member, whether the member
    // was drawn before or after it.
    for (const Segment& w : wires)
        for (const auto& [element, b] : boxes)
            if (crossesInside(w, b))
                result.failures.push_back("wire " + describe(w.a) + "-" + describe(w.b) + " runs through member " +
                                          element + " " + describeBox(b));

    // The component's own terminals, each on a stub that leaves the box.
    addOwnTerminals(record + in.marker, in.sideMarker, in.thirdLeadDown, {0, 0, Wu, Hu, Wu / 2, Hu / 2}, 0.25, nets,
                    sheet, parts);
    // The geometric failures found above stay in result, and checkSheet adds its own to the same
    // result.
    checkSheet(sheet, parts, nets, options.allow, Tol, result);
    return result;
}

CheckResult checkRecordUnits(const RecordCase& c, std::string_view marker, int thirdLeadDown,
                             std::string_view sideMarker, const UnitOptions& options)
{
    CheckResult result;
    if (!c.problem.empty()) {
        result.failures.push_back("the case could not be made: " + c.problem);
        return result;
    }
    const VirtualComponent* record = nullptr;
    // Finds the record by name; if several records share the name, the last one is used.
    for (const VirtualComponent& v : c.table)
        if (v.name == c.record)
            record = &v;
    if (!record) {
        result.failures.push_back("no record " + c.record + " in the table");
        return result;
    }
    // The layout is chosen by the kind of the record's formula. A kind without a builder ends the
    // check with one failure.
    const std::string kind(layout::formulaKind(record->formula));
    const layout::LayoutBuilder build = layout::layoutOf(kind);
    if (!build) {
        result.failures.push_back("no layout for kind \"" + kind + "\" of " + c.record + " = " + record->formula);
        return result;
    }
    const std::string element = c.record + std::string(marker);
    // The record's width and height, scaled by 96 and 56, and the source direction from the
    // options go into the layout input.
    const layout::LayoutInput in = layout::layoutInputFor(*record, element, c.table, record->width * 96.0,
                                                          record->height * 56.0, thirdLeadDown, sideMarker,
                                                          options.sourceDirection);
    result = checkLayoutUnits(build(in), in, c.record, c.nets, options);
    // Each failure is prefixed with the element, formula and size, so every message names the case
    // it comes from.
    for (std::string& f : result.failures)
        f = element + " (" + record->formula + ", " + fmt(record->width) + " x " + fmt(record->height) + "): " + f;
    return result;
}

NodeList recordNets(const NodeList& before, const NodeList& after, const std::string& record)
{
    // Every member still present anywhere after the pass. A member of before that is missing here
    // was absorbed into the record.
    std::set<std::string> remaining;
    for (const NodeText& node : after)
        for (const std::string& m : splitMembers(node))
            remaining.insert(m);
    NodeList nets;
    // Node lists are indexed from 1 here, and node k of before is paired with node k of after.
    for (int k = 1; k <= before.size(); ++k) {
        std::string net;
        // Example: before[1] = 拟电源1∧|电阻1∧| and after[1] = 拟电源1∧|拟组件4∧| with record 拟组件4 give the
        // net 电阻1∧|拟组件4∧|, since 拟电源1∧ remains.
        for (const std::string& m : splitMembers(before[k]))
            if (!m.empty() && !remaining.count(m))
                net += m + "|";
        // This guard keeps a shorter after list from being read past its end.
        if (k <= after.size())
            for (const std::string& m : splitMembers(after[k]))
                if (dropLastChar(m) == record)
                    net += m + "|";
        // A node that lost nothing and holds none of the record's terminals gives no net, so the
        // nets need not line up with the nodes.
        if (!net.empty())
            nets.append(net);
    }
    return nets;
}

RecordCase reduceToRecord(const NodeList& nodes, VirtualComponentTable table, const NodePass& pass)
{
    RecordCase c;
    const int before = table.size();
    int counter = before;
    NodeList after = nodes;
    // The pass runs once on a copy of the nodes, with the counter starting at the table's size;
    // the original nodes are kept for recordNets.
    pass(after, table, counter);
    c.table = std::move(table);
    // Exactly one new record is required. With none or several there is no single record under
    // test, and the case carries a problem instead.
    if (c.table.size() != before + 1) {
        c.problem = "the pass made " + text::fromInt(c.table.size() - before) + " records instead of one";
        return c;
    }
    // recordNets pairs nodes by position, so the pass must rewrite nodes in place without adding
    // or removing any.
    if (after.size() != nodes.size()) {
        c.problem = "the pass did not keep the nodes in place";
        return c;
    }
    // The new record is taken to be the table's last entry.
    c.record = c.table.last().name;
    c.nets = recordNets(nodes, after, c.record);
    return c;
}

std::vector<SizeCase> sizeCases(int n, unsigned seed, int randomCases)
{
    // There are 1 + 2n + randomCases cases in all: nine for n = 2 with the default of 4. Size's
    // defaults make the first case all 1 by 1.
    std::vector<SizeCase> out{{"all 1", std::vector<Size>(static_cast<std::size_t>(n))}};
    for (int i = 0; i < n; ++i) {
        SizeCase wide{"part " + text::fromInt(i + 1) + " 3 wide", std::vector<Size>(static_cast<std::size_t>(n))};
        wide.sizes[static_cast<std::size_t>(i)].w = 3.0;
        SizeCase high{"part " + text::fromInt(i + 1) + " 3 high", std::vector<Size>(static_cast<std::size_t>(n))};
        high.sizes[static_cast<std::size_t>(i)].h = 3.0;
        out.push_back(wide);
        out.push_back(high);
    }
    std::mt19937 random(seed);
    // Draws 1..40 eighths, so every random side is a multiple of 0.125 from 0.125 to 5; the seed
    // makes the mixes repeatable.
    std::uniform_int_distribution<int> eighths(1, 40);
    for (int k = 0; k < randomCases; ++k) {
        SizeCase c{"random mix " + text::fromInt(k + 1) + " of seed " + text::fromInt(seed), {}};
        for (int i = 0; i < n; ++i)
            c.sizes.push_back({eighths(random) / 8.0, eighths(random) / 8.0});
        out.push_back(c);
    }
    return out;
}

SizedNetwork withPartSizes(const NodeList& nodes, const std::vector<std::string>& parts, const std::vector<Size>& sizes)
{
    SizedNetwork out;
    // The table opens with the virtual source 拟电源1, and the renamed parts are numbered from 2
    // after it.
    out.table.append({"拟电源1", "*电源1∧*", 0.0, 1.0, 1.0, ""});
    std::map<std::string, std::string> renamed;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string name = "拟组件" + text::fromInt(static_cast<long long>(i) + 2);
        renamed[parts[i]] = name;
        // A part beyond the given sizes gets Size's default of 1 by 1.
        const Size size = i < sizes.size() ? sizes[i] : Size{};
        out.table.append({name, parts[i] + "∧-", 0.0, size.w, size.h, ""});
    }
    for (const NodeText& node : nodes) {
        std::string text;
        for (const std::string& m : splitMembers(node)) {
            const auto it = renamed.find(dropLastChar(m));
            // Only members whose name, without its last character, is a listed part are renamed,
            // and they keep their marker. So 电阻2∨ becomes 拟组件3∨ when 电阻2 is the second part, while
            // the source and unlisted parts stay as they are.
            text += (it == renamed.end() ? m : it->second + text::lastChar(m)) + "|";
        }
        out.nodes.append(text);
    }
    return out;
}

std::vector<NamedCase> reductionCases(const NodeList& nodes, const std::vector<std::string>& parts,
                                      const NodePass& pass, unsigned seed, int randomCases)
{
    std::vector<NamedCase> out;
    // Sizes are counted from the parts, so every size case has one entry per part, in the order of
    // parts.
    for (const SizeCase& sizes : sizeCases(static_cast<int>(parts.size()), seed, randomCases)) {
        const SizedNetwork net = withPartSizes(nodes, parts, sizes.sizes);
        out.push_back({sizes.name, reduceToRecord(net.nodes, net.table, pass)});
    }
    return out;
}

std::vector<NamedCase> pairRuleCases(const pairrules::PairRule& rule, unsigned seed, int randomCases)
{
    std::vector<NamedCase> out;
    const NodePass pairs = [](NodeList& n, VirtualComponentTable& t, int& counter) {
        return reduceThreeTerminalPairs(n, t, counter);
    };
    std::vector<const pairrules::AtomList*> conditions{&rule.condition};
    // The alternative condition is tried only when it holds atoms.
    if (rule.alternative.count > 0)
        conditions.push_back(&rule.alternative);
    for (std::size_t k = 0; k < conditions.size(); ++k) {
        const pairrules::fixtures::SmallestNetwork net = pairrules::fixtures::buildSmallestNetwork(rule, *conditions[k]);
        // A and B come first, so they become 拟组件2 and 拟组件3 in every case.
        std::vector<std::string> parts{net.a, net.b};
        parts.insert(parts.end(), net.parts.begin(), net.parts.end());
        for (NamedCase& c : reductionCases(net.nodes, parts, pairs, seed, randomCases)) {
            c.name = "rule " + text::fromInt(rule.number) + (k ? " (second condition)" : "") + ", " + c.name;
            // A network that could not meet the atoms marks every case made from it, so
            // checkRecordUnits reports that problem instead of checking a layout.
            if (!net.problem.empty())
                c.c.problem = net.problem;
            out.push_back(std::move(c));
        }
    }
    return out;
}

}  // namespace diagramcheck
