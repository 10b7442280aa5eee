/*
 * Keeps, for one node list, a map from each member to the sorted nodes holding it, per-node facts
 * read from each node's own text, and running counts of those facts. With these, the reduction
 * loop finds the next series, parallel or stub-group fold without rescanning every node. rebuild
 * reads everything. rename rewrites only the nodes holding a renamed member, moving their holder
 * entries and refreshing their facts and counts. Series starts depend only on a node's own text
 * and are kept exactly in a set. Parallel and stub-group starts also read other nodes, so they are
 * cached per node and reset by touchAround.
 */
#include "diagram/reduce/network_index.h"

#include <algorithm>

#include "analysis/network_text.h"
#include "app/tables/text.h"
#include "diagram/reduce/lists/list_routines.h"
#include "diagram/reduce/stub_passes.h"

namespace {

// The non-empty members of a node text, as views into it.
std::vector<std::string_view> heldMembers(std::string_view text)
{
    // The views point into the node text, so they must be used before that text is reassigned;
    // returning false keeps findMember going over every member.
    std::vector<std::string_view> out;
    findMember(text, [&out](std::string_view m) {
        if (!m.empty())
            out.push_back(m);
        return false;
    });
    return out;
}

// The text form replaceTerminalsInNodes writes.
bool regularText(std::string_view text)
{
    // For example, "a|b|" and the empty text are regular, while "|a|", "a|b" and "a||b|" are not.
    return text.empty() || (text.front() != '|' && text.back() == '|' && text.find("||") == std::string_view::npos);
}

// Exactly two non-empty members, both foldable, of two elements.
bool seriesStartsAt(std::string_view text)
{
    // The walk stops at a third member, so at most three are read; two ends of one element on the
    // same node are no series start.
    std::string_view held[3];
    int count = 0;
    findMember(text, [&](std::string_view m) {
        if (!m.empty())
            held[count++] = m;
        return count == 3;
    });
    return count == 2 && foldable(held[0]) && foldable(held[1]) && dropLastChar(held[0]) != dropLastChar(held[1]);
}

}  // namespace

bool foldable(std::string_view t)
{
    return isTwoTerminalEnd(t) && dropLastChar(t) != VirtualSourceName;
}

NetworkIndex::NetworkIndex(NodeList& nodes) : nodes_(&nodes)
{
    rebuild();
}

void NetworkIndex::rebuild()
{
    // Facts and counts start from zero because setFacts adds only the difference from the stored
    // facts; every node starts as an unread candidate for both fold kinds.
    const std::size_t count = static_cast<std::size_t>(nodes_->size());
    holders_.clear();
    facts_.assign(count, Facts{});
    series_.clear();
    bothEnds_ = posts_ = irregular_ = 0;
    for (Starts* starts : {&parallel_, &stubGroup_}) {
        starts->candidates.clear();
        starts->state.assign(count, Start::Unread);
        for (int k = 1; k <= nodes_->size(); ++k)
            starts->candidates.insert(starts->candidates.end(), k);
    }
    for (int k = 1; k <= nodes_->size(); ++k)
        for (std::string_view m : heldMembers((*nodes_)[k]))
            addHolder(m, k);
    for (int k = 1; k <= nodes_->size(); ++k)
        setFacts(k, readFacts(k));
}

int NetworkIndex::first(std::string_view terminal) const
{
    if (terminal.empty())
        return 0;
    auto it = holders_.find(terminal);
    // Each list is sorted, so its front is the lowest node; a list emptied by removeHolder gives
    // 0.
    return it == holders_.end() || it->second.empty() ? 0 : it->second.front();
}

void NetworkIndex::addHolder(std::string_view member, int node)
{
    auto it = holders_.find(member);
    // The transparent hash lets a view be looked up, and a string key is made only for a new
    // member; the list stays sorted without duplicates.
    std::vector<int>& list = it != holders_.end() ? it->second : holders_[std::string(member)];
    auto at = std::lower_bound(list.begin(), list.end(), node);
    if (at == list.end() || *at != node)
        list.insert(at, node);
}

void NetworkIndex::removeHolder(std::string_view member, int node)
{
    auto it = holders_.find(member);
    if (it == holders_.end())
        return;
    std::vector<int>& list = it->second;
    auto at = std::lower_bound(list.begin(), list.end(), node);
    if (at != list.end() && *at == node)
        list.erase(at);
}

void NetworkIndex::unread(Starts& starts, int node)
{
    Start& state = starts.state[static_cast<std::size_t>(node - 1)];
    // A node marked No was erased from the candidates by firstStart and must be put back; Yes and
    // Unread nodes are still there.
    if (state == Start::No)
        starts.candidates.insert(node);
    state = Start::Unread;
}

void NetworkIndex::touchAround(int node, const std::vector<std::string_view>& members)
{
    auto touch = [this](int k) {
        unread(parallel_, k);
        unread(stubGroup_, k);
    };
    touch(node);
    // A parallel or stub-group start reads the first node holding the far
    // end of each of its members, and that node's text.
    for (std::string_view m : members) {
        auto it = holders_.find(getOppositeTerminal(m));
        if (it != holders_.end())
            for (int k : it->second)
                touch(k);
    }
}

void NetworkIndex::rename(const net::Rename& r1, const net::Rename& r2, const net::Rename& r3)
{
    std::vector<int> changed;
    for (const net::Rename* r : {&r1, &r2, &r3}) {
        if (r->from.empty())
            continue;
        auto it = holders_.find(r->from);
        if (it != holders_.end())
            changed.insert(changed.end(), it->second.begin(), it->second.end());
    }
    // A node holding two renamed members is rewritten only once, and a node whose text comes out
    // unchanged keeps its entries.
    std::sort(changed.begin(), changed.end());
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    for (int k : changed) {
        NodeText& text = (*nodes_)[k];
        std::string next = net::replaceInNode(text, r1, r2, r3);
        if (next == text)
            continue;
        const std::vector<std::string_view> before = heldMembers(text);
        for (std::string_view m : before)
            removeHolder(m, k);
        // Both the old and the new members are touched. Nodes holding far ends of the old members
        // read this node through members that are now gone; nodes holding far ends of the new
        // members read it from now on.
        touchAround(k, before);
        text = std::move(next);
        const std::vector<std::string_view> after = heldMembers(text);
        for (std::string_view m : after)
            addHolder(m, k);
        touchAround(k, after);
        setFacts(k, readFacts(k));
    }
}

template <class IsStart>
int NetworkIndex::firstStart(Starts& starts, IsStart isStart)
{
    // Candidates are visited in ascending order. A non-start is erased so later searches skip it;
    // a start stays and is returned, so the result is the lowest start.
    for (auto it = starts.candidates.begin(); it != starts.candidates.end();) {
        const int k = *it;
        Start& state = starts.state[static_cast<std::size_t>(k - 1)];
        if (state == Start::Unread)
            state = isStart(k) ? Start::Yes : Start::No;
        if (state == Start::Yes)
            return k;
        it = starts.candidates.erase(it);
    }
    return 0;
}

int NetworkIndex::firstSeries()
{
    // The set is ordered, so this is the lowest series start.
    return series_.empty() ? 0 : *series_.begin();
}

int NetworkIndex::firstParallel()
{
    return firstStart(parallel_, [this](int k) { return parallelStartsAt(k); });
}

int NetworkIndex::firstStubGroup()
{
    return firstStart(stubGroup_, [this](int k) { return stubGroupStartsAt(k); });
}

NetworkIndex::Facts NetworkIndex::readFacts(int node) const
{
    const NodeText& text = (*nodes_)[node];
    Facts f;
    // A member "※§※" would stand for the far end of every member that is no
    // element's end; the index does not follow that.
    f.irregular = !regularText(text) || nodeHolds(text, NoTerminal);
    f.post = isPostTerminal(text);
    f.bothEnds = holdsBothEndsOfOne(text);
    f.series = seriesStartsAt(text);
    return f;
}

void NetworkIndex::setFacts(int node, const Facts& f)
{
    // Each count moves only by the change: a node losing its post markers lowers posts_ by one,
    // and the series set gains or loses just this node.
    Facts& old = facts_[static_cast<std::size_t>(node - 1)];
    if (f.series && !old.series)
        series_.insert(node);
    else if (old.series && !f.series)
        series_.erase(node);
    bothEnds_ += static_cast<int>(f.bothEnds) - static_cast<int>(old.bothEnds);
    posts_ += static_cast<int>(f.post) - static_cast<int>(old.post);
    irregular_ += static_cast<int>(f.irregular) - static_cast<int>(old.irregular);
    old = f;
}

bool NetworkIndex::parallelStartsAt(int node) const
{
    // Two foldable members whose far ends lie first on one other node.
    std::vector<int> others;
    bool found = false;
    findMember((*nodes_)[node], [&](std::string_view t) {
        if (t.empty() || !foldable(t))
            return false;
        // For example, members p and q whose far ends are both first held by node 5 make a start;
        // a far end held by no node, or first by this node itself, is skipped.
        const int j = first(getOppositeTerminal(t));
        if (j == 0 || j == node)
            return false;
        found = std::find(others.begin(), others.end(), j) != others.end();
        others.push_back(j);
        return found;
    });
    return found;
}

bool NetworkIndex::stubGroupStartsAt(int node) const
{
    // At least three members of which two hang by a free far end.
    const NodeText& text = (*nodes_)[node];
    int members = 0;
    // Counting stops at three members, and the stub count stops at two.
    findMember(text, [&members](std::string_view) { return ++members == 3; });
    if (members < 3)
        return false;
    int stubs = 0;
    findMember(text, [&](std::string_view m) {
        if (mayHangInStubGroup(m) && hangsFree(m))
            ++stubs;
        return stubs == 2;
    });
    return stubs >= 2;
}

bool NetworkIndex::hangsFree(std::string_view member) const
{
    // The far end is looked up through this index instead of by scanning the list, and
    // classifyFarEnd's result 1 is the free case.
    return classifyFarEnd(
               member, [this](std::string_view far) { return first(far); },
               [this](int k) { return std::string_view((*nodes_)[k]); }) == 1;
}
