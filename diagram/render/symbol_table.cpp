// The geometry of every diagram symbol picture, as a list of elements per
// picture. Columns 0..33 from the left, rows 0..23 from the top; pixel
// (17, 12) is the component's centre. The diagram's own wires end at
// (2, 12) on the left and start at (32, 12) on the right, and a third wire
// meets (17, 2) from above or (17, 22) from below, so every picture reaches
// those points with its own lines.
#include "diagram/render/symbol_elements.h"

namespace symbol {
namespace {

using S = SymbolSlot;

// The usual side leads of a picture whose terminals sit at columns 7 and 26.
Shape withLeads(Shape shape)
{
    // Leads run on row 12 from the wire end at column 2 to column 7, and from column 26 to 31.
    shape.push_back(hline(12, 2, 7));
    shape.push_back(hline(12, 26, 31));
    return shape;
}

// b is appended after a, so its elements are painted over a's.
Shape join(Shape a, const Shape& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// ---- sources --------------------------------------------------------------

// Short plates 3 px wide carry one more pixel in their middle column on rows
// 6 and 18; those of the four-cell batteries are 2 px wide without them.
Shape source(S slot)
{
    switch (slot) {
    case S::sourceSymbol1CellLeft:
        return {longPlate(13), shortPlate(18, 20), hline(12, 2, 13), hline(12, 18, 31)};
    case S::sourceSymbol1CellRight:
        return {shortPlate(14, 16), longPlate(21, 1, 22), hline(12, 2, 16), hline(12, 21, 31)};
    case S::sourceSymbol2CellsLeft:
        return {longPlate(7), shortPlate(12, 14), longPlate(19), shortPlate(24, 26),
                hline(12, 2, 7), hline(12, 24, 31)};
    case S::sourceSymbol2CellsRight:
        return {shortPlate(7, 9), longPlate(14), shortPlate(19, 21), longPlate(26),
                hline(12, 2, 9), hline(12, 26, 31)};
    case S::sourceSymbol3CellsLeft:
        // The three- and four-cell batteries carry no lead lines; their plates alone span the
        // picture's width.
        return {longPlate(2), shortPlate(7, 9), longPlate(14), shortPlate(19, 21), longPlate(26),
                shortPlate(31, 33)};
    case S::sourceSymbol3CellsRight:
        return {shortPlate(1, 3), longPlate(8), shortPlate(13, 15), longPlate(20), shortPlate(25, 27),
                longPlate(32)};
    case S::sourceSymbol4CellsLeft:
        return {longPlate(2), shortPlate(6, 7), longPlate(10), shortPlate(14, 15), longPlate(18),
                shortPlate(22, 23), longPlate(26), shortPlate(30, 31)};
    // Only sourceSymbol4CellsRight reaches here, because shapeOf calls this for the first eight
    // slots alone.
    default: // sourceSymbol4CellsRight
        return {shortPlate(2, 3), longPlate(7), shortPlate(10, 11), longPlate(15), shortPlate(18, 19),
                longPlate(23), shortPlate(26, 27), longPlate(31)};
    }
}

// ---- double-throw switches ------------------------------------------------

// Horizontal forms: contacts at (4, 9) and (25, 9), pivot at (15, 2) on top
// or (15, 17) below.
enum class Lever { Hanging, OnLeft, OnRight };

// The contact rings span columns 4..9 and 25..30 over rows 9..14. Levers start at the pivot ring's
// centre: ring(15, 2) covers columns 15..20 and rows 2..7, giving (17.5, 4.5), and ring(15, 17)
// gives (17.5, 19.5).
Shape horizontalSwitch(bool pivotOnTop, Lever position)
{
    Shape s{ring(4, 9), ring(25, 9), hline(12, 2, 4), hline(12, 30, 31)};
    if (pivotOnTop) {
        s.push_back(ring(15, 2));
        switch (position) {
        // A hanging lever is a block over columns 16..18 and rows 6..20, pointed by single pixels
        // at (17, 5) and (17, 21).
        case Lever::Hanging: s.push_back(block(16, 6, 18, 20)); s.push_back(pixels({{17, 5}, {17, 21}})); break;
        case Lever::OnLeft: s.push_back(lever(17.5, 4.5, 6, 18)); break;
        case Lever::OnRight: s.push_back(lever(17.5, 4.5, 28, 18)); break;
        }
    } else {
        s.push_back(ring(15, 17));
        switch (position) {
        case Lever::Hanging: s.push_back(block(16, 3, 18, 17)); s.push_back(pixels({{17, 18}, {17, 2}})); break;
        case Lever::OnLeft: s.push_back(lever(17.5, 19.5, 6, 6)); break;
        case Lever::OnRight: s.push_back(lever(17.5, 19.5, 28, 6)); break;
        }
    }
    return s;
}

// Joining wires of the horizontal forms with the pivot on top.
const Shape frameAll{hline(2, 2, 32), vline(2, 2, 11), vline(32, 2, 11)};
// pivotToLeft's row 5 ends at column 14, beside the pivot ring's left edge at 15. pivotToRight's
// row 5 starts at 21, beside its right edge at 20.
const Shape pivotToLeft{hline(5, 2, 14), vline(2, 5, 11)};
const Shape pivotToRight{hline(5, 21, 32), vline(32, 5, 11)};

// Vertical forms: contacts at (14, 1) and (14, 17), pivot at (22, 9) on the
// right or (6, 9) on the left.
enum class Bus { Both, BottomOnly };
enum class VLever { Free, OnTop, OnBottom };

// Contacts span columns 14..19 over rows 1..6 and 17..22. freeFirstRow and freeTip matter only for
// VLever::Free: the bar is 3 rows high and reaches from freeTip to column 24 with the pivot on the
// right, or from column 9 to freeTip with the pivot on the left.
Shape verticalSwitch(bool pivotRight, Bus bus, VLever position, int freeFirstRow, int freeTip)
{
    Shape s{ring(14, 1), ring(14, 17)};
    if (pivotRight) {
        // ring(22, 9) covers columns 22..27 and rows 9..14, so its centre (24.5, 11.5) is the
        // lever start. The right lead on row 12 runs from column 28 to the wire at 32.
        s.push_back(ring(22, 9));
        s.push_back(hline(12, 28, 32));
        s.push_back(hline(12, 1, 5));
        // With Both, column 5 rises to row 4, and row 4 reaches column 13 beside the top contact's
        // edge at 14. BottomOnly keeps only column 5 from row 12 down. Row 19 always joins the
        // bottom contact.
        if (bus == Bus::Both) {
            s.push_back(hline(4, 5, 13));
            s.push_back(vline(5, 4, 18));
        } else {
            s.push_back(vline(5, 12, 18));
        }
        s.push_back(hline(19, 6, 13));
        switch (position) {
        // Case 16 passes 10 and 8, which gives a block over columns 8..24 and rows 10..12.
        case VLever::Free: s.push_back(block(freeTip, freeFirstRow, 24, freeFirstRow + 2)); break;
        case VLever::OnTop: s.push_back(lever(24.5, 11.5, 11, 4)); break;
        case VLever::OnBottom: s.push_back(lever(24.5, 11.5, 11, 18)); break;
        }
    } else {
        s.push_back(ring(6, 9));
        s.push_back(hline(12, 2, 5));
        s.push_back(hline(12, 29, 33));
        if (bus == Bus::Both) {
            s.push_back(hline(4, 20, 29));
            s.push_back(vline(29, 4, 18));
        } else {
            s.push_back(vline(29, 12, 18));
        }
        s.push_back(hline(19, 20, 28));
        switch (position) {
        case VLever::Free: s.push_back(block(9, freeFirstRow, freeTip, freeFirstRow + 2)); break;
        case VLever::OnTop: s.push_back(lever(8.5, 11.5, 22, 4)); break;
        case VLever::OnBottom: s.push_back(lever(8.5, 11.5, 22, 18)); break;
        }
    }
    return s;
}

// Pivot on top at (16, 2) wired to the left connection; both contacts unwired
// except that the right one is itself the right connection.
Shape pivotOnlySwitch(bool closed)
{
    // ring(16, 2) covers columns 16..21 and rows 2..7, so its centre (18.5, 4.5) is where the
    // closed lever starts. Row 5 from column 2 stops beside the ring's edge at 16. The open lever
    // hangs as a block over columns 18..20 and rows 7..20.
    Shape s{ring(16, 2), ring(6, 9), ring(26, 9), hline(5, 2, 15), vline(2, 5, 11)};
    if (closed) {
        s.push_back(lever(18.5, 4.5, 28, 18));
    } else {
        s.push_back(block(18, 7, 20, 20));
        s.push_back(pixels({{19, 6}, {19, 21}}));
    }
    return s;
}

// n runs 1..27, and the default serves 27. Cases 1–6 are bare, 7–9 framed, 10–15 wired from the
// pivot, 16–25 vertical, and 26 and 27 pivot-only.
Shape doubleThrow(int n)
{
    switch (n) {
    case 1: return horizontalSwitch(true, Lever::Hanging);
    case 2: return horizontalSwitch(true, Lever::OnLeft);
    case 3: return horizontalSwitch(true, Lever::OnRight);
    case 4: return horizontalSwitch(false, Lever::Hanging);
    case 5: return horizontalSwitch(false, Lever::OnLeft);
    case 6: return horizontalSwitch(false, Lever::OnRight);
    case 7: return join(horizontalSwitch(true, Lever::Hanging), frameAll);
    case 8: return join(horizontalSwitch(true, Lever::OnLeft), frameAll);
    case 9: return join(horizontalSwitch(true, Lever::OnRight), frameAll);
    case 10: return join(horizontalSwitch(true, Lever::Hanging), pivotToLeft);
    case 11: return join(horizontalSwitch(true, Lever::OnLeft), pivotToLeft);
    case 12: return join(horizontalSwitch(true, Lever::OnRight), pivotToLeft);
    case 13: return join(horizontalSwitch(true, Lever::Hanging), pivotToRight);
    case 14: return join(horizontalSwitch(true, Lever::OnRight), pivotToRight);
    case 15: return join(horizontalSwitch(true, Lever::OnLeft), pivotToRight);
    case 16: return verticalSwitch(true, Bus::Both, VLever::Free, 10, 8);
    case 17: return verticalSwitch(true, Bus::Both, VLever::OnBottom, 0, 0);
    case 18: return verticalSwitch(false, Bus::Both, VLever::Free, 10, 26);
    case 19: return verticalSwitch(false, Bus::Both, VLever::OnBottom, 0, 0);
    case 20: return verticalSwitch(false, Bus::BottomOnly, VLever::Free, 11, 25);
    case 21: return verticalSwitch(false, Bus::BottomOnly, VLever::OnTop, 0, 0);
    case 22: return verticalSwitch(false, Bus::BottomOnly, VLever::OnBottom, 0, 0);
    case 23: return verticalSwitch(true, Bus::BottomOnly, VLever::Free, 11, 9);
    case 24: return verticalSwitch(true, Bus::BottomOnly, VLever::OnTop, 0, 0);
    case 25: return verticalSwitch(true, Bus::BottomOnly, VLever::OnBottom, 0, 0);
    case 26: return pivotOnlySwitch(false);
    default: return pivotOnlySwitch(true);
    }
}

// ---- rheostats ------------------------------------------------------------

const Shape coil{outline(7, 8, 26, 16)};
// The slider comes down column 17 from the wire point at row 2 to row 7, one row above the coil's
// top edge at row 8. The four pixels form its arrowhead.
const Shape sliderFromAbove{vline(17, 2, 7), pixels({{15, 5}, {16, 6}, {19, 5}, {18, 6}})};
// An upright box over columns 13..20 and rows 5..18, with column 17 led out to rows 2 and 21.
const Shape uprightCoil{outline(13, 5, 20, 18), vline(17, 2, 4), vline(17, 19, 21)};

Shape rheostat(int n)
{
    switch (n) {
    case 1: return withLeads(join(coil, sliderFromAbove));
    // Mirroring maps the coil's rows 8..16 onto themselves and the slider's rows 2..7 onto 17..22.
    // Picture 2 is therefore picture 1 with the slider coming from below.
    case 2: return {mirrorRowsOf(S::rheostatSymbol1)};
    // Cases 3 to 5 tie the slider's top end at row 2 to both side wires, to the left one only, or
    // to the right one only.
    case 3: return join(withLeads(join(coil, sliderFromAbove)), {hline(2, 2, 32), vline(2, 2, 12), vline(32, 2, 11)});
    case 4: return join(withLeads(join(coil, sliderFromAbove)), {hline(2, 2, 17), vline(2, 2, 12)});
    case 5: return join(withLeads(join(coil, sliderFromAbove)), {hline(2, 17, 32), vline(32, 2, 11)});
    case 6:
        return join(uprightCoil, {hline(2, 2, 17), hline(22, 2, 17), vline(2, 2, 22), hline(12, 21, 31),
                                  pixels({{22, 11}, {23, 10}, {22, 13}, {23, 14}})});
    case 7:
        return join(uprightCoil, {hline(2, 17, 32), hline(22, 17, 32), vline(32, 2, 22), hline(12, 2, 12),
                                  pixels({{11, 11}, {10, 10}, {11, 13}, {10, 14}})});
    // Cases 8 and 9 keep only one side lead. The other side's wire point on row 12 is joined to
    // the slider through row 2.
    case 8: return join(join(coil, sliderFromAbove), {hline(12, 26, 31), hline(2, 2, 17), vline(2, 2, 12)});
    default: return join(join(coil, sliderFromAbove), {hline(12, 2, 7), hline(2, 17, 32), vline(32, 2, 12)});
    }
}

// ---- meters ---------------------------------------------------------------

// The circle with its leads and the polarity marks: plus at the left for the
// pictures named ...Left, at the right for those named ...Right.
Shape meter(bool plusLeft, Shape inside)
{
    // withLeads ends at columns 7 and 26, where the circle crosses row 12. The side that carries
    // the plus gets a vertical stroke at column 2 or 32 across its row-7 dash.
    Shape s = withLeads({meterCircle()});
    if (plusLeft) {
        s.push_back(hline(7, 0, 3));
        s.push_back(vline(2, 5, 9));
        s.push_back(hline(7, 30, 33));
    } else {
        s.push_back(hline(7, 0, 4));
        s.push_back(hline(7, 30, 33));
        s.push_back(vline(32, 5, 9));
    }
    return join(s, inside);
}

// The A: each leg steps one column outward every two rows.
Shape letterA()
{
    Shape s;
    for (int row = 7; row <= 16; ++row) {
        // step grows by one every two rows: row 7 gives columns 16 and 17, and row 16 gives 12 and
        // 21. The crossbar fills row 13 from column 15 to 19.
        int step = (row - 7) / 2;
        s.push_back(pixels({{16 - step, row}, {17 + step, row}}));
    }
    s.push_back(hline(13, 15, 19));
    return s;
}

// Two strokes meeting at (17, 17).
const Shape letterV{line(12, 8, 17, 17), line(21, 8, 17, 17)};

} // namespace

// The range tests rely on the enum order: sources come first, and the double-throw and rheostat
// enumerators are consecutive. The helpers get 1-based numbers, so rheostatSymbol3 becomes
// rheostat(3).
Shape shapeOf(SymbolSlot slot)
{
    int index = static_cast<int>(slot);
    if (slot <= S::sourceSymbol4CellsRight)
        return source(slot);
    if (slot >= S::doubleThrowSymbol1 && slot <= S::doubleThrowSymbol27)
        return doubleThrow(index - static_cast<int>(S::doubleThrowSymbol1) + 1);
    if (slot >= S::rheostatSymbol1 && slot <= S::rheostatSymbol9)
        return rheostat(index - static_cast<int>(S::rheostatSymbol1) + 1);

    switch (slot) {
    case S::switchOpenSymbol:
        // The rings span columns 7..12 and 21..26, so their row-12 pixels meet the leads that end
        // at 7 and 26.
        return withLeads({ring(7, 9), ring(21, 9), lever(10.0, 11.0, 22, 1)});
    case S::switchClosedSymbol:
        return withLeads({ring(7, 9), ring(21, 9), lever(10.0, 11.0, 26, 6)});
    case S::lampSymbol:
        return withLeads({meterCircle(), line(11, 6, 22, 17), line(23, 6, 10, 19)});
    case S::bellSymbol:
        return {hline(1, 14, 19), pixels({{12, 2}, {13, 2}, {20, 2}, {21, 2}, {10, 3}, {11, 3}, {22, 3}, {23, 3},
                                          {9, 4}, {24, 4}, {8, 5}, {25, 5}, {8, 6}, {25, 6}, {7, 7}, {26, 7}}),
                hline(8, 7, 26), vline(13, 9, 12), vline(20, 9, 12), hline(12, 2, 13), hline(12, 20, 31)};
    case S::resistorSymbol:
        return withLeads(coil);
    case S::resistorBoxSymbol:
        // A diagonal runs from (9, 20) to (25, 4) across the box, with a pixel pair on row 4 and
        // one on column 25 forming the arrowhead at its top end.
        return withLeads({outline(7, 8, 26, 16), line(9, 20, 25, 4), hline(4, 23, 24), vline(25, 5, 6)});
    case S::galvanometerSymbolLeft: return meter(true, {glyph(Letter::G)});
    case S::galvanometerSymbolRight: return meter(false, {glyph(Letter::G)});
    case S::ammeterSymbolLeft: return meter(true, letterA());
    case S::ammeterSymbolRight: return meter(false, letterA());
    case S::voltmeterSymbolLeft: return meter(true, letterV);
    case S::voltmeterSymbolRight: return meter(false, letterV);
    case S::meterOffSymbolLeft: return meter(true, {});
    case S::meterOffSymbolRight: return meter(false, {});
    case S::ohmmeterSymbolLeft: return meter(true, {glyph(Letter::Omega)});
    case S::ohmmeterSymbolRight: return meter(false, {glyph(Letter::Omega)});
    case S::diodeRightSymbol:
        return {vline(10, 3, 22), line(11, 4, 21, 11), line(11, 21, 21, 13), vline(22, 3, 21),
                hline(12, 2, 10), hline(12, 22, 31),
                line(25, 7, 27, 5), line(28, 9, 30, 7),
                pixels({{28, 3}, {27, 4}, {28, 4}, {28, 5}, {31, 5}, {30, 6}, {31, 6}, {31, 7}})};
    case S::diodeLeftSymbol:
        return {vline(12, 3, 21), vline(24, 3, 22), line(23, 4, 13, 11), line(23, 21, 13, 13),
                hline(12, 2, 12), hline(12, 24, 32),
                line(9, 7, 7, 5), line(6, 9, 4, 7),
                pixels({{6, 3}, {6, 4}, {7, 4}, {8, 4}, {3, 5}, {3, 6}, {4, 6}, {5, 6}})};
    // No enumerator reaches here. A value outside the enum gets an empty shape, which gives an
    // all-white picture.
    default:
        return {};
    }
}

} // namespace symbol
