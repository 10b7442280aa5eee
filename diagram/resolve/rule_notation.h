#pragma once
// The small notation in which the terminal resolution rules are written,
// and the one routine that applies a rule to a formula.
//
//   F1, F2, ...     field n of the formula split at the kind character
//                   (an empty last field is dropped; a missing field is "")
//   last            the text after the last kind character
//   lastField       the last field of the split (the last parallel member)
//   opp(x)          the opposite terminal of x ("※§※" unless x ends in ∧/∨)
//   swap(x)         x with a trailing ○ and ● exchanged ("" otherwise)
//   base(x)+M       x without its last character, followed by marker M
//   x[AB→C]         x with every A and every B replaced by C
//   左:r1;右:r2      r1 when the record's kind text is "左", r2 when "右",
//                   "" for any other kind text
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct RuleOperand {
    enum class Kind { Field, Last, LastField };
    Kind kind = Kind::Field;
    int field = 1;  // for Kind::Field, 1-based
};

struct RuleExpression {
    enum class Op { Plain, Opposite, Swap, Base, Replace };
    Op op = Op::Plain;
    RuleOperand operand;
    std::vector<std::string> from;  // Replace: the characters replaced
    std::string to;                 // Replace: the new character; Base: the marker
};

struct ResolutionRule {
    bool sided = false;
    RuleExpression left;   // the rule, or its "左" branch when sided
    RuleExpression right;  // the "右" branch when sided
};

// Reads one rule text; nothing when the text is not in the notation.
std::optional<ResolutionRule> parseResolutionRule(std::string_view ruleText);

// The formula split at the kind character, whole characters only, an empty
// last field dropped.
std::vector<std::string> splitFormula(std::string_view formula, std::string_view kindChar);

// The member terminal that the rule takes from the formula of a record
// whose kind character is kindChar and whose kind text is kindText.
std::string applyResolutionRule(const ResolutionRule& rule, std::string_view formula,
                                std::string_view kindChar, std::string_view kindText);
