#pragma once
// What a check found, in words a reader can act on.
#include <string>
#include <vector>

namespace diagramcheck {

struct CheckResult {
    std::vector<std::string> failures;
    // Formula kinds the drawing reached that have no layout yet: the drawing
    // was not checked, and it has not passed either.
    std::vector<std::string> skippedKinds;

    bool ok() const { return failures.empty() && skippedKinds.empty(); }
    bool skipped() const { return failures.empty() && !skippedKinds.empty(); }
    // Every failure on its own line, then the skipped kinds.
    std::string text() const;
    void add(const std::vector<std::string>& more) { failures.insert(failures.end(), more.begin(), more.end()); }
};

// A point where the layout means to break the dot rules, stated by the
// layout's test: a dot on fewer than three arms, or three or more ends
// meeting without a dot. The point is in units at the unit level and in
// pixels on a drawing. An allowance that matches nothing is a failure,
// unless it only may occur: a dot that lies on few arms for some member
// sizes and on enough for others.
struct Allowance {
    enum class Kind { DotOnFewArms, UndottedJunction };
    Kind kind;
    double x;
    double y;
    std::string why;  // "the single dot of η"
    bool mayNotOccur = false;
};

}  // namespace diagramcheck
