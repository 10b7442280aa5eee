#pragma once
// The diagram's node list read once and then kept up to date fold by fold,
// so that the reduction loop finds the next fold without reading every node
// text on every round (a circuit of n parts takes about n/2 rounds).
//
// The index answers which nodes hold a member and where the next series,
// parallel or stub-group fold starts, and whether any node holds both ends
// of one element or a post. A rename through the index rewrites only the
// nodes that hold an old member, and gives the node texts that
// replaceTerminalsInNodes gives, as long as every node text has the regular
// form that rewrite writes (every member non-empty and followed by "|"); the
// passes that use the index check `regular()` first.
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/tables/records.h"
#include "diagram/reduce/network_ops.h"

// A member that a series or parallel fold of the diagram may take: an end of
// a two-terminal element other than the virtual source.
bool foldable(std::string_view terminal);

class NetworkIndex {
public:
    // Reads the list; the index refers to it until it is destroyed.
    explicit NetworkIndex(NodeList& nodes);

    // Reads the list again: after anything changed it other than rename().
    void rebuild();

    NodeList& nodes() { return *nodes_; }

    // Whether every node text has the regular form (and no member "※§※").
    bool regular() const { return irregular_ == 0; }
    // Whether some node text holds a post marker (○, ◎ or ●).
    bool anyPost() const { return posts_ > 0; }
    // Whether some node holds both ends (x∧ and x∨) of one element.
    bool anyBothEnds() const { return bothEnds_ > 0; }

    // The first node (1-based) a series fold, a parallel fold or a stub
    // group fold of the diagram would take, 0 when none.
    int firstSeries();
    int firstParallel();
    int firstStubGroup();

    // 1-based index of the first node holding the terminal, 0 when none.
    int first(std::string_view terminal) const;

    // Whether a member hangs by its far end: the far end lies on no node or
    // alone on the first node holding it (a post never does).
    bool hangsFree(std::string_view member) const;

    // replaceTerminalsInNodes on the list, for a regular list.
    void rename(const net::Rename& r1, const net::Rename& r2 = {}, const net::Rename& r3 = {});

private:
    // What a node's own text tells.
    struct Facts {
        bool series = false;
        bool bothEnds = false;
        bool post = false;
        bool irregular = false;
    };
    // Whether a parallel or stub-group fold starts at a node also depends on
    // the nodes holding the far ends of its members; it is read when a
    // search reaches the node, and read again after a touch.
    enum class Start : char { Unread, Yes, No };
    struct Starts {
        std::set<int> candidates;  // every node not known to be no start
        std::vector<Start> state;  // state[node - 1]
    };

    void addHolder(std::string_view member, int node);
    void removeHolder(std::string_view member, int node);
    // Marks a node's starts unread, and those of the nodes holding the far
    // ends of its members.
    void touchAround(int node, const std::vector<std::string_view>& members);
    static void unread(Starts& starts, int node);
    // The first candidate that is a start, read as the search reaches it.
    template <class IsStart>
    int firstStart(Starts& starts, IsStart isStart);
    void setFacts(int node, const Facts& facts);
    Facts readFacts(int node) const;
    bool parallelStartsAt(int node) const;
    bool stubGroupStartsAt(int node) const;

    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    NodeList* nodes_;
    // The distinct nodes holding each member, in list order (an entry may be
    // left empty).
    std::unordered_map<std::string, std::vector<int>, TextHash, std::equal_to<>> holders_;
    std::vector<Facts> facts_;  // facts_[node - 1]
    std::set<int> series_;
    Starts parallel_, stubGroup_;
    int bothEnds_ = 0;
    int posts_ = 0;
    int irregular_ = 0;
};
