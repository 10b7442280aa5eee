#include "diagram/resolve/terminal_resolution.h"

#include <optional>
#include <vector>

#include "app/tables/text.h"
#include "diagram/resolve/resolution_rules.h"
#include "diagram/resolve/rule_notation.h"

namespace {

struct ParsedRow {
    std::string kind;
    std::optional<ResolutionRule> rule;  // nothing when the row is malformed
};

struct Section {
    std::string marker;
    std::vector<ParsedRow> rows;
};

// The rule table read once into sections, in the order the rows stand.
const std::vector<Section>& sections()
{
    static const std::vector<Section> parsed = [] {
        std::vector<Section> out;
        for (const ResolutionRuleRow& row : resolutionRuleRows()) {
            Section* section = nullptr;
            for (Section& s : out)
                if (s.marker == row.section)
                    section = &s;
            if (!section) {
                out.push_back(Section{row.section, {}});
                section = &out.back();
            }
            section->rows.push_back(ParsedRow{row.kind, parseResolutionRule(row.rule)});
        }
        return out;
    }();
    return parsed;
}

const VirtualComponent* findRecord(const VirtualComponentTable& table, std::string_view name)
{
    for (const VirtualComponent& record : table)
        if (record.name == name)
            return &record;
    return nullptr;
}

// One level down: the member terminal at this end of the named record.
std::string memberAtEnd(std::string_view terminal, const VirtualComponentTable& table)
{
    std::string name = dropLastChar(terminal);
    std::string marker = text::lastChar(terminal);
    const VirtualComponent* record = findRecord(table, name);
    std::string_view formula = record ? std::string_view(record->formula) : std::string_view();
    std::string_view kindText = record ? std::string_view(record->kind) : std::string_view();

    for (const Section& section : sections()) {
        if (section.marker != marker)
            continue;
        for (const ParsedRow& row : section.rows) {
            if (formula.find(row.kind) == std::string_view::npos)
                continue;
            if (!row.rule)
                return {};
            return applyResolutionRule(*row.rule, formula, row.kind, kindText);
        }
        return {};
    }
    return {};
}

}  // namespace

std::string resolveTerminal(std::string_view terminal, const VirtualComponentTable& virtualComponents)
{
    std::string current(terminal);
    // Every member of record n is a real component or a record built before
    // it, so a sound chain looks up each record at most once.
    for (int lookups = 0; text::startsWith(current, "拟组件"); ++lookups) {
        if (lookups >= virtualComponents.size())
            return {};
        current = memberAtEnd(current, virtualComponents);
    }
    return current;
}

std::string swapTrailingTerminalMarker(std::string_view terminal)
{
    if (text::endsWith(terminal, "○"))
        return dropLastChar(terminal) + "●";
    if (text::endsWith(terminal, "●"))
        return dropLastChar(terminal) + "○";
    return {};
}
