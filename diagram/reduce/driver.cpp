/*
 * Turns the workbench's wires into a drawn circuit diagram, or refuses with a message.
 * reduceForDiagram prepares the node list, adds the virtual source and runs the reduction loop,
 * keeping both the prepared and the reduced nodes. drawCircuitDiagramWith then sizes the window
 * from the reduced main element and the floating parts, and draws them through the DiagramSurface
 * callbacks. Every collaborator is optional; call() skips the empty ones.
 */
#include "diagram/reduce/driver.h"

#include <algorithm>
#include <cmath>

#include "app/tables/text.h"
#include "app/tables/upcalls.h"
#include "app/tables/workbench_tables.h"
#include "diagram/reduce/fixed_point.h"
#include "diagram/reduce/network_ops.h"
#include "diagram/reduce/prepare.h"
#include "diagram/reduce/virtual_source.h"

namespace {

const char* const NoSourceMessage = "没有元件与电源相连，与电源相连的电路，程序才画出电路图。";
const char* const TooComplexMessage = "您设计的电路超出了程序的绘图能力，如有必要请联系软件作者。";
const char* const FloatingHeading = "相关编号游离电路：";

// Runs f only when it holds a target, so an empty pass or surface entry acts as a no-op.
template <class F, class... Args>
void call(const F& f, Args&&... args)
{
    if (f)
        f(std::forward<Args>(args)...);
}

// Rounds toward zero (-2.7 gives -2), unlike the std::floor used for the window size.
int truncToInt(double v)
{
    return static_cast<int>(std::trunc(v));
}

}  // namespace

// Direction 1 gives false and any direction other than 2 gives true; only direction 2 reads the
// flag. For example, direction 2, subtype 5 and flipped 1 give true, while subtype 3 with flipped
// 1 gives false.
bool sourcePositiveLeft(int direction, int subtype, int flipped)
{
    if (direction == 1)
        return false;
    if (direction != 2)
        return true;
    // Sub-types 5 and 7 read the polarity flag the other way round.
    bool inverted = subtype == 5 || subtype == 7;
    return inverted ? flipped == 1 : flipped == 0;
}

DiagramReduction reduceForDiagram(const WireTable& wires, const ComponentTable& components,
                                  ThreeTerminalCaseTable& cases, const DiagramPasses& passes)
{
    DiagramReduction r;
    WireTable copy = copyDiagramWires(wires);
    NodeList nodes;
    call(passes.buildNodeList, copy, nodes);
    // The preparation steps run in this order on the built list, and cases is emptied before
    // normalizing refills it.
    dropBindingPosts(nodes);
    renameThreeTerminalMarkers(nodes);
    keepSourceConnectedNodes(nodes);
    cases.clear();
    normalizeThreeTerminalComponents(nodes, cases, components);
    // Saved before the virtual source is added; locateFloatingParts later searches this list, not
    // the reduced one.
    r.preparedNodes = nodes;
    r.nodes = nodes;
    makeVirtualSource(r.nodes, r.table, r.counter);

    reduceToFixedPoint(r, passes);
    return r;
}

int drawCircuitDiagramWith(const DiagramCollaborators& collaborators)
{
    const DiagramPasses& passes = collaborators.passes;
    const DiagramSurface& surface = collaborators.surface;

    // With no source EMF the driver refuses before any reduction and returns 1.
    if (std::fabs(sourceEmf) <= Tolerance) {
        call(surface.clearSnapshot);
        call(surface.setVisible, false);
        call(surface.showMessage, NoSourceMessage, "提示：");
        call(surface.queueClose);
        return 1;
    }

    DiagramReduction r = reduceForDiagram(wireTable, componentTable, threeTerminalCaseTable, passes);
    const NodeList reduced = r.nodes;
    // More than two remaining nodes means the loop could not fold the network down to the source
    // plus one element.
    if (reduced.size() > 2) {
        call(surface.clearSnapshot);
        call(surface.showMessage, TooComplexMessage, "提示");
        call(surface.queueClose);
        return 1;
    }

    FloatingPartList floatingList;
    // The fallback walks the pruned list from its last entry to its first, so the part pruned last
    // is numbered 1.
    if (passes.reverseFloatingParts) {
        passes.reverseFloatingParts(r.floatingParts, floatingList);
    } else {
        for (int i = r.floatingParts.size(); i >= 1; --i)
            floatingList.append(r.floatingParts[i]);
    }
    TextList attachNodeTexts;
    call(passes.locateFloatingParts, floatingList, r.preparedNodes, r.table, attachNodeTexts);
    double maxW = 0.0;
    double sumH = 0.0;
    for (const FloatingPart& part : floatingList) {
        if (part.width - maxW > Tolerance)
            maxW = part.width;
        sumH += part.height;
    }
    const int n = floatingList.size();

    call(surface.clearCanvas);

    // Pixels per layout unit fall back to 96 by 56 when the surface gives none.
    const int cw = surface.cellWidth ? surface.cellWidth() : 96;
    const int ch = surface.cellHeight ? surface.cellHeight() : 56;
    const std::string source = sourcePositiveLeft(diagramSourceDirection, sourceSubtype, sourceFlipped)
                                   ? "拟电源1∧"
                                   : "拟电源1∨";
    auto drawComponent = [&](const std::string& element, int left, int top, double width, double height,
                             int markerStyle) {
        call(surface.drawComponent, element, attachNodeTexts, 1, r.table, left, top, width, height, markerStyle);
    };
    // Each part gets its number at x 30, a small dot at x 36 to 41 on its middle, and its drawing
    // from x 40. With height 1 and ch 56, the number sits at y+22 and the next part starts at
    // y+71.
    auto drawFloatingList = [&](int y) {
        for (int i = 1; i <= n; ++i) {
            const FloatingPart& part = floatingList[i];
            double hp = part.height * ch;
            call(surface.drawText, 30, truncToInt(y + hp / 2 - 6), text::fromInt(i));
            call(surface.setPenWidth, 0);
            call(surface.drawEllipse, 36, truncToInt(y + hp / 2 - 2), 41, truncToInt(y + hp / 2 + 3));
            drawComponent(part.terminal, 40, y, part.width * cw, hp, 0);
            y = truncToInt(y + hp + 15);
        }
    };

    // The fallback treats the source as alone when some node holds just one of its terminals.
    bool sourceAlone = passes.isSourceTerminalAlone
                           ? passes.isSourceTerminalAlone(reduced) != 0
                           : std::any_of(reduced.begin(), reduced.end(), [](const NodeText& node) {
                                 return node == "拟电源1∧|" || node == "拟电源1∨|";
                             });
    // In the normal result each of the two nodes holds one source terminal and one terminal of the
    // single reduced element, which becomes main.
    if (!sourceAlone && reduced.size() == 2) {
        std::vector<std::string> first = splitMembers(reduced[1]);
        std::vector<std::string> second = splitMembers(reduced[2]);
        // If either node holds other than two members, nothing but the cleared canvas is drawn,
        // yet the call still returns 0.
        if (first.size() == 2 && second.size() == 2) {
            std::string main;
            if (first[0] == source)
                main = first[1];
            else if (first[1] == source)
                main = first[0];
            else if (second[0] == source)
                main = second[1];
            else if (second[1] == source)
                main = second[0];
            const std::string mainName = dropLastChar(main);
            const double wM = net::width(mainName, r.table);
            const double hM = net::height(mainName, r.table);
            // The width is the wider of main and the widest floating part, plus 60, and at least
            // 348. For example, main 2 and parts 1.5 with cw 96 give 252, raised to 348.
            int w = static_cast<int>(std::floor(net::maxTol(wM, maxW) * cw + 60));
            if (w < 348)
                w = 348;
            // The height stacks main, one row for the source, every floating part, 15 pixels per
            // part and a margin, with a minimum of 200.
            int h = static_cast<int>(std::floor((hM + sumH + 1.0) * ch + 15 * n + 80));
            if (h < 200)
                h = 200;
            call(surface.setWindowSize, w + 15, h + windowHeightCorrection + 77);
            const int mainW = truncToInt(w - 60);
            const int mainH = truncToInt(hM * ch);
            drawComponent(main, 30, 30, mainW, mainH, 0);
            call(surface.setPenWidth, 0);
            // The two vertical wires join main's ends, at mid-height, to the source row drawn 50
            // pixels below main.
            call(surface.drawLine, 30, truncToInt(mainH / 2.0 + 30), 30, truncToInt(mainH + ch / 2.0 + 50));
            call(surface.drawLine, truncToInt(w - 30), truncToInt(mainH / 2.0 + 30), truncToInt(w - 30),
                 truncToInt(mainH + ch / 2.0 + 50));
            drawComponent(source, 30, truncToInt(mainH + 50), w - 60, ch, 0);
            if (n > 0) {
                call(surface.setTextColor, 0);
                call(surface.drawText, 30, truncToInt(mainH + 95), FloatingHeading);
                drawFloatingList(truncToInt(mainH + 115));
            }
        }
    } else {
        // With no separate main element, the window is sized from the source row and the floating
        // parts alone.
        int w = static_cast<int>(std::floor(maxW * cw + 60));
        if (w < 348)
            w = 348;
        int h = static_cast<int>(std::floor((sumH + 1.0) * ch + 15 * n + 60));
        if (h < 200)
            h = 200;
        call(surface.setWindowSize, w + 15, h + windowHeightCorrection + 77);
        // The single node holding both source terminals means the source is shorted on itself,
        // drawn with a wire looping under it.
        bool shortedByItself =
            reduced.size() >= 1 && (reduced[1] == "拟电源1∧|拟电源1∨|" || reduced[1] == "拟电源1∨|拟电源1∧|");
        if (shortedByItself) {
            drawComponent(source, 30, 30, w - 60, ch, 0);
            call(surface.setPenWidth, 0);
            const int canvasW = surface.canvasWidth ? surface.canvasWidth() : w;
            call(surface.drawLine, 30, truncToInt(ch / 2.0 + 30), 30, truncToInt(ch / 2.0 + 50));
            call(surface.drawLine, truncToInt(canvasW - 30), truncToInt(ch / 2.0 + 30), truncToInt(w - 30),
                 truncToInt(ch / 2.0 + 50));
            call(surface.drawLine, 30, truncToInt(ch / 2.0 + 50), truncToInt(w - 30), truncToInt(ch / 2.0 + 50));
        } else {
            drawComponent(source, 30, 30, w - 60, ch, 1);
        }
        if (n > 0) {
            call(surface.setTextColor, 0);
            call(surface.drawText, 30, 95, FloatingHeading);
            drawFloatingList(115);
        }
    }

    call(surface.storeSnapshot);
    call(surface.setVisible, true);
    return 0;
}

void installDiagramDriver()
{
    // The collaborators are built anew on every drawing, so cell sizes and passes are read at call
    // time.
    upcalls().drawCircuitDiagram = [] { return drawCircuitDiagramWith(defaultDiagramCollaborators()); };
}
