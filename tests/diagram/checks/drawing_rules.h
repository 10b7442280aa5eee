#pragma once
// The rules every drawing keeps, on a sheet already read: no loose end,
// dots where three ends meet and only there. Shared by the unit-level check
// of one layout and the checks of a finished diagram.
#include <functional>
#include <string>
#include <vector>

#include "app/tables/records.h"
#include "diagram/checks/check_result.h"
#include "diagram/checks/net_compare.h"
#include "diagram/checks/net_reader.h"

namespace diagramcheck {

// The names at the left end, the right end and (for "○", "◎", "●") the
// third lead of an element drawn into a box, one list per way its drawing
// may be read: a two-terminal element has itself at the left and its other
// terminal at the right; a three-terminal one has "○" at the left with side
// "左", "●" with "右", either without a side, and "◎" at the third lead.
std::vector<std::vector<std::string>> endNames(const std::string& element, const std::string& sideMarker);

// The element's own terminals as one part: the left and right ends of its
// box at the middle height and, for a three-terminal element, the middle of
// its top (thirdLeadDown 0) or bottom edge, each at the far end of a stub
// `reach` long that leaves the box, as the wire from outside would. A
// terminal that no net holds is open and gets nothing.
struct ElementEdges {
    double left, top, right, bottom, midX, midY;
};
void addOwnTerminals(const std::string& element, const std::string& sideMarker, int thirdLeadDown,
                     const ElementEdges& edges, double reach, const NodeList& nets, Sheet& sheet,
                     std::vector<DrawnPart>& parts);

// Reads the sheet and adds the failures of the net comparison, the loose
// ends and the dot rules.
void checkSheet(const Sheet& sheet, const std::vector<DrawnPart>& parts, const NodeList& nets,
                const std::vector<Allowance>& allow, double tolerance, CheckResult& result);

// Loose ends that the circuit does not explain. An end may stay open where
// every terminal on its net is open in the circuit (a part's free end),
// where its net is the middle posts of three-terminal parts joined to
// nothing else (the post stub of the joined-post chains), or at the end of
// the free lead of a part whose picture joins its two ends (every post on
// one node): the lead, straight out of the picture to the end, meets no
// other terminal while the part's other lead end meets the circuit.
// `exempt` may allow more places.
std::vector<std::string> looseEndFailures(const Sheet& sheet, const NetReading& reading,
                                          const std::vector<DrawnPart>& parts, const NetComparison& comparison,
                                          const NodeList& nets, const std::function<bool(Pt)>& exempt = {});

// Junctions of three or more ends without a dot, and dots on fewer than
// three arms, except where an allowance says so; allowances that match
// nothing are failures too.
std::vector<std::string> dotFailures(const NetReading& reading, const std::vector<Allowance>& allowances,
                                     double tolerance);

}  // namespace diagramcheck
