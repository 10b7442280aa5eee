/*
 * Checks a drawing's nets against a circuit's nodes by terminal names. compareNets gives each
 * expected name a node id and flags names that two parts draw. It then merges drawn nets that a
 * part's picture joins and searches, depth first, for one reading per part under which drawn nets
 * and expected nodes pair one to one. Matcher holds that pairing with an undo log, so each failed
 * try rolls back exactly its own pairs. When no choice fits, a greedy closest choice is kept and
 * the net sets that differ are reported.
 */
#include "diagram/checks/net_compare.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

#include "app/tables/text.h"

namespace diagramcheck {

// Joins the names with ", " inside braces; an empty list gives "{}".
std::string describeNet(const std::vector<std::string>& names)
{
    std::string s = "{";
    for (std::size_t i = 0; i < names.size(); ++i)
        s += (i ? ", " : "") + names[i];
    return s + "}";
}

namespace {

// d2e is indexed by drawn net root and e2d by expected id, with -1 meaning unpaired; both always
// change together. undo lists pairs in the order they were set, so rollback(mark) restores the
// state as it was when undo had mark entries.
struct Matcher {
    std::vector<int> d2e, e2d;
    std::vector<std::pair<int, int>> undo;  // (drawn, expected) pairs set by apply
    long budget = 200000;

    // Sets the pairs that are not set yet; false (and nothing set) on a clash.
    bool apply(const std::vector<std::pair<int, int>>& pairs)
    {
        const std::size_t mark = undo.size();
        for (auto [d, e] : pairs) {
            // A pair already set both ways is skipped, so two terminals of one part on the same
            // nets add nothing to undo.
            if (d2e[d] == e && e2d[e] == d)
                continue;
            // A clash means d is paired to another expected net or e to another drawn net; only
            // this call's pairs are undone.
            if (d2e[d] != -1 || e2d[e] != -1) {
                rollback(mark);
                return false;
            }
            d2e[d] = e;
            e2d[e] = d;
            undo.push_back({d, e});
        }
        return true;
    }
    void rollback(std::size_t mark)
    {
        while (undo.size() > mark) {
            auto [d, e] = undo.back();
            d2e[d] = -1;
            e2d[e] = -1;
            undo.pop_back();
        }
    }
    // Counts the pairs that could still be set without a clash. For example, pairs (0,1) and (2,3)
    // with d2e[0]=1 and e2d[3]=5 give 1.
    int agreeing(const std::vector<std::pair<int, int>>& pairs) const
    {
        int n = 0;
        for (auto [d, e] : pairs)
            n += (d2e[d] == -1 || d2e[d] == e) && (e2d[e] == -1 || e2d[e] == d);
        return n;
    }
};

}  // namespace

NetComparison compareNets(const std::vector<DrawnPart>& parts, const NetReading& reading, const NodeList& expected,
                          bool ignoreMissing)
{
    NetComparison out;
    out.reading.assign(parts.size(), 0);

    // Expected net of every name: the node that holds it, or a net of its own.
    std::map<std::string, int> expectedNet;
    int expectedCount = 0;
    for (const NodeText& node : expected) {
        // Each node gets the next id in order; a name listed in two nodes keeps the first node's
        // id.
        const int id = expectedCount++;
        for (const std::string& m : splitMembers(node))
            if (!m.empty() && !expectedNet.count(m))
                expectedNet[m] = id;
    }

    // A name drawn by two parts is reported once; only its first part takes
    // part in the matching.
    std::map<std::string, std::size_t> drawnBy;
    std::vector<bool> active(parts.size(), true);
    for (std::size_t p = 0; p < parts.size(); ++p) {
        // The set merges a part's names across readings, so a part naming the same terminal twice
        // is not reported against itself.
        std::set<std::string> names;
        for (const auto& r : parts[p].readings)
            names.insert(r.begin(), r.end());
        for (const std::string& n : names) {
            auto [it, fresh] = drawnBy.emplace(n, p);
            // A part reports only its first name already taken by an earlier part, then drops out
            // of the matching.
            if (!fresh && active[p]) {
                out.failures.push_back("terminal " + n + " is drawn twice: by " + parts[it->second].name + " and by " +
                                       parts[p].name);
                active[p] = false;
            }
        }
    }
    // Drawn names that no node holds each get a fresh id, so under the one-to-one pairing they can
    // share a net with nothing else.
    for (const auto& [name, p] : drawnBy)
        if (!expectedNet.count(name))
            expectedNet[name] = expectedCount++;

    // Points that every reading of a part gives the same name are one
    // terminal: the part's picture joins them.
    std::vector<int> root(static_cast<std::size_t>(reading.netCount));
    std::iota(root.begin(), root.end(), 0);
    auto find = [&](int i) {
        while (root[i] != i)
            i = root[i];
        return i;
    };
    for (std::size_t p = 0; p < parts.size(); ++p) {
        const DrawnPart& part = parts[p];
        // Terminals named alike in every reading merge their drawn nets. For example, a rheostat
        // read only as {∧, ∧} makes its two conductors one net.
        for (std::size_t i = 0; i < part.terminals.size(); ++i)
            for (std::size_t j = i + 1; j < part.terminals.size(); ++j)
                if (std::all_of(part.readings.begin(), part.readings.end(),
                                [&](const auto& r) { return r[i] == r[j]; }))
                    root[find(reading.terminalNet[part.terminals[j]])] = find(reading.terminalNet[part.terminals[i]]);
    }
    // expectedNet.at cannot miss here: every drawn name was given an id above.
    auto pairsOf = [&](std::size_t p, std::size_t r) {
        std::vector<std::pair<int, int>> pairs;
        const DrawnPart& part = parts[p];
        for (std::size_t i = 0; i < part.terminals.size(); ++i)
            pairs.push_back({find(reading.terminalNet[part.terminals[i]]), expectedNet.at(part.readings[r][i])});
        return pairs;
    };

    // Parts with one reading first: they pin the nets the others must meet.
    std::vector<std::size_t> order;
    for (std::size_t p = 0; p < parts.size(); ++p)
        if (active[p] && !parts[p].readings.empty())
            order.push_back(p);
    // stable_sort keeps the given part order among parts with equally many readings.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return parts[a].readings.size() < parts[b].readings.size(); });

    Matcher m{std::vector<int>(root.size(), -1), std::vector<int>(static_cast<std::size_t>(expectedCount), -1), {}};
    std::vector<int> chosen(parts.size(), 0);
    auto search = [&](auto&& self, std::size_t k) -> bool {
        if (k == order.size())
            return true;
        // The budget counts calls; once spent, every open level returns false and the search ends
        // unmatched.
        if (--m.budget < 0)
            return false;
        const std::size_t p = order[k];
        for (std::size_t r = 0; r < parts[p].readings.size(); ++r) {
            const std::size_t mark = m.undo.size();
            if (m.apply(pairsOf(p, r))) {
                chosen[p] = static_cast<int>(r);
                if (self(self, k + 1))
                    return true;
                m.rollback(mark);
            }
        }
        return false;
    };
    const bool matched = search(search, 0);
    // Greedy fallback: each part takes its highest-scoring reading, the first on ties because of
    // the strict comparison. Pairs are applied one at a time, so a clashing pair is skipped
    // instead of voiding the rest.
    if (!matched) {
        // No choice of readings makes the nets equal: show the closest one.
        m.rollback(0);
        for (std::size_t p : order) {
            int best = 0, bestScore = -1;
            for (std::size_t r = 0; r < parts[p].readings.size(); ++r) {
                const int score = m.agreeing(pairsOf(p, r));
                if (score > bestScore) {
                    bestScore = score;
                    best = static_cast<int>(r);
                }
            }
            chosen[p] = best;
            for (auto pair : pairsOf(p, static_cast<std::size_t>(best)))
                m.apply({pair});
        }
    }
    // Parts left out of the matching keep reading 0.
    out.reading = chosen;

    // Names per drawn net and per expected net, for the messages.
    std::map<int, std::set<std::string>> drawnSets;
    std::set<std::string> drawnNames;
    for (std::size_t p : order) {
        const DrawnPart& part = parts[p];
        for (std::size_t i = 0; i < part.terminals.size(); ++i) {
            const std::string& name = part.readings[static_cast<std::size_t>(chosen[p])][i];
            drawnSets[find(reading.terminalNet[part.terminals[i]])].insert(name);
            drawnNames.insert(name);
        }
    }
    // Every drawn net gets the name set of its merged root, so nets joined by a picture list the
    // same names.
    out.namesOnNet.assign(root.size(), {});
    for (int n = 0; n < static_cast<int>(root.size()); ++n) {
        const auto it = drawnSets.find(find(n));
        if (it != drawnSets.end())
            out.namesOnNet[static_cast<std::size_t>(n)].assign(it->second.begin(), it->second.end());
    }

    std::map<int, std::set<std::string>> expectedSets;
    std::map<std::string, std::vector<std::string>> missing;  // part name -> terminals
    // Expected names drawn under the chosen readings fill their node's set. Names no part draws at
    // all are grouped by dropLastChar of the name as missing. A name drawn only by an inactive
    // part counts as neither.
    for (const auto& [name, id] : expectedNet) {
        if (drawnNames.count(name))
            expectedSets[id].insert(name);
        else if (!drawnBy.count(name))
            missing[dropLastChar(name)].push_back(name);
    }
    if (!ignoreMissing)
        for (const auto& [part, names] : missing)
            out.failures.push_back("not drawn: " + part + " " + describeNet(names));

    if (!matched) {
        // Comparing multisets of name sets ignores the ids, so only nets whose exact membership
        // differs are listed. In the swapped-ammeter test, {电流表1∧, 电灯1∧} appears only in the
        // drawing.
        std::multiset<std::set<std::string>> drawnAll, expectedAll;
        for (const auto& [n, s] : drawnSets)
            drawnAll.insert(s);
        for (const auto& [n, s] : expectedSets)
            expectedAll.insert(s);
        std::string drawnOnly, circuitOnly;
        std::set<std::string> differing;
        for (const auto& s : drawnAll)
            if (!expectedAll.count(s)) {
                drawnOnly += " " + describeNet({s.begin(), s.end()});
                differing.insert(s.begin(), s.end());
            }
        for (const auto& s : expectedAll)
            if (!drawnAll.count(s)) {
                circuitOnly += " " + describeNet({s.begin(), s.end()});
                differing.insert(s.begin(), s.end());
            }
        std::string text = "nets differ: the drawing joins" + (drawnOnly.empty() ? std::string(" nothing else") : drawnOnly) +
                           "; the circuit joins" + (circuitOnly.empty() ? std::string(" nothing else") : circuitOnly);
        // Parts on those nets whose ends the drawing does not tell apart.
        std::string either;
        for (std::size_t p : order) {
            const auto& first = parts[p].readings.front();
            // Only parts with more than one reading whose first reading names a terminal on a
            // differing net are listed.
            if (parts[p].readings.size() > 1 &&
                std::any_of(first.begin(), first.end(), [&](const std::string& n) { return differing.count(n) > 0; }))
                either += (either.empty() ? "" : ", ") + parts[p].name;
        }
        if (!either.empty())
            text += " (read either way round, shown one way: " + either + ")";
        if (m.budget < 0)
            text += " (gave up trying the ways round)";
        out.failures.push_back(text);
    }
    return out;
}

}  // namespace diagramcheck
