/*
 * Checks a circuit diagram drawn by the diagram driver against the circuit it came from.
 * drawBenchDiagram sends the driver's drawing calls into a recording canvas, then repeats the
 * reduction separately to learn what the picture should show. checkDrawnDiagram reads the calls
 * back into a schematic and checks, in order: each component drawn once, the nets, loose ends and
 * dots, the floating list and its numbers, and symbol spacing. A kind with no layout stops a check
 * early and is reported as skipped. The element functions check a single drawn element the same
 * way.
 */
#include "diagram/checks/bench_check.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "analysis/network_text.h"
#include "app/tables/kinds.h"
#include "app/tables/text.h"
#include "app/tables/workbench_tables.h"
#include "diagram/checks/drawing_rules.h"
#include "diagram/checks/layout_dots.h"
#include "diagram/checks/net_compare.h"
#include "diagram/checks/net_reader.h"
#include "diagram/render/diagram_canvas.h"
#include "diagram/render/layout.h"
#include "diagram/render/layout_families.h"
#include "diagram/render/renderer.h"
#include "diagram/resolve/floating_parts.h"

namespace diagramcheck {

namespace {

// The cell the checked drawings are made with, as the diagram window has it.
constexpr int DiagramCellWidth = 96;
constexpr int DiagramCellHeight = 56;

// True for names of virtual components and virtual sources, which addBenchRecordsFor leaves out of
// the bench records.
bool isVirtualName(const std::string& name)
{
    return text::startsWith(name, "拟组件") || text::startsWith(name, "拟电源");
}

// Searches by name in order and returns the first match, or null when no record has the name.
const VirtualComponent* recordNamed(const VirtualComponentTable& table, const std::string& name)
{
    for (const VirtualComponent& v : table)
        if (v.name == name)
            return &v;
    return nullptr;
}

// The names of the virtual components a formula names.
std::vector<std::string> virtualNamesIn(const std::string& formula)
{
    std::vector<std::string> out;
    for (const char* prefix : {"拟组件", "拟电源"}) {
        // Scans every occurrence, stepping one byte past each hit. A name runs from the prefix
        // through the ASCII digits after it, so "拟组件12+拟电源3" yields "拟组件12" and then "拟电源3"; all
        // hits of one prefix come before those of the next.
        for (std::size_t at = formula.find(prefix); at != std::string::npos; at = formula.find(prefix, at + 1)) {
            std::size_t end = at + std::string(prefix).size();
            while (end < formula.size() && std::isdigit(static_cast<unsigned char>(formula[end])))
                ++end;
            out.push_back(formula.substr(at, end - at));
        }
    }
    return out;
}

// Terminal names on each net of `reading` under the readings the
// comparison chose.
std::vector<std::vector<std::string>> namesOnNets(const std::vector<DrawnPart>& parts, const std::vector<int>& chosen,
                                                  const NetReading& reading)
{
    std::vector<std::vector<std::string>> out(static_cast<std::size_t>(reading.netCount));
    for (std::size_t p = 0; p < parts.size(); ++p) {
        if (parts[p].readings.empty())
            continue;
        // chosen[p] selects which of part p's name sets applies; its i-th name goes onto the net
        // of the part's i-th terminal. Parts with no readings add nothing.
        const auto& names = parts[p].readings[static_cast<std::size_t>(chosen[p])];
        for (std::size_t i = 0; i < parts[p].terminals.size(); ++i)
            out[static_cast<std::size_t>(reading.terminalNet[static_cast<std::size_t>(parts[p].terminals[i])])]
                .push_back(names[i]);
    }
    // Sorting gives each net's names a fixed order whatever the drawing order was.
    for (auto& net : out)
        std::sort(net.begin(), net.end());
    return out;
}

bool crossesBody(const Segment& s, const DrawnSymbol& sym)
{
    // The body lies strictly inside the lead ends (cx +- 15) and the third
    // lead ends (cy +- 10).
    const double x0 = sym.cx - 15 + 0.5, x1 = sym.cx + 15 - 0.5, y0 = sym.cy - 10 + 0.5, y1 = sym.cy + 10 - 0.5;
    // Clips the segment's parameter range [0,1] against the four sides of the box (Liang–Barsky);
    // the wire crosses the body when part of that range survives.
    double lo = 0.0, hi = 1.0;
    const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y;
    auto clip = [&](double p, double q) {
        // A segment parallel to a side lies within that side's bounds only if q >= 0; otherwise no
        // part of it can be in the box.
        if (p == 0.0)
            return q >= 0;
        const double t = q / p;
        if (p < 0)
            lo = std::max(lo, t);
        else
            hi = std::min(hi, t);
        return true;
    };
    return clip(-dx, s.a.x - x0) && clip(dx, x1 - s.a.x) && clip(-dy, s.a.y - y0) && clip(dy, y1 - s.a.y) && lo <= hi;
}

// Cuts everything from the first " at " onwards; a name without it is kept whole.
std::string nameOf(const DrawnPart& part) { return part.name.substr(0, part.name.find(" at ")); }

}  // namespace

// Walks from the given terminal names, with their last (marker) character dropped, through every
// virtual component that the formulas name. A seen set ensures a shared or cyclic reference is
// visited once. Names with no record are passed over. A drawable kind lets the walk go inside; an
// undrawable kind is collected and not entered. Returns the distinct undrawable kinds in sorted
// order, with an empty kind shown as a placeholder text.
std::vector<std::string> kindsWithoutLayout(const VirtualComponentTable& table, const std::vector<std::string>& elements)
{
    std::set<std::string> kinds, seen;
    std::vector<std::string> todo;
    for (const std::string& e : elements)
        todo.push_back(dropLastChar(e));
    while (!todo.empty()) {
        const std::string name = todo.back();
        todo.pop_back();
        if (!seen.insert(name).second)
            continue;
        const VirtualComponent* v = recordNamed(table, name);
        if (!v)
            continue;
        const std::string kind(layout::formulaKind(v->formula));
        if (!layout::canDrawKind(kind)) {
            kinds.insert(kind.empty() ? "(no kind character)" : kind);
            continue;
        }
        for (const std::string& inner : virtualNamesIn(v->formula))
            todo.push_back(inner);
    }
    return {kinds.begin(), kinds.end()};
}

void addBenchRecordsFor(const NodeList& nodes)
{
    // Longest prefixes first, so that "电阻箱" is not read as "电阻".
    static const std::pair<const char*, std::string_view> kinds[] = {
        {"双掷开关", kind::DoubleThrow}, {"电阻箱", kind::ResistorBox}, {"变阻器", kind::Rheostat},
        {"电动机", kind::Motor},        {"二极管", kind::Diode},        {"开关", kind::Switch},
        {"电源", kind::Source},          {"电灯", kind::Lamp},           {"电铃", kind::Bell},
        {"电阻", kind::Resistor},
    };
    // Seeds known with the names already in the table, so each name is appended at most once. A
    // new record gets only a name, a label and, when a prefix matches, a kind.
    std::set<std::string> known;
    for (const ComponentRecord& r : componentTable)
        known.insert(r.name);
    std::set<std::string> withPosts;
    for (const NodeText& node : nodes)
        for (const std::string& m : splitMembers(node)) {
            const std::string name = dropLastChar(m), marker = text::lastChar(m);
            if (name.empty() || isVirtualName(name))
                continue;
            // A name seen with any of these three markers gets a three-terminal case record of
            // zeros below, unless one already exists.
            if (marker == "○" || marker == "◎" || marker == "●")
                withPosts.insert(name);
            if (!known.insert(name).second)
                continue;
            ComponentRecord r;
            r.name = name;
            r.label = name;
            // The first matching prefix wins; a name that matches none keeps the record's default
            // kind.
            for (const auto& [prefix, k] : kinds)
                if (text::startsWith(name, prefix)) {
                    r.kind = std::string(k);
                    break;
                }
            componentTable.append(r);
        }
    for (const std::string& name : withPosts) {
        if (std::none_of(threeTerminalCaseTable.begin(), threeTerminalCaseTable.end(),
                         [&](const ThreeTerminalCase& c) { return c.name == name; }))
            threeTerminalCaseTable.append({name, 0, 0, 0});
    }
}

DrawnDiagram drawBenchDiagram()
{
    DrawnDiagram d;
    const DistinctPictureHandles handles;
    d.slots = currentPictureSlots();
    RecordingCanvas canvas;
    DiagramSurface s;
    // The surface fixes the cell size and sends every line, ellipse and text into the recording
    // canvas. Each message is stored with its second argument put in front of the first.
    s.cellWidth = [] { return DiagramCellWidth; };
    s.cellHeight = [] { return DiagramCellHeight; };
    s.showMessage = [&](const std::string& t, const std::string& c) { d.messages.push_back(c + t); };
    s.clearCanvas = [&] { canvas.calls.clear(); };
    s.setPenWidth = [&](int w) { canvas.setPenWidth(w); };
    s.setTextColor = [&](int c) { canvas.setTextColor(c); };
    s.drawLine = [&](int a, int b, int c, int e) { canvas.line(a, b, c, e); };
    s.drawEllipse = [&](int a, int b, int c, int e) { canvas.ellipse(a, b, c, e); };
    s.drawText = [&](int x, int y, const std::string& t) { canvas.text(x, y, t); };
    // Each component is drawn into the same canvas. The dots its design places on few-arm elements
    // are collected as allowances for the dot check.
    s.drawComponent = [&](const std::string& element, TextList& attach, int, const VirtualComponentTable& table,
                          int left, int top, double width, double height, int markerStyle) {
        DiagramContext context = makeDiagramContext(canvas, table, attach);
        drawDiagramComponent(context, element, left, top, width, height, markerStyle, 0, "");
        const std::vector<Allowance> dots = dotsOnFewArmsByDesign(table, element, left, top, width, height);
        d.dotsByDesign.insert(d.dotsByDesign.end(), dots.begin(), dots.end());
    };
    // The driver works on the global tables; the copies taken next show their state after drawing.
    d.result = drawCircuitDiagramWith({defaultDiagramPasses(), s});
    d.calls = canvas.calls;
    d.cases = threeTerminalCaseTable;
    d.components = componentTable;

    // The same reduction again, for what the drawing should show.
    ThreeTerminalCaseTable cases;
    const DiagramPasses passes = defaultDiagramPasses();
    d.reduction = reduceForDiagram(wireTable, componentTable, cases, passes);
    // Reversing and then locating the floating parts gives the floating list and, for each part,
    // the node texts it hangs from.
    passes.reverseFloatingParts(d.reduction.floatingParts, d.floatingList);
    passes.locateFloatingParts(d.floatingList, d.reduction.preparedNodes, d.reduction.table, d.attachNodeTexts);
    return d;
}

CheckResult checkDrawnDiagram(const DrawnDiagram& d)
{
    CheckResult result;
    // A non-zero driver result means there is nothing to check; the collected messages are the
    // only explanation given.
    if (d.result != 0) {
        std::string why;
        for (const std::string& m : d.messages)
            why += " " + m;
        result.failures.push_back("the driver drew nothing:" + why);
        return result;
    }
    std::vector<std::string> drawnElements;
    for (const NodeText& node : d.reduction.nodes)
        for (const std::string& m : splitMembers(node))
            drawnElements.push_back(m);
    for (const FloatingPart& p : d.floatingList)
        drawnElements.push_back(p.terminal);
    // The drawn elements are the members of every reduced node plus each floating part's terminal.
    // If any of them reaches an undrawable kind, nothing else is checked.
    result.skippedKinds = kindsWithoutLayout(d.reduction.table, drawnElements);
    if (!result.skippedKinds.empty())
        return result;

    const Schematic schematic = readSchematic(d.calls, d.slots);
    result.add(schematic.problems);
    Sheet sheet;
    sheet.pixels = true;
    sheet.wires = schematic.conductors;
    sheet.dots = schematic.dots;
    // partsOf may write failures of its own straight into the result.
    const std::vector<DrawnPart> parts = partsOf(schematic, d.components, d.cases, sheet, result.failures);
    const NodeList& circuit = d.reduction.preparedNodes;

    // (1) Every component of the source circuit drawn once, nothing else.
    std::map<std::string, std::vector<std::string>> drawnAt;
    // Grouping every drawn name under its component name shows both misses and repeats; two
    // entries under one name mean a double drawing.
    for (const DrawnPart& p : parts)
        drawnAt[nameOf(p)].push_back(p.name);
    std::set<std::string> inCircuit;
    for (const NodeText& node : circuit)
        for (const std::string& m : splitMembers(node))
            inCircuit.insert(dropLastChar(m));
    for (const std::string& name : inCircuit) {
        const auto it = drawnAt.find(name);
        if (it == drawnAt.end())
            result.failures.push_back("(1) " + name + " is connected to the source circuit but not drawn");
        else if (it->second.size() > 1)
            result.failures.push_back("(1) " + name + " is drawn " + text::fromInt(long(it->second.size())) +
                                      " times: " + describeNet(it->second));
    }
    // Checks the reverse direction: anything drawn whose name no circuit node holds.
    for (const auto& [name, where] : drawnAt)
        if (!inCircuit.count(name))
            result.failures.push_back("(1) " + describeNet(where) + " is drawn but not connected to the source circuit");

    // (2) The nets, with each floating part's hanging end joined to its
    // number on the circuit.
    for (const FloatingRow& row : schematic.rows) {
        for (const AttachMarker& m : schematic.markers)
            if (m.number == row.number)
                sheet.links.push_back({row.hangingPoint, m.at});
    }
    const NetReading reading = readNets(sheet);
    const NetComparison comparison = compareNets(parts, reading, circuit, true);
    for (const std::string& f : comparison.failures)
        result.failures.push_back("(2) " + f);

    // (3) Loose ends. A floating part hangs from one node: its hanging end
    // meets its number, and the ends at the far edge of its row (the box
    // the driver draws it in, from the hanging point on) are open by nature.
    const auto openByNature = [&](Pt p) {
        for (const FloatingRow& row : schematic.rows) {
            const Pt h = row.hangingPoint;
            if (h.x == p.x && h.y == p.y)
                return true;
            // A row numbered outside 1..n has no floating part to size its box; check (4) reports
            // it.
            if (row.number < 1 || row.number > d.floatingList.size())
                continue;
            const FloatingPart& part = d.floatingList[row.number];
            const double farEdge = h.x + std::trunc(part.width * DiagramCellWidth);
            const bool onFarEdge = p.x == farEdge || p.x == farEdge + 1;  // "Wu + 1px" leads
            if (onFarEdge && std::fabs(p.y - h.y) <= part.height * DiagramCellHeight / 2)
                return true;
        }
        return false;
    };
    for (const std::string& f : looseEndFailures(sheet, reading, parts, comparison, circuit, openByNature))
        result.failures.push_back("(3) " + f);
    // Dots are checked against the allowances gathered while drawing.
    for (const std::string& f : dotFailures(reading, d.dotsByDesign, 0.5))
        result.failures.push_back("(3) " + f);

    // (4) The floating list and the numbers on the circuit, read without
    // the joins that (2) made.
    Sheet unlinked = sheet;
    // Without the links, a marker's net holds only what is really wired to it, so check (4) cannot
    // pass on the strength of the joins made for (2).
    unlinked.links.clear();
    const NetReading plain = readNets(unlinked);
    // Names follow the readings the comparison chose for each part.
    const std::vector<std::vector<std::string>> names = namesOnNets(parts, comparison.reading, plain);
    const int n = d.floatingList.size();
    if (n > 0 && !schematic.floatingHeading)
        result.failures.push_back("(4) floating parts without the heading 相关编号游离电路：");
    for (const FloatingRow& row : schematic.rows)
        if (row.number < 1 || row.number > n)
            result.failures.push_back("(4) a floating row numbered " + text::fromInt(row.number) +
                                      " but there are " + text::fromInt(n) + " floating parts");
    // Each floating part must appear in exactly one row, and its number exactly once on the
    // circuit. That number must sit on a net holding at least one terminal of the node the part
    // hangs from. A missing or repeated number skips that last test.
    for (int i = 1; i <= n; ++i) {
        const std::string which = "floating part " + text::fromInt(i) + " (" + d.floatingList[i].terminal + ")";
        const auto rows = std::count_if(schematic.rows.begin(), schematic.rows.end(),
                                        [&](const FloatingRow& r) { return r.number == i; });
        if (rows != 1)
            result.failures.push_back("(4) " + which + " is listed " + text::fromInt(rows) + " times");
        std::vector<const AttachMarker*> marks;
        for (const AttachMarker& m : schematic.markers)
            if (m.number == i)
                marks.push_back(&m);
        if (marks.size() != 1) {
            result.failures.push_back("(4) the number of " + which + " is drawn " + text::fromInt(long(marks.size())) +
                                      " times on the circuit");
            continue;
        }
        std::vector<std::string> hangsFrom =
            d.attachNodeTexts.valid(i) ? splitMembers(d.attachNodeTexts[i]) : std::vector<std::string>{};
        std::sort(hangsFrom.begin(), hangsFrom.end());
        // A marker on no net gives -1 and an empty name list, so it fails to meet.
        const int net = plain.netAt(marks[0]->at);
        const std::vector<std::string> onNet = net >= 0 ? names[static_cast<std::size_t>(net)] : std::vector<std::string>{};
        const bool meets = std::any_of(onNet.begin(), onNet.end(), [&](const std::string& t) {
            return std::find(hangsFrom.begin(), hangsFrom.end(), t) != hangsFrom.end();
        });
        if (!meets)
            result.failures.push_back("(4) the number of " + which + " is at " + describe(marks[0]->at) + " on net " +
                                      describeNet(onNet) + " but the part hangs from " + describeNet(hangsFrom));
    }

    // (5) Symbols apart, and no wire across a symbol.
    for (std::size_t i = 0; i < schematic.symbols.size(); ++i) {
        const SymbolBox a = symbolBox(schematic.symbols[i]);
        for (std::size_t j = i + 1; j < schematic.symbols.size(); ++j) {
            const SymbolBox b = symbolBox(schematic.symbols[j]);
            // The comparisons are strict, so boxes that only share an edge do not overlap.
            if (a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom)
                result.failures.push_back("(5) symbols overlap: " + schematic.symbols[i].label + " and " +
                                          schematic.symbols[j].label);
        }
        // Every conductor is tested against every symbol body.
        for (const Segment& s : schematic.conductors)
            if (crossesBody(s, schematic.symbols[i]))
                result.failures.push_back("(5) the wire " + describe(s.a) + "-" + describe(s.b) + " runs through " +
                                          schematic.symbols[i].label);
    }
    return result;
}

// Draws from the current global tables and checks the result in one call.
CheckResult checkBenchDiagram() { return checkDrawnDiagram(drawBenchDiagram()); }

// Identifies parts from the global component and three-terminal tables, whereas checkDrawnDiagram
// uses the copies saved with the drawing.
CheckResult checkDrawnElement(const std::vector<std::string>& calls, const ElementBox& box, const NodeList& nets,
                              const std::vector<Allowance>& allow, const PictureSlots& slots)
{
    CheckResult result;
    const Schematic schematic = readSchematic(calls, slots);
    result.add(schematic.problems);
    Sheet sheet;
    sheet.pixels = true;
    sheet.wires = schematic.conductors;
    sheet.dots = schematic.dots;
    std::vector<DrawnPart> parts = partsOf(schematic, componentTable, threeTerminalCaseTable, sheet, result.failures);

    // The element's own terminals, each on a short stub out of the box.
    const ElementEdges edges{double(box.left), double(box.top), double(layout::toPixel(box.left + box.width)),
                             double(layout::toPixel(box.top + box.height)),
                             double(layout::toPixel(box.left + box.width / 2)),
                             double(layout::toPixel(box.top + box.height / 2))};
    addOwnTerminals(box.element, box.sideMarker, box.thirdLeadDown, edges, 5.0, nets, sheet, parts);
    // checkSheet adds its findings to result after any problems found while reading the schematic.
    checkSheet(sheet, parts, nets, allow, 0.5, result);
    return result;
}

CheckResult drawAndCheckElement(const VirtualComponentTable& table, const ElementBox& box, const NodeList& nets,
                                const std::vector<Allowance>& allow)
{
    CheckResult result;
    // An element that reaches an undrawable kind is reported as skipped before anything is drawn.
    result.skippedKinds = kindsWithoutLayout(table, {box.element});
    if (!result.skippedKinds.empty())
        return result;
    const DistinctPictureHandles handles;
    RecordingCanvas canvas;
    TextList attach;
    DiagramContext context = makeDiagramContext(canvas, table, attach);
    drawDiagramComponent(context, box.element, box.left, box.top, box.width, box.height, 0, box.thirdLeadDown,
                         box.sideMarker);
    // Combines the caller's allowances with the dots this element's design places on few-arm
    // elements.
    std::vector<Allowance> allowed = allow;
    for (const Allowance& a : dotsOnFewArmsByDesign(table, box.element, box.left, box.top, box.width, box.height,
                                                    box.thirdLeadDown, box.sideMarker))
        allowed.push_back(a);
    // Replaces result, whose skipped list is empty at this point; each failure then gets the
    // element name in front so findings from several elements can be told apart.
    result = checkDrawnElement(canvas.calls, box, nets, allowed);
    for (std::string& f : result.failures)
        f = box.element + ": " + f;
    return result;
}

}  // namespace diagramcheck
