/*
 * Draws the picture and label of one real component and manages the loaded symbol pictures.
 * drawComponentSymbol splits the element into name and mark, and takes label, label style and
 * state from the first componentTable record with that name. It then picks a drawer by the
 * element's prefix. The picture choosers turn state, mark, three-terminal case and side into a
 * SymbolSlot or into nothing. Symbol holds the canvas, centre and label and places picture and
 * text around the centre. It draws the picture number stored in diagramSymbolPictures, which
 * loadDiagramSymbolPictures fills.
 */
#include "diagram/render/symbol_drawer.h"

#include <optional>

#include "app/tables/kinds.h"
#include "app/tables/text.h"
#include "app/tables/workbench_tables.h"
#include "platform/pictures.h"

// The array is zero-initialised, so before any load every slot holds 0.
std::array<int, SymbolSlotCount> diagramSymbolPictures{};

void loadDiagramSymbolPictures()
{
    // Index i is cast to SymbolSlot, so every slot loads only if the enum's values run from 0 to
    // SymbolSlotCount - 1.
    for (int i = 0; i < SymbolSlotCount; ++i)
        diagramSymbolPictures[static_cast<std::size_t>(i)] =
            platform::loadPicture(symbolPictureBytes(static_cast<SymbolSlot>(i)));
}

void releaseDiagramSymbolPictures()
{
    for (int handle : diagramSymbolPictures)
        platform::releasePicture(handle);
}

std::string mirrorSideMarker(std::string_view sideMarker)
{
    if (sideMarker == "左")
        return "右";
    if (sideMarker == "右")
        return "左";
    return "";
}

namespace {

using S = SymbolSlot;
using Picture = std::optional<SymbolSlot>;

constexpr std::string_view MarkUp = "∧";
constexpr std::string_view MarkDown = "∨";

// Drawing state for one component: canvas, centre in pixels and label. A nonzero labelIsAscii
// selects an 11-point font instead of 9.
struct Symbol {
    DiagramCanvas& canvas;
    int cx;
    int cy;
    std::string label;
    int labelIsAscii = 0;

    // Centres the label on cx at 7 px per unit of gbkLength, so a label of length 4 starts 14 px
    // left of cx. shiftedX starts it 10 px further left.
    int centredX() const { return cx - text::gbkLength(label) * 7 / 2; }
    int shiftedX() const { return centredX() - 10; }

    void writeLabel(int x, int y) const
    {
        // The font size is set even for an empty label, so after any symbol the canvas keeps that
        // label's size.
        canvas.setFontSize(labelIsAscii != 0 ? 11 : 9);
        if (!label.empty())
            canvas.text(x, y, label);
    }
    void writeCentred() const { writeLabel(centredX(), cy - 25); }
    void draw(Picture picture) const
    {
        // An empty Picture draws nothing, so every chooser can return std::nullopt for states it
        // does not know.
        if (picture)
            canvas.picture(diagramSymbolPictures[static_cast<std::size_t>(*picture)], cx - 17, cy - 12, SymbolWidth,
                           SymbolHeight, DiagramWhite);
    }
};

// Left/right picture by the mark; nothing for any other mark.
Picture byMark(std::string_view mark, SymbolSlot up, SymbolSlot down)
{
    if (mark == MarkUp)
        return up;
    if (mark == MarkDown)
        return down;
    return std::nullopt;
}

Picture sourcePicture(int state, std::string_view mark)
{
    // GeneralDc shares the one-cell pictures. Storage cells stop at three, so only DryCells4
    // reaches the four-cell slots. Any other state draws no source picture.
    switch (state) {
    case GeneralDc: case DryCells1: case StorageCells1:
        return byMark(mark, S::sourceSymbol1CellLeft, S::sourceSymbol1CellRight);
    case DryCells2: case StorageCells2:
        return byMark(mark, S::sourceSymbol2CellsLeft, S::sourceSymbol2CellsRight);
    case DryCells3: case StorageCells3:
        return byMark(mark, S::sourceSymbol3CellsLeft, S::sourceSymbol3CellsRight);
    case DryCells4:
        return byMark(mark, S::sourceSymbol4CellsLeft, S::sourceSymbol4CellsRight);
    default:
        return std::nullopt;
    }
}

// The multimeter's selector position, read from the record that
// multimeterIndex designates, only while that record is the multimeter.
std::optional<int> multimeterPosition()
{
    if (!componentTable.valid(multimeterIndex) || componentTable[multimeterIndex].kind != kind::Multimeter)
        return std::nullopt;
    return componentTable[multimeterIndex].state;
}

Picture multimeterPicture(std::string_view mark)
{
    std::optional<int> position = multimeterPosition();
    if (!position)
        return std::nullopt;
    int p = *position;
    // The selector ranges are checked as enum intervals, so they depend on the declared order of
    // the positions. A position outside every range draws no meter picture.
    if (p == MultimeterOff)
        return byMark(mark, S::meterOffSymbolLeft, S::meterOffSymbolRight);
    if (p >= OhmsX10k && p <= OhmsX1)
        return byMark(mark, S::ohmmeterSymbolLeft, S::ohmmeterSymbolRight);
    if (p >= AcVolts2_5 && p <= DcVolts2_5)
        return byMark(mark, S::voltmeterSymbolLeft, S::voltmeterSymbolRight);
    if (p >= DcMilliamps1 && p <= DcMilliamps1000)
        return byMark(mark, S::ammeterSymbolLeft, S::ammeterSymbolRight);
    return std::nullopt;
}

// A component without a case record is treated as a record with its name and all three numeric
// fields 0.
ThreeTerminalCase caseOf(const ThreeTerminalCaseTable& cases, const std::string& name)
{
    for (const ThreeTerminalCase& c : cases)
        if (c.name == name)
            return c;
    return ThreeTerminalCase{name, 0, 0, 0};
}

// Double-throw pictures are chosen by number, and doubleThrowSlot maps each number to its slot.
Picture dt(int number) { return doubleThrowSlot(number); }

void drawDoubleThrow(const Symbol& s, const ThreeTerminalCase& tc, int state, std::string_view mark, int thirdLeadDown,
                     std::string_view side)
{
    // open covers both open lever states, and s1 and s3 are the left and right closed states. A
    // state that is none of these draws no picture, except in cases 3 and 6, which draw their
    // closed picture for any state that is not open.
    const bool open = state == LeverLeftOpen || state == LeverRightOpen;
    const bool s1 = state == LeverLeftClosed, s3 = state == LeverRightClosed;
    // The two closed positions of a case, by the flag that says which end
    // of the switch became its "∧" terminal.
    auto firstOrSecond = [&](int flag, int none, int first, int second) -> Picture {
        if (open)
            return dt(none);
        // With flag 1, s1 gives first and s3 gives second; with flag 0 they swap. For example,
        // case 2 with "∧", leftEndFirst 0 and state s1 gives picture 12.
        if ((s1 && flag == 1) || (s3 && flag == 0))
            return dt(first);
        if ((s1 && flag == 0) || (s3 && flag == 1))
            return dt(second);
        return std::nullopt;
    };
    switch (tc.terminalCase) {
    case 0: {
        // Case 0 has the third lead: pictures 4 to 6 when it points down, 1 to 3 otherwise. The
        // closed picture depends on whether sideMarker matches the closed side; an unknown side
        // leaves no picture but still writes the label.
        const int base = thirdLeadDown == 1 ? 3 : 0;
        Picture picture;
        if (open)
            picture = dt(base + 1);
        else if ((s1 && side == "左") || (s3 && side == "右"))
            picture = dt(base + 2);
        else if ((s1 && side == "右") || (s3 && side == "左"))
            picture = dt(base + 3);
        s.draw(picture);
        // The label starts 4 px right of centre when the lead is up, and at the shifted position
        // when it is down.
        s.writeLabel(thirdLeadDown == 1 ? s.shiftedX() : s.cx + 4, s.cy - 25);
        return;
    }
    case 1:
        s.writeCentred();
        s.draw(open ? dt(7) : s1 ? dt(8) : s3 ? dt(9) : std::nullopt);
        return;
    case 2:
        s.writeCentred();
        if (mark == MarkUp)
            s.draw(firstOrSecond(tc.leftEndFirst, 10, 11, 12));
        else if (mark == MarkDown)
            s.draw(firstOrSecond(tc.leftEndFirst, 13, 14, 15));
        return;
    case 3:
        s.writeCentred();
        if (mark == MarkUp)
            s.draw(open ? dt(16) : dt(17));
        else if (mark == MarkDown)
            s.draw(open ? dt(18) : dt(19));
        return;
    case 4:
        // Case 4 reuses pictures 1 to 3, chosen by leftEndFirst, with the label shifted left.
        s.writeLabel(s.shiftedX(), s.cy - 25);
        s.draw(firstOrSecond(tc.leftEndFirst, 1, 2, 3));
        return;
    case 5:
        // The lever lies on the wired contact when the state closes that
        // contact's half: leftEndUsed says which end is wired.
        s.writeCentred();
        if (mark == MarkUp)
            s.draw(firstOrSecond(tc.leftEndUsed, 20, 22, 21));
        else if (mark == MarkDown)
            s.draw(firstOrSecond(tc.leftEndUsed, 23, 25, 24));
        return;
    case 6:
        s.writeCentred();
        s.draw(open ? dt(26) : dt(27));
        return;
    // An unknown case writes the label without a picture.
    default:
        s.writeCentred();
        return;
    }
}

void drawRheostat(const Symbol& s, const ThreeTerminalCase& tc, std::string_view mark, int thirdLeadDown)
{
    Picture picture;
    bool shifted = false;
    switch (tc.terminalCase) {
    case 0:
        // Case 0 uses picture 2 when the third lead is down and 1 otherwise, and only the latter
        // shifts the label left.
        picture = thirdLeadDown == 1 ? S::rheostatSymbol2 : S::rheostatSymbol1;
        shifted = thirdLeadDown != 1;
        break;
    case 1: picture = S::rheostatSymbol3; break;
    case 2: picture = byMark(mark, S::rheostatSymbol4, S::rheostatSymbol5); break;
    case 3: picture = byMark(mark, S::rheostatSymbol6, S::rheostatSymbol7); break;
    case 4: picture = S::rheostatSymbol1; break;
    // Cases 5 and 6 share pictures 8 and 9. An unknown case draws only the label.
    case 5: case 6: picture = byMark(mark, S::rheostatSymbol8, S::rheostatSymbol9); break;
    default: break;
    }
    s.writeLabel(shifted ? s.shiftedX() : s.centredX(), s.cy - 25);
    s.draw(picture);
}

void drawMotor(const Symbol& s)
{
    // The motor has no picture slot. It is drawn as two 5-px leads and a 20-px circle holding two
    // uprights joined by diagonals that meet near the centre, and it leaves the pen width at 0.
    const int cx = s.cx, cy = s.cy;
    s.writeCentred();
    s.canvas.setPenWidth(0);
    s.canvas.line(cx - 15, cy, cx - 10, cy);
    s.canvas.line(cx + 10, cy, cx + 15, cy);
    s.canvas.ellipse(cx - 10, cy - 10, cx + 10, cy + 10);
    s.canvas.line(cx - 4, cy - 5, cx - 4, cy + 4);
    s.canvas.line(cx + 3, cy - 5, cx + 3, cy + 4);
    s.canvas.line(cx - 4, cy - 5, cx, cy);
    s.canvas.line(cx + 3, cy - 5, cx - 1, cy);
}

bool beginsWith(std::string_view element, std::string_view kindText) { return text::startsWith(element, kindText); }

} // namespace

void drawComponentSymbol(DiagramCanvas& canvas, std::string_view element, int cx, int cy, int thirdLeadDown,
                         std::string_view sideMarker, const ThreeTerminalCaseTable& cases)
{
    const std::string name = dropLastChar(element);
    const std::string mark = text::lastChar(element);
    Symbol s{canvas, cx, cy, {}, 0};
    int state = 0;
    // The first record with the name supplies label and state. With no such record the label stays
    // empty and the state is 0.
    for (const ComponentRecord& r : componentTable) {
        if (r.name == name) {
            s.label = r.label;
            s.labelIsAscii = r.labelIsAscii;
            state = r.state;
            break;
        }
    }

    canvas.setPenColor(DiagramBlack);
    canvas.setTextColor(DiagramBlack);
    // Colour and font are reset on every call, so canvas state left by earlier drawing does not
    // carry into the symbol.
    canvas.setFontName("Arial");

    // The first matching prefix wins, so a longer kind that shares a prefix needs its own guard,
    // as "电阻" excludes "电阻箱". An element that matches no prefix draws nothing, not even its label.
    if (beginsWith(element, "电源")) {
        s.draw(sourcePicture(state, mark));
        s.writeCentred();
    } else if (beginsWith(element, "开关")) {
        // Only the Open and Closed states have pictures; the label is written in every state.
        s.draw(state == Open ? Picture(S::switchOpenSymbol) : state == Closed ? Picture(S::switchClosedSymbol)
                                                                              : std::nullopt);
        s.writeCentred();
    } else if (beginsWith(element, "双掷")) {
        // The case is looked up by name, so a double-throw switch missing from the case table is
        // drawn as case 0.
        drawDoubleThrow(s, caseOf(cases, name), state, mark, thirdLeadDown, sideMarker);
    } else if (beginsWith(element, "电灯")) {
        s.writeCentred();
        s.draw(S::lampSymbol);
    } else if (beginsWith(element, "电铃")) {
        // The bell's label sits one pixel higher than the labels of the other kinds.
        s.writeLabel(s.centredX(), cy - 26);
        s.draw(S::bellSymbol);
    } else if (beginsWith(element, "电阻") && !beginsWith(element, "电阻箱")) {
        s.writeCentred();
        s.draw(S::resistorSymbol);
    } else if (beginsWith(element, "电阻箱")) {
        s.writeCentred();
        s.draw(S::resistorBoxSymbol);
    } else if (beginsWith(element, "变阻器")) {
        drawRheostat(s, caseOf(cases, name), mark, thirdLeadDown);
    } else if (beginsWith(element, "电动机")) {
        drawMotor(s);
    } else if (beginsWith(element, "电流计") || beginsWith(element, "理想电流计")) {
        s.writeCentred();
        s.draw(byMark(mark, S::galvanometerSymbolLeft, S::galvanometerSymbolRight));
    } else if (beginsWith(element, "电流表") || beginsWith(element, "理想电流表")) {
        s.writeCentred();
        s.draw(byMark(mark, S::ammeterSymbolLeft, S::ammeterSymbolRight));
    } else if (beginsWith(element, "电压表") || beginsWith(element, "理想电压表")) {
        s.writeCentred();
        s.draw(byMark(mark, S::voltmeterSymbolLeft, S::voltmeterSymbolRight));
    } else if (beginsWith(element, "多用表")) {
        s.writeCentred();
        s.draw(multimeterPicture(mark));
    } else if (beginsWith(element, "二极管")) {
        s.writeCentred();
        // The diode's pictures are passed right-first, so "∧" draws diodeRightSymbol and "∨" draws
        // diodeLeftSymbol.
        s.draw(byMark(mark, S::diodeRightSymbol, S::diodeLeftSymbol));
    }
}
