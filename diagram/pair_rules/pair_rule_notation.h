/*
 * Builds PairRule rows at compile time from a notation that reads like the rules themselves. Flag
 * builders such as W(L, R) make atoms that hold when the flag is set, no() turns one into its
 * failing form, and text builders such as bA(C) or T(L, R) name text facts for opp(), nonEmpty()
 * and eq(). The variadic builders all, members, expr, formula and outer each fill a fixed array
 * left to right and record how many slots they used, and a static_assert rejects too many
 * arguments. rule() then copies each built part into the matching PairRule fields.
 */
#pragma once
// The notation in which the catalogue rows are written: short constexpr
// builders that read like the rules (W(L, R), eq(bA(C), opp(bB(L))),
// w(A), max2, ...). Used only by pair_rule_catalogue.cpp.
#include "diagram/pair_rules/pair_rule.h"

namespace pairrules::notation {

// Posts: ○ left, ◎ centre, ● right.
inline constexpr Post L = Post::Left;
inline constexpr Post C = Post::Middle;
inline constexpr Post R = Post::Right;

// The right reference stays default, because a flag atom names a single table entry and keeps it
// in `left`.
constexpr Atom flagAtom(Fact fact, Post p, Post q)
{
    return Atom{AtomTest::Holds, FactRef{fact, p, q, false}, FactRef{}};
}

constexpr Atom J(Post p, Post q) { return flagAtom(Fact::J, p, q); }
constexpr Atom W(Post p, Post q) { return flagAtom(Fact::W, p, q); }
constexpr Atom M(Post p, Post q) { return flagAtom(Fact::M, p, q); }
constexpr Atom BA(Post q, Post p) { return flagAtom(Fact::BA, q, p); }
constexpr Atom AB(Post p, Post q) { return flagAtom(Fact::AB, p, q); }

// not X(p,q)
constexpr Atom no(Atom flag)
{
    // Only the test changes, so the fact and posts stay: no(W(L, R)) is the failing form of the
    // same entry.
    flag.test = AtomTest::Fails;
    return flag;
}

// bA and bB name an entry by one post; `second` stays at Middle and is not part of the name.
constexpr FactRef bA(Post p) { return FactRef{Fact::bA, p, Post::Middle, false}; }
constexpr FactRef bB(Post q) { return FactRef{Fact::bB, q, Post::Middle, false}; }
constexpr FactRef T(Post p, Post q) { return FactRef{Fact::T, p, q, false}; }
constexpr FactRef TA(Post p, Post q) { return FactRef{Fact::TA, p, q, false}; }
constexpr FactRef TB(Post p, Post q) { return FactRef{Fact::TB, p, q, false}; }
constexpr FactRef TT(Post p, Post q) { return FactRef{Fact::TT, p, q, false}; }

// Sets the flag that makes factText answer with the other terminal of the part the fact names, so
// opp(bB(L)) means the far end.
constexpr FactRef opp(FactRef text)
{
    text.opposite = true;
    return text;
}

// t non-empty
constexpr Atom nonEmpty(FactRef text) { return Atom{AtomTest::NonEmpty, text, FactRef{}}; }
// t1 = t2
constexpr Atom eq(FactRef left, FactRef right) { return Atom{AtomTest::Equal, left, right}; }

// The comma fold assigns the atoms to slots 0, 1, 2 and so on in argument order, so count ends
// equal to the number of arguments; all() with no arguments gives count 0, the same as `none`.
template <class... Atoms>
constexpr AtomList all(Atoms... atoms)
{
    static_assert(sizeof...(atoms) <= MaxAtoms);
    AtomList list;
    ((list.atoms[static_cast<std::size_t>(list.count++)] = atoms), ...);
    return list;
}

inline constexpr AtomList none{};

// Carries the filled slots together with their count, so rule() can copy both into members and
// memberCount.
struct MemberList {
    std::array<FactRef, MaxMembers> refs{};
    int count = 0;
};

template <class... Refs>
constexpr MemberList members(Refs... refs)
{
    static_assert(sizeof...(refs) <= MaxMembers);
    MemberList list;
    ((list.refs[static_cast<std::size_t>(list.count++)] = refs), ...);
    return list;
}

// Elements of the size expressions.
inline constexpr int A = ElementA;
// Element indices of the size steps: A is 0, B is 1, and member mi is i + 1, so m5 is 6, the last
// of the five member slots.
inline constexpr int B = ElementB;
inline constexpr int m1 = FirstMember;
inline constexpr int m2 = FirstMember + 1;
inline constexpr int m3 = FirstMember + 2;
inline constexpr int m4 = FirstMember + 3;
inline constexpr int m5 = FirstMember + 4;

// Example: expr(w(A), w(B), add, k(0.5), add) pushes w(A) and w(B), adds them, pushes 0.5 and adds
// again, which gives w(A) + w(B) + 0.5.
constexpr Step w(int element) { return Step{Op::Width, element, 0.0}; }
constexpr Step h(int element) { return Step{Op::Height, element, 0.0}; }
constexpr Step k(double value) { return Step{Op::Constant, 0, value}; }
inline constexpr Step add{Op::Add, 0, 0.0};
inline constexpr Step max2{Op::Max, 2, 0.0};
constexpr Step max5(int count) { return Step{Op::MaxOfFive, count, 0.0}; }

template <class... Steps>
constexpr Expression expr(Steps... steps)
{
    static_assert(sizeof...(steps) <= MaxSteps);
    Expression e;
    ((e.steps[static_cast<std::size_t>(e.count++)] = steps), ...);
    return e;
}

inline constexpr Piece nameA{PieceKind::NameOfA, "", FactRef{}};
inline constexpr Piece nameB{PieceKind::NameOfB, "", FactRef{}};

// The overloads let formula() take string literals, FactRefs and ready Pieces mixed in one call: a
// literal such as "○┿" becomes a Literal piece and a FactRef becomes a Text piece.
constexpr Piece toPiece(Piece piece) { return piece; }
constexpr Piece toPiece(const char* literal) { return Piece{PieceKind::Literal, literal, FactRef{}}; }
constexpr Piece toPiece(FactRef text) { return Piece{PieceKind::Text, "", text}; }

template <class... Pieces>
constexpr Formula formula(Pieces... pieces)
{
    static_assert(sizeof...(pieces) <= MaxPieces);
    Formula f;
    ((f.pieces[static_cast<std::size_t>(f.count++)] = toPiece(pieces)), ...);
    return f;
}

struct KindSpec {
    const char* kind = "";
    AtomList test;
    const char* otherKind = "";
};

constexpr KindSpec kind(const char* text) { return KindSpec{text, AtomList{}, ""}; }
// `first` when the test holds, else `second`.
constexpr KindSpec kindIf(const char* first, AtomList test, const char* second) { return KindSpec{first, test, second}; }

constexpr TerminalRef postA(Post p) { return TerminalRef{TerminalKind::PostOfA, p, FactRef{}}; }
constexpr TerminalRef postB(Post p) { return TerminalRef{TerminalKind::PostOfB, p, FactRef{}}; }
constexpr TerminalRef toTerminal(TerminalRef ref) { return ref; }
constexpr TerminalRef toTerminal(FactRef text) { return TerminalRef{TerminalKind::Text, Post::Middle, text}; }

struct OuterList {
    std::array<TerminalRef, 3> refs{};
    int count = 0;
};

// Exactly two or three terminals, checked at compile time; two become ∧ and ∨, and three become ○,
// ◎ and ●.
template <class... Terms>
constexpr OuterList outer(Terms... terms)
{
    static_assert(sizeof...(terms) == 2 || sizeof...(terms) == 3);
    OuterList list;
    ((list.refs[static_cast<std::size_t>(list.count++)] = toTerminal(terms)), ...);
    return list;
}

// The arrays are copied whole, so the slots past each count keep their default values.
constexpr PairRule rule(int number, const char* letter, AtomList condition, AtomList alternative,
                        MemberList memberList, Expression width, Expression height, Formula form,
                        KindSpec kindSpec, OuterList outerList)
{
    PairRule r;
    r.number = number;
    r.letter = letter;
    r.condition = condition;
    r.alternative = alternative;
    r.members = memberList.refs;
    r.memberCount = memberList.count;
    r.width = width;
    r.height = height;
    r.formula = form;
    r.kind = kindSpec.kind;
    r.kindTest = kindSpec.test;
    r.otherKind = kindSpec.otherKind;
    r.outer = outerList.refs;
    r.outerCount = outerList.count;
    return r;
}

}  // namespace pairrules::notation
