#pragma once
// The unit-level check of one layout: the layout's members as boxes with
// their terminals on the box edges, its wires and dots in units, read back
// as nets and compared with the nets the record must show.
//
//   RecordCase c = pairRuleCase(rule, rule.condition, sizes);   // or reduceToRecord(...)
//   CheckResult r = checkRecordUnits(c, "∧");
//   EXPECT_TRUE(r.ok()) << r.text();
//
// A member box (x, y, w, h) has its left terminal at (x, y + h/2) and its
// right one at (x + w, y + h/2): a two-terminal member names them by its
// element (the element at the left, its other terminal at the right); a
// three-terminal member ("○", "◎", "●") has "○" at the left with side "左",
// "●" at the left with "右", and "◎" at the middle of its top edge
// (thirdLeadDown 0) or bottom edge (1). The component's own terminals are
// (0, Hu/2) and (Wu, Hu/2), named the same way by the element's marker, and
// for a three-terminal element (Wu/2, 0) or (Wu/2, Hu); a terminal that no
// net holds is open and gets nothing. Whole pixels in a coordinate ("Wu +
// 1px") are left out.
#include <string>
#include <string_view>
#include <vector>

#include "app/tables/records.h"
#include "diagram/checks/check_result.h"
#include "diagram/pair_rules/pair_rule.h"
#include "diagram/reduce/driver.h"
#include "diagram/render/layout.h"

namespace diagramcheck {

struct UnitOptions {
    std::vector<Allowance> allow;  // in units
    int sourceDirection = 0;       // for the virtual source: 0 positive left, 1 right
};

// The record under test, the table that holds it and its members, and the
// nets it must show: one text per net over the members' terminals and the
// record's own ("拟组件12∧|电阻3∨|").
struct RecordCase {
    VirtualComponentTable table;
    std::string record;
    NodeList nets;
    std::string problem;  // set when the case could not be made
};

// Builds the record's layout exactly as the renderer would for `element`
// (the record's name and a marker) and checks it. A kind without a layout
// is a failure here.
CheckResult checkRecordUnits(const RecordCase& c, std::string_view marker, int thirdLeadDown = 0,
                             std::string_view sideMarker = "", const UnitOptions& options = {});

// Checks a layout already built for `in`; `record` names the component's
// own terminals.
CheckResult checkLayoutUnits(const layout::Layout& l, const layout::LayoutInput& in, const std::string& record,
                             const NodeList& nets, const UnitOptions& options = {});

// ---- making cases ---------------------------------------------------------

// Runs a reduction pass once over the nodes; the one record it adds is the
// record under test, and its nets come from the node list before and after
// (recordNets).
RecordCase reduceToRecord(const NodeList& nodes, VirtualComponentTable table, const NodePass& pass);

// The nets of the record made between `before` and `after` (node lists of
// the same length, node k rewritten in place): node k's terminals that the
// merge absorbed, with the record's own terminals that node k holds after.
NodeList recordNets(const NodeList& before, const NodeList& after, const std::string& record);

// Member sizes in layout units.
struct Size {
    double w = 1.0;
    double h = 1.0;
};
struct SizeCase {
    std::string name;  // "all 1", "part 2 3 wide", "random 7", ...
    std::vector<Size> sizes;
};

// For n parts: all 1; each part 3 wide; each part 3 high; `randomCases`
// mixes of multiples of 1/8 from 1/8 to 5, from `seed`.
std::vector<SizeCase> sizeCases(int n, unsigned seed = 1, int randomCases = 4);

// The nodes with each named part replaced by a virtual component
// "拟组件k" (k = 2, 3, ... in the order given) of the given size, its post
// or terminal markers kept, and the table that holds them after the
// virtual source.
struct SizedNetwork {
    NodeList nodes;
    VirtualComponentTable table;
};
SizedNetwork withPartSizes(const NodeList& nodes, const std::vector<std::string>& parts,
                           const std::vector<Size>& sizes);

// One record case for every size case: the nodes with `parts` sized, then
// reduced by `pass`.
struct NamedCase {
    std::string name;  // the size case, and the condition for pair rules
    RecordCase c;
};
std::vector<NamedCase> reductionCases(const NodeList& nodes, const std::vector<std::string>& parts,
                                      const NodePass& pass, unsigned seed = 1, int randomCases = 4);

// The smallest network of each of a pair rule's conditions, its elements A
// and B and the parts between them sized by every size case, reduced by the
// pair pass.
std::vector<NamedCase> pairRuleCases(const pairrules::PairRule& rule, unsigned seed = 1, int randomCases = 4);

}  // namespace diagramcheck
