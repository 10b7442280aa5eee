/*
 * Builds, from one pair rule and its atom list, the smallest network of parts and nodes that
 * satisfies it for two elements A and B, written as node texts whose members each end in "|". A
 * Builder runs fixed stages over shared state: findBranches hangs parts on posts, joinPoints
 * merges points into nodes with a union-find kept in parent_, placeTaps and placeSource add
 * terminals to nodes through extra_, and padding and a wire check adjust and test the nodes before
 * emitNodes writes them in post order. Any stage can set net_.problem, and a later one overwrites
 * an earlier. swapSidePosts rewrites a finished node list by exchanging an element's ○ and ●
 * posts.
 */
#include "diagram/checks/smallest_network.h"

#include <algorithm>
#include <map>

#include "app/tables/text.h"
#include "diagram/pair_rules/pair_facts.h"

namespace pairrules::fixtures {

namespace {

// Posts serve as indexes 0 to 2 into the per-post arrays and into AllPosts.
int at(Post p)
{
    return static_cast<int>(p);
}

bool isBranchFact(Fact f)
{
    return f == Fact::bA || f == Fact::bB;
}

bool isTapFact(Fact f)
{
    // The four facts that place a tap node; tapPlace turns each into the two points it joins.
    return f == Fact::T || f == Fact::TA || f == Fact::TB || f == Fact::TT;
}

class Builder {
public:
    // A and B take the first two virtual numbers and new parts continue from there: firstVirtual 3
    // gives A 拟组件3, B 拟组件4 and first part 拟组件5. Without virtual naming A and B are fixed rheostat
    // names and parts count from nextPart_'s default of 1.
    Builder(const PairRule& rule, const AtomList& atoms, Naming naming) : rule_(rule), atoms_(atoms), naming_(naming)
    {
        if (naming_.virtualElements) {
            net_.a = "拟组件" + text::fromInt(naming_.firstVirtual);
            net_.b = "拟组件" + text::fromInt(naming_.firstVirtual + 1);
            nextPart_ = naming_.firstVirtual + 2;
        } else {
            net_.a = "变阻器1";
            net_.b = "变阻器2";
        }
    }

    // The order matters: every join happens in joinPoints, before any terminal is filed under a
    // root in extra_, so those roots stay roots; padding runs before checkWires, so a node that is
    // padded also fails the wire check.
    SmallestNetwork build()
    {
        findBranches();
        joinPoints();
        placeTaps();
        placeSource();
        padNodesThatMustNotBeWires();
        checkWires();
        emitNodes();
        return net_;
    }

private:
    // Each call takes the next number, so no name repeats within one build, and records the part
    // in net_.parts.
    std::string newPart()
    {
        std::string name = naming_.virtualElements ? "拟组件" + text::fromInt(nextPart_++)
                                                   : "电阻" + text::fromInt(nextPart_++);
        net_.parts.push_back(name);
        return name;
    }

    std::string postA(int p) const { return postTerminal(net_.a, AllPosts[static_cast<std::size_t>(p)]); }
    std::string postB(int q) const { return postTerminal(net_.b, AllPosts[static_cast<std::size_t>(q)]); }

    // Branches: a part alone on a post. Two branches tied by an equality are
    // one part between the two posts.
    void findBranches()
    {
        // First pass: an equality between a branch of A and a branch of B, with exactly one side
        // marked opposite, is one part whose ∧ hangs on A's post and whose ∨ hangs on B's post;
        // any other pairing of branch facts only sets a problem.
        for (int i = 0; i < atoms_.count; ++i) {
            const Atom& atom = atoms_.atoms[static_cast<std::size_t>(i)];
            if (atom.test != AtomTest::Equal || !isBranchFact(atom.left.fact) || !isBranchFact(atom.right.fact))
                continue;
            const FactRef& ra = atom.left.fact == Fact::bA ? atom.left : atom.right;
            const FactRef& rb = atom.left.fact == Fact::bA ? atom.right : atom.left;
            if (ra.fact != Fact::bA || rb.fact != Fact::bB || ra.opposite == rb.opposite) {
                net_.problem = "an equality this builder does not know";
                continue;
            }
            const std::string part = newPart();
            nearA_[at(ra.first)] = part + "∧";
            nearB_[at(rb.first)] = part + "∨";
            linked_.push_back(part);
        }
        // needA and needB hang a fresh part's ∧ on a post only when nothing hangs there yet, so a
        // linked part from the first pass is kept and a post never gets two parts.
        auto needA = [&](Post p) {
            if (nearA_[at(p)].empty())
                nearA_[at(p)] = newPart() + "∧";
        };
        auto needB = [&](Post q) {
            if (nearB_[at(q)].empty())
                nearB_[at(q)] = newPart() + "∧";
        };
        // Second pass: every fact that speaks of a far point needs a part on that post. An atom's
        // right side counts only for equalities. M and TT need parts on both sides, AB, TA and bA
        // on A's first post, BA and bB on B's first post, and TB on B's second.
        for (int i = 0; i < atoms_.count; ++i) {
            const Atom& atom = atoms_.atoms[static_cast<std::size_t>(i)];
            for (const FactRef* ref : {&atom.left, &atom.right}) {
                if (atom.test != AtomTest::Equal && ref == &atom.right)
                    continue;
                switch (ref->fact) {
                case Fact::M:
                case Fact::TT:
                    needA(ref->first);
                    needB(ref->second);
                    break;
                case Fact::AB:
                case Fact::TA:
                case Fact::bA:
                    needA(ref->first);
                    break;
                case Fact::BA:
                case Fact::bB:
                    needB(ref->first);
                    break;
                case Fact::TB:
                    needB(ref->second);
                    break;
                default:
                    break;
                }
            }
        }
    }

    // The point where a post of A stands: the post itself, or, where a part
    // hangs on it, the part's far terminal.
    std::string farA(Post p) const { return nearA_[at(p)].empty() ? postA(at(p)) : oppositeOf(nearA_[at(p)]); }
    // For example, with 电阻2∧ hanging on B's post, B's far point there is 电阻2∨.
    std::string farB(Post q) const { return nearB_[at(q)].empty() ? postB(at(q)) : oppositeOf(nearB_[at(q)]); }

    // Swaps a final ∧ for ∨; any other ending is taken to be ∨ and becomes ∧, and the slicing
    // relies on both marks having the same byte length.
    static std::string oppositeOf(const std::string& t)
    {
        if (text::endsWith(t, "∧"))
            return t.substr(0, t.size() - std::string("∧").size()) + "∨";
        return t.substr(0, t.size() - std::string("∨").size()) + "∧";
    }

    // Union-find lookup: an unseen point is first made its own root, so find also registers
    // points; the walk follows parent_ up to the root and then points x straight at it.
    std::string find(const std::string& x)
    {
        if (!parent_.count(x))
            parent_[x] = x;
        std::string r = x;
        while (parent_[r] != r)
            r = parent_[r];
        parent_[x] = r;
        return r;
    }

    // The root of x is hung under the root of y; joining two points already in one set changes
    // nothing.
    void join(const std::string& x, const std::string& y) { parent_[find(x)] = find(y); }

    // The place a tap fact names, as the two points its node joins.
    std::pair<std::string, std::string> tapPlace(const FactRef& ref) const
    {
        // T joins the two bare posts, TA uses A's far point, TB uses B's far point, and TT, the
        // remaining case, uses both far points.
        switch (ref.fact) {
        case Fact::T:
            return {postA(at(ref.first)), postB(at(ref.second))};
        case Fact::TA:
            return {farA(ref.first), postB(at(ref.second))};
        case Fact::TB:
            return {postA(at(ref.first)), farB(ref.second)};
        default:
            return {farA(ref.first), farB(ref.second)};
        }
    }

    void joinPoints()
    {
        // Bare posts become nodes even when no fact joins them, so each is emitted.
        for (int p = 0; p < 3; ++p) {
            if (nearA_[p].empty())
                find(postA(p));
            if (nearB_[p].empty())
                find(postB(p));
        }
        // The far terminal of a part hanging alone on a post is a loose node of its own. Linked
        // parts are skipped: both of their terminals are already emitted beside a post, so
        // registering them here would list them twice.
        for (int p = 0; p < 3; ++p) {
            const std::string& n = nearA_[p];
            if (!n.empty() && std::find(linked_.begin(), linked_.end(), dropLastChar(n)) == linked_.end())
                find(oppositeOf(n));
            const std::string& m = nearB_[p];
            if (!m.empty() && std::find(linked_.begin(), linked_.end(), dropLastChar(m)) == linked_.end())
                find(oppositeOf(m));
        }
        // Only each atom's left fact is read here. J and W join A's first post with B's second,
        // and W also files A's post in wires_ when it must hold or in notWires_ when it must fail.
        // BA takes B's post from first and A's post from second.
        for (int i = 0; i < atoms_.count; ++i) {
            const Atom& atom = atoms_.atoms[static_cast<std::size_t>(i)];
            const FactRef& r = atom.left;
            switch (r.fact) {
            case Fact::J:
            case Fact::W:
                join(postA(at(r.first)), postB(at(r.second)));
                if (r.fact == Fact::W && atom.test == AtomTest::Holds)
                    wires_.push_back(postA(at(r.first)));
                if (r.fact == Fact::W && atom.test == AtomTest::Fails)
                    notWires_.push_back(postA(at(r.first)));
                break;
            case Fact::M:
                join(farA(r.first), farB(r.second));
                break;
            case Fact::AB:
                join(farA(r.first), postB(at(r.second)));
                break;
            case Fact::BA:
                join(postA(at(r.second)), farB(r.first));
                break;
            default:
                if (isTapFact(r.fact)) {
                    auto [x, y] = tapPlace(r);
                    join(x, y);
                }
                break;
            }
        }
    }

    void placeTaps()
    {
        for (int i = 0; i < atoms_.count; ++i) {
            const Atom& atom = atoms_.atoms[static_cast<std::size_t>(i)];
            if (atom.test != AtomTest::Equal || !isTapFact(atom.left.fact))
                continue;
            // Y = opp(X): X's node gets one terminal of the tap part, Y's the other.
            const FactRef& y = atom.left.opposite ? atom.right : atom.left;
            const FactRef& x = atom.left.opposite ? atom.left : atom.right;
            // The tap part's two terminals are filed under the roots of the first points of x's
            // and y's places; joinPoints has already merged each of those with its second point.
            const std::string part = newPart();
            extra_[find(tapPlace(x).first)].push_back(part + "∧");
            extra_[find(tapPlace(y).first)].push_back(part + "∨");
        }
    }

    // Maps an outer terminal of the rule to a point: a post of A or B, or the far point of a
    // branch marked opposite. Anything else sets a problem and falls back to A's post 0, so the
    // build still completes.
    std::string outerPoint(const TerminalRef& ref)
    {
        switch (ref.kind) {
        case TerminalKind::PostOfA:
            if (!nearA_[at(ref.post)].empty())
                net_.problem = "a new terminal on a post that carries a part";
            return postA(at(ref.post));
        case TerminalKind::PostOfB:
            if (!nearB_[at(ref.post)].empty())
                net_.problem = "a new terminal on a post that carries a part";
            return postB(at(ref.post));
        case TerminalKind::Text:
            break;
        }
        const FactRef& t = ref.text;
        if (t.fact == Fact::bA && t.opposite)
            return farA(t.first);
        if (t.fact == Fact::bB && t.opposite)
            return farB(t.first);
        net_.problem = "a new terminal this builder does not know";
        return postA(0);
    }

    void placeSource()
    {
        // The source needs exactly two outer terminals; with any other count no source is placed
        // and no problem is set.
        if (rule_.outerCount != 2)
            return;
        extra_[find(outerPoint(rule_.outer[0]))].push_back("拟电源1∧");
        extra_[find(outerPoint(rule_.outer[1]))].push_back("拟电源1∨");
    }

    // Lists a node's members in a fixed order: A's posts 0 to 2, B's posts 0 to 2, the other
    // points in map order, then the added terminals. Posts are checked with count first, so that
    // find does not register a post that carries a part.
    std::vector<std::string> group(const std::string& root)
    {
        std::vector<std::string> members;
        for (int p = 0; p < 3; ++p)
            if (parent_.count(postA(p)) && find(postA(p)) == root)
                members.push_back(postA(p));
        for (int q = 0; q < 3; ++q)
            if (parent_.count(postB(q)) && find(postB(q)) == root)
                members.push_back(postB(q));
        for (auto& [x, _] : parent_)
            if (find(x) == root && std::find(members.begin(), members.end(), x) == members.end())
                members.push_back(x);
        for (const std::string& e : extra_[root])
            members.push_back(e);
        return members;
    }

    // A shared node that must not be a bare wire gets two loose terminals:
    // with four members it is no wire and no tap node either.
    void padNodesThatMustNotBeWires()
    {
        // Worked: a node holding just two posts has two members, gets 电铃1∧ and 电铃2∧ and so ends
        // with four. A node of three or more is left alone, so a post listed twice in notWires_ is
        // padded only once.
        for (const std::string& post : notWires_) {
            const std::string root = find(post);
            if (group(root).size() < 3) {
                extra_[root].push_back("电铃" + text::fromInt(nextFiller_++) + "∧");
                extra_[root].push_back("电铃" + text::fromInt(nextFiller_++) + "∧");
            }
        }
    }

    void checkWires()
    {
        // A wire node must hold exactly its two posts; a tap, source or filler terminal in it sets
        // the problem.
        for (const std::string& post : wires_)
            if (group(find(post)).size() != 2)
                net_.problem = "a wire whose node must hold more than its two posts";
    }

    void emitNodes()
    {
        // Every group is gathered before anything is emitted, so the member lists come from the
        // finished sets.
        std::map<std::string, std::vector<std::string>> groups;
        for (const auto& [x, _] : parent_)
            if (!groups.count(find(x)))
                groups[find(x)] = group(find(x));
        std::vector<std::string> done;
        auto emitGroupOf = [&](const std::string& x) {
            const std::string root = find(x);
            if (std::find(done.begin(), done.end(), root) != done.end())
                return;
            done.push_back(root);
            std::string node;
            for (const std::string& m : groups[root])
                node += m + "|";
            net_.nodes.append(node);
        };
        // A post with a part on it is emitted as its own two-member node, the post and the near
        // terminal, instead of through the union-find.
        auto emitPost = [&](const std::string& post, const std::string& near) {
            if (near.empty())
                emitGroupOf(post);
            else
                net_.nodes.append(post + "|" + near + "|");
        };
        // A's posts and then B's go first, so node order follows post order; the remaining roots
        // follow in map order, and done keeps each root to one node.
        for (int p = 0; p < 3; ++p)
            emitPost(postA(p), nearA_[p]);
        for (int q = 0; q < 3; ++q)
            emitPost(postB(q), nearB_[q]);
        for (const auto& [root, _] : groups)
            emitGroupOf(root);
    }

    const PairRule& rule_;
    const AtomList& atoms_;
    Naming naming_;
    SmallestNetwork net_;
    int nextPart_ = 1;
    int nextFiller_ = 1;
    // For each post of A, and of B on the next line, the terminal of the part hanging on it, empty
    // when the post is bare.
    std::array<std::string, 3> nearA_{};
    std::array<std::string, 3> nearB_{};
    // Parts from branch equalities, each running from a post of A to a post of B.
    std::vector<std::string> linked_;
    // Union-find parents: a point whose parent is itself is the root that names its node.
    std::map<std::string, std::string> parent_;
    // Terminals added to a node, filed under the node's root.
    std::map<std::string, std::vector<std::string>> extra_;
    // A's posts of the W facts that must hold, and on the next line of those that must fail.
    std::vector<std::string> wires_;
    std::vector<std::string> notWires_;
};

}  // namespace

SmallestNetwork buildSmallestNetwork(const PairRule& rule, const AtomList& atoms, Naming naming)
{
    return Builder(rule, atoms, naming).build();
}

// Returns a copy of nodes with element○ and element● exchanged wherever they are members, keeping
// every other member and the order, so "变阻器1○|X|" becomes "变阻器1●|X|".
NodeList swapSidePosts(const NodeList& nodes, const std::string& element)
{
    const std::string left = element + "○";
    const std::string right = element + "●";
    NodeList out;
    for (const NodeText& node : nodes) {
        std::string swapped;
        for (const std::string& m : splitMembers(node))
            swapped += (m == left ? right : m == right ? left : m) + "|";
        out.append(swapped);
    }
    return out;
}

}  // namespace pairrules::fixtures
