/*
 * Folds a three-terminal component together with the two-terminal elements that bridge pairs of
 * its posts into one new virtual component. Each pass lists the three-terminal components and
 * every name, indexes which node holds which terminal, and looks for another element whose ∧ and ∨
 * ends share nodes with T○ and T●, T○ and T◎, or T● and T◎. The first component with at least one
 * bridge gets a record appended, its posts renamed to the record's posts, and its bridges removed
 * from the nodes. The pass then starts over, because the index and the lists no longer match the
 * nodes.
 */
#include <string>

#include "analysis/network_text.h"
#include "app/tables/text.h"

#include "diagram/reduce/lists/list_routines.h"
#include "diagram/reduce/network_ops.h"
#include "diagram/reduce/three_terminal_passes.h"

int absorbAcrossThreeTerminal(NodeList& nodes, VirtualComponentTable& table, int& counter)
{
    int result = 0;
    for (;;) {
        TextList elements;
        listThreeTerminalComponents(nodes, elements);
        if (elements.empty())
            return result;
        TextList names;
        net::collectNames(nodes, names);
        const NodeMembers index(nodes);
        // A nonzero node number means some node holds both terminals.
        auto joined = [&index](const std::string& a, const std::string& b) {
            return index.firstHoldingBoth(a, b) != 0;
        };
        bool folded = false;
        for (const std::string& t : elements) {
            const std::string tl = t + "○", tr = t + "●", tm = t + "◎";
            // a and b keep the bridge end that meets T○, while c keeps the end that meets T◎; when
            // several elements bridge the same pair, the last one scanned is kept.
            std::string a, b, c;  // across ○-●, ○-◎, ●-◎
            for (const std::string& x : names) {
                if (x == VirtualSourceName || x == t)
                    continue;
                const std::string up = x + "∧", down = x + "∨";
                if (joined(tl, up) && joined(tr, down))
                    a = up;
                else if (joined(tl, down) && joined(tr, up))
                    a = down;
                else if (joined(tl, up) && joined(tm, down))
                    b = up;
                else if (joined(tl, down) && joined(tm, up))
                    b = down;
                else if (joined(tr, up) && joined(tm, down))
                    c = down;
                else if (joined(tr, down) && joined(tm, up))
                    c = up;
            }
            if (a.empty() && b.empty() && c.empty())
                continue;
            auto w = [&](const std::string& x) { return net::width(dropLastChar(x), table); };
            auto h = [&](const std::string& x) { return net::height(dropLastChar(x), table); };
            const double wT = net::width(t, table), hT = net::height(t, table);
            // The counter goes up before naming, so each fold takes a fresh number.
            ++counter;
            const std::string n = virtualName(counter);
            VirtualComponent r{n, "", 0.0, 0.0, 0.0, "左"};
            // Example with a bridge across ○-◎ only: wT = 2, w(b) = 1, hT = 1 and h(b) = 0.5 give
            // width 2 + 1 + 0.5 = 3.5 and height 1 + 0.5 + 0.375 = 1.875.
            if (!a.empty() && b.empty() && c.empty()) {
                r.formula = t + "○┿" + a;
                r.width = net::maxTol(wT, w(a)) + 0.5;
                r.height = hT + h(a);
            } else if (a.empty() && !b.empty() && c.empty()) {
                r.formula = t + "○┾" + b;
                r.width = wT + w(b) + 0.5;
                r.height = hT + h(b) + 0.375;
            } else if (a.empty() && b.empty()) {
                r.formula = t + "○╆" + c;
                r.width = wT + w(c) + 0.5;
                r.height = hT + h(c) + 0.375;
            } else if (a.empty()) {
                r.formula = t + "○╀" + b + "╀" + c;
                r.width = wT + w(b) + w(c) + 0.5;
                r.height = hT + net::maxTol(h(b), h(c)) + 0.375;
            } else if (c.empty()) {
                r.formula = t + "○╁" + a + "╁" + b;
                r.width = net::maxTol(w(a), wT + w(b)) + 0.5;
                r.height = hT + h(a) + h(b) + 0.375;
            } else if (b.empty()) {
                r.formula = t + "○╉" + a + "╉" + c;
                r.width = net::maxTol(w(a), wT + w(c)) + 0.5;
                r.height = hT + h(a) + h(c) + 0.375;
            } else {
                r.formula = t + "○╂" + a + "╂" + b + "╂" + c;
                r.width = net::maxTol(w(a), wT + w(b) + w(c)) + 0.5;
                r.height = hT + h(a) + net::maxTol(h(b), h(c)) + 0.375;
            }
            table.append(r);
            // T's posts move to the new record's posts, and each bridge loses both of its ends, so
            // the nodes no longer name it.
            net::replaceInAll(nodes, {tl, n + "○"}, {tr, n + "●"}, {tm, n + "◎"});
            for (const std::string* bridging : {&a, &b, &c})
                if (!bridging->empty())
                    net::replaceInAll(nodes, {*bridging, ""}, {net::opposite(*bridging), ""});
            folded = true;
            result = 1;
            // Stop at the first fold, because the index, names and elements were built from the
            // nodes as they were before this change.
            break;
        }
        if (!folded)
            return result;
    }
}
