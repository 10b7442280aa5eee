#include "diagram/render/renderer.h"

#include <cmath>

#include "analysis/network_text.h"
#include "app/tables/text.h"
#include "app/tables/workbench_tables.h"
#include "diagram/render/layout.h"
#include "diagram/render/symbol_drawer.h"

namespace {

using layout::LayoutFunction;

struct KindEntry {
    std::string_view kind;
    LayoutFunction draw; // nullptr: the layout is not part of the program yet, the element draws nothing
};

// The order in which a virtual component's formula is searched for its kind:
// the first kind character found anywhere in the formula chooses the layout.
// The virtual source first, the three-terminal kinds next, the generic kinds
// last.
const KindEntry KindOrder[] = {
    {"*", layout::drawVirtualSource},
    {"α", nullptr}, {"ε", nullptr}, {"γ", nullptr}, {"ζ", nullptr}, {"β", nullptr}, {"☆", nullptr},
    {"△", nullptr}, {"◇", nullptr}, {"★", nullptr}, {"▲", nullptr}, {"◆", nullptr}, {"≮", nullptr},
    {"∪", nullptr}, {"∝", nullptr}, {"≌", nullptr}, {"≯", nullptr}, {"∩", nullptr}, {"∞", nullptr},
    {"∽", nullptr},
    {"θ", nullptr}, {"μ", nullptr}, {"ν", nullptr}, {"σ", nullptr}, {"ι", nullptr}, {"ξ", nullptr},
    {"τ", nullptr}, {"η", nullptr}, {"λ", nullptr}, {"ρ", nullptr}, {"κ", nullptr}, {"π", nullptr},
    {"ο", nullptr}, {"υ", nullptr},
    {"а", nullptr}, {"б", nullptr}, {"в", nullptr}, {"г", nullptr}, {"д", nullptr}, {"е", nullptr},
    {"ё", nullptr}, {"ж", nullptr}, {"з", nullptr}, {"и", nullptr}, {"й", nullptr}, {"к", nullptr},
    {"л", nullptr}, {"м", nullptr}, {"н", nullptr}, {"о", nullptr}, {"п", nullptr}, {"р", nullptr},
    {"с", nullptr}, {"т", nullptr}, {"у", nullptr}, {"ф", nullptr}, {"х", nullptr}, {"ц", nullptr},
    {"ч", nullptr}, {"ш", nullptr}, {"щ", nullptr}, {"ъ", nullptr}, {"ы", nullptr},
    {"ь", nullptr}, {"э", nullptr}, {"ю", nullptr}, {"я", nullptr}, {"ㄅ", nullptr}, {"ㄉ", nullptr},
    {"ˇ", nullptr}, {"ˋ", nullptr}, {"ㄓ", nullptr}, {"ˊ", nullptr}, {"˙", nullptr}, {"ㄚ", nullptr},
    {"ㄞ", nullptr}, {"ㄢ", nullptr}, {"ㄦ", nullptr}, {"ㄆ", nullptr}, {"ㄊ", nullptr}, {"ㄍ", nullptr},
    {"ㄐ", nullptr}, {"ㄔ", nullptr}, {"ㄗ", nullptr}, {"ㄧ", nullptr}, {"ㄛ", nullptr}, {"ㄣ", nullptr},
    {"ㄇ", nullptr}, {"ㄋ", nullptr}, {"ㄑ", nullptr},
    {"ㄕ", nullptr}, {"ㄘ", nullptr}, {"ㄨ", nullptr}, {"ㄜ", nullptr}, {"ㄠ", nullptr}, {"ㄤ", nullptr},
    {"ㄈ", nullptr}, {"ㄌ", nullptr}, {"ㄏ", nullptr}, {"ㄒ", nullptr}, {"ㄖ", nullptr}, {"ㄙ", nullptr},
    {"ㄩ", nullptr}, {"ㄝ", nullptr}, {"ㄡ", nullptr}, {"ㄥ", nullptr}, {"φ", nullptr}, {"ψ", nullptr},
    {"ω", nullptr}, {"└", nullptr}, {"┌", nullptr}, {"┕", nullptr}, {"┍", nullptr}, {"┖", nullptr},
    {"┎", nullptr}, {"┗", nullptr}, {"┏", nullptr}, {"┘", nullptr}, {"┐", nullptr}, {"┙", nullptr},
    {"┑", nullptr}, {"┛", nullptr}, {"┓", nullptr}, {"┤", nullptr}, {"├", nullptr}, {"┥", nullptr},
    {"┝", nullptr}, {"┦", nullptr}, {"┞", nullptr}, {"┧", nullptr}, {"┟", nullptr}, {"┨", nullptr},
    {"┠", nullptr}, {"┩", nullptr}, {"┡", nullptr}, {"┪", nullptr},
    {"┢", nullptr}, {"┫", nullptr}, {"┣", nullptr}, {"┴", nullptr}, {"┬", nullptr}, {"┵", nullptr},
    {"┭", nullptr}, {"┶", nullptr}, {"┮", nullptr}, {"┷", nullptr}, {"┯", nullptr}, {"┸", nullptr},
    {"┰", nullptr}, {"┹", nullptr}, {"┱", nullptr}, {"┺", nullptr}, {"┲", nullptr}, {"┻", nullptr},
    {"┳", nullptr}, {"╄", nullptr}, {"┼", nullptr}, {"╅", nullptr}, {"┽", nullptr},
    {"┾", nullptr}, {"╆", nullptr}, {"┿", nullptr}, {"╁", nullptr}, {"╉", nullptr}, {"╀", nullptr},
    {"╂", nullptr}, {"〓", nullptr},
    {"≡", nullptr}, {"\\", nullptr}, {"/", nullptr}, {"∴", nullptr}, {"∵", nullptr}, {"$", nullptr},
    {"!", nullptr}, {"^", nullptr}, {"~", nullptr},
    {"-", layout::drawSeries}, {"|", layout::drawParallel}, {"#", layout::drawBridge},
    {"@", layout::drawSelfLoop}, {"&", layout::drawStubGroup},
};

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

void edgeCircle(DiagramCanvas& c, int e, int cy, int number)
{
    c.setPenColor(DiagramBlack);
    c.setTextColor(DiagramBlack);
    c.setPenWidth(0);
    c.ellipse(e - 2, cy - 2, e + 3, cy + 3);
    c.text(e - 2, cy - 14, text::fromInt(number));
}

int floorPixel(double v) { return layout::toPixel(std::floor(v)); }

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
    if (dropLastChar(terminal) != b.name)
        return false;
    const std::string t = text::lastChar(terminal);
    const int left = floorPixel(b.cx - 3.0 * b.W / 8.0), right = floorPixel(b.cx + 3.0 * b.W / 8.0);
    if (!hasThirdLead) {
        if (t != "∧" && t != "∨")
            return false;
        const bool atLeft = t == b.marker;
        if (b.markerStyle == 0)
            stubUp(c, atLeft ? left : right, b.cy, number, false);
        else if (b.markerStyle == 1)
            edgeCircle(c, floorPixel(atLeft ? b.cx - b.W / 2.0 : b.cx + b.W / 2.0), b.cy, number);
        else
            return false;
        return true;
    }
    if (t == "◎") {
        if (b.thirdLeadDown == 0)
            thirdLeadStub(c, b.cx, floorPixel(b.cy - b.H / 3.0), number);
        else if (b.thirdLeadDown == 1)
            thirdLeadStub(c, b.cx, floorPixel(b.cy + b.H / 3.0), number);
        else
            return false;
        return true;
    }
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
    RealBox b{dropLastChar(element), text::lastChar(element), floorPixel(boxLeft + W / 2.0),
              floorPixel(boxTop + H / 2.0), W, H, markerStyle, thirdLeadDown, std::string(sideMarker)};
    bool hasThirdLead = false;
    for (const ThreeTerminalCase& tc : ctx.cases) {
        if (tc.name == b.name) {
            hasThirdLead = tc.terminalCase == 0;
            break;
        }
    }
    DiagramCanvas& c = ctx.canvas;
    c.setPenColor(DiagramBlack);
    c.setPenWidth(0);
    c.line(boxLeft, b.cy, b.cx - 15, b.cy);
    c.line(b.cx + 15, b.cy, layout::toPixel(boxLeft + W + 1.0), b.cy);
    if (hasThirdLead) {
        if (thirdLeadDown == 0)
            c.line(b.cx, boxTop, b.cx, b.cy - 10);
        else
            c.line(b.cx, layout::toPixel(boxTop + H), b.cx, b.cy + 10);
    }
    drawComponentSymbol(c, element, b.cx, b.cy, thirdLeadDown, sideMarker, ctx.cases);

    for (int i = 1; i <= ctx.attachNodeTexts.size(); ++i) {
        for (const std::string& terminal : splitMembers(ctx.attachNodeTexts[i])) {
            if (attachMarker(c, b, hasThirdLead, terminal, i)) {
                ctx.attachNodeTexts[i].clear();
                break;
            }
        }
    }
}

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
    const KindEntry* chosen = nullptr;
    for (const KindEntry& k : KindOrder) {
        if (text::contains(record.formula, k.kind)) {
            chosen = &k;
            break;
        }
    }
    if (chosen == nullptr || chosen->draw == nullptr)
        return;

    layout::VirtualCall call{ctx,
                             layout::Frame{boxLeft, boxTop, W, H, record.width, record.height},
                             markerStyle,
                             thirdLeadDown,
                             std::string(sideMarker),
                             text::lastChar(element),
                             record,
                             std::string(chosen->kind),
                             {},
                             {},
                             {},
                             layout::splitFields(record.kind, "+")};
    call.members = layout::splitFields(record.formula, chosen->kind);
    for (const std::string& m : call.members) {
        const std::string memberName = dropLastChar(m);
        call.widths.push_back(getLayoutWidth(memberName, ctx.virtualComponents));
        call.heights.push_back(getLayoutHeight(memberName, ctx.virtualComponents));
    }
    ++ctx.depth;
    chosen->draw(call);
    --ctx.depth;
}

} // namespace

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
    return DiagramContext{canvas,           virtualComponents, threeTerminalCaseTable, attachNodeTexts,
                          diagramSourceDirection, sourceSubtype,   sourceFlipped,          0};
}

void drawDiagramComponent(DiagramContext& context, std::string_view element, int boxLeft, int boxTop,
                          double boxWidth, double boxHeight, int markerStyle, int thirdLeadDown,
                          std::string_view sideMarker)
{
    const std::string name = dropLastChar(element);
    if (const VirtualComponent* record = findVirtual(context.virtualComponents, name))
        drawVirtual(context, *record, element, boxLeft, boxTop, boxWidth, boxHeight, markerStyle, thirdLeadDown,
                    sideMarker);
    else
        drawRealComponent(context, element, boxLeft, boxTop, boxWidth, boxHeight, markerStyle, thirdLeadDown,
                          sideMarker);
}
