/*
 * Runs the diagram reduction passes over a DiagramReduction until a whole round changes nothing.
 * Each round tries the nine first-group passes, then pruning, then absorption across
 * three-terminal elements, then the bridge pass, each later stage only if nothing earlier in the
 * round changed. A NetworkIndex kept beside the nodes lets plain series, parallel and stub-group
 * passes fold directly at the node it names, and lets other passes be skipped when the index shows
 * they cannot apply. Any pass run as it is forces the index to be rebuilt.
 */
#include "diagram/reduce/fixed_point.h"

#include "analysis/network_text.h"
#include "analysis/reduction.h"
#include "app/tables/text.h"
#include "diagram/pair_rules/pair_pass.h"
#include "diagram/reduce/attachments.h"
#include "diagram/reduce/joined_terminals.h"
#include "diagram/reduce/lists/list_routines.h"
#include "diagram/reduce/network_index.h"
#include "diagram/reduce/network_ops.h"
#include "diagram/reduce/stub_passes.h"
#include "diagram/reduce/three_terminal_passes.h"

int reduceSeriesForDiagram(NodeList& nodes, VirtualComponentTable& table, int& counter)
{
    return reduceSeries(nodes, ReductionMode::Diagram, table, counter);
}

int reduceParallelForDiagram(NodeList& nodes, VirtualComponentTable& table, int& counter)
{
    return reduceParallel(nodes, ReductionMode::Diagram, table, counter);
}

namespace {

using PassFunction = int (*)(NodeList&, VirtualComponentTable&, int&);

// Whether the pass is the given function (not a wrapper around it).
bool passIs(const NodePass& pass, PassFunction function)
{
    // std::function::target yields the stored pointer only when the pass holds exactly this
    // function pointer type; a lambda wrapper gives null.
    const PassFunction* target = pass.target<PassFunction>();
    return target != nullptr && *target == function;
}

class FixedPointLoop {
public:
    FixedPointLoop(DiagramReduction& r, const DiagramPasses& passes) : r_(r), passes_(passes), index_(r.nodes) {}

    void run()
    {
        const NodePass* firstGroup[] = {
            &passes_.reduceSeries,           &passes_.reduceParallel,     &passes_.reduceJoinedTerminals,
            &passes_.reduceThreeTerminalAttachments, &passes_.reduceThreeTerminalPairs, &passes_.reduceSelfLoop,
            &passes_.reduceStubGroup,        &passes_.reduceThreeTerminalStubs, &passes_.extendThreeTerminalStubs,
        };
        // Every first-group pass runs each round even after an earlier one changed something. For
        // example, if series folds once, prune, absorption and bridge wait for a later round.
        int changed = 1;
        while (changed == 1) {
            changed = 0;
            for (const NodePass* pass : firstGroup)
                if (step(*pass) == 1)
                    changed = 1;
            if (changed == 0 && prune() == 1)
                changed = 1;
            if (changed == 0 && step(passes_.absorbAcrossThreeTerminal) == 1)
                changed = 1;
            if (changed == 0 && step(passes_.reduceBridge) == 1)
                changed = 1;
        }
    }

private:
    int step(const NodePass& pass)
    {
        // Only a regular index takes the direct fold; otherwise the original pass runs and the
        // index is rebuilt.
        if (passIs(pass, reduceSeriesForDiagram))
            return index_.regular() ? series() : asItIs(pass);
        if (passIs(pass, reduceParallelForDiagram))
            return index_.regular() ? parallel() : asItIs(pass);
        if (passIs(pass, reduceStubGroup))
            return index_.regular() ? stubGroup() : asItIs(pass);
        // These find nothing to fold without a node holding both ends of one
        // element, without a post, or without a stub form in the table.
        if (passIs(pass, reduceSelfLoop) && !index_.anyBothEnds())
            return 0;
        for (PassFunction needsPost : {reduceJoinedTerminals, reduceThreeTerminalAttachments,
                                       static_cast<PassFunction>(reduceThreeTerminalPairs), reduceThreeTerminalStubs,
                                       absorbAcrossThreeTerminal})
            if (passIs(pass, needsPost) && !index_.anyPost())
                return 0;
        if (passIs(pass, extendThreeTerminalStubs) && !anyStubForm())
            return 0;
        return asItIs(pass);
    }

    int asItIs(const NodePass& pass)
    {
        if (!pass)
            return 0;
        const int changed = pass(r_.nodes, r_.table, r_.counter);
        // After an unindexed pass the whole index is rebuilt and the stub-form scan restarts.
        reread();
        return changed;
    }

    int prune()
    {
        if (!passes_.pruneDanglingComponents)
            return 0;
        const int changed = passes_.pruneDanglingComponents(r_.nodes, r_.table, r_.counter, r_.floatingParts);
        reread();
        return changed;
    }

    void reread()
    {
        index_.rebuild();
        recordsRead_ = 0;
        stubForm_ = false;
    }

    // Whether a record's formula holds "!" or "$" (a one-stub form).
    bool anyStubForm()
    {
        // The scan resumes at recordsRead_, so records already checked are not read again until
        // reread resets it. The table is read from index 1.
        for (; recordsRead_ < r_.table.size() && !stubForm_; ++recordsRead_) {
            const std::string& formula = r_.table[recordsRead_ + 1].formula;
            stubForm_ = text::contains(formula, "!") || text::contains(formula, "$");
        }
        return stubForm_;
    }

    std::string append(std::string formula, double width, double height, const char* kind)
    {
        // The counter is raised before naming, so the new record takes the next number and its
        // name is returned from the table's last entry.
        ++r_.counter;
        r_.table.append(VirtualComponent{virtualName(r_.counter), std::move(formula), 0.0, width, height, kind});
        return r_.table.last().name;
    }

    // The folds below are those of reduceSeries, reduceParallel (diagram
    // mode) and reduceStubGroup at the node the index names.
    int series()
    {
        const int k = index_.firstSeries();
        if (k == 0)
            return 0;
        // The indexed node holds exactly the two joined terminals. The new record's formula links
        // m1's far end through to m2.
        const std::vector<std::string> held = splitMembers(r_.nodes[k]);
        const std::string& m1 = held[0];
        const std::string& m2 = held[1];
        const std::string name1 = dropLastChar(m1), name2 = dropLastChar(m2);
        const std::string outer1 = net::opposite(m1), outer2 = net::opposite(m2);
        // Series widths add and heights take the larger. Widths 1 and 2 with heights 1 and 1.5
        // give 3 by 1.5.
        const double width = net::width(name1, r_.table) + net::width(name2, r_.table);
        const double height = net::maxTol(net::height(name1, r_.table), net::height(name2, r_.table));
        const std::string name = append(outer1 + "-" + m2, width, height, "-");
        // The far ends become the new element's two terminals and the joined ones are deleted,
        // through the index rather than by a rebuild.
        index_.rename({outer1, name + "∧"}, {outer2, name + "∨"}, {m1, ""});
        index_.rename({m2, ""});
        return 1;
    }

    int parallel()
    {
        const int i = index_.firstParallel();
        if (i == 0)
            return 0;
        const std::vector<std::string> members = splitMembers(r_.nodes[i]);
        std::vector<int> otherNode(members.size(), 0);
        for (std::size_t k = 0; k < members.size(); ++k) {
            const std::string& t = members[k];
            if (!foldable(t))
                continue;
            // A member counts only when its opposite terminal sits on a different node, recorded
            // as that node's number.
            const int j = index_.first(net::opposite(t));
            if (j != 0 && j != i)
                otherNode[k] = j;
        }
        for (std::size_t k = 0; k < members.size(); ++k) {
            if (otherNode[k] == 0)
                continue;
            // Members from k onward that share k's other node form the group, and one member alone
            // is not folded.
            std::vector<std::string> group;
            for (std::size_t q = k; q < members.size(); ++q)
                if (otherNode[q] == otherNode[k])
                    group.push_back(members[q]);
            if (group.size() < 2)
                continue;
            std::string formula;
            double width = 0.0, height = 0.0;
            for (const std::string& t : group) {
                const std::string member = dropLastChar(t);
                // Prepending reverses the order: members a, b and c give "c|b|a|".
                formula = t + "|" + formula;
                width = width == 0.0 ? net::width(member, r_.table)
                                     : net::maxTol(width, net::width(member, r_.table));
                height += net::height(member, r_.table);
            }
            // Parallel widths take the largest plus 0.5 and heights add. Widths 2 and 3 with
            // heights 1 and 1 give 3.5 by 2.
            const std::string name = append(formula, width + 0.5, height, "|");
            // The first member's two terminals become the new element's ends and the others'
            // terminals are deleted. Only one group folds per call.
            index_.rename({group.front(), name + "∧"}, {net::opposite(group.front()), name + "∨"});
            for (std::size_t q = 1; q < group.size(); ++q)
                index_.rename({group[q], ""}, {net::opposite(group[q]), ""});
            return 1;
        }
        return 0;
    }

    int stubGroup()
    {
        int result = 0;
        // The index is asked again after each fold, and the loop stops when it names no stub
        // group. The pass reports 1 if any group folded.
        for (int k = index_.firstStubGroup(); k != 0; k = index_.firstStubGroup()) {
            std::vector<std::string> stubs;
            findMember(r_.nodes[k], [&](std::string_view m) {
                if (mayHangInStubGroup(m) && index_.hangsFree(m))
                    stubs.emplace_back(m);
                return false;
            });
            foldStubGroup(stubs, r_.table, r_.counter,
                          [this](const net::Rename& a, const net::Rename& b) { index_.rename(a, b); });
            result = 1;
        }
        return result;
    }

    DiagramReduction& r_;
    const DiagramPasses& passes_;
    NetworkIndex index_;
    int recordsRead_ = 0;
    bool stubForm_ = false;
};

}  // namespace

void reduceToFixedPoint(DiagramReduction& r, const DiagramPasses& passes)
{
    FixedPointLoop(r, passes).run();
}
