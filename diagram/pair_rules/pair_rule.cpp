/*
 * Tests and applies pair rules. A rule fits when every atom of its condition, or of its non-empty
 * alternative, holds for a PairFacts; findFirstRule takes the first fitting rule in catalogue
 * order. applyPairRule then names a new virtual component by raising the counter, sizes it with
 * two small postfix programs over the layout sizes of the elements involved, builds its formula
 * from literals, element names and fact texts, and rewrites every node text so that the rule's
 * outer terminals take the new name's markers.
 */
#include "diagram/pair_rules/pair_rule.h"

#include <utility>
#include <vector>

#include "app/tables/text.h"
#include "analysis/network_text.h"
#include "diagram/reduce/lists/list_routines.h"

namespace pairrules {

namespace {

int at(Post p)
{
    return static_cast<int>(p);
}

// Resolves one outer terminal: a post of A or of B, or a fact text, which is empty when the fact
// is.
std::string terminalText(const TerminalRef& ref, std::string_view a, std::string_view b, const PairFacts& facts)
{
    switch (ref.kind) {
    case TerminalKind::PostOfA:
        return postTerminal(a, ref.post);
    case TerminalKind::PostOfB:
        return postTerminal(b, ref.post);
    case TerminalKind::Text:
        return factText(ref.text, facts);
    }
    return {};
}

// Member numbers start at FirstMember; a member's fact text is a terminal, so dropping its last
// character, the end marker, leaves the element's name.
std::string elementName(int element, const PairRule& rule, std::string_view a, std::string_view b,
                        const PairFacts& facts)
{
    if (element == ElementA)
        return std::string(a);
    if (element == ElementB)
        return std::string(b);
    return dropLastChar(factText(rule.members[static_cast<std::size_t>(element - FirstMember)], facts));
}

}  // namespace

bool isFlagFact(Fact fact)
{
    // Only these five facts are flags; the others are texts read through rawText.
    return fact == Fact::J || fact == Fact::W || fact == Fact::M || fact == Fact::BA || fact == Fact::AB;
}

bool factFlag(const FactRef& ref, const PairFacts& facts)
{
    const int p = at(ref.first);
    const int q = at(ref.second);
    switch (ref.fact) {
    case Fact::J:
        return facts.joinedPosts[p][q];
    case Fact::W:
        return facts.wiredPosts[p][q];
    case Fact::M:
        return facts.branchesMeet[p][q];
    case Fact::BA:
        return facts.branchOfBReachesA[p][q];
    case Fact::AB:
        return facts.branchOfAReachesB[p][q];
    // A text fact asked for as a flag reads as false.
    default:
        return false;
    }
}

const std::string& rawText(const FactRef& ref, const PairFacts& facts)
{
    static const std::string none;
    const int p = at(ref.first);
    const int q = at(ref.second);
    switch (ref.fact) {
    case Fact::bA:
        return facts.branchOfA[p];
    case Fact::bB:
        // Like bA, bB has only one index, so only the first post is used and the second is
        // ignored.
        return facts.branchOfB[p];
    case Fact::T:
        return facts.tapAtPosts[p][q];
    case Fact::TB:
        return facts.tapAtPostAndBranchOfB[p][q];
    case Fact::TA:
        return facts.tapAtBranchOfAAndPost[p][q];
    case Fact::TT:
        return facts.tapAtBranches[p][q];
    default:
        return none;
    }
}

std::string factText(const FactRef& ref, const PairFacts& facts)
{
    const std::string& value = rawText(ref, facts);
    // With opposite set, the terminal becomes the other end of its part, for example the far end
    // of a branch.
    return ref.opposite ? getOppositeTerminal(value) : value;
}

bool atomsHold(const AtomList& atoms, const PairFacts& facts)
{
    for (int i = 0; i < atoms.count; ++i) {
        const Atom& atom = atoms.atoms[static_cast<std::size_t>(i)];
        bool ok = false;
        switch (atom.test) {
        case AtomTest::Holds:
            ok = factFlag(atom.left, facts);
            break;
        case AtomTest::Fails:
            ok = !factFlag(atom.left, facts);
            break;
        case AtomTest::NonEmpty:
            ok = !rawText(atom.left, facts).empty();
            break;
        case AtomTest::Equal:
            // Raw texts are compared when neither side asks for the opposite, so two empty texts
            // count as equal.
            if (!atom.left.opposite && !atom.right.opposite) {
                ok = rawText(atom.left, facts) == rawText(atom.right, facts);
            } else if (rawText(atom.left, facts).empty() != rawText(atom.right, facts).empty()) {
                // One side is empty and the other a terminal or its
                // opposite; neither is empty nor the no-terminal text.
                ok = false;
            } else {
                // This is reached only when both raw texts are empty or both are filled.
                ok = factText(atom.left, facts) == factText(atom.right, facts);
            }
            break;
        }
        if (!ok)
            return false;
    }
    return true;
}

bool conditionHolds(const PairRule& rule, const PairFacts& facts)
{
    // A rule with no condition atoms always fits, because atomsHold of an empty list is true.
    if (atomsHold(rule.condition, facts))
        return true;
    return rule.alternative.count > 0 && atomsHold(rule.alternative, facts);
}

const PairRule* findFirstRule(PairRuleCatalogue catalogue, const PairFacts& facts)
{
    // Catalogue order is priority: the first fitting rule wins even when later rules also fit.
    for (const PairRule& rule : catalogue)
        if (conditionHolds(rule, facts))
            return &rule;
    return nullptr;
}

double evaluateExpression(const Expression& expression, const PairRule& rule, std::string_view a,
                          std::string_view b, const PairFacts& facts, const VirtualComponentTable& table)
{
    // Postfix evaluation. Width, Height and Constant push one value; Add and Max pop two and push
    // one; MaxOfFive pops arg values and pushes their largest. For example Width(A), Width(B), Add
    // leaves width A plus width B.
    std::array<double, MaxSteps> stack{};
    int top = 0;
    // Each element's name is looked up once.
    std::array<std::string, FirstMember + MaxMembers> names;
    // Names are cached by element number; an empty cached string means not yet looked up, so a
    // name that resolves to empty is looked up again on each use.
    auto name = [&](int element) -> const std::string& {
        std::string& n = names[static_cast<std::size_t>(element)];
        if (n.empty())
            n = elementName(element, rule, a, b, facts);
        return n;
    };
    for (int i = 0; i < expression.count; ++i) {
        const Step& step = expression.steps[static_cast<std::size_t>(i)];
        switch (step.op) {
        case Op::Width:
            stack[static_cast<std::size_t>(top++)] = getLayoutWidth(name(step.arg), table);
            break;
        case Op::Height:
            stack[static_cast<std::size_t>(top++)] = getLayoutHeight(name(step.arg), table);
            break;
        case Op::Constant:
            stack[static_cast<std::size_t>(top++)] = step.constant;
            break;
        case Op::Add:
            --top;
            stack[static_cast<std::size_t>(top - 1)] += stack[static_cast<std::size_t>(top)];
            break;
        case Op::Max:
            --top;
            stack[static_cast<std::size_t>(top - 1)] =
                maxWithTolerance(stack[static_cast<std::size_t>(top - 1)], stack[static_cast<std::size_t>(top)]);
            break;
        case Op::MaxOfFive: {
            std::array<double, 5> v{};
            // Slots past arg stay 0.0 and are still passed to maxOfFive.
            for (int k = 0; k < step.arg; ++k)
                v[static_cast<std::size_t>(k)] = stack[static_cast<std::size_t>(top - step.arg + k)];
            top -= step.arg;
            stack[static_cast<std::size_t>(top++)] = maxOfFive(v[0], v[1], v[2], v[3], v[4]);
            break;
        }
        }
    }
    // The result is the bottom of the stack; an empty program gives 0.0.
    return top > 0 ? stack[0] : 0.0;
}

void applyPairRule(const PairRule& rule, std::string_view a, std::string_view b, const PairFacts& facts,
                   NodeList& nodes, VirtualComponentTable& table, int& counter)
{
    // The counter is raised before naming, so with counter 0 the first merge makes 拟组件1; the
    // caller's counter carries over, so later names differ.
    counter += 1;
    const std::string newName = "拟组件" + text::fromInt(counter);

    VirtualComponent record;
    record.name = newName;
    record.width = evaluateExpression(rule.width, rule, a, b, facts, table);
    record.height = evaluateExpression(rule.height, rule, a, b, facts, table);
    for (int i = 0; i < rule.formula.count; ++i) {
        const Piece& piece = rule.formula.pieces[static_cast<std::size_t>(i)];
        switch (piece.kind) {
        case PieceKind::Literal:
            record.formula += piece.literal;
            break;
        case PieceKind::NameOfA:
            record.formula += a;
            break;
        case PieceKind::NameOfB:
            record.formula += b;
            break;
        case PieceKind::Text:
            record.formula += factText(piece.text, facts);
            break;
        }
    }
    // With no kind atoms the rule's kind is used; otherwise kindTest chooses between kind and
    // otherKind.
    record.kind = rule.kindTest.count == 0 || atomsHold(rule.kindTest, facts) ? rule.kind : rule.otherKind;
    table.append(record);

    // Outer terminals take the new names; every other post of A and B and
    // every member terminal goes. One rewrite for the posts of A, one for
    // those of B, one per member; every old text stands in one pair only.
    using Pair = std::pair<std::string, std::string>;
    std::vector<std::string> outer;
    std::vector<std::string> renamed;
    for (int i = 0; i < rule.outerCount; ++i) {
        static constexpr std::array<std::string_view, 2> ends = {"∧", "∨"};
        // With two outer terminals the new names end in ∧ and ∨; otherwise the i-th takes ○, ◎ and
        // ● in turn, giving the new component three terminals.
        const std::string_view marker = rule.outerCount == 2 ? ends[static_cast<std::size_t>(i)]
                                                             : postMarker(AllPosts[static_cast<std::size_t>(i)]);
        outer.push_back(terminalText(rule.outer[static_cast<std::size_t>(i)], a, b, facts));
        renamed.push_back(newName + std::string(marker));
    }
    // A terminal that is not among the outer ones maps to an empty replacement.
    auto pairFor = [&](const std::string& terminal) {
        for (std::size_t i = 0; i < outer.size(); ++i)
            if (outer[i] == terminal)
                return Pair(terminal, renamed[i]);
        return Pair(terminal, std::string());
    };
    std::vector<std::array<Pair, 3>> calls;
    // One call per element covers all three of its posts.
    for (std::string_view element : {a, b}) {
        std::array<Pair, 3> call;
        for (Post p : AllPosts)
            call[static_cast<std::size_t>(at(p))] = pairFor(postTerminal(element, p));
        calls.push_back(call);
    }
    for (int i = 0; i < rule.memberCount; ++i) {
        const std::string near = factText(rule.members[static_cast<std::size_t>(i)], facts);
        // Each member contributes its near terminal and that terminal's opposite; the third pair
        // is left empty.
        calls.push_back({pairFor(near), pairFor(getOppositeTerminal(near)), Pair()});
    }
    // Every node is rewritten by every call, so each node passes through 2 + memberCount rewrites.
    for (NodeText& node : nodes)
        for (const auto& call : calls)
            node = replaceTerminalsInNode(node, call[0].first, call[0].second, call[1].first, call[1].second,
                                          call[2].first, call[2].second);
}

}  // namespace pairrules
