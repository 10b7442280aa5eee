// Two-terminal parts across the posts of one three-terminal part F1,
// folded into a three-terminal element: "┾" (F2 across ○–◎), "╆" (across
// ●–◎), "┿" (across ○–●), "╁" (F2 across ○–●, F3 across ○–◎), "╉" (F2
// across ○–●, F3 across ●–◎), "╀" (F2 across ○–◎, F3 across ●–◎) and "╂"
// (F2, F3, F4 across ○–●, ○–◎, ●–◎).
//
// Like a three-terminal part, the element is drawn by the thirdLeadDown and
// side marker its parent gives it; its own marker is not consulted. Every
// form draws the two leads first; with a thirdLeadDown other than 0 or 1 or
// a side other than "左" or "右" (or a formula too short for its kind) it
// draws nothing more. F1 always gets the element's own side; the two-
// terminal members are passed as each row says. Where a wire meets a
// member's lead (the height of its ends, its third lead) the coordinate is
// measured from the member's own box (middleOf, centreOf, bottomOf), so the
// two meet in a stretched box too; the comments give each in the element's
// units.
#include "analysis/network_text.h"
#include "diagram/render/post_layouts.h"

namespace layout::post {

namespace {

// The one of the four forms a row is written for.
enum class Form { None, UpLeft, UpRight, DownLeft, DownRight };

Form formOf(int thirdLeadDown, const std::string& side)
{
    const bool left = side == "左", right = side == "右";
    if ((thirdLeadDown != 0 && thirdLeadDown != 1) || (!left && !right))
        return Form::None;
    if (thirdLeadDown == 0)
        return left ? Form::UpLeft : Form::UpRight;
    return left ? Form::DownLeft : Form::DownRight;
}

// The form of a twin kind: the rows of the other side.
Form otherSide(Form f)
{
    switch (f) {
    case Form::UpLeft: return Form::UpRight;
    case Form::UpRight: return Form::UpLeft;
    case Form::DownLeft: return Form::DownRight;
    case Form::DownRight: return Form::DownLeft;
    case Form::None: break;
    }
    return Form::None;
}

// The form the element is drawn in, None when it draws only its leads: a
// thirdLeadDown or side without rows, or fewer fields than the kind reads.
// A twin kind draws the rows of the other side.
Form formFor(const LayoutInput& in, int fields, bool twin = false)
{
    if (in.n() < fields)
        return Form::None;
    const Form form = formOf(in.thirdLeadDown, in.sideMarker);
    return twin ? otherSide(form) : form;
}

Layout leads(const LayoutInput& in)
{
    Layout l;
    l.wire(pt(0, in.Hu / 2), pt(1.0 / 4, in.Hu / 2)).wire(pt(in.Wu, in.Hu / 2), pt(in.Wu - 1.0 / 4, in.Hu / 2));
    return l;
}

// A two-terminal member as a row passes it: itself, or with `opposite` its
// other terminal; a twin kind passes each the other way round.
struct Members {
    const LayoutInput& in;
    bool twin;
    std::string operator()(int i, bool opposite) const
    {
        return opposite != twin ? getOppositeTerminal(in.F(i)) : in.F(i);
    }
};

// "┾" and its twin "╆": F1 below (third lead up) or above (down) F2, F2
// beside F1's third lead, from F1's side post to its middle post.
Layout acrossOneSideToMiddle(const LayoutInput& in, bool twin)
{
    Layout l = leads(in);
    const Form form = formFor(in, 2, twin);
    if (form == Form::None)
        return l;
    const double Wu = in.Wu, Hu = in.Hu;
    const double w1 = in.w(1), h1 = in.h(1), w2 = in.w(2), h2 = in.h(2);
    const std::string& F1 = in.F(1);
    const std::string& side = in.sideMarker;
    const Members F{in, twin};
    switch (form) {
    case Form::UpLeft: {
        const Box b2{1.0 / 4, 3.0 / 8, w2, h2}, b1{w2 + 1.0 / 4, h2 + 3.0 / 8, w1, h1};
        const Coord y2 = middleOf(b2);  // h2/2 + 3/8
        const Coord y1 = middleOf(b1);  // h1/2 + h2 + 3/8, Hu - h1/2
        const Coord x1 = centreOf(b1);  // w1/2 + w2 + 1/4
        l.wire(pt(u(1.0 / 4), y2), pt(u(1.0 / 4), y1))
            .wire(pt(u(Wu - 1.0 / 4), y1), pt(Wu - 1.0 / 4, Hu / 2))
            .member(F(2, false), b2)
            .wire(pt(u(w2 + 1.0 / 4), y2), pt(x1, y2))
            .member(F1, b1, 0, side)
            .wire(pt(u(1.0 / 4), y1), pt(u(w2 + 1.0 / 4), y1))
            .wire(pt(x1, u(1.0 / 4)), pt(x1, u(h2 + 3.0 / 8)))
            .wire(pt(Wu / 2, 1.0 / 4), pt(x1, u(1.0 / 4)))
            .wire(pt(Wu / 2, 0), pt(Wu / 2, 1.0 / 4))
            .dots({pt(1.0 / 4, Hu / 2), pt(x1, y2)});
        break;
    }
    case Form::UpRight: {
        const Box b1{1.0 / 4, h2 + 3.0 / 8, w1, h1}, b2{w1 + 1.0 / 4, 3.0 / 8, w2, h2};
        const Coord y1 = middleOf(b1);  // Hu - h1/2, h1/2 + h2 + 3/8
        const Coord y2 = middleOf(b2);  // h2/2 + 3/8
        const Coord x1 = centreOf(b1);  // w1/2 + 1/4
        l.wire(pt(u(1.0 / 4), y1), pt(1.0 / 4, Hu / 2))
            .wire(pt(u(Wu - 1.0 / 4), y2), pt(u(Wu - 1.0 / 4), y1))
            .member(F1, b1, 0, side)
            .wire(pt(u(w1 + 1.0 / 4), y1), pt(u(w1 + w2 + 1.0 / 4), y1))
            .member(F(2, true), b2)
            .wire(pt(x1, y2), pt(u(w1 + 1.0 / 4), y2))
            .wire(pt(x1, u(1.0 / 4)), pt(x1, u(h2 + 3.0 / 8)))
            .wire(pt(Wu / 2, 1.0 / 4), pt(x1, u(1.0 / 4)))
            .wire(pt(Wu / 2, 0), pt(Wu / 2, 1.0 / 4))
            .dots({pt(Wu - 1.0 / 4, Hu / 2), pt(x1, y2)});
        break;
    }
    case Form::DownLeft: {
        const Box b1{w2 + 1.0 / 4, 0, w1, h1}, b2{1.0 / 4, h1, w2, h2};
        const Coord y1 = middleOf(b1);  // h1/2
        const Coord y2 = middleOf(b2);  // h1 + h2/2
        const Coord x1 = centreOf(b1);  // w1/2 + w2 + 1/4
        l.wire(pt(u(1.0 / 4), y1), pt(u(1.0 / 4), y2))
            .wire(pt(u(Wu - 1.0 / 4), y1), pt(Wu - 1.0 / 4, Hu / 2))
            .member(F1, b1, 1, side)
            .wire(pt(u(1.0 / 4), y1), pt(u(w2 + 1.0 / 4), y1))
            .member(F(2, false), b2)
            .wire(pt(u(w2 + 1.0 / 4), y2), pt(x1, y2))
            .wire(pt(x1, u(Hu - 1.0 / 4)), pt(x1, bottomOf(b1)))
            .wire(pt(Wu / 2, Hu - 1.0 / 4), pt(x1, u(Hu - 1.0 / 4)))
            .wire(pt(u(Wu / 2), plusPx(Hu, 1)), pt(Wu / 2, Hu - 1.0 / 4))
            .dots({pt(1.0 / 4, Hu / 2), pt(x1, y2)});
        break;
    }
    case Form::DownRight: {
        const Box b1{1.0 / 4, 0, w1, h1}, b2{w1 + 1.0 / 4, h1, w2, h2};
        const Coord y1 = middleOf(b1);  // h1/2
        const Coord y2 = middleOf(b2);  // h1 + h2/2
        const Coord x1 = centreOf(b1);  // w1/2 + 1/4
        l.wire(pt(u(1.0 / 4), y1), pt(1.0 / 4, Hu / 2))
            .wire(pt(u(Wu - 1.0 / 4), y1), pt(u(Wu - 1.0 / 4), y2))
            .member(F1, b1, 1, side)
            .wire(pt(u(w1 + 1.0 / 4), y1), pt(u(w1 + w2 + 1.0 / 4), y1))
            .member(F(2, true), b2)
            .wire(pt(x1, y2), pt(u(w1 + 1.0 / 4), y2))
            .wire(pt(x1, u(Hu - 1.0 / 4)), pt(x1, bottomOf(b1)))
            .wire(pt(Wu / 2, Hu - 1.0 / 4), pt(x1, u(Hu - 1.0 / 4)))
            .wire(pt(u(Wu / 2), plusPx(Hu, 1)), pt(Wu / 2, Hu - 1.0 / 4))
            .dots({pt(Wu - 1.0 / 4, Hu / 2), pt(x1, y2)});
        break;
    }
    case Form::None: break;
    }
    return l;
}

// "╁" and its twin "╉": F1 with F3 beside it (F3 from F1's side post to its
// middle post) and F2 across the side posts in a full-width row of its own.
// One bus is drawn as two overlapping wires, from F1's row and from the lead.
Layout acrossSidesAndOneToMiddle(const LayoutInput& in, bool twin)
{
    Layout l = leads(in);
    const Form form = formFor(in, 3, twin);
    if (form == Form::None)
        return l;
    const double Wu = in.Wu, Hu = in.Hu;
    const double w1 = in.w(1), h1 = in.h(1), w2 = in.w(2), h2 = in.h(2), w3 = in.w(3), h3 = in.h(3);
    const double row = maxWithTolerance(w2, w1 + w3);  // max(w2, w1 + w3)
    const std::string& F1 = in.F(1);
    const std::string& side = in.sideMarker;
    const Members F{in, twin};
    switch (form) {
    case Form::UpLeft: {
        const Box b3{1.0 / 4, 3.0 / 8, w3, h3}, b1{w3 + 1.0 / 4, h3 + 3.0 / 8, w1, h1},
            b2{1.0 / 4, h1 + h3 + 3.0 / 8, row, h2};
        const Coord y3 = middleOf(b3);  // h3/2 + 3/8
        const Coord y1 = middleOf(b1);  // h1/2 + h3 + 3/8
        const Coord y2 = middleOf(b2);  // Hu - h2/2
        const Coord x1 = centreOf(b1);  // w1/2 + w3 + 1/4
        l.wire(pt(u(1.0 / 4), y3), pt(u(1.0 / 4), y2))
            .wire(pt(u(Wu - 1.0 / 4), y1), pt(u(Wu - 1.0 / 4), y2))
            .wire(pt(Wu - 1.0 / 4, Hu / 2), pt(u(Wu - 1.0 / 4), y2))
            .member(F(3, false), b3)
            .member(F1, b1, 0, side)
            .wire(pt(u(1.0 / 4), y1), pt(u(w3 + 1.0 / 4), y1))
            .wire(pt(u(w1 + w3 + 1.0 / 4), y1), pt(u(row + 1.0 / 4), y1))
            .member(F(2, false), b2)
            .wire(pt(u(w3 + 1.0 / 4), y3), pt(x1, y3))
            .wire(pt(x1, u(1.0 / 4)), pt(x1, u(h3 + 3.0 / 8)))
            .wire(pt(x1, u(1.0 / 4)), pt(Wu / 2, 1.0 / 4))
            .wire(pt(Wu / 2, 1.0 / 4), pt(Wu / 2, 0))
            .dots({pt(1.0 / 4, Hu / 2), pt(Wu - 1.0 / 4, Hu / 2), pt(u(Wu - 1.0 / 4), y1), pt(u(1.0 / 4), y1),
                   pt(x1, y3)});
        break;
    }
    case Form::UpRight: {
        const Box b3{w1 + 1.0 / 4, 3.0 / 8, w3, h3}, b1{1.0 / 4, h3 + 3.0 / 8, w1, h1},
            b2{1.0 / 4, h1 + h3 + 3.0 / 8, row, h2};
        const Coord y3 = middleOf(b3);  // h3/2 + 3/8
        const Coord y1 = middleOf(b1);  // h1/2 + h3 + 3/8
        const Coord y2 = middleOf(b2);  // Hu - h2/2
        const Coord x1 = centreOf(b1);  // w1/2 + 1/4
        l.wire(pt(u(Wu - 1.0 / 4), y3), pt(u(Wu - 1.0 / 4), y2))
            .wire(pt(u(1.0 / 4), y1), pt(u(1.0 / 4), y2))
            .wire(pt(1.0 / 4, Hu / 2), pt(u(1.0 / 4), y2))
            .member(F(3, true), b3)
            .wire(pt(u(w1 + w3 + 1.0 / 4), y3), pt(u(row + 1.0 / 4), y3))
            .member(F1, b1, 0, side)
            .wire(pt(u(w1 + 1.0 / 4), y1), pt(u(row + 1.0 / 4), y1))
            .member(F(2, true), b2)
            .wire(pt(x1, y3), pt(u(w1 + 1.0 / 4), y3))
            .wire(pt(x1, u(1.0 / 4)), pt(x1, u(h3 + 3.0 / 8)))
            .wire(pt(x1, u(1.0 / 4)), pt(Wu / 2, 1.0 / 4))
            .wire(pt(Wu / 2, 1.0 / 4), pt(Wu / 2, 0))
            .dots({pt(Wu - 1.0 / 4, Hu / 2), pt(1.0 / 4, Hu / 2), pt(u(1.0 / 4), y1), pt(u(Wu - 1.0 / 4), y1),
                   pt(x1, y3)});
        break;
    }
    case Form::DownLeft: {
        const Box b2{1.0 / 4, 0, row, h2}, b1{w3 + 1.0 / 4, h2, w1, h1}, b3{1.0 / 4, h1 + h2, w3, h3};
        const Coord y2 = middleOf(b2);  // h2/2
        const Coord y1 = middleOf(b1);  // h1/2 + h2
        const Coord y3 = middleOf(b3);  // h1 + h2 + h3/2
        const Coord x1 = centreOf(b1);  // w1/2 + w3 + 1/4
        l.wire(pt(u(1.0 / 4), y2), pt(u(1.0 / 4), y3))
            .wire(pt(u(Wu - 1.0 / 4), y1), pt(u(Wu - 1.0 / 4), y2))
            .wire(pt(Wu - 1.0 / 4, Hu / 2), pt(u(Wu - 1.0 / 4), y2))
            .member(F(2, false), b2)
            .member(F1, b1, 1, side)
            .wire(pt(u(1.0 / 4), y1), pt(u(w3 + 1.0 / 4), y1))
            .wire(pt(u(w1 + w3 + 1.0 / 4), y1), pt(u(row + 1.0 / 4), y1))
            .member(F(3, false), b3)
            .wire(pt(u(w3 + 1.0 / 4), y3), pt(x1, y3))
            .wire(pt(x1, u(Hu - 1.0 / 4)), pt(x1, bottomOf(b1)))
            .wire(pt(x1, u(Hu - 1.0 / 4)), pt(Wu / 2, Hu - 1.0 / 4))
            .wire(pt(Wu / 2, Hu - 1.0 / 4), pt(u(Wu / 2), plusPx(Hu, 1)))
            .dots({pt(1.0 / 4, Hu / 2), pt(Wu - 1.0 / 4, Hu / 2), pt(u(Wu - 1.0 / 4), y1), pt(u(1.0 / 4), y1),
                   pt(x1, y3)});
        break;
    }
    case Form::DownRight: {
        const Box b2{1.0 / 4, 0, row, h2}, b1{1.0 / 4, h2, w1, h1}, b3{w1 + 1.0 / 4, h1 + h2, w3, h3};
        const Coord y2 = middleOf(b2);  // h2/2
        const Coord y1 = middleOf(b1);  // h1/2 + h2
        const Coord y3 = middleOf(b3);  // h1 + h2 + h3/2
        const Coord x1 = centreOf(b1);  // w1/2 + 1/4
        l.wire(pt(u(Wu - 1.0 / 4), y2), pt(u(Wu - 1.0 / 4), y3))
            .wire(pt(u(1.0 / 4), y1), pt(u(1.0 / 4), y2))
            .wire(pt(1.0 / 4, Hu / 2), pt(u(1.0 / 4), y2))
            .member(F(2, true), b2)
            .member(F1, b1, 1, side)
            .wire(pt(u(w1 + 1.0 / 4), y1), pt(u(row + 1.0 / 4), y1))
            .member(F(3, true), b3)
            .wire(pt(u(w1 + w3 + 1.0 / 4), y3), pt(u(row + 1.0 / 4), y3))
            .wire(pt(x1, y3), pt(u(w1 + 1.0 / 4), y3))
            .wire(pt(x1, u(Hu - 1.0 / 4)), pt(x1, bottomOf(b1)))
            .wire(pt(x1, u(Hu - 1.0 / 4)), pt(Wu / 2, Hu - 1.0 / 4))
            .wire(pt(Wu / 2, Hu - 1.0 / 4), pt(u(Wu / 2), plusPx(Hu, 1)))
            .dots({pt(Wu - 1.0 / 4, Hu / 2), pt(1.0 / 4, Hu / 2), pt(u(1.0 / 4), y1), pt(u(Wu - 1.0 / 4), y1),
                   pt(x1, y3)});
        break;
    }
    case Form::None: break;
    }
    return l;
}

} // namespace

Layout acrossLeftPost(const LayoutInput& in) { return acrossOneSideToMiddle(in, false); }

Layout acrossRightPost(const LayoutInput& in) { return acrossOneSideToMiddle(in, true); }

Layout acrossSidesAndLeft(const LayoutInput& in) { return acrossSidesAndOneToMiddle(in, false); }

Layout acrossSidesAndRight(const LayoutInput& in) { return acrossSidesAndOneToMiddle(in, true); }

// F1 and F2 stacked in boxes as wide as the wider of them, joined in
// parallel between the two buses; with "右" the places stay and only F2 is
// turned round.
Layout acrossSidePosts(const LayoutInput& in)
{
    Layout l = leads(in);
    const Form form = formFor(in, 2);
    if (form == Form::None)
        return l;
    const double Wu = in.Wu, Hu = in.Hu;
    const double h1 = in.h(1), h2 = in.h(2);
    const double m = maxWithTolerance(in.w(1), in.w(2));
    const std::string& F1 = in.F(1);
    const std::string& side = in.sideMarker;
    const bool right = form == Form::UpRight || form == Form::DownRight;
    const std::string F2 = right ? getOppositeTerminal(in.F(2)) : in.F(2);
    if (in.thirdLeadDown == 0) {
        const Box b1{1.0 / 4, 0, m, h1}, b2{1.0 / 4, h1, m, h2};
        // From F1's middle, h1/2, to F2's, Hu - h2/2.
        l.wire(pt(u(1.0 / 4), middleOf(b1)), pt(u(1.0 / 4), middleOf(b2)))
            .wire(pt(u(Wu - 1.0 / 4), middleOf(b1)), pt(u(Wu - 1.0 / 4), middleOf(b2)))
            .member(F1, b1, 0, side)
            .member(F2, b2);
    } else {
        const Box b2{1.0 / 4, 0, m, h2}, b1{1.0 / 4, h2, m, h1};
        // From F2's middle, h2/2, to F1's, Hu - h1/2.
        l.wire(pt(u(1.0 / 4), middleOf(b2)), pt(u(1.0 / 4), middleOf(b1)))
            .wire(pt(u(Wu - 1.0 / 4), middleOf(b2)), pt(u(Wu - 1.0 / 4), middleOf(b1)))
            .member(F2, b2)
            .member(F1, b1, 1, side);
    }
    l.dots({pt(1.0 / 4, Hu / 2), pt(Wu - 1.0 / 4, Hu / 2)});
    return l;
}

// F2 and F3 on either side of F1's third lead, each from a side post to the
// middle post.
Layout acrossBothToMiddle(const LayoutInput& in)
{
    Layout l = leads(in);
    const Form form = formFor(in, 3);
    if (form == Form::None)
        return l;
    const double Wu = in.Wu, Hu = in.Hu;
    const double w1 = in.w(1), h1 = in.h(1), w2 = in.w(2), w3 = in.w(3);
    const double M = maxWithTolerance(in.h(2), in.h(3));  // max(h2, h3)
    const std::string& F1 = in.F(1);
    const std::string& side = in.sideMarker;
    const std::string oF2 = getOppositeTerminal(in.F(2)), oF3 = getOppositeTerminal(in.F(3));
    switch (form) {
    case Form::UpLeft:
    case Form::UpRight: {
        // "右" packs the same rows from the left with the two members
        // changed over: the member left of F1 is F2 ("左") or the opposite
        // of F3 ("右"), the one right of it F3 or the opposite of F2.
        const bool leftForm = form == Form::UpLeft;
        const std::string& A = leftForm ? in.F(2) : oF3;
        const std::string& B = leftForm ? in.F(3) : oF2;
        const double wA = leftForm ? w2 : w3, wB = leftForm ? w3 : w2;
        const Box bA{1.0 / 4, 3.0 / 8, wA, M}, b1{wA + 1.0 / 4, M + 3.0 / 8, w1, h1},
            bB{w1 + wA + 1.0 / 4, 3.0 / 8, wB, M};
        const Coord yTop = middleOf(bA);  // M/2 + 3/8, the middle of both members
        const Coord y1 = middleOf(b1);    // Hu - h1/2, h1/2 + M + 3/8
        const Coord x1 = centreOf(b1);    // w1/2 + w2 + 1/4 ("左"), w1/2 + w3 + 1/4 ("右")
        l.wire(pt(u(1.0 / 4), yTop), pt(u(1.0 / 4), y1))
            .wire(pt(u(Wu - 1.0 / 4), yTop), pt(u(Wu - 1.0 / 4), y1))
            .member(A, bA)
            .member(F1, b1, 0, side)
            .member(B, bB)
            .wire(pt(u(wA + 1.0 / 4), yTop), pt(u(w1 + wA + 1.0 / 4), yTop))
            .wire(pt(u(1.0 / 4), y1), pt(u(wA + 1.0 / 4), y1))
            .wire(pt(u(Wu - 1.0 / 4), y1), pt(u(Wu - wB - 1.0 / 4), y1))
            .wire(pt(x1, u(1.0 / 4)), pt(x1, u(M + 3.0 / 8)))
            .wire(pt(x1, u(1.0 / 4)), pt(Wu / 2, 1.0 / 4))
            .wire(pt(Wu / 2, 1.0 / 4), pt(Wu / 2, 0))
            .dots({pt(1.0 / 4, Hu / 2), pt(Wu - 1.0 / 4, Hu / 2), pt(x1, yTop)});
        break;
    }
    case Form::DownLeft: {
        const Box b1{w2 + 1.0 / 4, 0, w1, h1}, b2{1.0 / 4, h1, w2, M}, b3{w1 + w2 + 1.0 / 4, h1, w3, M};
        const Coord y1 = middleOf(b1);       // h1/2
        const Coord yBottom = middleOf(b2);  // h1 + M/2, the middle of F2 and F3
        const Coord x1 = centreOf(b1);       // w1/2 + w2 + 1/4
        l.wire(pt(u(1.0 / 4), y1), pt(u(1.0 / 4), yBottom))
            .wire(pt(u(Wu - 1.0 / 4), y1), pt(u(Wu - 1.0 / 4), yBottom))
            .member(F1, b1, 1, side)
            .member(in.F(2), b2)
            .member(in.F(3), b3)
            .wire(pt(u(w2 + 1.0 / 4), yBottom), pt(u(w1 + w2 + 1.0 / 4), yBottom))
            .wire(pt(u(1.0 / 4), y1), pt(u(w2 + 1.0 / 4), y1))
            .wire(pt(u(Wu - 1.0 / 4), y1), pt(u(Wu - w3 - 1.0 / 4), y1))
            .wire(pt(x1, bottomOf(b1)), pt(x1, u(Hu - 1.0 / 4)))
            .wire(pt(x1, u(Hu - 1.0 / 4)), pt(Wu / 2, Hu - 1.0 / 4))
            .wire(pt(Wu / 2, Hu - 1.0 / 4), pt(u(Wu / 2), plusPx(Hu, 1)))
            .dots({pt(1.0 / 4, Hu / 2), pt(Wu - 1.0 / 4, Hu / 2), pt(x1, yBottom)});
        break;
    }
    case Form::DownRight: {
        const Box b3{1.0 / 4, h1, w3, M}, b1{w3 + 1.0 / 4, 0, w1, h1}, b2{w1 + w3 + 1.0 / 4, h1, w2, M};
        const Coord y1 = middleOf(b1);       // h1/2
        const Coord yBottom = middleOf(b3);  // h1 + M/2
        const Coord x1 = centreOf(b1);       // w1/2 + w3 + 1/4
        l.wire(pt(u(1.0 / 4), y1), pt(u(1.0 / 4), yBottom))
            .wire(pt(u(Wu - 1.0 / 4), y1), pt(u(Wu - 1.0 / 4), yBottom))
            .member(oF3, b3)
            .member(F1, b1, 1, side)
            .member(oF2, b2)
            .wire(pt(u(w3 + 1.0 / 4), yBottom), pt(u(w1 + w3 + 1.0 / 4), yBottom))
            .wire(pt(u(1.0 / 4), y1), pt(u(w3 + 1.0 / 4), y1))
            .wire(pt(u(Wu - 1.0 / 4), y1), pt(u(Wu - w2 - 1.0 / 4), y1))
            .wire(pt(x1, bottomOf(b1)), pt(x1, u(Hu - 1.0 / 4)))
            .wire(pt(x1, u(Hu - 1.0 / 4)), pt(Wu / 2, Hu - 1.0 / 4))
            .wire(pt(Wu / 2, Hu - 1.0 / 4), pt(u(Wu / 2), plusPx(Hu, 1)))
            .dots({pt(1.0 / 4, Hu / 2), pt(Wu - 1.0 / 4, Hu / 2), pt(x1, yBottom)});
        break;
    }
    case Form::None: break;
    }
    return l;
}

// F3 and F4 on either side of F1's third lead and F2 across the side posts
// in a full-width row of its own.
Layout acrossAllThree(const LayoutInput& in)
{
    Layout l = leads(in);
    const Form form = formFor(in, 4);
    if (form == Form::None)
        return l;
    const double Wu = in.Wu, Hu = in.Hu;
    const double w1 = in.w(1), h1 = in.h(1), w2 = in.w(2), h2 = in.h(2), w3 = in.w(3), w4 = in.w(4);
    const double M = maxWithTolerance(in.h(3), in.h(4));    // max(h3, h4)
    const double row = maxWithTolerance(w2, w1 + w3 + w4);  // max(w2, w1 + w3 + w4)
    const std::string& F1 = in.F(1);
    const std::string& side = in.sideMarker;
    const std::string oF2 = getOppositeTerminal(in.F(2)), oF3 = getOppositeTerminal(in.F(3)),
                      oF4 = getOppositeTerminal(in.F(4));
    switch (form) {
    case Form::UpLeft:
    case Form::UpRight: {
        // "右" packs the same rows from the left with the members changed
        // over: left of F1 F3 ("左") or the opposite of F4 ("右"), right of
        // it F4 or the opposite of F3, below F2 or its opposite.
        const bool leftForm = form == Form::UpLeft;
        const std::string& A = leftForm ? in.F(3) : oF4;
        const std::string& B = leftForm ? in.F(4) : oF3;
        const std::string& C = leftForm ? in.F(2) : oF2;
        const double wA = leftForm ? w3 : w4, wB = leftForm ? w4 : w3;
        const Box bA{1.0 / 4, 3.0 / 8, wA, M}, b1{wA + 1.0 / 4, M + 3.0 / 8, w1, h1},
            bB{w1 + wA + 1.0 / 4, 3.0 / 8, wB, M}, b2{1.0 / 4, h1 + M + 3.0 / 8, row, h2};
        const Coord yTop = middleOf(bA);  // M/2 + 3/8, the middle of F3 and F4
        const Coord y1 = middleOf(b1);    // h1/2 + M + 3/8
        // With the third lead up F2 is the bottom row: the buses end at its
        // middle, Hu - h2/2 (not at Hu - h1/2, which leaves F2 off both
        // buses when F1 is the taller).
        const Coord y2 = middleOf(b2);
        const Coord x1 = centreOf(b1);  // w1/2 + w3 + 1/4 ("左"), w1/2 + w4 + 1/4 ("右")
        l.wire(pt(u(1.0 / 4), yTop), pt(u(1.0 / 4), y2))
            .wire(pt(u(Wu - 1.0 / 4), yTop), pt(u(Wu - 1.0 / 4), y2))
            .member(A, bA)
            .member(F1, b1, 0, side)
            .member(B, bB)
            .member(C, b2)
            .wire(pt(u(wA + 1.0 / 4), yTop), pt(u(w1 + wA + 1.0 / 4), yTop))
            .wire(pt(u(w1 + w3 + w4 + 1.0 / 4), yTop), pt(u(row + 1.0 / 4), yTop))
            .wire(pt(u(1.0 / 4), y1), pt(u(wA + 1.0 / 4), y1))
            .wire(pt(u(row + 1.0 / 4), y1), pt(u(w1 + wA + 1.0 / 4), y1))
            .wire(pt(x1, u(1.0 / 4)), pt(x1, u(M + 3.0 / 8)))
            .wire(pt(x1, u(1.0 / 4)), pt(Wu / 2, 1.0 / 4))
            .wire(pt(Wu / 2, 1.0 / 4), pt(Wu / 2, 0))
            .dots({pt(1.0 / 4, Hu / 2), pt(Wu - 1.0 / 4, Hu / 2), pt(x1, yTop), pt(u(1.0 / 4), y1),
                   pt(u(Wu - 1.0 / 4), y1)});
        break;
    }
    case Form::DownLeft: {
        const Box b2{1.0 / 4, 0, row, h2}, b1{w3 + 1.0 / 4, h2, w1, h1}, b3{1.0 / 4, h1 + h2, w3, M},
            b4{w1 + w3 + 1.0 / 4, h1 + h2, w4, M};
        const Coord y2 = middleOf(b2);       // h2/2
        const Coord y1 = middleOf(b1);       // h1/2 + h2
        const Coord yBottom = middleOf(b3);  // h1 + h2 + M/2, the middle of F3 and F4
        const Coord x1 = centreOf(b1);       // w1/2 + w3 + 1/4
        l.wire(pt(u(1.0 / 4), y2), pt(u(1.0 / 4), yBottom))
            .wire(pt(u(Wu - 1.0 / 4), y2), pt(u(Wu - 1.0 / 4), yBottom))
            .member(in.F(2), b2)
            .member(F1, b1, 1, side)
            .member(in.F(3), b3)
            .member(in.F(4), b4)
            .wire(pt(u(w3 + 1.0 / 4), yBottom), pt(u(w1 + w3 + 1.0 / 4), yBottom))
            .wire(pt(u(w1 + w3 + w4 + 1.0 / 4), yBottom), pt(u(row + 1.0 / 4), yBottom))
            .wire(pt(u(1.0 / 4), y1), pt(u(w3 + 1.0 / 4), y1))
            .wire(pt(u(row + 1.0 / 4), y1), pt(u(w1 + w3 + 1.0 / 4), y1))
            .wire(pt(x1, bottomOf(b1)), pt(x1, u(Hu - 1.0 / 4)))
            .wire(pt(x1, u(Hu - 1.0 / 4)), pt(Wu / 2, Hu - 1.0 / 4))
            .wire(pt(Wu / 2, Hu - 1.0 / 4), pt(u(Wu / 2), plusPx(Hu, 1)))
            .dots({pt(1.0 / 4, Hu / 2), pt(Wu - 1.0 / 4, Hu / 2), pt(x1, yBottom), pt(u(1.0 / 4), y1),
                   pt(u(Wu - 1.0 / 4), y1)});
        break;
    }
    case Form::DownRight: {
        const Box b2{1.0 / 4, 0, row, h2}, b4{1.0 / 4, h1 + h2, w4, M}, b1{w4 + 1.0 / 4, h2, w1, h1},
            b3{w1 + w4 + 1.0 / 4, h1 + h2, w3, M};
        const Coord y2 = middleOf(b2);       // h2/2
        const Coord y1 = middleOf(b1);       // h1/2 + h2
        const Coord yBottom = middleOf(b4);  // h1 + h2 + M/2
        const Coord x1 = centreOf(b1);       // w1/2 + w4 + 1/4
        l.wire(pt(u(1.0 / 4), y2), pt(u(1.0 / 4), yBottom))
            .wire(pt(u(Wu - 1.0 / 4), y2), pt(u(Wu - 1.0 / 4), yBottom))
            .member(oF2, b2)
            .member(oF4, b4)
            .member(F1, b1, 1, side)
            .member(oF3, b3)
            .wire(pt(u(w4 + 1.0 / 4), yBottom), pt(u(w1 + w4 + 1.0 / 4), yBottom))
            .wire(pt(u(row + 1.0 / 4), yBottom), pt(u(w1 + w3 + w4 + 1.0 / 4), yBottom))
            .wire(pt(u(1.0 / 4), y1), pt(u(w4 + 1.0 / 4), y1))
            .wire(pt(u(row + 1.0 / 4), y1), pt(u(w1 + w4 + 1.0 / 4), y1))
            .wire(pt(x1, bottomOf(b1)), pt(x1, u(Hu - 1.0 / 4)))
            .wire(pt(x1, u(Hu - 1.0 / 4)), pt(Wu / 2, Hu - 1.0 / 4))
            .wire(pt(Wu / 2, Hu - 1.0 / 4), pt(u(Wu / 2), plusPx(Hu, 1)))
            .dots({pt(1.0 / 4, Hu / 2), pt(Wu - 1.0 / 4, Hu / 2), pt(x1, yBottom), pt(u(1.0 / 4), y1),
                   pt(u(Wu - 1.0 / 4), y1)});
        break;
    }
    case Form::None: break;
    }
    return l;
}

} // namespace layout::post
