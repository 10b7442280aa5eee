/*
 * Turns rule texts written in the resolution notation into ResolutionRule values and applies them
 * to a virtual component's formula. parseResolutionRule splits off an optional 左/右 pair and hands
 * each half to parseExpression, which tries the opp, swap and base wrappers first and then a bare
 * operand with an optional replacement bracket; parseOperand reads the operand itself.
 * applyResolutionRule picks the branch by kind text, and evaluate takes the operand's text from
 * the formula and applies the operation to it. The functions keep no state between calls.
 */
#include "diagram/resolve/rule_notation.h"

#include "analysis/network_text.h"
#include "app/tables/text.h"
#include "diagram/resolve/terminal_resolution.h"

namespace {

// Advances s only on a match; on a miss s is left untouched, so callers can try alternatives one
// after another.
bool consume(std::string_view& s, std::string_view prefix)
{
    if (!text::startsWith(s, prefix))
        return false;
    s.remove_prefix(prefix.size());
    return true;
}

std::optional<RuleOperand> parseOperand(std::string_view& s)
{
    RuleOperand operand;
    // "lastField" must be tried before "last", its prefix: the other order would read Last and
    // leave "Field" behind, and the expression would then be rejected.
    if (consume(s, "lastField")) {
        operand.kind = RuleOperand::Kind::LastField;
        return operand;
    }
    if (consume(s, "last")) {
        operand.kind = RuleOperand::Kind::Last;
        return operand;
    }
    if (!consume(s, "F"))
        return std::nullopt;
    int n = 0;
    std::size_t digits = 0;
    // Reads digits up to the first non-digit, e.g. "F12)" gives 12 and leaves ")" in s.
    while (digits < s.size() && s[digits] >= '0' && s[digits] <= '9') {
        n = n * 10 + (s[digits] - '0');
        ++digits;
    }
    // A bare "F" or "F0" is refused, since fields count from 1.
    if (digits == 0 || n < 1)
        return std::nullopt;
    s.remove_prefix(digits);
    operand.kind = RuleOperand::Kind::Field;
    operand.field = n;
    return operand;
}

std::optional<RuleExpression> parseExpression(std::string_view s)
{
    RuleExpression expression;
    struct Wrapper {
        std::string_view prefix;
        RuleExpression::Op op;
    };
    // The prefixes differ, so at most one wrapper matches; a failed consume leaves s intact for
    // the next.
    for (const Wrapper& w : {Wrapper{"opp(", RuleExpression::Op::Opposite},
                             Wrapper{"swap(", RuleExpression::Op::Swap},
                             Wrapper{"base(", RuleExpression::Op::Base}}) {
        if (!consume(s, w.prefix))
            continue;
        auto operand = parseOperand(s);
        if (!operand || !consume(s, ")"))
            return std::nullopt;
        expression.op = w.op;
        expression.operand = *operand;
        if (w.op == RuleExpression::Op::Base) {
            // Example: "base(F1)+◎" needs the "+" and exactly one character after it, giving to =
            // "◎".
            if (!consume(s, "+") || text::charCount(s) != 1)
                return std::nullopt;
            expression.to = std::string(s);
            return expression;
        }
        // Any text after the closing parenthesis of opp or swap rejects the rule.
        return s.empty() ? std::optional(expression) : std::nullopt;
    }
    auto operand = parseOperand(s);
    if (!operand)
        return std::nullopt;
    expression.operand = *operand;
    if (s.empty())
        return expression;
    // x[AB→C]
    if (!consume(s, "[") || !text::endsWith(s, "]"))
        return std::nullopt;
    s.remove_suffix(1);
    // Example: "F2[○●→◎]" leaves s = "○●→◎" here, giving from = {"○","●"} and to = "◎".
    std::size_t arrow = s.find("→");
    if (arrow == std::string_view::npos)
        return std::nullopt;
    expression.op = RuleExpression::Op::Replace;
    expression.from = text::characters(s.substr(0, arrow));
    expression.to = std::string(s.substr(arrow + std::string_view("→").size()));
    if (expression.from.empty() || text::charCount(expression.to) != 1)
        return std::nullopt;
    return expression;
}

std::string operandText(const RuleOperand& operand, std::string_view formula,
                        std::string_view kindChar)
{
    switch (operand.kind) {
    case RuleOperand::Kind::Last: {
        // An absent kind character gives the empty text rather than the whole formula.
        std::size_t at = formula.rfind(kindChar);
        return at == std::string_view::npos ? std::string()
                                            : std::string(formula.substr(at + kindChar.size()));
    }
    case RuleOperand::Kind::LastField: {
        auto fields = splitFormula(formula, kindChar);
        return fields.empty() ? std::string() : fields.back();
    }
    case RuleOperand::Kind::Field: {
        auto fields = splitFormula(formula, kindChar);
        // A formula with fewer fields than the rule names is never built;
        // it resolves to nothing.
        if (operand.field > static_cast<int>(fields.size()))
            return {};
        // The field number is 1-based, so F1 is element 0.
        return fields[static_cast<std::size_t>(operand.field - 1)];
    }
    }
    return {};
}

std::string evaluate(const RuleExpression& e, std::string_view formula, std::string_view kindChar)
{
    std::string x = operandText(e.operand, formula, kindChar);
    switch (e.op) {
    case RuleExpression::Op::Plain:
        return x;
    case RuleExpression::Op::Opposite:
        return getOppositeTerminal(x);
    case RuleExpression::Op::Swap:
        return swapTrailingTerminalMarker(x);
    case RuleExpression::Op::Base:
        // Example: x = "开关1○" with to = "∧" gives "开关1∧".
        return dropLastChar(x) + e.to;
    case RuleExpression::Op::Replace: {
        std::string out;
        // Whole characters are compared, so a multi-byte marker is never partly replaced.
        for (const std::string& c : text::characters(x)) {
            bool replaced = false;
            for (const std::string& f : e.from)
                replaced = replaced || c == f;
            out += replaced ? e.to : c;
        }
        return out;
    }
    }
    return {};
}

}  // namespace

std::optional<ResolutionRule> parseResolutionRule(std::string_view ruleText)
{
    ResolutionRule rule;
    if (consume(ruleText, "左:")) {
        // The split is at the first ";右:", so the left half may not contain it.
        std::size_t split = ruleText.find(";右:");
        if (split == std::string_view::npos)
            return std::nullopt;
        auto left = parseExpression(ruleText.substr(0, split));
        auto right = parseExpression(ruleText.substr(split + std::string_view(";右:").size()));
        if (!left || !right)
            return std::nullopt;
        rule.sided = true;
        rule.left = *left;
        rule.right = *right;
        return rule;
    }
    auto expression = parseExpression(ruleText);
    if (!expression)
        return std::nullopt;
    rule.left = *expression;
    return rule;
}

std::vector<std::string> splitFormula(std::string_view formula, std::string_view kindChar)
{
    // UTF-8 never lets one character's bytes match inside another, so a
    // byte search finds whole characters only.
    std::vector<std::string> fields;
    // An empty kind character would be found at every position without advancing start, so the
    // loop would never end.
    if (kindChar.empty())
        return fields;
    std::size_t start = 0;
    while (true) {
        std::size_t at = formula.find(kindChar, start);
        if (at == std::string_view::npos) {
            // Only an empty last field is dropped: with "∥" as kind character, "A∥B∥" gives
            // {"A","B"}, but "∥A" gives {"", "A"}.
            if (start < formula.size())
                fields.emplace_back(formula.substr(start));
            break;
        }
        fields.emplace_back(formula.substr(start, at - start));
        start = at + kindChar.size();
    }
    return fields;
}

std::string applyResolutionRule(const ResolutionRule& rule, std::string_view formula,
                                std::string_view kindChar, std::string_view kindText)
{
    if (!rule.sided)
        return evaluate(rule.left, formula, kindChar);
    if (kindText == "左")
        return evaluate(rule.left, formula, kindChar);
    if (kindText == "右")
        return evaluate(rule.right, formula, kindChar);
    // A sided rule yields nothing for a record whose kind text is neither side.
    return {};
}
