/*
 * Writes a pair rule out as catalogue-style text for test messages. Small private helpers name
 * facts, elements and constants. describeFact is shared by the condition, member, formula, kind
 * and outer columns. describeExpression rebuilds infix text from the rule's postfix step lists,
 * and describeRule joins every column with " | ". No state is kept between calls.
 */
#include "diagram/checks/rule_text.h"

#include <vector>

#include "app/tables/text.h"

namespace pairrules {

namespace {

// Each listed Fact maps to its own name; the "?" after the switch covers a value outside the
// listed enumerators, such as a cast integer.
const char* factName(Fact fact)
{
    switch (fact) {
    case Fact::J: return "J";
    case Fact::W: return "W";
    case Fact::M: return "M";
    case Fact::BA: return "BA";
    case Fact::AB: return "AB";
    case Fact::bA: return "bA";
    case Fact::bB: return "bB";
    case Fact::T: return "T";
    case Fact::TB: return "TB";
    case Fact::TA: return "TA";
    case Fact::TT: return "TT";
    }
    return "?";
}

// Members count from one: the element equal to FirstMember reads "m1", FirstMember + 1 reads "m2",
// matching the names describeMembers gives.
std::string elementName(int element)
{
    if (element == ElementA)
        return "A";
    if (element == ElementB)
        return "B";
    return "m" + text::fromInt(element - FirstMember + 1);
}

// Keeps every constant visibly decimal: a text without a point, such as "3", becomes "3.0", while
// one that already has a point is left as it is.
std::string number(double value)
{
    std::string s = text::fromDouble(value);
    if (s.find('.') == std::string::npos)
        s += ".0";
    return s;
}

}  // namespace

// bA and bB take a single post, so only the first is written, as in "bA(○)"; every other fact
// writes both posts. An opposite reference is wrapped whole in "opp(...)".
std::string describeFact(const FactRef& ref)
{
    std::string s = factName(ref.fact);
    s += "(" + std::string(postMarker(ref.first));
    if (ref.fact != Fact::bA && ref.fact != Fact::bB)
        s += "," + std::string(postMarker(ref.second));
    s += ")";
    return ref.opposite ? "opp(" + s + ")" : s;
}

// Atoms are joined by " and " in order up to count, so a count of zero gives an empty string.
// Fails puts "not " before the fact, NonEmpty puts " non-empty" after it, and Equal writes " = "
// between the left and right facts.
std::string describeAtoms(const AtomList& atoms)
{
    std::string s;
    for (int i = 0; i < atoms.count; ++i) {
        const Atom& atom = atoms.atoms[static_cast<std::size_t>(i)];
        if (i > 0)
            s += " and ";
        switch (atom.test) {
        case AtomTest::Holds:
            s += describeFact(atom.left);
            break;
        case AtomTest::Fails:
            s += "not " + describeFact(atom.left);
            break;
        case AtomTest::NonEmpty:
            s += describeFact(atom.left) + " non-empty";
            break;
        case AtomTest::Equal:
            s += describeFact(atom.left) + " = " + describeFact(atom.right);
            break;
        }
    }
    return s;
}

// An empty alternative means the rule has one condition, written bare. Otherwise both conditions
// are parenthesised so their " and " lists stay apart around "or".
std::string describeCondition(const PairRule& rule)
{
    if (rule.alternative.count == 0)
        return describeAtoms(rule.condition);
    return "(" + describeAtoms(rule.condition) + ") or (" + describeAtoms(rule.alternative) + ")";
}

// "-" stands for no members so the column is never blank.
std::string describeMembers(const PairRule& rule)
{
    if (rule.memberCount == 0)
        return "-";
    std::string s;
    for (int i = 0; i < rule.memberCount; ++i) {
        if (i > 0)
            s += ", ";
        s += "m" + text::fromInt(i + 1) + " = comp(" + describeFact(rule.members[static_cast<std::size_t>(i)]) + ")";
    }
    return s;
}

// Evaluates the postfix steps on a stack of strings. Width, Height and Constant push text. Add and
// Max pop the right operand and merge it into the new top. For example, Width of A, Height of B,
// Max gives "max(w(A), h(B))". MaxOfFive takes its operand count from step.arg and replaces that
// many entries with one "max5(...)".
std::string describeExpression(const Expression& expression)
{
    std::vector<std::string> stack;
    for (int i = 0; i < expression.count; ++i) {
        const Step& step = expression.steps[static_cast<std::size_t>(i)];
        switch (step.op) {
        case Op::Width:
            stack.push_back("w(" + elementName(step.arg) + ")");
            break;
        case Op::Height:
            stack.push_back("h(" + elementName(step.arg) + ")");
            break;
        case Op::Constant:
            stack.push_back(number(step.constant));
            break;
        case Op::Add: {
            std::string right = stack.back();
            stack.pop_back();
            stack.back() += " + " + right;
            break;
        }
        case Op::Max: {
            std::string right = stack.back();
            stack.pop_back();
            stack.back() = "max(" + stack.back() + ", " + right + ")";
            break;
        }
        case Op::MaxOfFive: {
            std::string args;
            // Arguments are taken from the deepest of the popped entries up to the top, so they
            // keep the order in which they were pushed.
            for (std::size_t k = stack.size() - static_cast<std::size_t>(step.arg); k < stack.size(); ++k)
                args += (args.empty() ? "" : ", ") + stack[k];
            stack.resize(stack.size() - static_cast<std::size_t>(step.arg));
            stack.push_back("max5(" + args + ")");
            break;
        }
        }
    }
    // A complete expression leaves one entry on the stack; an empty step list gives an empty
    // string.
    return stack.empty() ? std::string() : stack.front();
}

// Pieces are joined with " + ". Literals are quoted, the names of A and B are written bare, and
// text pieces are written as facts.
std::string describeFormula(const PairRule& rule)
{
    std::string s;
    for (int i = 0; i < rule.formula.count; ++i) {
        const Piece& piece = rule.formula.pieces[static_cast<std::size_t>(i)];
        if (i > 0)
            s += " + ";
        switch (piece.kind) {
        case PieceKind::Literal:
            s += "\"" + std::string(piece.literal) + "\"";
            break;
        case PieceKind::NameOfA:
            s += "A";
            break;
        case PieceKind::NameOfB:
            s += "B";
            break;
        case PieceKind::Text:
            s += describeFact(piece.text);
            break;
        }
    }
    return s;
}

// A rule without a kind test gives its quoted kind alone. With a test it reads "\"K\" if test,
// else \"L\"", using kind and otherKind.
std::string describeKind(const PairRule& rule)
{
    if (rule.kindTest.count == 0)
        return "\"" + std::string(rule.kind) + "\"";
    return "\"" + std::string(rule.kind) + "\" if " + describeAtoms(rule.kindTest) + ", else \"" +
           std::string(rule.otherKind) + "\"";
}

// Outer terminals are separated by " / ": posts of A or B are written as the letter followed by
// the post marker, and text terminals as facts.
std::string describeOuter(const PairRule& rule)
{
    std::string s;
    for (int i = 0; i < rule.outerCount; ++i) {
        const TerminalRef& ref = rule.outer[static_cast<std::size_t>(i)];
        if (i > 0)
            s += " / ";
        switch (ref.kind) {
        case TerminalKind::PostOfA:
            s += "A" + std::string(postMarker(ref.post));
            break;
        case TerminalKind::PostOfB:
            s += "B" + std::string(postMarker(ref.post));
            break;
        case TerminalKind::Text:
            s += describeFact(ref.text);
            break;
        }
    }
    return s;
}

// Columns in order: number, condition, members, width, height, formula, kind, outer.
std::string describeRule(const PairRule& rule)
{
    return text::fromInt(rule.number) + " | " + describeCondition(rule) + " | " + describeMembers(rule) + " | " +
           describeExpression(rule.width) + " | " + describeExpression(rule.height) + " | " +
           describeFormula(rule) + " | " + describeKind(rule) + " | " + describeOuter(rule);
}

}  // namespace pairrules
