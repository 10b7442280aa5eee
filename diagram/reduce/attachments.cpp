/*
 * Finds the attachment shapes of the block table around three-terminal components and merges each
 * one into a new virtual component. reduceThreeTerminalAttachments calls mergeFirstShape until a
 * look finds nothing. Each look indexes the nodes and, for each component T, records a lone
 * partner per post. It then walks every node and the blocks in table order, decides once per scan
 * whether the node is open (findBranches picks A and B), and merges with the first block whose
 * tests hold. merge() evaluates the size expressions through ExpressionReader, appends the record
 * and rewrites the node texts, which ends that look.
 */
#include "diagram/reduce/attachments.h"

#include <cmath>
#include <limits>
#include <map>
#include <sstream>

#include "analysis/network_text.h"
#include "app/tables/text.h"
#include "diagram/reduce/lists/list_routines.h"
#include "diagram/reduce/network_ops.h"

namespace {

// A small reader of the size expressions of the block table.
class ExpressionReader {
public:
    // Holds references to the text and the callback, so both must outlive the reader;
    // evaluateSizeExpression uses it only within one full expression.
    ExpressionReader(const std::string& s, const std::function<double(const std::string&, bool)>& size)
        : s_(s), size_(size)
    {
    }

    // NaN unless the whole text was read: "w(T) + 0.5" with w(T) = 2 gives 2.5, but "w(T) +0.5"
    // stops after w(T) and gives NaN.
    double read()
    {
        double v = sum();
        return pos_ == s_.size() ? v : std::numeric_limits<double>::quiet_NaN();
    }

private:
    bool take(const std::string& token)
    {
        if (s_.compare(pos_, token.size(), token) != 0)
            return false;
        pos_ += token.size();
        return true;
    }

    double sum()
    {
        double v = term();
        while (take(" + "))
            v = v + term();
        return v;
    }

    // A symbol runs to the first ')' after "w(" or "h(", and the callback gets true for a width. A
    // number is digits and dots with no sign; when there are no digits the term is NaN, which
    // carries through any sum.
    double term()
    {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        if (take("max(")) {
            double a = sum();
            if (!take(", "))
                return nan;
            double b = sum();
            return take(")") ? net::maxTol(a, b) : nan;
        }
        for (const char* fn : {"w(", "h("}) {
            if (take(fn)) {
                std::size_t close = s_.find(')', pos_);
                if (close == std::string::npos)
                    return nan;
                std::string symbol = s_.substr(pos_, close - pos_);
                pos_ = close + 1;
                return size_(symbol, fn[0] == 'w');
            }
        }
        std::size_t start = pos_;
        while (pos_ < s_.size() && ((s_[pos_] >= '0' && s_[pos_] <= '9') || s_[pos_] == '.'))
            ++pos_;
        return pos_ > start ? std::stod(s_.substr(start, pos_ - start)) : nan;
    }

    const std::string& s_;
    const std::function<double(const std::string&, bool)>& size_;
    std::size_t pos_ = 0;
};

std::vector<std::string> words(const std::string& s)
{
    std::vector<std::string> out;
    std::istringstream in(s);
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

bool hasPostMarker(const std::string& member)
{
    return isPostTerminal(member);
}

// What one look at element T and node j knows.
struct Scene {
    const NodeMembers& nodes;
    const VirtualComponentTable& table;
    std::string t;
    std::map<std::string, std::string> partner;  // "L◎", "L○", "L●"
    std::string a, b;

    // A symbol's text: T by name, members and partners by terminal.
    std::string value(const std::string& symbol) const
    {
        // "~X" is the opposite terminal of X's text, so "~L○" is the far end of the ○ partner.
        if (symbol.rfind("~", 0) == 0)
            return net::opposite(value(symbol.substr(1)));
        if (symbol == "T")
            return t;
        if (symbol == "A")
            return a;
        if (symbol == "B")
            return b;
        if (text::startsWith(symbol, "T"))
            return t + symbol.substr(1);  // a post: T◎, T○, T●
        // Unknown symbols and posts without a partner give an empty text.
        auto it = partner.find(symbol);
        return it == partner.end() ? std::string() : it->second;
    }

    double size(const std::string& symbol, bool wide) const
    {
        // Texts end in a terminal marker, which is dropped to get the element to measure; T is
        // measured by its name.
        std::string element = symbol == "T" ? t : dropLastChar(value(symbol));
        return wide ? net::width(element, table) : net::height(element, table);
    }

    bool someNodeHolds(const std::string& x, const std::string& y) const
    {
        return nodes.firstHoldingBoth(x, y) != 0;
    }

    // "A->○": A leads from the examined node to the node of T○.
    // "A=>L○": A leads to the far end of the lone partner of ○.
    bool reaches(const std::string& flag) const
    {
        std::size_t arrow = flag.find("->");
        if (arrow != std::string::npos)
            return someNodeHolds(net::opposite(value(flag.substr(0, arrow))), t + flag.substr(arrow + 2));
        arrow = flag.find("=>");
        const std::string partnerText = value(flag.substr(arrow + 2));
        // Without a partner there is no far end, so the test fails.
        return !partnerText.empty() &&
               someNodeHolds(net::opposite(value(flag.substr(0, arrow))), net::opposite(partnerText));
    }
};

// The anchor of scans 2 to 7: a post of T, or the far end of its partner.
std::string anchorOf(int scan, const Scene& scene)
{
    // Even scans anchor on a post of T (2 on ◎, 4 on ○, 6 on ●). Odd scans anchor on the far end
    // of that post's partner, which is empty when there is none; scan 7 and anything above go to
    // the default.
    switch (scan) {
    case 2: return scene.t + "◎";
    case 3: return scene.value("~L◎");
    case 4: return scene.t + "○";
    case 5: return scene.value("~L○");
    case 6: return scene.t + "●";
    default: return scene.value("~L●");
    }
}

// The three-member node analysis: A and B besides the anchor, when both are
// ends of two-terminal elements other than the virtual source.
bool findBranches(int node, const std::string& anchor, Scene& scene)
{
    // The node must hold the anchor and exactly three members. The anchor is removed and the other
    // two, in node order, become A and B; they are written into the scene before the checks, so a
    // failed analysis still changes them.
    if (!scene.nodes.holds(node, anchor))
        return false;
    const std::span<const std::string_view> held = scene.nodes.members(node);
    std::vector<std::string_view> members(held.begin(), held.end());
    if (members.size() != 3)
        return false;
    for (auto it = members.begin(); it != members.end(); ++it) {
        if (*it == anchor) {
            members.erase(it);
            break;
        }
    }
    scene.a = members[0];
    scene.b = members[1];
    for (const std::string* m : {&scene.a, &scene.b})
        if (m->empty() || dropLastChar(*m) == VirtualSourceName || hasPostMarker(*m))
            return false;
    return true;
}

bool blockHolds(const AttachmentBlock& block, int node, const Scene& scene)
{
    // Scan 1 asks the node itself; other scans depend on the node only through the A and B that
    // findBranches set.
    if (block.scan == 1)
        return scene.nodes.holds(node, scene.value(block.test1)) && scene.nodes.holds(node, scene.value(block.test2));
    return scene.reaches(block.test1) && scene.reaches(block.test2);
}

void merge(const AttachmentBlock& block, const Scene& scene, NodeList& nodes, VirtualComponentTable& table,
           int& counter)
{
    ++counter;
    const std::string n = virtualName(counter);
    auto sizeOf = [&](const std::string& symbol, bool wide) { return scene.size(symbol, wide); };
    VirtualComponent record;
    record.name = n;
    record.width = evaluateSizeExpression(block.width, sizeOf);
    record.height = evaluateSizeExpression(block.height, sizeOf);
    const std::string letter = text::midChars(block.code, 1);
    // The formula is T, the code, then the member texts joined by the code's letter: code "◎β"
    // with members "~L○ L●" gives T◎β, the far end of the ○ partner, β, then the ● partner.
    record.formula = scene.t + block.code;
    bool first = true;
    for (const std::string& member : words(block.members)) {
        record.formula += (first ? "" : letter) + scene.value(member);
        first = false;
    }
    record.kind = block.kind;
    table.append(record);

    auto target = [&](const std::string& marker) -> std::string {
        return marker == "-" ? std::string() : n + marker;
    };
    // Markers map to new terminals; "-" maps to an empty text, which deletes T's post from every
    // node.
    std::map<std::string, std::string> posts;
    for (const std::string& p : words(block.posts))
        posts[dropLastChar(p)] = target(text::lastChar(p));
    net::replaceInAll(nodes, {scene.t + "◎", posts["◎"]}, {scene.t + "○", posts["○"]},
                      {scene.t + "●", posts["●"]});
    for (const std::string& r : words(block.renames)) {
        const std::string member = scene.value(dropLastChar(r));
        // The member's end is erased, and its other end becomes the marked terminal, or is erased
        // as well under "-".
        net::replaceInAll(nodes, {member, ""}, {net::opposite(member), target(text::lastChar(r))});
    }
}

}  // namespace

double evaluateSizeExpression(const std::string& expression,
                              const std::function<double(const std::string& symbol, bool wide)>& size)
{
    return ExpressionReader(expression, size).read();
}

namespace {

// One look over the element list: merges the first shape found.
bool mergeFirstShape(NodeList& nodes, VirtualComponentTable& table, int& counter)
{
    TextList elements;
    listThreeTerminalComponents(nodes, elements);
    if (elements.empty())
        return false;
    const NodeMembers index(nodes);
    for (const std::string& t : elements) {
        Scene scene{index, table, t, {}, {}, {}};
        for (const char* post : {"◎", "○", "●"}) {
            // operator[] creates the entry even when no partner is found, so the entry stays
            // empty; when several two-member nodes sit on one post, the last one that qualifies
            // wins.
            std::string& partner = scene.partner[std::string("L") + post];
            for (int node : index.nodesHolding(t + post)) {
                const std::vector<std::string> members = splitMembers(index.text(node));
                if (members.size() != 2)
                    continue;
                std::string q = getOtherOfPair(t + post, members);
                if (dropLastChar(q) != VirtualSourceName && !hasPostMarker(q))
                    partner = q;
            }
        }
        for (int node = 1; node <= index.size(); ++node) {
            int scan = 0;
            bool open = false;
            for (const AttachmentBlock& block : attachmentBlocks()) {
                // Blocks of one scan are contiguous, so findBranches runs once per scan for each
                // node and sets A and B for that scan's blocks.
                if (block.scan != scan) {
                    scan = block.scan;
                    open = scan == 1 || findBranches(node, anchorOf(scan, scene), scene);
                }
                if (open && blockHolds(block, node, scene)) {
                    merge(block, scene, nodes, table, counter);
                    // The nodes have changed and the index is stale, so the look ends here and the
                    // caller starts another.
                    return true;
                }
            }
        }
    }
    return false;
}

}  // namespace

int reduceThreeTerminalAttachments(NodeList& nodes, VirtualComponentTable& table, int& counter)
{
    int result = 0;
    // The result is 1 when at least one shape was merged, otherwise 0.
    while (mergeFirstShape(nodes, table, counter))
        result = 1;
    return result;
}
