/*
 * Folds dangling two-terminal elements on the posts ◎, ○ and ● of three-terminal elements into
 * virtual components. reduceThreeTerminalStubs matches the stubs found on each element's three
 * posts against the six StubForm rows. It then appends a record with that row's formula code, kind
 * and size, rewrites the posts and removes the stubs. extendThreeTerminalStubs picks up one-stub
 * records ("!" or "$") that have since gained a stub on their remaining terminal, and rewrites
 * each record in place into the two-stub formula and kind. Both passes restart after each change,
 * because the index they read is then stale.
 */
#include <optional>
#include <string>

#include "analysis/network_text.h"
#include "app/tables/text.h"
#include "diagram/reduce/lists/list_routines.h"
#include "diagram/reduce/network_ops.h"
#include "diagram/reduce/stub_passes.h"
#include "diagram/reduce/three_terminal_passes.h"

namespace {

// The stub of `anchor`: the other member of its two-member node, when that is
// a two-terminal element's end whose far end is free and not the source.
std::string stubAt(const NodeMembers& nodes, const std::string& anchor, bool sourceByName)
{
    // Only the first node holding the anchor that has exactly two members decides; nodes of other
    // sizes are skipped, and finding none gives "".
    for (int k : nodes.nodesHolding(anchor)) {
        const std::span<const std::string_view> members = nodes.members(k);
        if (members.size() != 2)
            continue;
        const std::string_view d = members[0] == anchor ? members[1] : members[0];
        // With sourceByName, any terminal of VirtualSourceName counts as the source; otherwise
        // only the two exact "拟电源1" terminals do.
        bool isSource = sourceByName ? dropLastChar(d) == VirtualSourceName : d == "拟电源1∧" || d == "拟电源1∨";
        if (isSource)
            return {};
        // A member whose far end is joined elsewhere, or that is itself a post (classifyFarEnd
        // gives 2 or 3), is not a stub.
        return classifyFarEnd(nodes, d) == 1 ? std::string(d) : std::string();
    }
    return {};
}

std::string replaceAll(std::string s, std::string_view from, std::string_view to)
{
    std::size_t at = 0;
    while ((at = s.find(from, at)) != std::string::npos) {
        s.replace(at, from.size(), to);
        // Searching resumes after the inserted text, so a `to` that contains `from` is not
        // replaced again.
        at += to.size();
    }
    return s;
}

// One of the six forms: which posts carry the stubs a and b, and what the
// posts become (u: n∧, d: n∨, "": deleted).
struct StubForm {
    const char* aPost;  // post of stub a
    const char* bPost;  // post of stub b, or "" for a one-stub form
    // The text placed between the element name and stub a in the formula; for example, "◎!" gives
    // "T◎!a".
    const char* code;
    const char* kind;
    const char* middle;  // what T◎, T○, T● become
    // left and right say what T○ and T● become.
    const char* left;
    const char* right;
};

// Rows 1–3 carry a stub on one post and rows 4–6 on two, so an element with stubs on all three
// posts, or on none, matches no row.
const StubForm Forms[] = {
    {"○", "", "◎!", "左", "u", "", "d"},
    {"●", "", "◎!", "右", "u", "d", ""},
    {"◎", "", "○$", "左", "", "u", "d"},
    {"○", "●", "◎^", "左", "u", "", ""},
    {"◎", "●", "○~", "左", "", "u", ""},
    {"◎", "○", "●~", "右", "", "", "u"},
};

}  // namespace

int reduceThreeTerminalStubs(NodeList& nodes, VirtualComponentTable& table, int& counter)
{
    int result = 0;
    bool folded = true;
    while (folded) {
        folded = false;
        TextList elements;
        // The element names; each post terminal is the name followed by ◎, ○ or ●.
        listThreeTerminalComponents(nodes, elements);
        if (elements.empty())
            break;
        const NodeMembers index(nodes);
        for (const std::string& t : elements) {
            // The stub found on each post, or "" where there is none.
            const std::string stubs[3] = {stubAt(index, t + "◎", false), stubAt(index, t + "○", false),
                                          stubAt(index, t + "●", false)};
            auto stubOn = [&](std::string_view post) -> const std::string& {
                return post == "◎" ? stubs[0] : post == "○" ? stubs[1] : stubs[2];
            };
            const StubForm* form = nullptr;
            for (const StubForm& f : Forms) {
                bool fits = true;
                for (const char* post : {"◎", "○", "●"}) {
                    bool wanted = std::string_view(f.aPost) == post || std::string_view(f.bPost) == post;
                    // A form fits only when the posts holding a stub are exactly its aPost and
                    // bPost.
                    if (stubOn(post).empty() == wanted)
                        fits = false;
                }
                if (fits) {
                    form = &f;
                    break;
                }
            }
            if (form == nullptr)
                continue;
            const std::string& a = stubOn(form->aPost);
            // b stays empty for the one-stub rows.
            const std::string b = *form->bPost ? stubOn(form->bPost) : std::string();
            auto w = [&](const std::string& x) { return net::width(dropLastChar(x), table); };
            auto h = [&](const std::string& x) { return net::height(dropLastChar(x), table); };
            const double wT = net::width(t, table), hT = net::height(t, table);
            ++counter;
            const std::string name = virtualName(counter);
            VirtualComponent record{name, t + form->code + a, 0.0, 0.0, 0.0, form->kind};
            // row is the form's 1-based position in Forms, and it picks the size rule below.
            const int row = static_cast<int>(form - Forms) + 1;
            switch (row) {
            case 1:
            case 2:
                // The element and its stub are stacked: the width is the larger of the two plus
                // 1.0, and the height is their sum plus 0.25.
                record.width = net::maxTol(wT, w(a)) + 1.0;
                record.height = hT + h(a) + 0.25;
                break;
            case 3:
                record.width = wT + w(a) + 0.75;
                record.height = hT + h(a);
                break;
            case 4:
                // For T with stub a on ○ and stub b on ●, the formula is "T◎^a^b". With widths a
                // 1, T 2, b 1 and heights 1, 2, 1, the record is max(1, 3) + 0.5 = 3.5 wide and 1
                // + 2 + 0.125 = 3.125 high.
                record.formula += "^" + b;
                record.width = net::maxTol(w(a), wT + w(b)) + 0.5;
                record.height = h(a) + net::maxTol(h(b), hT) + 0.125;
                break;
            default:  // 5 and 6
                record.formula += "~" + b;
                record.width = net::maxTol(w(a), w(b)) + wT + 0.25;
                record.height = h(a) + net::maxTol(h(b), hT);
                break;
            }
            table.append(record);
            auto target = [&](const char* code) -> std::string {
                return *code == 'u' ? name + "∧" : *code == 'd' ? name + "∨" : std::string();
            };
            // Each post becomes the new component's "∧" (u) or "∨" (d), or is removed (""), as the
            // form's middle, left and right fields say.
            net::replaceInAll(nodes, {t + "◎", target(form->middle)}, {t + "○", target(form->left)},
                              {t + "●", target(form->right)});
            // Both the stub's terminal on the post and its free far end leave the network.
            net::replaceInAll(nodes, {a, ""}, {net::opposite(a), ""});
            if (!b.empty())
                net::replaceInAll(nodes, {b, ""}, {net::opposite(b), ""});
            folded = true;
            result = 1;
            // The nodes changed, so the element list and the index are read again from the start.
            break;
        }
    }
    return result;
}

int extendThreeTerminalStubs(NodeList& nodes, VirtualComponentTable& table, int& counter)
{
    int result = 0;
    bool extended = true;
    while (extended) {
        extended = false;
        std::optional<NodeMembers> index;  // read when a record needs it
        // Records are only rewritten in place here and never appended, so the count stays valid.
        const int count = table.size();
        for (int k = 1; k <= count; ++k) {
            VirtualComponent& r = table[k];
            // Only one-stub records qualify: "!" comes from rows 1 and 2, "$" from row 3.
            const bool bang = text::contains(r.formula, "!");
            if (!bang && !text::contains(r.formula, "$"))
                continue;
            if (!index)
                index.emplace(nodes);
            const std::string n = r.name;
            // u and v are the stubs on the record's "∧" and "∨" terminals, with the virtual source
            // recognised by name.
            const std::string u = stubAt(*index, n + "∧", true);
            const std::string v = stubAt(*index, n + "∨", true);
            // Exactly one new stub is needed; with none or two, the record is left as it is.
            if (u.empty() == v.empty())
                continue;
            const std::size_t mark = r.formula.find(bang ? "!" : "$");
            const std::string p = r.formula.substr(0, mark);
            // p is the element and post before the marker (such as "T◎"), and q is the existing
            // stub after it.
            const std::string q = r.formula.substr(mark + 1);
            auto w = [&](const std::string& x) { return net::width(dropLastChar(x), table); };
            auto h = [&](const std::string& x) { return net::height(dropLastChar(x), table); };
            const bool left = r.kind == "左";
            if (!left && r.kind != "右")
                continue;
            // A "$" record is handled only with kind 左, the kind that row 3 gives.
            if (!bang && !left)
                continue;
            VirtualComponent next = r;
            if (!v.empty()) {
                // The new stub is on ∨. Each rewritten formula and kind equals what the Forms row
                // for the resulting two-stub pattern gives. In case A, row 1's ∨ is T●, so the
                // stubs sit on ○ (q) and ● (v), which is the row 4 formula "T◎^q^v".
                if (bang && left) {  // A
                    next.formula = p + "^" + q + "^" + v;
                    next.kind = "左";
                    next.width = net::maxTol(w(q), w(p) + w(v)) + 0.5;
                    next.height = h(q) + net::maxTol(h(v), h(p)) + 0.125;
                } else if (bang) {  // B
                    next.formula = p + "^" + v + "^" + q;
                    next.kind = "左";
                    next.width = net::maxTol(w(v), w(p) + w(q)) + 0.5;
                    next.height = h(v) + net::maxTol(h(q), h(p)) + 0.125;
                } else {  // C
                    next.formula = p + "~" + q + "~" + v;
                    next.kind = "左";
                    next.width = net::maxTol(w(q), w(v)) + w(p);
                    next.height = h(q) + net::maxTol(h(v), h(p));
                }
            } else {
                // In case D, row 1's ∧ is T◎, so the stubs sit on ◎ (u) and ○ (q). Row 6's formula
                // names the element by T● and lists the ◎ stub first.
                if (bang && left) {  // D
                    next.formula = replaceAll(p, "◎", "●") + "~" + u + "~" + q;
                    next.kind = "右";
                } else if (bang) {  // E
                    next.formula = replaceAll(p, "◎", "○") + "~" + u + "~" + q;
                    next.kind = "左";
                } else {  // F
                    next.formula = replaceAll(p, "○", "●") + "~" + q + "~" + u;
                    next.kind = "右";
                }
                if (bang) {
                    next.width = net::maxTol(w(u), w(q)) + w(p);
                    next.height = h(u) + net::maxTol(h(q), h(p));
                } else {
                    next.width = net::maxTol(w(q), w(u)) + w(p);
                    next.height = h(q) + net::maxTol(h(u), h(p));
                }
            }
            // Only the formula, kind and size are taken from next; the name stays the same.
            r.formula = next.formula;
            r.kind = next.kind;
            r.width = next.width;
            r.height = next.height;
            if (!v.empty()) {
                // The record's ∨ terminal, the new stub and the stub's far end all leave the
                // network.
                net::replaceInAll(nodes, {n + "∨", ""}, {v, ""}, {net::opposite(v), ""});
            } else {
                net::replaceInAll(nodes, {n + "∧", ""}, {u, ""}, {net::opposite(u), ""});
                // Every two-stub form keeps only a "∧" terminal, so the remaining ∨ is renamed to
                // ∧.
                net::replaceInAll(nodes, {n + "∨", n + "∧"});
            }
            extended = true;
            result = 1;
            // The rewrite changed the nodes, so the scan restarts with a new index.
            break;
        }
    }
    return result;
}
