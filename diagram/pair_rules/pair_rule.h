#pragma once
// A pair rule as data: a condition over the pair facts and what the merge
// writes when it holds. One interpreter (pair_rule.cpp) reads every rule of
// the catalogue; the rules themselves are rows of pair_rule_catalogue.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "app/tables/records.h"
#include "diagram/pair_rules/pair_facts.h"

namespace pairrules {

// The fact tables a rule can name.
enum class Fact : std::uint8_t { J, W, M, BA, AB, bA, bB, T, TB, TA, TT };

bool isFlagFact(Fact fact);

// One entry of a fact table, named as the rules write it: X(first, second),
// or X(first) for bA and bB. For a text fact, `opposite` asks for the other
// terminal of the part it names (opp(...)).
struct FactRef {
    Fact fact = Fact::J;
    Post first = Post::Middle;
    Post second = Post::Middle;
    bool opposite = false;
};

// The four forms of a condition atom: X(p,q); not X(p,q); t non-empty;
// t1 = t2 (whole texts).
enum class AtomTest : std::uint8_t { Holds, Fails, NonEmpty, Equal };

struct Atom {
    AtomTest test = AtomTest::Holds;
    FactRef left;
    FactRef right;
};

inline constexpr int MaxAtoms = 6;

// A conjunction; an empty list is no condition at all.
struct AtomList {
    std::array<Atom, MaxAtoms> atoms{};
    int count = 0;
};

// The elements a size expression can measure: A, B and the members m1..m5.
inline constexpr int ElementA = 0;
inline constexpr int ElementB = 1;
inline constexpr int FirstMember = 2;
inline constexpr int MaxMembers = 5;

// A width or height is a small program evaluated left to right on a stack:
// push a width, a height or a constant, add the top two, take the tolerant
// maximum of the top two (the lower one is the first argument) or the
// maximum of the top n under maxOfFive's rule.
enum class Op : std::uint8_t { Width, Height, Constant, Add, Max, MaxOfFive };

struct Step {
    Op op = Op::Constant;
    int arg = 0;  // element for Width/Height, count for MaxOfFive
    double constant = 0.0;
};

inline constexpr int MaxSteps = 20;

struct Expression {
    std::array<Step, MaxSteps> steps{};
    int count = 0;
};

// A formula piece: a literal (post marker and letter, or the letter), the
// name of A or of B, or a text fact.
enum class PieceKind : std::uint8_t { Literal, NameOfA, NameOfB, Text };

struct Piece {
    PieceKind kind = PieceKind::Literal;
    const char* literal = "";
    FactRef text;
};

inline constexpr int MaxPieces = 14;

struct Formula {
    std::array<Piece, MaxPieces> pieces{};
    int count = 0;
};

// A terminal that becomes a terminal of the new component: a post of A or
// of B, or a text fact (the far terminal of a member, for instance).
enum class TerminalKind : std::uint8_t { PostOfA, PostOfB, Text };

struct TerminalRef {
    TerminalKind kind = TerminalKind::PostOfA;
    Post post = Post::Middle;
    FactRef text;
};

struct PairRule {
    int number = 0;
    const char* letter = "";
    // The condition holds when all atoms of `condition` hold, or, where the
    // rule has one, all atoms of `alternative`.
    AtomList condition;
    AtomList alternative;
    // Each member is the element of one text fact (comp of it).
    std::array<FactRef, MaxMembers> members{};
    int memberCount = 0;
    Expression width;
    Expression height;
    Formula formula;
    // `kind`, unless `kindTest` is given and fails: then `otherKind`.
    const char* kind = "";
    AtomList kindTest;
    const char* otherKind = "";
    // Two terminals that become "∧" and "∨" of the new component, or three
    // that become its posts ○, ◎ and ●. Every other post of A and B and every
    // other terminal of the members is deleted.
    std::array<TerminalRef, 3> outer{};
    int outerCount = 0;
};

using PairRuleCatalogue = std::span<const PairRule>;

// The 561 rules in the order they are tried.
PairRuleCatalogue pairRuleCatalogue();

// The text of a text fact ("" when empty), its opposite when asked; the
// value of a flag.
std::string factText(const FactRef& ref, const PairFacts& facts);
bool factFlag(const FactRef& ref, const PairFacts& facts);

bool atomsHold(const AtomList& atoms, const PairFacts& facts);
bool conditionHolds(const PairRule& rule, const PairFacts& facts);

// The first rule of the catalogue whose condition holds, or nullptr.
const PairRule* findFirstRule(PairRuleCatalogue catalogue, const PairFacts& facts);

// Applies a rule whose condition holds to the pair (a, b): the counter goes
// up by one, the record "拟组件" + n is appended, and every node text is
// rewritten. Nodes emptied this way stay as empty texts.
void applyPairRule(const PairRule& rule, std::string_view a, std::string_view b, const PairFacts& facts,
                   NodeList& nodes, VirtualComponentTable& table, int& counter);

// The value of a size program for the pair (a, b) and the rule's members.
double evaluateExpression(const Expression& expression, const PairRule& rule, std::string_view a,
                          std::string_view b, const PairFacts& facts, const VirtualComponentTable& table);

}  // namespace pairrules
