#include "diagram/pair_rules/pair_facts.h"

#include <algorithm>
#include <vector>

#include "app/tables/text.h"
#include "analysis/network_text.h"
#include "diagram/reduce/lists/list_routines.h"

namespace pairrules {

namespace {

using Members = std::vector<std::string>;

// The virtual source never counts as a branch or a tap.
constexpr std::string_view VirtualSourceName = "拟电源1";

int at(Post p)
{
    return static_cast<int>(p);
}

bool holds(const Members& members, std::string_view terminal)
{
    return !terminal.empty() && std::find(members.begin(), members.end(), terminal) != members.end();
}

// A branch or tap must be a two-terminal element other than the virtual
// source.
bool acceptablePart(const std::string& terminal)
{
    return !terminal.empty() && dropLastChar(terminal) != VirtualSourceName && !isPostTerminal(terminal);
}

// The third member of a three-member node that holds both x and y, when it
// is an acceptable part; otherwise the entry keeps its value.
void acceptTap(std::string& entry, const Members& members, const std::string& x, const std::string& y)
{
    if (!holds(members, x) || !holds(members, y))
        return;
    const std::string third = findThirdMember(x, y, members);
    if (acceptablePart(third))
        entry = third;
}

}  // namespace

std::string_view postMarker(Post post)
{
    switch (post) {
    case Post::Left:
        return "○";
    case Post::Middle:
        return "◎";
    case Post::Right:
        return "●";
    }
    return "";
}

std::string postTerminal(std::string_view element, Post post)
{
    return std::string(element) + std::string(postMarker(post));
}

PairFacts computePairFacts(const NodeList& nodes, std::string_view a, std::string_view b)
{
    PairFacts f;
    std::array<std::string, 3> postA;
    std::array<std::string, 3> postB;
    for (Post p : AllPosts) {
        postA[at(p)] = postTerminal(a, p);
        postB[at(p)] = postTerminal(b, p);
    }
    // Each node once: its members and which of the posts of A and of B it
    // holds (bit p set for post p).
    struct View {
        Members members;
        unsigned aPosts = 0;
        unsigned bPosts = 0;
    };
    std::vector<View> views;
    views.reserve(static_cast<std::size_t>(nodes.size()));
    for (const NodeText& node : nodes) {
        View v{splitMembers(node)};
        for (int p = 0; p < 3; ++p) {
            if (holds(v.members, postA[p]))
                v.aPosts |= 1u << p;
            if (holds(v.members, postB[p]))
                v.bPosts |= 1u << p;
        }
        views.push_back(std::move(v));
    }

    // Scan 1: posts sharing a node, and the parts that hang alone on a post.
    for (const View& v : views) {
        const bool twoMembers = v.members.size() == 2;
        for (int p = 0; p < 3; ++p) {
            if (!(v.aPosts & (1u << p)))
                continue;
            for (int q = 0; q < 3; ++q) {
                if (v.bPosts & (1u << q)) {
                    f.joinedPosts[p][q] = true;
                    if (twoMembers)
                        f.wiredPosts[p][q] = true;
                }
            }
        }
        if (!twoMembers)
            continue;
        for (int p = 0; p < 3; ++p) {
            if ((v.aPosts & (1u << p)) && v.bPosts == 0) {
                const std::string other = getOtherOfPair(postA[p], v.members);
                if (acceptablePart(other))
                    f.branchOfA[p] = other;
            }
            if ((v.bPosts & (1u << p)) && v.aPosts == 0) {
                const std::string other = getOtherOfPair(postB[p], v.members);
                if (acceptablePart(other))
                    f.branchOfB[p] = other;
            }
        }
    }

    std::array<std::string, 3> farA;
    std::array<std::string, 3> farB;
    for (int p = 0; p < 3; ++p) {
        farA[p] = f.branchOfA[p].empty() ? std::string() : getOppositeTerminal(f.branchOfA[p]);
        farB[p] = f.branchOfB[p].empty() ? std::string() : getOppositeTerminal(f.branchOfB[p]);
    }

    // Scan 2: where the far ends of those parts arrive.
    for (const View& v : views) {
        unsigned aFar = 0;
        unsigned bFar = 0;
        for (int p = 0; p < 3; ++p) {
            if (holds(v.members, farA[p]))
                aFar |= 1u << p;
            if (holds(v.members, farB[p]))
                bFar |= 1u << p;
        }
        if (aFar == 0 && bFar == 0)
            continue;
        for (int p = 0; p < 3; ++p) {
            for (int q = 0; q < 3; ++q) {
                if ((aFar & (1u << p)) && (bFar & (1u << q)))
                    f.branchesMeet[p][q] = true;
                if ((v.aPosts & (1u << p)) && (bFar & (1u << q)))
                    f.branchOfBReachesA[q][p] = true;
                if ((aFar & (1u << p)) && (v.bPosts & (1u << q)))
                    f.branchOfAReachesB[p][q] = true;
            }
        }
    }

    // Scan 3: parts tapped off a node of exactly three members.
    for (const View& v : views) {
        if (v.members.size() != 3)
            continue;
        const Members& m = v.members;
        for (int p = 0; p < 3; ++p) {
            for (int q = 0; q < 3; ++q) {
                acceptTap(f.tapAtPosts[p][q], m, postA[p], postB[q]);
                acceptTap(f.tapAtPostAndBranchOfB[p][q], m, postA[p], farB[q]);
                acceptTap(f.tapAtBranchOfAAndPost[p][q], m, postB[q], farA[p]);
                acceptTap(f.tapAtBranches[p][q], m, farA[p], farB[q]);
            }
        }
    }
    return f;
}

}  // namespace pairrules
