// The box pair kinds "┹" ... "┽": member i at the top left with its third
// lead down, member j at the bottom right with its third lead up, like the
// two rails of a ladder. A top line joins member i's right end to member
// j's third terminal, a bottom line member i's third terminal to member j's
// left end, and the bridge F2 crosses between the rails in the middle row.
// Up to four branches sit in insert slots: TI in the top line after member
// i, ML in the middle row between member i's rail and the bridge, BI in the
// bottom line before member j, MR in the middle row between the bridge and
// member j's rail.
//
// Columns, left to right: member i (w1) from 1/4, column L (ML), column M
// (the bridge, TI, BI), column R (MR), member j (wj). Rows: the top row (r1:
// member i, TI), the middle row (r2: the bridge, ML, MR), the bottom row
// (r3: BI, member j). One generator draws all ten kinds from their slots and
// order tables.
#include "diagram/render/box_bridge_frame.h"

namespace layout::boxbridge {

namespace {

// The insert slots, in the order of SlotKind::slot.
enum Slot { TI, ML, BI, MR };

// clang-format off
const SlotKind LadderKinds[] = {
    {"┹", 3, {0, 0, 0, 0},
     "i, i-down, top, B, in, out, j, j-up, bottom",
     "j, j-up, bottom, B, out, in, i, i-down, top"},
    {"┱", 4, {3, 0, 0, 0},
     "i, i-down, TI, top2, B, in, out, j, j-up, bottom",
     "j, j-up, bottom, B, out, in, TI, i, i-down, top2"},
    {"┺", 4, {0, 3, 0, 0},
     "i, i-down, top, in, ML, B, ML-drop, out, j, j-up, bottom",
     "j, j-up, bottom, B, out, ML-drop, ML, in, i, i-down, top"},
    {"┲", 5, {3, 4, 0, 0},
     "i, i-down, top1, in, TI, top2, ML, B, ML-drop, out, j, j-up, bottom",
     "j, j-up, bottom, top2, B, out, ML-drop, TI, top1, ML, in, i, i-down"},
    {"┻", 5, {3, 0, 4, 0},
     "i, i-down, TI, top2, B, in, out, BI, bottom1, j, j-up",
     "j, j-up, BI, bottom1, B, out, in, TI, i, i-down, top2"},
    {"┳", 5, {3, 0, 0, 4},
     "i, i-down, TI, MR-drop, B, in, MR, out, j, j-up, bottom",
     "j, j-up, bottom, MR, out, B, in, TI, MR-drop, i, i-down"},
    {"╄", 5, {0, 3, 0, 4},
     "i, i-down, top, in, ML, B, ML-drop, MR, MR-drop, out, j, j-up, bottom",
     "j, j-up, bottom, MR, out, MR-drop, B, ML-drop, ML, in, i, i-down, top"},
    {"┼", 6, {3, 4, 5, 0},
     "i, i-down, top1, in, TI, top2, ML, B, ML-drop, out, BI, j, j-up",
     "j, j-up, top2, BI, B, out, ML-drop, TI, top1, ML, in, i, i-down"},
    {"╅", 6, {3, 4, 0, 5},
     "i, i-down, top1, in, TI, ML, B, ML-drop, MR, MR-drop, out, j, j-up, bottom",
     "j, j-up, bottom, MR, out, MR-drop, B, ML-drop, TI, ML, in, i, i-down, top1"},
    {"┽", 7, {3, 4, 5, 6},
     "i, i-down, top1, in, TI, ML, B, ML-drop, BI, MR, MR-drop, out, j, j-up, bottom2",
     "j, j-up, bottom2, MR, out, MR-drop, BI, B, ML-drop, TI, ML, in, i, i-down, top1"},
};
// clang-format on

enum Item {
    ColL, ColR, I, IDown, In, ItemTI, ItemML, B, ItemBI, ItemMR, MLDrop, J, JUp,
    Top, Top1, Top2, MRDrop, Out, Bottom, Bottom1, Bottom2, Dots
};
constexpr std::string_view ItemNames[] = {
    "colL", "colR", "i", "i-down", "in", "TI", "ML", "B", "BI", "MR", "ML-drop", "j", "j-up",
    "top", "top1", "top2", "MR-drop", "out", "bottom", "bottom1", "bottom2", "dots",
};

struct Ladder {
    Ladder(const LayoutInput& in, const SlotKind& k) : in(in), k(k), Wu(in.Wu), Hu(in.Hu)
    {
        const auto over = [&](std::initializer_list<std::pair<int, bool>> fields, bool width) {
            std::vector<double> v;
            for (const auto& [field, present] : fields)
                if (present)
                    v.push_back(width ? in.w(field) : in.h(field));
            return largest(v);
        };
        const int ti = k.slot[TI], ml = k.slot[ML], bi = k.slot[BI], mr = k.slot[MR], jf = k.fields;
        w1 = in.w(1);
        wj = in.w(jf);
        cL = over({{ml, ml != 0}}, true);
        cM = over({{2, true}, {ti, ti != 0}, {bi, bi != 0}}, true);
        cR = over({{mr, mr != 0}}, true);
        r1 = over({{1, true}, {ti, ti != 0}}, false);
        r2 = over({{2, true}, {ml, ml != 0}, {mr, mr != 0}}, false);
        r3 = over({{bi, bi != 0}, {jf, true}}, false);
        xL = Q + w1;
        xM = xL + cL;
        xR = xM + cM;
        xJ = xR + cR;
        yT = row(0, r1);
        yM = row(r1, r2);
        yB = row(r1 + r2, r3);
        railI = rail(Q, w1);
        railJ = rail(xJ, wj);
    }

    bool filled(Slot s) const { return k.filled(s); }

    Layout item(int it) const
    {
        Layout l;
        switch (static_cast<Item>(it)) {
        case ColL: l.wire(at(Q, yT), at(Q, Hu / 2)); break;
        case ColR: l.wire(at(Wu - Q, yB), at(Wu - Q, Hu / 2)); break;
        case I: l.member(in.F(1), {Q, 0, w1, r1}, 1, in.K(1)); break;
        case IDown: l.wire(at(railI, r1), at(railI, filled(ML) ? yM : yB)); break;
        case In: l.wire(at(railI, yM), at(xL, yM)); break;
        case ItemTI: insertSlot(l, in, k, TI, {xM, 0, cM, r1}); break;
        case ItemML: insertSlot(l, in, k, ML, {xL, r1, cL, r2}); break;
        case B: l.member(in.F(2), {xM, r1, cM, r2}); break;
        case ItemBI: insertSlot(l, in, k, BI, {xM, r1 + r2, cM, r3}); break;
        case ItemMR: insertSlot(l, in, k, MR, {xR, r1, cR, r2}); break;
        case MLDrop:
            if (filled(ML))
                l.wire(at(xM, yM), at(xM, yB));
            break;
        case J: l.member(in.F(k.fields), {xJ, r1 + r2, wj, r3}, 0, in.K(2)); break;
        case JUp: l.wire(at(railJ, filled(MR) ? yM : yT), at(railJ, r1 + r2)); break;
        case Top:
            if (!filled(TI))
                l.wire(at(xL, yT), filled(MR) ? at(xR, yT) : at(railJ, yT));
            break;
        case Top1:
            if (filled(TI) && filled(ML))
                l.wire(at(xL, yT), at(xM, yT));
            break;
        case Top2:
            if (filled(TI) && !filled(MR))
                l.wire(at(xR, yT), at(railJ, yT));
            break;
        case MRDrop:
            if (filled(MR))
                l.wire(at(xR, yT), at(xR, yM));
            break;
        case Out: l.wire(filled(MR) ? at(xJ, yM) : at(xR, yM), at(railJ, yM)); break;
        case Bottom:
            if (!filled(BI))
                l.wire(filled(ML) ? at(xM, yB) : at(railI, yB), at(xJ, yB));
            break;
        case Bottom1:
            if (filled(BI) && !filled(ML))
                l.wire(at(railI, yB), at(xM, yB));
            break;
        case Bottom2:
            if (filled(BI) && filled(MR))
                l.wire(at(xR, yB), at(xJ, yB));
            break;
        case Dots: l.dots({filled(ML) ? at(xM, yM) : at(railI, yM), filled(MR) ? at(xR, yM) : at(railJ, yM)}); break;
        }
        return l;
    }

    const LayoutInput& in;
    const SlotKind& k;
    double Wu, Hu;
    double w1 = 0, wj = 0, cL = 0, cM = 0, cR = 0, r1 = 0, r2 = 0, r3 = 0;
    double xL = 0, xM = 0, xR = 0, xJ = 0;
    Coord yT, yM, yB, railI, railJ;
};

} // namespace

Layout ladderLayout(const LayoutInput& in) { return drawSlotKind<Ladder>(in, LadderKinds, ItemNames); }

} // namespace layout::boxbridge
