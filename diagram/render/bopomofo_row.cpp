// The pair kinds "ㄕ" "ㄘ" "ㄨ" "ㄜ" "ㄠ" "ㄤ" "ㄈ" "ㄌ" "ㄏ": members i and
// j with the branch B on i's post q between them in one row, the branch A
// on i's post p before i and Bj on j's post r after j; Tj (on j's third
// post) stands above the left part of the row, Ti (on i's third post) below
// the right part. Member i's third lead points down, j's up. The left bus
// joins the "∧" lead, A's far end and j's third post; the right bus the "∨"
// lead, j's far end and i's third post.
//
// Each column's part of the row is laid from the column's left end; where
// it is narrower than its column a filling wire at the row's middle R
// reaches the column's right end. The "∨" rows of the kinds with a filling
// wire lay the parts from the left again, so they are written out; "ㄕ" and
// "ㄠ" are the plain mirror.
#include "diagram/render/bopomofo_frame.h"

namespace layout::bopomofo {

namespace {

// Passed to Rows as iLead: member i's third lead is drawn down from its box's bottom, where a wire
// along `bottom` or down to Ti's row picks it up.
constexpr int Down = 1;  // member i's third lead
// Passed as jLead: member j's third lead points up to the row's top edge, where a wire along E or
// at Tj's middle meets it.
constexpr int Up = 0;    // member j's third lead

// Whether a part a units wide is narrower than its column c in pixels.
bool narrower(const LayoutInput& in, double a, double c) { return clearlyLess(a * in.uw, c * in.uw); }

// "ㄤ" "ㄈ" "ㄏ": the left bus from Tj's middle and the right bus from Ti's
// middle meet the row's middle R and the leads' Hu/2 in two ways; a row
// level with Hu/2 counts as the lower. The "∨" rows are these mirrored.
void splitBuses(Rows& r, bool mirror, double tjMid, Coord tiMid, Level R)
{
    const LayoutInput& in = r.in;
    const double Hu = in.Hu, Wu = in.Wu;
    // Reflects an x about the box width. With mirror set, the wires written for Q land at Wu - Q
    // and the reverse, so one body draws both variants.
    const auto x = [&](double v) { return mirror ? Wu - v : v; };
    // Compared in pixels with clearlyLess, so a row whose middle is level with Hu/2 takes the
    // second branch. Example: Hu = 2, R.v = 0.75 gives 0.75 < 1, so the row sits above the leads
    // (y grows downward) and this branch runs.
    if (clearlyLess(R.v * in.uh, Hu / 2 * in.uh)) {
        // Row above the leads: the left bus runs from Tj's middle past R down to Hu/2, where the
        // lead ends it. The right bus climbs from Ti's middle below the row up to R.
        r.wire(at(x(Q), tjMid), at(x(Q), Hu / 2)).wire(at(x(Wu - Q), tiMid), at(x(Wu - Q), R.c));
        // Dots mark the junctions inside a wire: the row's end on the left bus, the lead on the
        // right bus.
        r.dot(at(x(Q), R.c)).dot(at(x(Wu - Q), Hu / 2));
    } else {
        // Row level with or below the leads: the left bus stops at R, and the right bus rises from
        // Ti only as far as Hu/2, so the dots swap sides.
        r.wire(at(x(Q), tjMid), at(x(Q), R.c)).wire(at(x(Wu - Q), tiMid), at(x(Wu - Q), Hu / 2));
        r.dot(at(x(Q), Hu / 2)).dot(at(x(Wu - Q), R.c));
    }
}

// ---- "ㄕ" "ㄠ": no third-post branch, the plain mirror ------------------------
//
// The row's middle R = 1/8 + M/2 is the leads' Hu/2, and the rows draw both
// buses to Hu/2. In a box off the cells the members draw their ends on
// their own middle, which can lie a pixel above the leads: the right bus
// starts at R so that j's (or Bj's) end still meets it. In whole cells this
// is the rows' own pixel.

Layout shUp(const LayoutInput& in)
{
    const double Wu = in.Wu, Hu = in.Hu;
    const double w1 = in.w(1), w2 = in.w(2), w3 = in.w(3), w4 = in.w(4);
    // Every box in the row gets the tallest member's height M, so all side leads meet at R and the
    // buses need no level per box.
    const double M = mx(in.h(1), in.h(2), in.h(3), in.h(4));
    const Coord R = midOf(E, M), bottom = bottomOf(E, M);
    // Four fields: F1 is i, F4 is j, and the branches F2 (B) and F3 (A) lie between.
    Rows r(in, 4, Down, Up);
    // Laid left to right from Q: A, i, B, j, each at the sum of the widths before it. For example,
    // w3 = 1, w1 = 2, w2 = 1 puts i at 1.25, B at 3.25 and j at 4.25.
    r.f(3, {Q, E, w3, M});
    r.i({Q + w3, E, w1, M});
    r.f(2, {Q + w3 + w1, E, w2, M});
    r.j({Q + w3 + w1 + w2, E, w4, M});
    // Left bus from the row's top edge down to the leads; A's left end at R lies on it.
    r.wire(at(Q, E), at(Q, Hu / 2));
    r.wire(at(Wu - Q, R), at(Wu - Q, bottom));
    // Runs along the top edge to j's middle column, where j's upward third lead ends, tying j's
    // third post to the left bus.
    r.wire(at(Q, E), at(boxMiddle(Q + w3 + w1 + w2, w4), E));
    // Runs along the bottom from i's middle column, where its downward lead ends, to the right
    // bus, tying i's third post to it.
    r.wire(at(boxMiddle(Q + w3, w1), bottom), at(Wu - Q, bottom));
    r.dot(at(Q, Hu / 2)).dot(at(Wu - Q, Hu / 2));
    return r.done();
}

Layout aoUp(const LayoutInput& in)
{
    const double Wu = in.Wu, Hu = in.Hu;
    const double w1 = in.w(1), w2 = in.w(2), w3 = in.w(3), w4 = in.w(4), w5 = in.w(5);
    // M spans all five fields, Bj included, as in shUp.
    const double M = mx(in.h(1), in.h(2), in.h(3), in.h(4), in.h(5));
    const Coord R = midOf(E, M), bottom = bottomOf(E, M);
    Rows r(in, 5, Down, Up);
    r.f(3, {Q, E, w3, M});
    r.i({Q + w3, E, w1, M});
    r.f(2, {Q + w3 + w1, E, w2, M});
    // Here j is F5; Bj (F4) follows it at the row's right.
    r.j({Q + w3 + w1 + w2, E, w5, M});
    r.f(4, {Q + w3 + w1 + w2 + w5, E, w4, M});
    r.wire(at(Q, E), at(Q, Hu / 2));
    r.wire(at(Wu - Q, R), at(Wu - Q, bottom));
    r.wire(at(Q, E), at(boxMiddle(Q + w3 + w1 + w2, w5), E));
    r.wire(at(boxMiddle(Q + w3, w1), bottom), at(Wu - Q, bottom));
    r.dot(at(Q, Hu / 2)).dot(at(Wu - Q, Hu / 2));
    return r.done();
}

// ---- "ㄘ" "ㄨ" "ㄌ": Ti below the right column ---------------------------------

Layout cUp(const LayoutInput& in)
{
    const double Wu = in.Wu, Hu = in.Hu;
    const double w1 = in.w(1), w2 = in.w(2), w3 = in.w(3), w4 = in.w(4), h3 = in.h(3);
    // h3 is left out because Ti (F3) has its own row under the member row.
    const double M = mx(in.h(1), in.h(2), in.h(4));
    // The right column must hold either Ti alone or B and j side by side. Example: w3 = 3, w2 = 1,
    // w4 = 1 gives C = 3.
    const double C = mx(w3, w2 + w4);
    const Coord R = midOf(E, M), ti = midOf(E + M, h3), bottom = bottomOf(E, M);
    // i stands at Q with no A before it, so its downward lead leaves its box at this column.
    const Coord mi = boxMiddle(Q, w1);
    Rows r(in, 4, Down, Up);
    r.i({Q, E, w1, M});
    r.f(2, {Q + w1, E, w2, M});
    r.j({Q + w1 + w2, E, w4, M});
    r.f(3, {Q + w1, E + M, C, h3});
    // With the example above, B and j span 2 of the column's 3 units, so a filling wire at R
    // carries j's right end to the right bus.
    if (narrower(in, w2 + w4, C))
        r.wire(at(Q + w1 + w2 + w4, R), at(Wu - Q, R));
    r.wire(at(Q, E), at(Q, Hu / 2));
    // Right bus from Ti's middle up to the row middle, where j's right end (or the filling) meets
    // it.
    r.wire(at(Wu - Q, ti), at(Wu - Q, R));
    r.wire(at(Q, E), at(boxMiddle(Q + w1 + w2, w4), E));
    // i's third lead continues down to Ti's row, then turns right to Ti's left end at Q + w1.
    r.wire(at(mi, bottom), at(mi, ti));
    r.wire(at(mi, ti), at(Q + w1, ti));
    // The left dot sits at R, where i's left end meets the bus running from E to Hu/2.
    r.dot(at(Q, R)).dot(at(Wu - Q, Hu / 2));
    return r.done();
}

Layout cDown(const LayoutInput& in)
{
    const double Wu = in.Wu, Hu = in.Hu;
    const double w1 = in.w(1), w2 = in.w(2), w3 = in.w(3), w4 = in.w(4), h3 = in.h(3);
    const double M = mx(in.h(1), in.h(2), in.h(4));
    const double C = mx(w3, w2 + w4);
    const Coord R = midOf(E, M), ti = midOf(E + M, h3), bottom = bottomOf(E, M);
    // i now stands after the left column, so its middle column is measured from Q + C.
    const Coord mi = boxMiddle(Q + C, w1);
    // down = true keeps i and j with mirrored side markers and draws each branch as its opposite
    // terminal.
    Rows r(in, 4, Down, Up, true);
    // Laid from the left again: j, then B, with Ti under this column. Any slack falls between B
    // and i, not before j.
    r.j({Q, E, w4, M});
    r.f(2, {Q + w4, E, w2, M});
    r.f(3, {Q, E + M, C, h3});
    // This filling runs from B's right end to i's left end at Q + C.
    if (narrower(in, w2 + w4, C))
        r.wire(at(Q + w4 + w2, R), at(Q + C, R));
    r.i({Q + C, E, w1, M});
    // Left bus from the row middle down to Ti's middle, with j's left end at its top and Ti's left
    // end at its bottom.
    r.wire(at(Q, R), at(Q, ti));
    r.wire(at(Wu - Q, E), at(Wu - Q, Hu / 2));
    // From Ti's right end at Q + C across to i's middle column, then up to i's bottom, joining i's
    // third post to Ti.
    r.wire(at(Q + C, ti), at(mi, ti));
    r.wire(at(mi, ti), at(mi, bottom));
    // j is on the left now, so its upward lead is carried along the top edge to the right bus.
    r.wire(at(boxMiddle(Q, w4), E), at(Wu - Q, E));
    r.dot(at(Q, Hu / 2)).dot(at(Wu - Q, R));
    return r.done();
}

Layout uUp(const LayoutInput& in)
{
    const double Wu = in.Wu, Hu = in.Hu;
    const double w1 = in.w(1), w2 = in.w(2), w3 = in.w(3), w4 = in.w(4), w5 = in.w(5), h4 = in.h(4);
    // h4 belongs to Ti (F4) below; the other four fields share the row height.
    const double M = mx(in.h(1), in.h(2), in.h(3), in.h(5));
    const double C = mx(w4, w2 + w5);
    const Coord R = midOf(E, M), ti = midOf(E + M, h4), bottom = bottomOf(E, M);
    // A (F3) comes before i, so i's middle is measured from Q + w3.
    const Coord mi = boxMiddle(Q + w3, w1);
    Rows r(in, 5, Down, Up);
    r.f(3, {Q, E, w3, M});
    r.i({Q + w3, E, w1, M});
    r.f(2, {Q + w3 + w1, E, w2, M});
    r.j({Q + w3 + w1 + w2, E, w5, M});
    // Ti spans the right column only, starting at i's right end.
    r.f(4, {Q + w3 + w1, E + M, C, h4});
    if (narrower(in, w2 + w5, C))
        r.wire(at(Q + w3 + w1 + w2 + w5, R), at(Wu - Q, R));
    r.wire(at(Q, E), at(Q, Hu / 2));
    // Right bus from the row middle down to Ti's middle.
    r.wire(at(Wu - Q, R), at(Wu - Q, ti));
    r.wire(at(Q, E), at(boxMiddle(Q + w3 + w1 + w2, w5), E));
    r.wire(at(mi, bottom), at(mi, ti));
    r.wire(at(mi, ti), at(Q + w3 + w1, ti));
    r.dot(at(Q, R)).dot(at(Wu - Q, Hu / 2));
    return r.done();
}

Layout uDown(const LayoutInput& in)
{
    const double Wu = in.Wu, Hu = in.Hu;
    const double w1 = in.w(1), w2 = in.w(2), w3 = in.w(3), w4 = in.w(4), w5 = in.w(5), h4 = in.h(4);
    const double M = mx(in.h(1), in.h(2), in.h(3), in.h(5));
    const double C = mx(w4, w2 + w5);
    const Coord R = midOf(E, M), ti = midOf(E + M, h4), bottom = bottomOf(E, M);
    const Coord mi = boxMiddle(Q + C, w1);
    Rows r(in, 5, Down, Up, true);
    // j and B take the left column over Ti; i and A follow from Q + C.
    r.j({Q, E, w5, M});
    r.f(2, {Q + w5, E, w2, M});
    r.f(4, {Q, E + M, C, h4});
    if (narrower(in, w2 + w5, C))
        r.wire(at(Q + w5 + w2, R), at(Q + C, R));
    r.i({Q + C, E, w1, M});
    // A's right end meets the right bus, which runs from the top edge to Hu/2 and carries the dot
    // at R.
    r.f(3, {Q + C + w1, E, w3, M});
    r.wire(at(Q, R), at(Q, ti));
    r.wire(at(Wu - Q, E), at(Wu - Q, Hu / 2));
    r.wire(at(mi, bottom), at(mi, ti));
    r.wire(at(mi, ti), at(Q + C, ti));
    r.wire(at(boxMiddle(Q, w5), E), at(Wu - Q, E));
    r.dot(at(Q, Hu / 2)).dot(at(Wu - Q, R));
    return r.done();
}

Layout lUp(const LayoutInput& in)
{
    const double Wu = in.Wu, Hu = in.Hu;
    const double w1 = in.w(1), w2 = in.w(2), w3 = in.w(3), w4 = in.w(4), w5 = in.w(5), w6 = in.w(6);
    const double h4 = in.h(4);
    const double M = mx(in.h(1), in.h(2), in.h(3), in.h(5), in.h(6));
    // The right column holds Ti or the three of B, j and Bj side by side.
    const double C = mx(w4, w2 + w6 + w5);
    const Coord R = midOf(E, M), ti = midOf(E + M, h4), bottom = bottomOf(E, M);
    const Coord mi = boxMiddle(Q + w3, w1);
    Rows r(in, 6, Down, Up);
    r.f(3, {Q, E, w3, M});
    r.i({Q + w3, E, w1, M});
    r.f(2, {Q + w3 + w1, E, w2, M});
    r.j({Q + w3 + w1 + w2, E, w6, M});
    // Bj (F5) stands after j, on j's post r.
    r.f(5, {Q + w3 + w1 + w2 + w6, E, w5, M});
    r.f(4, {Q + w3 + w1, E + M, C, h4});
    if (narrower(in, w2 + w5 + w6, C))
        r.wire(at(Q + w3 + w1 + w2 + w6 + w5, R), at(Wu - Q, R));
    r.wire(at(Q, E), at(Q, Hu / 2));
    r.wire(at(Wu - Q, R), at(Wu - Q, ti));
    r.wire(at(Q, E), at(boxMiddle(Q + w3 + w1 + w2, w6), E));
    r.wire(at(mi, bottom), at(mi, ti));
    r.wire(at(mi, ti), at(Q + w3 + w1, ti));
    r.dot(at(Q, R)).dot(at(Wu - Q, Hu / 2));
    return r.done();
}

Layout lDown(const LayoutInput& in)
{
    const double Wu = in.Wu, Hu = in.Hu;
    const double w1 = in.w(1), w2 = in.w(2), w3 = in.w(3), w4 = in.w(4), w5 = in.w(5), w6 = in.w(6);
    const double h4 = in.h(4);
    const double M = mx(in.h(1), in.h(2), in.h(3), in.h(5), in.h(6));
    const double C = mx(w4, w2 + w6 + w5);
    const Coord R = midOf(E, M), ti = midOf(E + M, h4), bottom = bottomOf(E, M);
    const Coord mi = boxMiddle(Q + C, w1);
    Rows r(in, 6, Down, Up, true);
    // Bj, j, B from Q: the right column's parts in reverse, laid from the column's left end.
    r.f(5, {Q, E, w5, M});
    r.j({Q + w5, E, w6, M});
    r.f(2, {Q + w5 + w6, E, w2, M});
    r.f(4, {Q, E + M, C, h4});
    if (narrower(in, w2 + w5 + w6, C))
        r.wire(at(Q + w5 + w6 + w2, R), at(Q + C, R));
    r.i({Q + C, E, w1, M});
    r.f(3, {Q + C + w1, E, w3, M});
    r.wire(at(Q, R), at(Q, ti));
    r.wire(at(Wu - Q, E), at(Wu - Q, Hu / 2));
    r.wire(at(mi, bottom), at(mi, ti));
    r.wire(at(mi, ti), at(Q + C, ti));
    // j's up lead is measured from Q + w5, since Bj stands before it here.
    r.wire(at(boxMiddle(Q + w5, w6), E), at(Wu - Q, E));
    r.dot(at(Q, Hu / 2)).dot(at(Wu - Q, R));
    return r.done();
}

// ---- "ㄜ": Tj above the left column --------------------------------------------

Layout eUp(const LayoutInput& in)
{
    const double Wu = in.Wu, Hu = in.Hu;
    const double w1 = in.w(1), w2 = in.w(2), w3 = in.w(3), w4 = in.w(4), w5 = in.w(5), h4 = in.h(4);
    // The left column holds Tj (F4) or A and i side by side. The row starts at h4, below Tj's row,
    // instead of at E.
    const double C = mx(w4, w1 + w3);
    const double M = mx(in.h(1), in.h(2), in.h(3), in.h(5));
    const Coord R = midOf(h4, M), bottom = bottomOf(h4, M);
    const Coord mj = boxMiddle(Q + C + w2, w5);
    Rows r(in, 5, Down, Up);
    r.f(4, {Q, 0, C, h4});
    r.f(3, {Q, h4, w3, M});
    r.i({Q + w3, h4, w1, M});
    // Slack in the left column is filled from i's right end to B's left end at Q + C.
    if (narrower(in, w1 + w3, C))
        r.wire(at(Q + w3 + w1, R), at(Q + C, R));
    r.f(2, {Q + C, h4, w2, M});
    r.j({Q + C + w2, h4, w5, M});
    // Left bus from Tj's middle down to the row middle, with Tj's left end at its top and A's left
    // end at its bottom.
    r.wire(at(Q, h4 / 2), at(Q, R));
    r.wire(at(Wu - Q, Hu / 2), at(Wu - Q, bottom));
    // From Tj's right end at Q + C across to j's middle column, then down to j's top at h4,
    // joining j's third post to Tj.
    r.wire(at(Q + C, h4 / 2), at(mj, h4 / 2));
    r.wire(at(mj, h4 / 2), at(mj, h4));
    // i's down lead is carried along the bottom to the right bus, which runs from Hu/2 down to
    // here.
    r.wire(at(boxMiddle(Q + w3, w1), bottom), at(Wu - Q, bottom));
    r.dot(at(Q, Hu / 2)).dot(at(Wu - Q, R));
    return r.done();
}

Layout eDown(const LayoutInput& in)
{
    const double Wu = in.Wu, Hu = in.Hu;
    const double w1 = in.w(1), w2 = in.w(2), w3 = in.w(3), w4 = in.w(4), w5 = in.w(5), h4 = in.h(4);
    const double C = mx(w4, w1 + w3);
    const double M = mx(in.h(1), in.h(2), in.h(3), in.h(5));
    const Coord R = midOf(h4, M), bottom = bottomOf(h4, M);
    const Coord mj = boxMiddle(Q, w5);
    Rows r(in, 5, Down, Up, true);
    r.j({Q, h4, w5, M});
    r.f(2, {Q + w5, h4, w2, M});
    // Read from the left, the row is j, B, i, A, with Tj's column starting at i's left end, Q + w5
    // + w2.
    r.i({Q + w5 + w2, h4, w1, M});
    r.f(3, {Q + w5 + w2 + w1, h4, w3, M});
    // Slack under Tj is filled from A's right end to the right bus.
    if (narrower(in, w1 + w3, C))
        r.wire(at(Q + w5 + w2 + w1 + w3, R), at(Wu - Q, R));
    r.f(4, {Q + w5 + w2, 0, C, h4});
    r.wire(at(Q, Hu / 2), at(Q, bottom));
    // Right bus from Tj's middle down to the row middle, where A's right end or the filling meets
    // it.
    r.wire(at(Wu - Q, h4 / 2), at(Wu - Q, R));
    r.wire(at(mj, h4 / 2), at(Q + w5 + w2, h4 / 2));
    r.wire(at(mj, h4 / 2), at(mj, h4));
    r.wire(at(Q, bottom), at(boxMiddle(Q + w5 + w2, w1), bottom));
    r.dot(at(Q, R)).dot(at(Wu - Q, Hu / 2));
    return r.done();
}

// ---- "ㄤ" "ㄈ" "ㄏ": Tj above the left column, Ti below the right one --------

Layout angUp(const LayoutInput& in)
{
    const double Wu = in.Wu;
    const double w1 = in.w(1), w2 = in.w(2), w3 = in.w(3), w4 = in.w(4), w5 = in.w(5);
    const double h3 = in.h(3), h4 = in.h(4);
    // i alone fills the left column under Tj, so it takes the wider of the two and needs no
    // filling wire.
    const double C1 = mx(w1, w4);
    // h3 and h4 belong to Ti below and Tj above; the row height covers only i, B and j.
    const double M = mx(in.h(1), in.h(2), in.h(5));
    const double C2 = mx(w3, w2 + w5);
    // Kept as a Level because splitBuses compares R's value and draws at R's coordinate.
    const Level R = rowMid(h4, M);
    const Coord ti = midOf(h4 + M, h3), bottom = bottomOf(h4, M);
    const Coord mi = boxMiddle(Q, C1), mj = boxMiddle(Q + C1 + w2, w5);
    Rows r(in, 5, Down, Up);
    r.f(4, {Q, 0, C1, h4});
    r.i({Q, h4, C1, M});
    r.f(2, {Q + C1, h4, w2, M});
    r.j({Q + C1 + w2, h4, w5, M});
    r.f(3, {Q + C1, h4 + M, C2, h3});
    if (narrower(in, w2 + w5, C2))
        r.wire(at(Q + C1 + w2 + w5, R.c), at(Wu - Q, R.c));
    r.wire(at(Q + C1, h4 / 2), at(mj, h4 / 2));
    r.wire(at(mj, h4 / 2), at(mj, h4));
    r.wire(at(mi, bottom), at(mi, ti));
    r.wire(at(mi, ti), at(Q + C1, ti));
    // Tj's middle is passed as the plain number h4/2 and Ti's as the coordinate ti; splitBuses
    // places the dots by R against Hu/2.
    splitBuses(r, false, h4 / 2, ti, R);
    return r.done();
}

Layout angDown(const LayoutInput& in)
{
    const double w1 = in.w(1), w2 = in.w(2), w3 = in.w(3), w4 = in.w(4), w5 = in.w(5);
    const double h3 = in.h(3), h4 = in.h(4);
    const double C1 = mx(w1, w4);
    const double M = mx(in.h(1), in.h(2), in.h(5));
    const double C2 = mx(w3, w2 + w5);
    const Level R = rowMid(h4, M);
    const Coord ti = midOf(h4 + M, h3), bottom = bottomOf(h4, M);
    // j leads the row at Q; i's column starts after C2.
    const Coord mi = boxMiddle(Q + C2, C1), mj = boxMiddle(Q, w5);
    Rows r(in, 5, Down, Up, true);
    r.j({Q, h4, w5, M});
    r.f(2, {Q + w5, h4, w2, M});
    r.f(3, {Q, h4 + M, C2, h3});
    if (narrower(in, w2 + w5, C2))
        r.wire(at(Q + w5 + w2, R.c), at(Q + C2, R.c));
    // Tj now sits over i in the right column.
    r.f(4, {Q + C2, 0, C1, h4});
    r.i({Q + C2, h4, C1, M});
    r.wire(at(Q + C2, ti), at(mi, ti));
    r.wire(at(mi, ti), at(mi, bottom));
    r.wire(at(mj, h4 / 2), at(mj, h4));
    r.wire(at(mj, h4 / 2), at(Q + C2, h4 / 2));
    // With mirror set, the bus from Tj's middle stands at Wu - Q, where Tj now ends, and the one
    // from Ti's middle stands at Q.
    splitBuses(r, true, h4 / 2, ti, R);
    return r.done();
}

Layout fUp(const LayoutInput& in)
{
    const double Wu = in.Wu;
    const double w1 = in.w(1), w2 = in.w(2), w3 = in.w(3), w4 = in.w(4), w5 = in.w(5), w6 = in.w(6);
    const double h4 = in.h(4), h5 = in.h(5);
    // Left column: Tj (F5) above, or A and i side by side. Right column: Ti (F4) below, or B and
    // j.
    const double C1 = mx(w5, w1 + w3);
    const double M = mx(in.h(1), in.h(2), in.h(3), in.h(6));
    const double C2 = mx(w4, w2 + w6);
    const Level R = rowMid(h5, M);
    const Coord ti = midOf(h5 + M, h4), bottom = bottomOf(h5, M);
    const Coord mi = boxMiddle(Q + w3, w1), mj = boxMiddle(Q + C1 + w2, w6);
    Rows r(in, 6, Down, Up);
    r.f(5, {Q, 0, C1, h5});
    r.f(3, {Q, h5, w3, M});
    r.i({Q + w3, h5, w1, M});
    // The first of two possible fillings, from i's right end to B at Q + C1.
    if (narrower(in, w1 + w3, C1))
        r.wire(at(Q + w3 + w1, R.c), at(Q + C1, R.c));
    r.f(2, {Q + C1, h5, w2, M});
    r.j({Q + C1 + w2, h5, w6, M});
    r.f(4, {Q + C1, h5 + M, C2, h4});
    // The second filling, from j's right end to the right bus.
    if (narrower(in, w2 + w6, C2))
        r.wire(at(Q + C1 + w2 + w6, R.c), at(Wu - Q, R.c));
    r.wire(at(Q + C1, h5 / 2), at(mj, h5 / 2));
    r.wire(at(mj, h5 / 2), at(mj, h5));
    r.wire(at(mi, bottom), at(mi, ti));
    r.wire(at(mi, ti), at(Q + C1, ti));
    splitBuses(r, false, h5 / 2, ti, R);
    return r.done();
}

Layout fDown(const LayoutInput& in)
{
    const double Wu = in.Wu;
    const double w1 = in.w(1), w2 = in.w(2), w3 = in.w(3), w4 = in.w(4), w5 = in.w(5), w6 = in.w(6);
    const double h4 = in.h(4), h5 = in.h(5);
    const double C1 = mx(w5, w1 + w3);
    const double M = mx(in.h(1), in.h(2), in.h(3), in.h(6));
    const double C2 = mx(w4, w2 + w6);
    const Level R = rowMid(h5, M);
    const Coord ti = midOf(h5 + M, h4), bottom = bottomOf(h5, M);
    // j at Q heads the left column; i's middle is measured from Q + C2.
    const Coord mi = boxMiddle(Q + C2, w1), mj = boxMiddle(Q, w6);
    Rows r(in, 6, Down, Up, true);
    r.j({Q, h5, w6, M});
    r.f(2, {Q + w6, h5, w2, M});
    r.f(4, {Q, h5 + M, C2, h4});
    if (narrower(in, w2 + w6, C2))
        r.wire(at(Q + w6 + w2, R.c), at(Q + C2, R.c));
    r.f(5, {Q + C2, 0, C1, h5});
    r.i({Q + C2, h5, w1, M});
    r.f(3, {Q + C2 + w1, h5, w3, M});
    // The filling after A reaches the right bus.
    if (narrower(in, w1 + w3, C1))
        r.wire(at(Q + C2 + w1 + w3, R.c), at(Wu - Q, R.c));
    r.wire(at(Q + C2, ti), at(mi, ti));
    r.wire(at(mi, ti), at(mi, bottom));
    r.wire(at(mj, h5 / 2), at(mj, h5));
    r.wire(at(mj, h5 / 2), at(Q + C2, h5 / 2));
    splitBuses(r, true, h5 / 2, ti, R);
    return r.done();
}

Layout hUp(const LayoutInput& in)
{
    const double Wu = in.Wu;
    const double w1 = in.w(1), w2 = in.w(2), w3 = in.w(3), w4 = in.w(4), w5 = in.w(5), w6 = in.w(6);
    const double w7 = in.w(7), h4 = in.h(4), h5 = in.h(5);
    const double C1 = mx(w5, w1 + w3);
    const double M = mx(in.h(1), in.h(2), in.h(3), in.h(6), in.h(7));
    // B, j and Bj share the right column, with Ti below it.
    const double C2 = mx(w4, w2 + w6 + w7);
    const Level R = rowMid(h5, M);
    const Coord ti = midOf(h5 + M, h4), bottom = bottomOf(h5, M);
    const Coord mi = boxMiddle(Q + w3, w1), mj = boxMiddle(Q + C1 + w2, w7);
    Rows r(in, 7, Down, Up);
    r.f(5, {Q, 0, C1, h5});
    r.f(3, {Q, h5, w3, M});
    r.i({Q + w3, h5, w1, M});
    if (narrower(in, w1 + w3, C1))
        r.wire(at(Q + w3 + w1, R.c), at(Q + C1, R.c));
    r.f(2, {Q + C1, h5, w2, M});
    r.j({Q + C1 + w2, h5, w7, M});
    // Bj (F6) stands on j's post r, after j.
    r.f(6, {Q + C1 + w2 + w7, h5, w6, M});
    r.f(4, {Q + C1, h5 + M, C2, h4});
    if (narrower(in, w2 + w6 + w7, C2))
        r.wire(at(Q + C1 + w2 + w6 + w7, R.c), at(Wu - Q, R.c));
    r.wire(at(Q + C1, h5 / 2), at(mj, h5 / 2));
    r.wire(at(mj, h5 / 2), at(mj, h5));
    r.wire(at(mi, bottom), at(mi, ti));
    r.wire(at(mi, ti), at(Q + C1, ti));
    splitBuses(r, false, h5 / 2, ti, R);
    return r.done();
}

Layout hDown(const LayoutInput& in)
{
    const double Wu = in.Wu;
    const double w1 = in.w(1), w2 = in.w(2), w3 = in.w(3), w4 = in.w(4), w5 = in.w(5), w6 = in.w(6);
    const double w7 = in.w(7), h4 = in.h(4), h5 = in.h(5);
    const double C1 = mx(w5, w1 + w3);
    const double M = mx(in.h(1), in.h(2), in.h(3), in.h(6), in.h(7));
    const double C2 = mx(w4, w2 + w6 + w7);
    const Level R = rowMid(h5, M);
    const Coord ti = midOf(h5 + M, h4), bottom = bottomOf(h5, M);
    const Coord mi = boxMiddle(Q + C2, w1), mj = boxMiddle(Q + w6, w7);
    Rows r(in, 7, Down, Up, true);
    // Bj (F6), j and B are laid from Q, over Ti.
    r.f(6, {Q, h5, w6, M});
    r.j({Q + w6, h5, w7, M});
    r.f(2, {Q + w6 + w7, h5, w2, M});
    r.f(4, {Q, h5 + M, C2, h4});
    if (narrower(in, w2 + w6 + w7, C2))
        r.wire(at(Q + w6 + w7 + w2, R.c), at(Q + C2, R.c));
    r.f(5, {Q + C2, 0, C1, h5});
    r.i({Q + C2, h5, w1, M});
    r.f(3, {Q + C2 + w1, h5, w3, M});
    if (narrower(in, w1 + w3, C1))
        r.wire(at(Q + C2 + w1 + w3, R.c), at(Wu - Q, R.c));
    r.wire(at(Q + C2, ti), at(mi, ti));
    r.wire(at(mi, ti), at(mi, bottom));
    // j's up lead rises from its middle to Tj's level, then turns across to Tj's left end at Q +
    // C2.
    r.wire(at(mj, h5 / 2), at(mj, h5));
    r.wire(at(mj, h5 / 2), at(Q + C2, h5 / 2));
    splitBuses(r, true, h5 / 2, ti, R);
    return r.done();
}

// "ㄕ" and "ㄠ" draw their "∨" as the mirror with the members in reverse.
const PairKind ShKind{4, shUp, Layout::reversedOrder(4)};
// With a `down` function set, pairLayout calls it for "∨", so the empty member order is never
// read.
const PairKind CKind{4, cUp, {}, cDown};
const PairKind UKind{5, uUp, {}, uDown};
const PairKind EKind{5, eUp, {}, eDown};
// No down function, so "∨" is the up rows mirrored about Wu with the five members reversed.
const PairKind AoKind{5, aoUp, Layout::reversedOrder(5)};
const PairKind AngKind{5, angUp, {}, angDown};
const PairKind FKind{6, fUp, {}, fDown};
const PairKind LKind{6, lUp, {}, lDown};
// Seven fields; a formula with fewer gets only the two outer leads from pairLayout.
const PairKind HKind{7, hUp, {}, hDown};

} // namespace

// Each entry point hands its kind to pairLayout. It draws the outer leads, returns nothing for a
// marker other than "∧" or "∨", and returns the leads alone when the formula is short.
Layout shLayout(const LayoutInput& in) { return pairLayout(in, ShKind); }
Layout cLayout(const LayoutInput& in) { return pairLayout(in, CKind); }
Layout uLayout(const LayoutInput& in) { return pairLayout(in, UKind); }
Layout eLayout(const LayoutInput& in) { return pairLayout(in, EKind); }
Layout aoLayout(const LayoutInput& in) { return pairLayout(in, AoKind); }
Layout angLayout(const LayoutInput& in) { return pairLayout(in, AngKind); }
Layout fLayout(const LayoutInput& in) { return pairLayout(in, FKind); }
Layout lLayout(const LayoutInput& in) { return pairLayout(in, LKind); }
Layout hLayout(const LayoutInput& in) { return pairLayout(in, HKind); }

} // namespace layout::bopomofo
