// The node index the reduction loop keeps up to date fold by fold: after any
// rename it must answer as an index read afresh from the same texts, and
// write the texts replaceTerminalsInNodes writes.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "analysis/network_text.h"
#include "diagram/reduce/network_index.h"

namespace {

// What the loop asks of an index, in one comparable value.
struct Answers {
    int series, parallel, stubGroup;
    bool post, bothEnds, regular;
    std::vector<int> firsts;  // first node holding each terminal asked about
    bool operator==(const Answers&) const = default;
};

Answers ask(NetworkIndex& index, const std::vector<std::string>& terminals)
{
    Answers a{index.firstSeries(), index.firstParallel(), index.firstStubGroup(), index.anyPost(),
              index.anyBothEnds(), index.regular(), {}};
    for (const std::string& t : terminals)
        a.firsts.push_back(index.first(t));
    return a;
}

std::string describe(const Answers& a)
{
    std::string s = "series " + std::to_string(a.series) + " parallel " + std::to_string(a.parallel) +
                    " stubs " + std::to_string(a.stubGroup) + " post " + std::to_string(a.post) + " both " +
                    std::to_string(a.bothEnds) + " regular " + std::to_string(a.regular) + " firsts";
    for (int f : a.firsts)
        s += " " + std::to_string(f);
    return s;
}

TEST(NetworkIndexTest, FindsTheFoldsOfAFreshList)
{
    struct Case {
        NodeList nodes;
        int series, parallel, stubGroup;
    };
    const Case cases[] = {
        // 电阻1 and 电灯1 in series on node 2; both between nodes 1 and 3 is not needed.
        {{"拟电源1∧|电阻1∧|", "电阻1∨|电灯1∧|", "电灯1∨|拟电源1∨|"}, 2, 0, 0},
        // The source's two ends never fold in series; one element's two ends neither.
        {{"拟电源1∧|电阻1∧|", "电阻1∨|拟电源1∨|"}, 0, 0, 0},
        {{"电阻1∧|电阻1∨|", "拟电源1∧|拟电源1∨|"}, 0, 0, 0},
        // Two elements between nodes 1 and 2: parallel from node 1, the earlier.
        {{"拟电源1∧|电阻1∧|电灯1∧|", "电阻1∨|电灯1∨|拟电源1∨|"}, 0, 1, 0},
        // Two parts hanging by a free far end from a node of three members.
        {{"拟电源1∧|电阻1∧|电灯1∧|电铃1∧|", "电灯1∨|", "电铃1∨|拟电源1∨|"}, 0, 0, 1},
        // A post is never a stub.
        {{"拟电源1∧|变阻器1○|电灯1∧|", "电灯1∨|", "拟电源1∨|"}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        NodeList nodes = c.nodes;
        NetworkIndex index(nodes);
        EXPECT_EQ(index.firstSeries(), c.series) << c.nodes[1];
        EXPECT_EQ(index.firstParallel(), c.parallel) << c.nodes[1];
        EXPECT_EQ(index.firstStubGroup(), c.stubGroup) << c.nodes[1];
    }
}

TEST(NetworkIndexTest, AFoldStartsWhereOnlyAnotherNodeChanged)
{
    // Node 1 itself never changes: what makes it a parallel start (both far
    // ends first on node 2) or a stub group (two far ends left alone) is the
    // rename of a member of another node.
    NodeList nodes{"电阻1∧|电阻2∧|电阻3∧|", "电阻1∨|开关1∧|", "电阻2∨|开关2∧|", "电阻3∨|开关3∧|"};
    NetworkIndex index(nodes);
    EXPECT_EQ(index.firstParallel(), 0);
    index.rename({"开关1∧", "电阻2∨"});
    EXPECT_EQ(nodes[2], "电阻1∨|电阻2∨|");
    EXPECT_EQ(index.first("电阻2∨"), 2);
    EXPECT_EQ(index.firstParallel(), 1);

    NodeList stubs{"电阻1∧|电阻2∧|电阻3∧|", "电阻1∨|开关1∧|", "电阻2∨|开关2∧|", "电阻3∨|开关3∧|"};
    NetworkIndex stubIndex(stubs);
    stubIndex.rename({"开关1∧", ""});
    EXPECT_EQ(stubIndex.firstStubGroup(), 0);  // one stub is no group
    stubIndex.rename({"开关3∧", ""});
    EXPECT_EQ(stubs[4], "电阻3∨|");
    EXPECT_EQ(stubIndex.firstStubGroup(), 1);
}

TEST(NetworkIndexTest, TellsAnIrregularText)
{
    for (const char* text : {"|电阻1∧|", "电阻1∧||电阻2∧|", "电阻1∧", "电阻1∧|※§※|"}) {
        NodeList nodes{text, "电阻1∨|"};
        EXPECT_FALSE(NetworkIndex(nodes).regular()) << text;
    }
    NodeList nodes{"", "电阻1∧|电阻1∨|"};
    EXPECT_TRUE(NetworkIndex(nodes).regular());
}

// Random renames on random small networks: the texts stay those of
// replaceTerminalsInNodes and the answers those of an index read afresh.
TEST(NetworkIndexTest, RenamesAnswerAsAFreshIndex)
{
    const std::vector<std::string> names{"电阻1", "电阻2", "电灯1", "开关1", "拟组件1", "拟电源1"};
    std::vector<std::string> terminals;
    for (const std::string& n : names)
        for (const char* end : {"∧", "∨"})
            terminals.push_back(n + end);
    terminals.push_back("变阻器1○");
    terminals.push_back("变阻器1◎");
    std::mt19937 random(2024);
    auto below = [&random](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    for (int trial = 0; trial < 300; ++trial) {
        NodeList nodes;
        const std::size_t count = 2 + below(5);
        for (std::size_t k = 0; k < count; ++k)
            nodes.append("");
        for (const std::string& t : terminals)  // a terminal may lie on several nodes or none
            for (int copies = static_cast<int>(below(3)); copies > 0; --copies)
                nodes[static_cast<int>(1 + below(count))] += t + "|";
        NodeList expected = nodes;
        NetworkIndex index(nodes);
        ASSERT_TRUE(index.regular());
        for (int step = 0; step < 8; ++step) {
            net::Rename r[3];
            for (net::Rename& one : r) {
                if (below(3) == 0)
                    continue;  // an unused pair
                one.from = terminals[below(terminals.size())];
                one.to = below(2) == 0 ? std::string() : terminals[below(terminals.size())];
            }
            replaceTerminalsInNodes(expected, r[0].from, r[0].to, r[1].from, r[1].to, r[2].from, r[2].to);
            index.rename(r[0], r[1], r[2]);
            ASSERT_EQ(nodes, expected) << "trial " << trial << " step " << step;
            NodeList copy = nodes;
            NetworkIndex fresh(copy);
            const Answers kept = ask(index, terminals), read = ask(fresh, terminals);
            ASSERT_EQ(kept, read) << "trial " << trial << " step " << step << "\nkept: " << describe(kept)
                                  << "\nread: " << describe(read);
        }
    }
}

}  // namespace
