#pragma once
// What the staircase ("ё" ... "л"), top-strip ("м" ... "ш") and
// raised-member ("п" ... "ы") pair layouts share.
//
// F1 is member i (a three-terminal component with its post marker, side
// marker K1), the last field member j (side marker K2); the fields between
// are two-terminal branches. A "∨" variant passes both members unchanged
// with their side markers mirrored and every branch as its other terminal.
//
// A wire that meets a member's third lead stands at boxMiddle(x, w) of the
// member's box, and one that meets its side leads at rowMiddle(y, h), where
// the member draws them: in a box off the cell grid (widened to the window,
// or as high as a taller neighbour in a series) x + w/2 or y + h/2 units
// from the element's edge can miss them by a pixel.
#include <string>
#include <vector>

#include "diagram/render/layout.h"

namespace layout::cyrillic {

inline constexpr double Q = 1.0 / 4;  // the outer leads' length: where the buses stand
inline constexpr double E = 1.0 / 8;  // the strip above the top-strip kinds' upper row

inline constexpr std::string_view Up = "∧";
inline constexpr std::string_view Down = "∨";

inline bool hasVariant(const LayoutInput& in) { return in.marker == Up || in.marker == Down; }

// maxWithTolerance taken left to right: the first of equal sizes wins.
double mx(double a, double b);
double mx(double a, double b, double c);

// The wider of two widths as the box draws them: a·uw and b·uw compared
// with the tolerance, the first winning ties; the winner in units.
double widerInPixels(double a, double b, double uw);
// Whether a group `a` units wide is narrower than its column `c` in pixels.
bool narrowerInPixels(double a, double c, double uw);

// The height of the side leads of a row's members, whose boxes start at
// `top` and are `h` high: measured from the boxes' top pixel, as the
// members draw their leads.
inline Coord rowMiddle(double top, double h) { return fromEdge(top, h / 2); }

// A wire end's coordinate, in units or as a Coord.
struct At {
    At(double units) : c(u(units)) {}
    At(Coord coord) : c(coord) {}
    Coord c;
};

// The outer leads (0, Hu/2)-(1/4, Hu/2) and (Wu, Hu/2)-(Wu - 1/4, Hu/2).
Layout leads(const LayoutInput& in);

// Puts the members of one variant into a layout by role.
class Members {
public:
    // `fields`: the kind's field count (member j is the last one);
    // `iLeadDown`: member i's third lead, 1 down or 0 up.
    Members(Layout& l, const LayoutInput& in, int fields, bool down, int iLeadDown);

    Members& i(Box b);               // member i, F1
    Members& j(Box b);               // member j, the last field
    Members& branch(int k, Box b);   // the branch Fk
    Members& wire(At x1, At y1, At x2, At y2);

private:
    Layout& l_;
    const LayoutInput& in_;
    int fields_;
    bool down_;
    int iLeadDown_;
};

// A kind whose both variants end with the dots (1/4, Hu/2) and
// (Wu - 1/4, Hu/2) on its two buses: the staircase and top-strip kinds.
struct TwoDotKind {
    int fields;
    bool leadsFirst;  // the leads are drawn before the marker is looked at
    Layout (*up)(const LayoutInput& in);
    std::vector<int> downOrder;  // "∨" is the mirror, members in this order,
    Layout (*down)(const LayoutInput& in) = nullptr;  // or these rows
};

// The leads, the variant's rows and the two dots. Another marker, or a
// formula with fewer fields than the kind reads, draws the leads when the
// kind draws them before the marker test, else nothing.
Layout twoDotLayout(const LayoutInput& in, const TwoDotKind& kind);

// ---- the kinds ------------------------------------------------------------

// Staircase: member i in the top row, the middle branch F2 alone in the
// middle row, member j in the bottom row.
Layout yoLayout(const LayoutInput& in);         // "ё"
Layout zheLayout(const LayoutInput& in);        // "ж"
Layout zeLayout(const LayoutInput& in);         // "з"
Layout iLayout(const LayoutInput& in);          // "и"
Layout shortILayout(const LayoutInput& in);     // "й"
Layout kaLayout(const LayoutInput& in);         // "к"
Layout elLayout(const LayoutInput& in);         // "л"

// Top strip: member j in the upper row under a thin strip, member i in the
// lower row one column to its left.
Layout emLayout(const LayoutInput& in);         // "м"
Layout enLayout(const LayoutInput& in);         // "н"
Layout oLayout(const LayoutInput& in);          // "о"
Layout erLayout(const LayoutInput& in);         // "р"
Layout esLayout(const LayoutInput& in);         // "с"
Layout uLayout(const LayoutInput& in);          // "у"
Layout khaLayout(const LayoutInput& in);        // "х"
Layout shaLayout(const LayoutInput& in);        // "ш"

// Raised member: the top branch above member i in the left column, member j
// raised into the middle row of the right column.
Layout peLayout(const LayoutInput& in);         // "п"
Layout teLayout(const LayoutInput& in);         // "т"
Layout efLayout(const LayoutInput& in);         // "ф"
Layout tseLayout(const LayoutInput& in);        // "ц"
Layout cheLayout(const LayoutInput& in);        // "ч"
Layout shchaLayout(const LayoutInput& in);      // "щ"
Layout hardSignLayout(const LayoutInput& in);   // "ъ"
Layout yeruLayout(const LayoutInput& in);       // "ы"

} // namespace layout::cyrillic
