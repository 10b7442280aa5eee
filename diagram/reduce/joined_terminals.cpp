/*
 * Folds pairs of three-terminal components that sit on the same three nodes into one virtual
 * component whose record joins their formulas with "≡". reduceJoinedTerminals lists the components
 * still carrying post markers and indexes the nodes. It merges the first qualifying pair through
 * mergePair and then starts over, because that merge appended a table record, renamed one
 * component's posts to the new name and dropped the other's. Once no pair qualifies, dropLonePosts
 * visits each created name in creation order and turns one whose posts sit alone in their nodes
 * into a two- or one-terminal form.
 */
#include "diagram/reduce/joined_terminals.h"

#include <vector>

#include "analysis/network_text.h"
#include "app/tables/text.h"
#include "diagram/reduce/lists/list_routines.h"
#include "diagram/reduce/network_ops.h"

namespace {

bool isVirtual(const std::string& name)
{
    return text::contains(name, VirtualPrefix);
}

// The record of a virtual member: the number after its three-character prefix.
const VirtualComponent& recordOf(const std::string& name, const VirtualComponentTable& table)
{
    int n = static_cast<int>(text::leadingNumber(text::midChars(name, 3)));
    // A number that is no valid index yields this one default record, shared by every such call.
    static const VirtualComponent missing{};
    return table.valid(n) ? table[n] : missing;
}

int numberOf(const std::string& name)
{
    return static_cast<int>(text::leadingNumber(text::midChars(name, 3)));
}

std::string replaceAll(std::string s, std::string_view from, std::string_view to)
{
    std::size_t at = 0;
    // The search resumes after the inserted text, so text just written is never matched again:
    // replacing "≡" by "/" in "a≡b≡c" gives "a/b/c".
    while ((at = s.find(from, at)) != std::string::npos) {
        s.replace(at, from.size(), to);
        at += to.size();
    }
    return s;
}

// Makes one merge of the pair (i, j); returns the new name.
std::string mergePair(NodeList& nodes, VirtualComponentTable& table, int& counter,
                      const std::string& i, const std::string& j, bool straight)
{
    // The counter is raised before the name is made: with counter 4 the merge is named
    // virtualName(5), and the caller's counter stays 5.
    ++counter;
    const std::string x = virtualName(counter);
    const bool vi = isVirtual(i), vj = isVirtual(j);
    const VirtualComponent ri = vi ? recordOf(i, table) : VirtualComponent{};
    const VirtualComponent rj = vj ? recordOf(j, table) : VirtualComponent{};
    // The post of j that shares a node with i's left post: "○" for a straight pair, "●" for a
    // crossed one.
    const std::string jPost = straight ? "○" : "●";
    VirtualComponent record{x, "", 0.0, 0.0, 0.0, "≡"};
    // Two plain parts give 2.5 by 2.25. One virtual part adds 1.0 to each of its sizes. Two
    // virtual parts of 2.5 by 2.25 each give 4.5 by 4.25, which is their sum less 0.5 and 0.25.
    if (!vi && !vj) {
        record.formula = i + "○≡" + j + jPost;
        record.width = 2.5;
        record.height = 2.25;
    } else if (vi && !vj) {
        record.formula = ri.formula + "≡" + j + jPost;
        record.width = ri.width + 1.0;
        record.height = ri.height + 1.0;
    } else if (!vi && vj) {
        // For a crossed pair, every "○" and "●" in j's formula is exchanged, so j's terminals are
        // written in i's orientation.
        record.formula = i + "○≡" + (straight ? rj.formula : swapTerminalMarkers(rj.formula));
        record.width = rj.width + 1.0;
        record.height = rj.height + 1.0;
    } else {
        record.formula = straight ? ri.formula + "≡" + rj.formula : ri.formula + "○≡" + swapTerminalMarkers(rj.formula);
        record.width = ri.width + rj.width - 0.5;
        record.height = ri.height + rj.height - 0.25;
    }
    table.append(record);
    // i's posts become x's and j's become empty, which replaceInNode drops, so a node that held a
    // post of both keeps only x's.
    net::replaceInAll(nodes, {i + "◎", x + "◎"}, {j + "◎", ""});
    net::replaceInAll(nodes, {i + "○", x + "○"}, {j + "○", ""});
    net::replaceInAll(nodes, {i + "●", x + "●"}, {j + "●", ""});
    return x;
}

// A merged component whose posts are partly alone in their nodes becomes a
// two- or one-terminal form.
void dropLonePosts(NodeList& nodes, VirtualComponentTable& table, const std::string& x)
{
    // A post counts as alone when its node text is exactly that post followed by "|"; for each
    // post, the last node holding it is kept.
    int middleNode = 0, leftNode = 0, rightNode = 0;
    bool middleAlone = false, leftAlone = false, rightAlone = false;
    for (int k = 1; k <= nodes.size(); ++k) {
        if (nodeHolds(nodes[k], x + "◎")) {
            middleNode = k;
            middleAlone = nodes[k] == x + "◎|";
        }
        if (nodeHolds(nodes[k], x + "○")) {
            leftNode = k;
            leftAlone = nodes[k] == x + "○|";
        }
        if (nodeHolds(nodes[k], x + "●")) {
            rightNode = k;
            rightAlone = nodes[k] == x + "●|";
        }
    }
    int n = numberOf(x);
    if (!table.valid(n))
        return;
    VirtualComponent& record = table[n];
    auto rename = [&](int k, const std::string& from, const std::string& to) {
        if (k != 0)
            nodes[k] = net::replaceInNode(nodes[k], {from, to});
    };
    auto empty = [&](int k) {
        if (k != 0)
            nodes[k].clear();
    };
    auto reshape = [&](const char* letter, const char* kind, bool grows) {
        record.formula = replaceAll(record.formula, "≡", letter);
        record.kind = kind;
        if (grows) {
            record.width += 0.25;
            record.height += 0.125;
        }
    };
    // With one alone post, its node is emptied (it stays in the list as empty text) and the other
    // two posts become x∧ and x∨. With two alone posts, both nodes are emptied and the third post
    // becomes x∧. With none or all three alone, nothing changes.
    const std::string up = x + "∧", down = x + "∨";
    if (middleAlone && !leftAlone && !rightAlone) {
        reshape("\\", "左", false);
        empty(middleNode);
        rename(leftNode, x + "○", up);
        rename(rightNode, x + "●", down);
    } else if (leftAlone && !middleAlone && !rightAlone) {
        reshape("/", "左", true);
        empty(leftNode);
        rename(middleNode, x + "◎", up);
        rename(rightNode, x + "●", down);
    } else if (rightAlone && !middleAlone && !leftAlone) {
        reshape("/", "右", true);
        empty(rightNode);
        rename(middleNode, x + "◎", up);
        rename(leftNode, x + "○", down);
    } else if (middleAlone && leftAlone && !rightAlone) {
        reshape("∴", "右", false);
        empty(middleNode);
        empty(leftNode);
        rename(rightNode, x + "●", up);
    } else if (middleAlone && rightAlone && !leftAlone) {
        reshape("∴", "左", false);
        empty(middleNode);
        empty(rightNode);
        rename(leftNode, x + "○", up);
    } else if (leftAlone && rightAlone && !middleAlone) {
        reshape("∵", "左", true);
        empty(leftNode);
        empty(rightNode);
        rename(middleNode, x + "◎", up);
    }
}

}  // namespace

std::string swapTerminalMarkers(std::string_view in)
{
    std::string out;
    // Whole characters are compared, not bytes, because the markers are multi-byte and share their
    // first two bytes; "a○≡b●" becomes "a●≡b○".
    for (const std::string& c : text::characters(in)) {
        if (c == "○")
            out += "●";
        else if (c == "●")
            out += "○";
        else
            out += c;
    }
    return out;
}

int reduceJoinedTerminals(NodeList& nodes, VirtualComponentTable& table, int& counter)
{
    std::vector<std::string> created;
    bool merged = true;
    while (merged) {
        merged = false;
        TextList list;
        // The list and index are rebuilt each round because the last merge renamed posts; a merged
        // name carries its own post markers and can merge again.
        listThreeTerminalComponents(nodes, list);
        if (list.size() < 2)
            break;
        const NodeMembers index(nodes);
        auto someNodeHoldsBoth = [&index](const std::string& a, const std::string& b) {
            return index.firstHoldingBoth(a, b) != 0;
        };
        for (int a = 1; a <= list.size() && !merged; ++a) {
            for (int b = a + 1; b <= list.size() && !merged; ++b) {
                const std::string& i = list[a];
                const std::string& j = list[b];
                bool middles = someNodeHoldsBoth(i + "◎", j + "◎");
                bool leftLeft = someNodeHoldsBoth(i + "○", j + "○");
                bool rightRight = someNodeHoldsBoth(i + "●", j + "●");
                bool leftRight = someNodeHoldsBoth(i + "○", j + "●");
                bool rightLeft = someNodeHoldsBoth(i + "●", j + "○");
                // A pair qualifies when one node holds both middle posts and the outer posts pair
                // either straight (left with left, right with right) or crossed.
                if (!middles || !((leftLeft && rightRight) || (leftRight && rightLeft)))
                    continue;
                created.push_back(mergePair(nodes, table, counter, i, j, leftLeft));
                // The loop conditions stop at this first merge, since the list and index describe
                // the network as it was before it.
                merged = true;
            }
        }
    }
    if (created.empty())
        return 0;
    // A name later merged into a newer one holds no posts any more, so its scan finds none alone
    // and leaves it unchanged.
    for (const std::string& x : created)
        dropLonePosts(nodes, table, x);
    return 1;
}
