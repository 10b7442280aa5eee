/*
 * Renders one element of the circuit diagram into a box, by recursion. drawDiagramComponent looks
 * the element's name (the element minus its last character) up in the virtual table. A virtual
 * record is drawn by the layout builder that its formula's kind selects; anything else is drawn as
 * a real component with leads, symbol and attach markers. formulaKind takes the first KindOrder
 * entry that the formula contains, layoutOf finds that kind's builder in the family tables, and
 * layoutInputFor splits the formula at the kind and measures each member. The shared
 * DiagramContext carries the tables and a depth counter that drawVirtual raises around each nested
 * layout, and real components empty the attachNodeTexts entries whose markers they draw.
 */
#include "diagram/render/renderer.h"

#include <cmath>

#include "analysis/network_text.h"
#include "app/tables/text.h"
#include "app/tables/workbench_tables.h"
#include "diagram/render/layout.h"
#include "diagram/render/layout_families.h"
#include "diagram/render/symbol_drawer.h"

namespace layout {

namespace {

// The order in which a virtual component's formula is searched for its kind:
// the first kind character found anywhere in the formula chooses the layout.
// The virtual source first, the three-terminal kinds next, the generic kinds
// last.
constexpr std::string_view KindOrder[] = {
    "*",
    "α", "ε", "γ", "ζ", "β", "☆", "△", "◇", "★", "▲", "◆", "≮", "∪", "∝", "≌", "≯", "∩", "∞", "∽",
    "θ", "μ", "ν", "σ", "ι", "ξ", "τ", "η", "λ", "ρ", "κ", "π", "ο", "υ",
    "а", "б", "в", "г", "д", "е", "ё", "ж", "з", "и", "й", "к", "л", "м", "н", "о", "п", "р", "с", "т",
    "у", "ф", "х", "ц", "ч", "ш", "щ", "ъ", "ы",
    "ь", "э", "ю", "я", "ㄅ", "ㄉ", "ˇ", "ˋ", "ㄓ", "ˊ", "˙", "ㄚ", "ㄞ", "ㄢ", "ㄦ", "ㄆ", "ㄊ", "ㄍ",
    "ㄐ", "ㄔ", "ㄗ", "ㄧ", "ㄛ", "ㄣ", "ㄇ", "ㄋ", "ㄑ",
    "ㄕ", "ㄘ", "ㄨ", "ㄜ", "ㄠ", "ㄤ", "ㄈ", "ㄌ", "ㄏ", "ㄒ", "ㄖ", "ㄙ", "ㄩ", "ㄝ", "ㄡ", "ㄥ", "φ", "ψ",
    "ω", "└", "┌", "┕", "┍", "┖",
    "┎", "┗", "┏", "┘", "┐", "┙", "┑", "┛", "┓", "┤", "├", "┥", "┝", "┦", "┞", "┧", "┟", "┨", "┠", "┩",
    "┡", "┪",
    "┢", "┫", "┣", "┴", "┬", "┵", "┭", "┶", "┮", "┷", "┯", "┸", "┰", "┹", "┱", "┺", "┲", "┻", "┳", "╄",
    "┼", "╅", "┽",
    "┾", "╆", "┿", "╁", "╉", "╀", "╂", "〓",
    "≡", "\\", "/", "∴", "∵", "$", "!", "^", "~",
    "-", "|", "#", "@", "&",
};

// Every family's table, searched in turn for a kind's layout.
std::span<const KindLayout> (*const Families[])() = {
    genericLayouts,     attachmentLayouts, greekLayouts,
    postLayouts,        cyrillicLayouts,   memberBelowLayouts,
    bopomofoLayouts,    boxLayouts,        boxBridgeLayouts,
};

} // namespace

std::string_view formulaKind(std::string_view formula)
{
    // Order in KindOrder decides, not position in the formula: a formula holding both "*" and "α"
    // yields "*" because "*" is tried first, even if "α" comes earlier in the text. When no kind
    // occurs, the empty view is returned.
    for (std::string_view kind : KindOrder)
        if (text::contains(formula, kind))
            return kind;
    return {};
}

std::span<const std::string_view> formulaKindOrder() { return KindOrder; }

LayoutBuilder layoutOf(std::string_view kind)
{
    // An empty kind, as formulaKind returns when nothing matched, yields no builder without
    // searching the families.
    if (kind.empty())
        return nullptr;
    // Families are searched in array order and the first entry whose kind matches wins, so a kind
    // listed in two tables takes the earlier table's builder.
    for (auto family : Families)
        for (const KindLayout& k : family())
            if (k.kind == kind)
                return k.build;
    return nullptr;
}

// True exactly when some family table holds a builder for the kind.
bool canDrawKind(std::string_view kind) { return layoutOf(kind) != nullptr; }

LayoutInput layoutInputFor(const VirtualComponent& record, std::string_view element,
                                   const VirtualComponentTable& virtualComponents, double boxWidth,
                                   double boxHeight, int thirdLeadDown, std::string_view sideMarker,
                                   int sourceDirection, int sourceSubtype, int sourceFlipped)
{
    LayoutInput in;
    // The element is a name followed by one marker character; only the marker is kept here.
    in.marker = text::lastChar(element);
    in.thirdLeadDown = thirdLeadDown;
    in.sideMarker = std::string(sideMarker);
    in.kindChar = std::string(formulaKind(record.formula));
    in.formula = record.formula;
    in.kindText = record.kind;
    in.kindFields = splitFields(record.kind, "+");
    // Members are the formula's pieces between occurrences of the kind character. Each still ends
    // in its own marker, which dropLastChar strips before the member's layout width and height are
    // looked up.
    in.members = splitFields(record.formula, in.kindChar);
    for (const std::string& m : in.members) {
        const std::string memberName = dropLastChar(m);
        in.widths.push_back(getLayoutWidth(memberName, virtualComponents));
        in.heights.push_back(getLayoutHeight(memberName, virtualComponents));
    }
    in.Wu = record.width;
    in.Hu = record.height;
    // uw and uh are pixels per layout unit: a box 120 wide for a record 4 units wide gives uw =
    // 30. drawVirtual returns before this point when the record's width or height is not a
    // positive finite number.
    in.uw = boxWidth / record.width;
    in.uh = boxHeight / record.height;
    in.sourceDirection = sourceDirection;
    in.sourceSubtype = sourceSubtype;
    in.sourceFlipped = sourceFlipped;
    return in;
}

} // namespace layout

namespace {
// greyOn and greyOff bracket each stub. greyOff restores black pen and text but leaves the pen
// width at the 0 that greyOn set.
void greyOn(DiagramCanvas& c)
{
    c.setPenWidth(0);
    c.setPenColor(DiagramGrey);
    c.setTextColor(DiagramGrey);
}

void greyOff(DiagramCanvas& c)
{
    c.setPenColor(DiagramBlack);
    c.setTextColor(DiagramBlack);
}

// The four grey stub forms and the black edge circle of a floating circuit's
// number.
void stubUp(DiagramCanvas& c, int m, int cy, int number, bool rightForm)
{
    greyOn(c);
    // A 10-px lead rises from the lead's height to a 5-px circle at its tip. The number goes right
    // of the tip in the right form and above it otherwise.
    c.line(m, cy, m, cy - 10);
    c.ellipse(m - 2, cy - 13, m + 3, cy - 8);
    if (rightForm)
        c.text(m + 4, cy - 16, text::fromInt(number));
    else
        c.text(m - 2, cy - 25, text::fromInt(number));
    greyOff(c);
}

void stubDown(DiagramCanvas& c, int m, int cy, int number)
{
    greyOn(c);
    c.line(m, cy, m, cy + 10);
    c.ellipse(m - 2, cy + 8, m + 3, cy + 13);
    c.text(m + 4, cy + 2, text::fromInt(number));
    greyOff(c);
}

void thirdLeadStub(DiagramCanvas& c, int cx, int y3, int number)
{
    greyOn(c);
    c.line(cx, y3, cx + 10, y3);
    c.ellipse(cx + 8, y3 - 2, cx + 13, y3 + 3);
    c.text(cx + 15, y3, text::fromInt(number));
    greyOff(c);
}

// Unlike the stubs, this draws in black and sets the pen state itself. The circle is centred on
// the box edge e at the lead's height, with the number above it.
void edgeCircle(DiagramCanvas& c, int e, int cy, int number)
{
    c.setPenColor(DiagramBlack);
    c.setTextColor(DiagramBlack);
    c.setPenWidth(0);
    c.ellipse(e - 2, cy - 2, e + 3, cy + 3);
    c.text(e - 2, cy - 14, text::fromInt(number));
}

int floorPixel(double v) { return layout::toPixel(std::floor(v)); }

// Everything attachMarker needs from one real component: name and marker split from the element,
// centre in pixels, box size, and the three orientation settings given to drawRealComponent.
struct RealBox {
    std::string name;
    std::string marker;
    int cx, cy;
    double W, H;
    int markerStyle, thirdLeadDown;
    std::string sideMarker;
};

// Draws marker `number` when the terminal is one of this component's and
// its rule accepts it; true when drawn.
bool attachMarker(DiagramCanvas& c, const RealBox& b, bool hasThirdLead, std::string_view terminal, int number)
{
    // A terminal is a component name followed by one terminal character; terminals of other
    // components are skipped.
    if (dropLastChar(terminal) != b.name)
        return false;
    const std::string t = text::lastChar(terminal);
    // The stubs sit three eighths of the width from the centre, so a box 80 wide centred at 100
    // puts them at 70 and 130.
    const int left = floorPixel(b.cx - 3.0 * b.W / 8.0), right = floorPixel(b.cx + 3.0 * b.W / 8.0);
    // Two-terminal components accept only "∧" and "∨". The one equal to the element's own marker
    // is the left lead.
    if (!hasThirdLead) {
        if (t != "∧" && t != "∨")
            return false;
        const bool atLeft = t == b.marker;
        // markerStyle 0 draws a grey stub at the three-eighths point and 1 a black circle on the
        // box edge. Any other style draws nothing and returns false, so the entry is not emptied.
        if (b.markerStyle == 0)
            stubUp(c, atLeft ? left : right, b.cy, number, false);
        else if (b.markerStyle == 1)
            edgeCircle(c, floorPixel(atLeft ? b.cx - b.W / 2.0 : b.cx + b.W / 2.0), b.cy, number);
        else
            return false;
        return true;
    }
    // With a third lead, "◎" names that lead. Its stub goes a third of the box height above the
    // centre, or below it when thirdLeadDown is 1; other values draw nothing.
    if (t == "◎") {
        if (b.thirdLeadDown == 0)
            thirdLeadStub(c, b.cx, floorPixel(b.cy - b.H / 3.0), number);
        else if (b.thirdLeadDown == 1)
            thirdLeadStub(c, b.cx, floorPixel(b.cy + b.H / 3.0), number);
        else
            return false;
        return true;
    }
    // The other two terminals of a three-terminal part follow sideMarker: "○" and "●" swap between
    // a downward stub at the left and an upward stub at the right. Any other side text draws
    // nothing.
    const bool sideLeft = b.sideMarker == "左", sideRight = b.sideMarker == "右";
    if (t == "○" && sideLeft)
        stubDown(c, left, b.cy, number);
    else if (t == "○" && sideRight)
        stubUp(c, right, b.cy, number, true);
    else if (t == "●" && sideLeft)
        stubUp(c, right, b.cy, number, true);
    else if (t == "●" && sideRight)
        stubDown(c, left, b.cy, number);
    else
        return false;
    return true;
}

void drawRealComponent(DiagramContext& ctx, std::string_view element, int boxLeft, int boxTop, double W, double H,
                       int markerStyle, int thirdLeadDown, std::string_view sideMarker)
{
    // The centre is floored to whole pixels, and the name and marker are split off the element.
    RealBox b{dropLastChar(element), text::lastChar(element), floorPixel(boxLeft + W / 2.0),
              floorPixel(boxTop + H / 2.0), W, H, markerStyle, thirdLeadDown, std::string(sideMarker)};
    bool hasThirdLead = false;
    // Only the first case record with this name counts. A component with no record, or whose case
    // is not 0, is drawn without a third lead.
    for (const ThreeTerminalCase& tc : ctx.cases) {
        if (tc.name == b.name) {
            hasThirdLead = tc.terminalCase == 0;
            break;
        }
    }
    DiagramCanvas& c = ctx.canvas;
    c.setPenColor(DiagramBlack);
    c.setPenWidth(0);
    // Leads run from the box's left edge to 15 px left of the centre, and from 15 px right of it
    // to one unit past the right edge, leaving 30 px around the centre for the symbol.
    c.line(boxLeft, b.cy, b.cx - 15, b.cy);
    c.line(b.cx + 15, b.cy, layout::toPixel(boxLeft + W + 1.0), b.cy);
    // The third lead runs from the top or bottom box edge to 10 px short of the centre.
    if (hasThirdLead) {
        if (thirdLeadDown == 0)
            c.line(b.cx, boxTop, b.cx, b.cy - 10);
        else
            c.line(b.cx, layout::toPixel(boxTop + H), b.cx, b.cy + 10);
    }
    drawComponentSymbol(c, element, b.cx, b.cy, thirdLeadDown, sideMarker, ctx.cases);

    // Entry i holds the terminal texts tied to floating part i, and i is the number written by the
    // marker. After a marker is drawn its entry is emptied, so no later component draws that
    // number again.
    for (int i = 1; i <= ctx.attachNodeTexts.size(); ++i) {
        for (const std::string& terminal : splitMembers(ctx.attachNodeTexts[i])) {
            if (attachMarker(c, b, hasThirdLead, terminal, i)) {
                ctx.attachNodeTexts[i].clear();
                break;
            }
        }
    }
}

// This is a linear search: the first record with the name wins, and the result is null when there
// is none.
const VirtualComponent* findVirtual(const VirtualComponentTable& table, std::string_view name)
{
    for (const VirtualComponent& v : table)
        if (v.name == name)
            return &v;
    return nullptr;
}

void drawVirtual(DiagramContext& ctx, const VirtualComponent& record, std::string_view element, int boxLeft, int boxTop,
                 double W, double H, int markerStyle, int thirdLeadDown, std::string_view sideMarker)
{
    // A layout size that is not a positive number cannot be laid out.
    if (!(record.width > 0.0) || !(record.height > 0.0) || !std::isfinite(record.width) ||
        !std::isfinite(record.height) || !std::isfinite(W) || !std::isfinite(H))
        return;
    // Every level of nesting is another virtual record, so a path deeper than
    // the table can only come from a formula that names itself.
    if (ctx.depth >= ctx.virtualComponents.size())
        return;
    const layout::LayoutInput in =
        layout::layoutInputFor(record, element, ctx.virtualComponents, W, H, thirdLeadDown, sideMarker,
                       ctx.sourceDirection, ctx.sourceSubtype, ctx.sourceFlipped);
    // A formula with no known kind, or a kind without a builder, draws nothing in this box.
    const layout::LayoutBuilder build = layout::layoutOf(in.kindChar);
    if (build == nullptr)
        return;
    // Depth rises only around the nested drawLayout, whose member boxes come back through
    // drawDiagramComponent with this same context. Decrementing afterwards restores the depth for
    // the sibling members.
    ++ctx.depth;
    layout::drawLayout(ctx, layout::Frame{boxLeft, boxTop, W, H, record.width, record.height}, markerStyle,
                       build(in));
    --ctx.depth;
}

} // namespace

// Direction 0 puts the positive pole on the left and 1 on the right, whatever the source.
// Direction 2 follows the workbench source's subtype and flip.
int sourcePositiveOnLeft(int sourceDirection, int sourceSubtype, int sourceFlipped)
{
    if (sourceDirection == 0)
        return 1;
    if (sourceDirection == 1)
        return 0;
    if (sourceDirection != 2)
        return -1;
    // Storage cells of one and three cells have their posts the other way
    // round on the workbench.
    const bool plain = (sourceSubtype <= 4 && sourceFlipped == 0) || (sourceSubtype == 5 && sourceFlipped == 1) ||
                       (sourceSubtype == 6 && sourceFlipped == 0) || (sourceSubtype == 7 && sourceFlipped == 1);
    const bool reversed = (sourceSubtype <= 4 && sourceFlipped == 1) || (sourceSubtype == 5 && sourceFlipped == 0) ||
                          (sourceSubtype == 6 && sourceFlipped == 1) || (sourceSubtype == 7 && sourceFlipped == 0);
    return plain ? 1 : reversed ? 0 : -1;
}

DiagramContext makeDiagramContext(DiagramCanvas& canvas, const VirtualComponentTable& virtualComponents,
                                  TextList& attachNodeTexts)
{
    // Depth starts at 0. The source settings are copied into int fields, so changes to the globals
    // after creation do not reach this context.
    return DiagramContext{canvas,           virtualComponents, threeTerminalCaseTable, attachNodeTexts,
                          diagramSourceDirection, sourceSubtype,   sourceFlipped,          0};
}

void drawDiagramComponent(DiagramContext& context, std::string_view element, int boxLeft, int boxTop,
                          double boxWidth, double boxHeight, int markerStyle, int thirdLeadDown,
                          std::string_view sideMarker)
{
    // The name decides between virtual and real: a virtual record with that name is drawn instead
    // of any real component with the same name.
    const std::string name = dropLastChar(element);
    if (const VirtualComponent* record = findVirtual(context.virtualComponents, name))
        drawVirtual(context, *record, element, boxLeft, boxTop, boxWidth, boxHeight, markerStyle, thirdLeadDown,
                    sideMarker);
    else
        drawRealComponent(context, element, boxLeft, boxTop, boxWidth, boxHeight, markerStyle, thirdLeadDown,
                          sideMarker);
}
