/*
 * Rebuilds a schematic from a list of recorded drawing calls and turns its symbols into parts
 * whose terminals go onto a net-reading Sheet. readSchematic first makes one pass over the calls.
 * It tracks pen width and colours, and sorts lines into conductors, dots and grey stubs, ellipses
 * and pictures into symbols, and black texts into candidate numbers and labels. Later passes pair
 * stubs and small circles with their numbers, drop the motor's inner lines and attach labels.
 * partsOf looks each labelled symbol up in the component and three-terminal tables, and faceOf
 * decides which terminal names its ends may read as. DistinctPictureHandles gives every slot its
 * own picture handle so currentPictureSlots can map handles back to slots, and it restores the
 * saved handles when destroyed.
 */
#include "diagram/checks/schematic_reader.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "app/tables/kinds.h"
#include "app/tables/text.h"
#include "diagram/render/symbol_drawer.h"

namespace diagramcheck {

namespace {

// Colours are compared as exact strings taken from after the colour-call prefix. Black is the
// circuit itself and grey the marker stubs.
constexpr const char* Black = "000000";
constexpr const char* Grey = "C0C0C0";

// Once a text is used as a number or a label it is marked, so it cannot serve twice.
struct Text {
    int x, y;
    std::string value;
    bool used = false;
};

// The integers of a call, in order, up to its first quote.
std::vector<int> numbersOf(const std::string& call)
{
    std::vector<int> out;
    // Reading stops at the first quote so that digits inside a text's value are not taken as
    // coordinates; when there is no quote, npos is clamped to the length.
    const std::size_t end = std::min(call.find('"'), call.size());
    for (std::size_t i = 0; i < end;) {
        // A minus counts as a sign only when a digit follows it, so "-3" gives -3 while a lone
        // dash is skipped.
        const bool sign = call[i] == '-' && i + 1 < end && std::isdigit(static_cast<unsigned char>(call[i + 1]));
        if (sign || std::isdigit(static_cast<unsigned char>(call[i]))) {
            std::size_t used = 0;
            out.push_back(std::stoi(call.substr(i, end - i), &used));
            i += used;
        } else {
            ++i;
        }
    }
    return out;
}

std::string quoted(const std::string& call)
{
    // The text runs from the first quote to the last, so inner quotes stay in the value; fewer
    // than two quotes gives an empty string.
    const std::size_t a = call.find('"'), b = call.rfind('"');
    return a == std::string::npos || b <= a ? std::string() : call.substr(a + 1, b - a - 1);
}

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace

// If two slots share a handle, the later slot overwrites the earlier one in the map.
PictureSlots currentPictureSlots()
{
    PictureSlots out;
    for (int i = 0; i < SymbolSlotCount; ++i)
        out[diagramSymbolPictures[static_cast<std::size_t>(i)]] = static_cast<SymbolSlot>(i);
    return out;
}

// Copies the global handles first, then gives each slot its own consecutive handle, so every
// picture call names exactly one slot.
DistinctPictureHandles::DistinctPictureHandles() : saved_(diagramSymbolPictures)
{
    for (int i = 0; i < SymbolSlotCount; ++i)
        diagramSymbolPictures[static_cast<std::size_t>(i)] = 9001 + i;
}

DistinctPictureHandles::~DistinctPictureHandles() { diagramSymbolPictures = saved_; }

Schematic readSchematic(const std::vector<std::string>& calls, const PictureSlots& slots)
{
    Schematic s;
    // Pen and text state carry from one call to the next, starting at width 0 and black, so the
    // order of the calls matters.
    int penWidth = 0;
    std::string pen = Black, textColor = Black;
    std::vector<Text> texts;            // black texts
    std::vector<Pt> greyLines;          // start of each grey stub
    std::vector<std::string> greyTexts; // their numbers
    struct Circle {
        int left, top;
        std::size_t call;
    };
    std::vector<Circle> smallCircles;
    std::vector<std::size_t> textCall;  // call index of each black text

    for (std::size_t i = 0; i < calls.size(); ++i) {
        const std::string& c = calls[i];
        const std::vector<int> n = numbersOf(c);
        if (startsWith(c, "penWidth ")) {
            penWidth = n.at(0);
        } else if (startsWith(c, "penColor ")) {
            pen = c.substr(9);
        } else if (startsWith(c, "textColor ")) {
            textColor = c.substr(10);
        } else if (startsWith(c, "line ")) {
            const Segment seg{{double(n[0]), double(n[1])}, {double(n[2]), double(n[3])}};
            // A zero-length line is a dot when drawn at width 5. At width 0 it is dropped without
            // a problem, and only lines of some length become conductors.
            const bool point = n[0] == n[2] && n[1] == n[3];
            if (pen == Grey)
                greyLines.push_back(seg.a);
            else if (pen != Black)
                s.problems.push_back("a line in an unknown colour: " + c);
            else if (penWidth == 5 && point)
                s.dots.push_back(seg.a);
            else if (penWidth != 0)
                s.problems.push_back("a thick line that is not a dot: " + c);
            else if (!point)
                s.conductors.push_back(seg);
        } else if (startsWith(c, "ellipse ")) {
            // Ellipses are told apart by the size of their bounding box. A 20 by 20 ring is a
            // symbol without a picture, centred at left + 10, top + 10. A 5 by 5 circle keeps its
            // call index so it can later be paired with a number drawn close by.
            const int w = n[2] - n[0], h = n[3] - n[1];
            if (pen == Grey)
                continue;  // the ring of a grey stub
            if (w == 20 && h == 20)
                s.symbols.push_back({std::nullopt, n[0] + 10, n[1] + 10, ""});
            else if (w == 5 && h == 5)
                smallCircles.push_back({n[0], n[1], i});
            else
                s.problems.push_back("an ellipse the reader does not know: " + c);
        } else if (startsWith(c, "picture ")) {
            // n[0] is the handle and n[1], n[2] the picture's top-left corner; adding 17 and 12
            // gives the centre that symbolBox's 34 by 24 box assumes.
            const auto it = slots.find(n[0]);
            if (it == slots.end())
                s.problems.push_back("a picture with an unknown handle: " + c);
            else
                s.symbols.push_back({it->second, n[1] + 17, n[2] + 12, ""});
        } else if (startsWith(c, "text ")) {
            const std::string value = quoted(c);
            if (textColor == Grey) {
                greyTexts.push_back(value);
            } else if (value == "相关编号游离电路：") {
                s.floatingHeading = true;
            } else {
                texts.push_back({n[0], n[1], value});
                // textCall runs parallel to texts, so textCall[k] is the call index of texts[k].
                textCall.push_back(i);
            }
        }
    }

    // Grey stubs: one line, one ring and one number each, in that order.
    if (greyLines.size() != greyTexts.size())
        s.problems.push_back("grey marker lines and numbers do not pair up");
    // Stubs and numbers are paired in order up to the shorter list. A mismatch is reported but the
    // common prefix is still used, and a number that is not numeric reads as 0.
    for (std::size_t k = 0; k < std::min(greyLines.size(), greyTexts.size()); ++k)
        s.markers.push_back({std::atoi(greyTexts[k].c_str()), greyLines[k]});

    // Small black circles: a floating row's circle comes right after its
    // number at x 30; an edge marker's number comes right after its circle.
    auto textNear = [&](std::size_t call, int x, int y) -> Text* {
        // A number matches only at the exact position, when still unused, and when drawn within
        // three calls on either side of the circle.
        for (std::size_t k = 0; k < texts.size(); ++k)
            if (!texts[k].used && texts[k].x == x && texts[k].y == y &&
                (textCall[k] + 3 >= call && textCall[k] <= call + 3))
                return &texts[k];
        return nullptr;
    };
    for (const Circle& c : smallCircles) {
        // A row's number sits 6 left of and 4 above the circle's box. For example, a circle at
        // (36, 104) takes the text at (30, 100) and gives the row point (40, 106). If no such text
        // exists, an edge marker's number 12 above is tried, and its point is the circle's centre.
        if (Text* t = textNear(c.call, c.left - 6, c.top - 4)) {
            t->used = true;
            s.rows.push_back({std::atoi(t->value.c_str()), {double(c.left + 4), double(c.top + 2)}});
        } else if (Text* e = textNear(c.call, c.left, c.top - 12)) {
            e->used = true;
            s.markers.push_back({std::atoi(e->value.c_str()), {double(c.left + 2), double(c.top + 2)}});
        } else {
            s.problems.push_back("a small circle without a number at " + describe({double(c.left), double(c.top)}));
        }
    }

    // The motor's own lines are part of its symbol.
    for (const DrawnSymbol& m : s.symbols) {
        // A symbol without a slot is the motor. Conductors with both ends within 15 across and 10
        // up or down of its centre are removed.
        if (m.slot)
            continue;
        auto inside = [&](Pt p) { return p.x >= m.cx - 15 && p.x <= m.cx + 15 && p.y >= m.cy - 10 && p.y <= m.cy + 10; };
        std::erase_if(s.conductors, [&](const Segment& seg) { return inside(seg.a) && inside(seg.b); });
    }

    // Labels: above the symbol, centred on it, shifted 10 to the left, or
    // just right of a third lead that goes up.
    for (DrawnSymbol& sym : s.symbols) {
        for (Text& t : texts) {
            // Labels sit 25 or 26 above the centre.
            if (t.used || (t.y != sym.cy - 25 && t.y != sym.cy - 26))
                continue;
            // For example, with cx 100 and a GBK length of 4, a centred label starts at 86; 76
            // (shifted) and 104 (beside a third lead) are also accepted. The first unused match is
            // taken.
            const int centred = sym.cx - text::gbkLength(t.value) * 7 / 2;
            if (t.x == centred || t.x == centred - 10 || t.x == sym.cx + 4) {
                t.used = true;
                sym.label = t.value;
                break;
            }
        }
    }
    return s;
}

// A 34 by 24 box around the centre, the same size readSchematic assumes for pictures.
SymbolBox symbolBox(const DrawnSymbol& s) { return {s.cx - 17, s.cy - 12, s.cx + 17, s.cy + 12}; }

namespace {

struct Face {
    // Each reading is one allowed assignment of names to the left, right and any third end; a part
    // may have several.
    std::vector<std::vector<std::string>> readings;  // left, right[, third]
    int third = 0;                                   // 0 none, -1 up, 1 down
};

// The position of slot counted from first, starting at 1.
int number(SymbolSlot slot, SymbolSlot first) { return static_cast<int>(slot) - static_cast<int>(first) + 1; }

// Which terminal each end of a picture shows.
Face faceOf(std::optional<SymbolSlot> slot, const std::string& name, int terminalCase, int state)
{
    using S = SymbolSlot;
    const std::string up = name + "∧", down = name + "∨", left = name + "○", middle = name + "◎",
                      right = name + "●";
    // upLeft reads ∧ on the left and ∨ on the right; downLeft is the reverse; either allows both
    // orders; joined reads ∧ at both ends.
    const Face upLeft{{{up, down}}}, downLeft{{{down, up}}}, either{{{up, down}, {down, up}}}, joined{{{up, up}}};
    auto posts = [&](int third, int leverSide) {
        // leverSide: 0 the picture does not say, -1 the lever lies on the
        // left contact, 1 on the right. State 1 puts it on "○", 3 on "●".
        Face f{{}, third};
        const std::vector<std::string> leftFirst{left, right, middle}, rightFirst{right, left, middle};
        const bool onLeftPost = state == LeverLeftClosed, onRightPost = state == LeverRightClosed;
        // Both orders are allowed when the picture gives no lever side or the state closes neither
        // contact. Otherwise the side decides: leverSide -1 with LeverLeftClosed gives leftFirst
        // only, and with LeverRightClosed gives rightFirst.
        if (leverSide == 0 || (!onLeftPost && !onRightPost))
            f.readings = {leftFirst, rightFirst};
        else if ((leverSide < 0) == onLeftPost)
            f.readings = {leftFirst};
        else
            f.readings = {rightFirst};
        return f;
    };
    if (!slot)
        return either;  // the motor
    const S s = *slot;
    switch (s) {
    case S::sourceSymbol1CellLeft: case S::sourceSymbol2CellsLeft: case S::sourceSymbol3CellsLeft:
    case S::sourceSymbol4CellsLeft: case S::galvanometerSymbolLeft: case S::ammeterSymbolLeft:
    case S::voltmeterSymbolLeft: case S::meterOffSymbolLeft: case S::ohmmeterSymbolLeft: case S::diodeRightSymbol:
        return upLeft;
    case S::sourceSymbol1CellRight: case S::sourceSymbol2CellsRight: case S::sourceSymbol3CellsRight:
    case S::sourceSymbol4CellsRight: case S::galvanometerSymbolRight: case S::ammeterSymbolRight:
    case S::voltmeterSymbolRight: case S::meterOffSymbolRight: case S::ohmmeterSymbolRight: case S::diodeLeftSymbol:
        return downLeft;
    case S::switchOpenSymbol: case S::switchClosedSymbol: case S::lampSymbol: case S::bellSymbol:
    case S::resistorSymbol: case S::resistorBoxSymbol:
        return either;
    default:
        break;
    }
    if (s >= S::rheostatSymbol1 && s <= S::rheostatSymbol9) {
        switch (number(s, S::rheostatSymbol1)) {
        case 1: return terminalCase == 0 ? posts(-1, 0) : either;  // case 4: the slider is unused
        case 2: return posts(1, 0);
        case 3: return joined;                                       // every post on one node
        case 4: case 6: case 8: return upLeft;                       // the joined posts at the left
        default: return downLeft;
        }
    }
    // Double-throw pictures are numbered from 1. Numbers 1 to 3 carry the third lead up and 4 to 6
    // down. (n - 1) % 3 picks the lever side, so n = 5 gives a down lead with the lever on the
    // left contact. A terminalCase other than 0, including -1 when the part has no entry, makes
    // numbers 1 to 3 read either way.
    const int n = number(s, S::doubleThrowSymbol1);
    if (n <= 3 && terminalCase != 0)
        return either;  // case 4: the picture is the same for both markers
    if (n <= 6)  // three posts: open, lever on the left contact, on the right
        return posts(n <= 3 ? -1 : 1, (n - 1) % 3 == 0 ? 0 : (n - 1) % 3 == 1 ? -1 : 1);
    if (n <= 9)
        return joined;
    if (n <= 12 || (n >= 16 && n <= 17) || (n >= 20 && n <= 22) || n >= 26)
        return upLeft;
    return downLeft;
}

}  // namespace

// Unlabelled symbols are reported and skipped. Name and state come from the first component whose
// label matches, otherwise the label itself and state 0. terminalCase stays -1 when no case names
// the part.
std::vector<DrawnPart> partsOf(const Schematic& schematic, const ComponentTable& components,
                               const ThreeTerminalCaseTable& cases, Sheet& sheet, std::vector<std::string>& problems)
{
    std::vector<DrawnPart> parts;
    for (const DrawnSymbol& sym : schematic.symbols) {
        const Pt centre{double(sym.cx), double(sym.cy)};
        if (sym.label.empty()) {
            problems.push_back("a symbol at " + describe(centre) + " has no label");
            continue;
        }
        std::string name = sym.label;
        int state = 0;
        for (const ComponentRecord& r : components) {
            if (r.label == sym.label) {
                name = r.name;
                state = r.state;
                break;
            }
        }
        int terminalCase = -1;
        for (const ThreeTerminalCase& c : cases)
            if (c.name == name) {
                terminalCase = c.terminalCase;
                break;
            }
        const Face face = faceOf(sym.slot, name, terminalCase, state);
        DrawnPart part{name + " at " + describe(centre), {}, face.readings};
        // Each terminal is appended to the sheet, and its index is recorded on the part in the
        // order left, right, third.
        auto add = [&](double x, double y) {
            part.terminals.push_back(static_cast<int>(sheet.terminals.size()));
            sheet.terminals.push_back({x, y});
        };
        add(sym.cx - 15, sym.cy);
        add(sym.cx + 15, sym.cy);
        if (face.third != 0)
            add(sym.cx, sym.cy + 10 * face.third);
        parts.push_back(std::move(part));
    }
    return parts;
}

}  // namespace diagramcheck
