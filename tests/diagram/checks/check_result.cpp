/*
 * Joins each failure on its own line, then one "not checked" line for each skipped kind.
 */
#include "diagram/checks/check_result.h"

namespace diagramcheck {

std::string CheckResult::text() const
{
    std::string s;
    for (const std::string& f : failures)
        s += f + "\n";
    for (const std::string& k : skippedKinds)
        s += "not checked: no layout for kind \"" + k + "\"\n";
    return s;
}

}  // namespace diagramcheck
