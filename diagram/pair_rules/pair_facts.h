#pragma once
// What one ordered pair (A, B) of three-terminal elements knows about how
// the two are wired to each other, directly and through two-terminal parts.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/tables/records.h"

namespace pairrules {

// The three posts of a three-terminal element: the side posts ○ and ● and
// the middle post ◎.
enum class Post : std::uint8_t { Left, Middle, Right };

inline constexpr std::array<Post, 3> AllPosts = {Post::Left, Post::Middle, Post::Right};

// "○", "◎" or "●".
std::string_view postMarker(Post post);

// The terminal of post p of element e.
std::string postTerminal(std::string_view element, Post post);

template <class T>
using PostTable = std::array<std::array<T, 3>, 3>;

// Tables indexed by posts. For a flag or text named X(p,q) the entry is
// X[p][q]; branchOfBReachesA is indexed B's post first, as BA(q,p) is.
struct PairFacts {
    PostTable<bool> joinedPosts{};            // J(p,q): a node holds A.p and B.q
    PostTable<bool> wiredPosts{};             // W(p,q): ... and nothing else
    std::array<std::string, 3> branchOfA{};   // bA(p): the part alone with A.p
    std::array<std::string, 3> branchOfB{};   // bB(q): the part alone with B.q
    PostTable<bool> branchesMeet{};           // M(p,q): far ends of bA(p), bB(q) meet
    PostTable<bool> branchOfBReachesA{};      // BA(q,p): far end of bB(q) at A.p
    PostTable<bool> branchOfAReachesB{};      // AB(p,q): far end of bA(p) at B.q
    PostTable<std::string> tapAtPosts{};               // T(p,q)
    PostTable<std::string> tapAtPostAndBranchOfB{};    // TB(p,q)
    PostTable<std::string> tapAtBranchOfAAndPost{};    // TA(p,q)
    PostTable<std::string> tapAtBranches{};            // TT(p,q)
};

// The facts of the ordered pair (a, b) in the current node texts. A node
// holds a terminal when one of its members equals it.
PairFacts computePairFacts(const NodeList& nodes, std::string_view a, std::string_view b);

}  // namespace pairrules
