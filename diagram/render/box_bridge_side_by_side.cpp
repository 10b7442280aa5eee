// The box pair kinds "┴" ... "┰": members i and j side by side in the
// bottom band, third leads up. A top line joins their third terminals, a
// bottom line member i's right end to member j's left end, and the bridge
// F2 hangs between the two lines. Up to four branches sit in insert slots:
// BL in the bottom line next to member i, TL in the top line next to it,
// TR in the top line next to member j, BR in the bottom line next to it.
//
// Columns, left to right: member i (w1) from 1/4, column A (cA: BL, TL),
// the bridge (w2), column C (cC: TR, BR), member j (wj). Bands, top to
// bottom: the top band (r1: TL, TR; 1/8 when both are empty), the bridge
// band (h2), the bottom band (r3). One generator draws all ten kinds from
// their slots and order tables.
#include "diagram/render/box_bridge_frame.h"

namespace layout::boxbridge {

namespace {

// The insert slots, in the order of SlotKind::slot.
enum Slot { BL, TL, TR, BR };

// clang-format off
const SlotKind SideBySideKinds[] = {
    {"┴", 3, {0, 0, 0, 0},
     "i, i-up, j, j-up, B, B-in, B-out, top2, bottom",
     "j, j-up, i, i-up, B, B-in, B-out, top2, bottom"},
    {"┬", 4, {3, 0, 0, 0},
     "i, i-up, BL, j, j-up, B, B-in, B-out, top2, bottom",
     "j, j-up, BL, i, i-up, B, B-in, B-out, top2, bottom"},
    {"┵", 4, {0, 3, 0, 0},
     "TL, i, i-up, j, j-up, B, B-in, B-out, top1, top2, bottom",
     "j, j-up, TL, i, i-up, B, B-in, B-out, top2, top1, bottom"},
    {"┭", 5, {3, 4, 0, 0},
     "i, i-up, top1, BL, TL, j, j-up, B, B-in, B-out, top2, bottom",
     "j, j-up, B, B-in, B-out, TL, BL, i, i-up, top2, top1, bottom"},
    {"┶", 5, {3, 0, 4, 0},
     "i, i-up, top2, BL, B, B-in, B-out, TR, j, j-up, top3, bottom",
     "j, j-up, top3, TR, B, B-in, B-out, BL, i, i-up, top2, bottom"},
    {"┮", 5, {3, 0, 0, 4},
     "i, i-up, BL, B, B-in, B-out, BR, j, j-up, top2, bottom",
     "j, j-up, BR, B, B-in, B-out, BL, i, i-up, top2, bottom"},
    {"┷", 5, {0, 3, 4, 0},
     "i, i-up, top1, TL, B, B-in, B-out, TR, top2, j, j-up, top3, bottom",
     "j, j-up, top3, TR, B, B-in, B-out, TL, top2, i, i-up, top1, bottom"},
    {"┯", 6, {3, 4, 5, 0},
     "i, i-up, top1, BL, TL, B, B-in, B-out, TR, top2, j, j-up, top3, bottom",
     "j, j-up, top3, TR, B, B-in, B-out, TL, top2, BL, i, i-up, top1, bottom"},
    {"┸", 6, {3, 4, 0, 5},
     "i, i-up, top1, BL, TL, B, B-in, B-out, BR, j, j-up, top2, bottom",
     "j, j-up, BR, B, B-in, B-out, TL, BL, i, i-up, top1, top2, bottom"},
    {"┰", 7, {3, 4, 5, 6},
     "i, i-up, top1, BL, TL, B, B-in, B-out, TR, top2, BR, j, j-up, top3, bottom",
     "j, j-up, top3, BR, TR, B, B-in, B-out, TL, top2, BL, i, i-up, top1, bottom"},
};
// clang-format on

enum Item { ColL, ColR, I, IUp, ItemBL, ItemTL, B, BIn, BOut, ItemTR, ItemBR, J, JUp, Top1, Top2, Top3, Bottom, Dots };
constexpr std::string_view ItemNames[] = {"colL", "colR", "i",  "i-up", "BL",   "TL",   "B",    "B-in",   "B-out",
                                          "TR",   "BR",   "j",  "j-up", "top1", "top2", "top3", "bottom", "dots"};

struct SideBySide {
    SideBySide(const LayoutInput& in, const SlotKind& k) : in(in), k(k), Wu(in.Wu), Hu(in.Hu)
    {
        const auto widths = [&](Slot a, Slot b) {
            std::vector<double> v;
            for (Slot s : {a, b})
                if (filled(s))
                    v.push_back(in.w(k.slot[s]));
            return largest(v);
        };
        cA = widths(BL, TL);
        cC = widths(TR, BR);
        std::vector<double> top, bottom{in.h(1)};
        for (Slot s : {TL, TR})
            if (filled(s))
                top.push_back(in.h(k.slot[s]));
        for (Slot s : {BL, BR})
            if (filled(s))
                bottom.push_back(in.h(k.slot[s]));
        bottom.push_back(in.h(k.fields));
        r1 = top.empty() ? E : largest(top);
        r3 = largest(bottom);
        w1 = in.w(1);
        w2 = in.w(2);
        h2 = in.h(2);
        wj = in.w(k.fields);
        xa = Q + w1;
        xb = xa + cA;
        xc = xb + w2;
        xj = xc + cC;
        yB = r1 + h2;
        yL = filled(TL) || filled(TR) ? row(0, r1) : u(E);
        yb = row(yB, r3);
    }

    bool filled(Slot s) const { return k.filled(s); }

    Layout item(int it) const
    {
        Layout l;
        switch (static_cast<Item>(it)) {
        case ColL: l.wire(at(Q, yb), at(Q, Hu / 2)); break;
        case ColR: l.wire(at(Wu - Q, yb), at(Wu - Q, Hu / 2)); break;
        case I: l.member(in.F(1), {Q, yB, w1, r3}, 0, in.K(1)); break;
        case IUp: l.wire(at(rail(Q, w1), yL), at(rail(Q, w1), yB)); break;
        case ItemBL: insertSlot(l, in, k, BL, {xa, yB, cA, r3}); break;
        case ItemTL: insertSlot(l, in, k, TL, {xa, 0, cA, r1}); break;
        case B: l.member(in.F(2), {xb, r1, w2, h2}); break;
        case BIn: l.wire(at(xb, yL), at(xb, row(r1, h2))); break;
        case BOut: l.wire(at(xc, yb), at(xc, row(r1, h2))); break;
        case ItemTR: insertSlot(l, in, k, TR, {xc, 0, cC, r1}); break;
        case ItemBR: insertSlot(l, in, k, BR, {xc, yB, cC, r3}); break;
        case J: l.member(in.F(k.fields), {xj, yB, wj, r3}, 0, in.K(2)); break;
        case JUp: l.wire(at(rail(xj, wj), yL), at(rail(xj, wj), yB)); break;
        case Top1:
            if (filled(TL))
                l.wire(at(rail(Q, w1), yL), at(xa, yL));
            break;
        case Top2:
            l.wire(filled(TL) ? at(xb, yL) : at(rail(Q, w1), yL), filled(TR) ? at(xc, yL) : at(rail(xj, wj), yL));
            break;
        case Top3:
            if (filled(TR))
                l.wire(at(xj, yL), at(rail(xj, wj), yL));
            break;
        case Bottom: l.wire(at(filled(BL) ? xb : xa, yb), at(filled(BR) ? xc : xj, yb)); break;
        case Dots: l.dots({at(xb, yL), at(xc, yb)}); break;
        }
        return l;
    }

    const LayoutInput& in;
    const SlotKind& k;
    double Wu, Hu;
    double cA = 0, cC = 0, r1 = 0, r3 = 0, w1 = 0, w2 = 0, h2 = 0, wj = 0;
    double xa = 0, xb = 0, xc = 0, xj = 0, yB = 0;
    Coord yL, yb;
};

} // namespace

Layout sideBySideLayout(const LayoutInput& in) { return drawSlotKind<SideBySide>(in, SideBySideKinds, ItemNames); }

} // namespace layout::boxbridge
