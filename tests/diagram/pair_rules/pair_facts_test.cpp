// The facts of one ordered pair, read from small node lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diagram/pair_rules/pair_facts.h"

using namespace pairrules;

namespace {

// Indices into the three-post arrays of the facts: L for ○, C for ◎, R for ●, matching the markers
// at the end of each post text.
constexpr int L = 0;  // ○
constexpr int C = 1;  // ◎
constexpr int R = 2;  // ●

// Each string becomes one node of members joined by "|"; the facts are computed for the ordered
// pair (a, b), by default rheostats 1 and 2.
PairFacts factsOf(const std::vector<std::string>& texts, const std::string& a = "变阻器1",
                  const std::string& b = "变阻器2")
{
    NodeList nodes;
    for (const std::string& t : texts)
        nodes.append(t);
    return computePairFacts(nodes, a, b);
}

}  // namespace

TEST(PairFacts, TwoPostsAloneInANodeAreWired)
{
    // A node holding just A○ and B○ makes them both joined and wired, and with no third member
    // there is no tap.
    const PairFacts f = factsOf({"变阻器1○|变阻器2○|"});
    EXPECT_TRUE(f.joinedPosts[L][L]);
    EXPECT_TRUE(f.wiredPosts[L][L]);
    EXPECT_FALSE(f.joinedPosts[L][R]);
    EXPECT_EQ(f.tapAtPosts[L][L], "");
}

TEST(PairFacts, AThirdMemberMakesAJoinAndATap)
{
    // A third member keeps the posts joined but no longer wired, and that member's terminal
    // becomes the tap.
    const PairFacts f = factsOf({"变阻器1○|变阻器2○|电灯1∧|"});
    EXPECT_TRUE(f.joinedPosts[L][L]);
    EXPECT_FALSE(f.wiredPosts[L][L]);
    EXPECT_EQ(f.tapAtPosts[L][L], "电灯1∧");
}

TEST(PairFacts, NeitherTheVirtualSourceNorAPostIsABranchOrATap)
{
    // The virtual source and a post of a third rheostat sit beside A's and B's posts here, yet
    // each expected branch and tap stays empty.
    const PairFacts f = factsOf({"变阻器1○|拟电源1∧|", "变阻器1●|变阻器3◎|", "变阻器2○|拟电源1∨|",
                                 "变阻器1◎|变阻器2◎|拟电源1∧|", "变阻器2●|变阻器1○|变阻器3○|"});
    EXPECT_EQ(f.branchOfA[L], "");
    EXPECT_EQ(f.branchOfA[R], "");
    EXPECT_EQ(f.branchOfB[L], "");
    EXPECT_EQ(f.tapAtPosts[C][C], "");
    EXPECT_EQ(f.tapAtPosts[L][R], "");
}

TEST(PairFacts, ANodeWithAPostOfTheOtherElementGivesNoBranch)
{
    // Both nodes hold a post of each element, so none of the four side posts gets a branch, even
    // where a resistor shares the node.
    const PairFacts f = factsOf({"变阻器1○|变阻器2●|电阻1∧|", "变阻器1●|变阻器2○|"});
    EXPECT_EQ(f.branchOfA[L], "");
    EXPECT_EQ(f.branchOfB[R], "");
    EXPECT_EQ(f.branchOfA[R], "");
    EXPECT_EQ(f.branchOfB[L], "");
}

TEST(PairFacts, ABranchWhoseFarEndIsNowhereReachesNothing)
{
    // The far ends 电阻1∨ and 电阻2∨ appear in no node, so for every post q nothing is reached, met or
    // tapped.
    const PairFacts f = factsOf({"变阻器1○|电阻1∧|", "变阻器2○|电阻2∧|", "变阻器2◎|变阻器1◎|电阻3∧|"});
    EXPECT_EQ(f.branchOfA[L], "电阻1∧");
    EXPECT_EQ(f.branchOfB[L], "电阻2∧");
    for (int q = 0; q < 3; ++q) {
        EXPECT_FALSE(f.branchOfAReachesB[L][q]);
        EXPECT_FALSE(f.branchesMeet[L][q]);
        EXPECT_EQ(f.tapAtBranchOfAAndPost[L][q], "");
        EXPECT_EQ(f.tapAtBranches[L][q], "");
    }
}

TEST(PairFacts, ALampAloneBetweenTheMiddlePostsReachesBothWaysButDoesNotMeet)
{
    const PairFacts f = factsOf({"变阻器1◎|电灯1∧|", "电灯1∨|变阻器2◎|"});
    EXPECT_EQ(f.branchOfA[C], "电灯1∧");
    EXPECT_EQ(f.branchOfB[C], "电灯1∨");
    EXPECT_TRUE(f.branchOfAReachesB[C][C]);
    EXPECT_TRUE(f.branchOfBReachesA[C][C]);
    EXPECT_FALSE(f.branchesMeet[C][C]);
}

TEST(PairFacts, FarEndsThatMeetAndTapsOffTheirNodes)
{
    // Parts on A○ and on B● meet in a node with a third member; a part on B◎
    // reaches A● in a node of three members.
    const PairFacts f = factsOf({"变阻器1○|电阻1∧|", "变阻器2●|电阻2∧|", "电阻1∨|电阻2∨|电灯1∧|", "变阻器2◎|电阻3∧|",
                                 "变阻器1●|电阻3∨|电灯1∨|"});
    EXPECT_TRUE(f.branchesMeet[L][R]);
    EXPECT_EQ(f.tapAtBranches[L][R], "电灯1∧");
    EXPECT_TRUE(f.branchOfBReachesA[C][R]);  // B's post first
    // The arrays are ordered: [C][R] holds while [R][C] does not.
    EXPECT_FALSE(f.branchOfBReachesA[R][C]);
    EXPECT_EQ(f.tapAtPostAndBranchOfB[R][C], "电灯1∨");
    EXPECT_EQ(f.tapAtBranchOfAAndPost[L][R], "");
}

TEST(PairFacts, ANameThatExtendsAnotherIsNotHeldByIt)
{
    // Posts are matched on the whole name, so 变阻器11◎ is not a post of 变阻器1.
    const PairFacts f = factsOf({"变阻器11◎|变阻器2◎|", "变阻器1○|变阻器21○|"});
    EXPECT_FALSE(f.joinedPosts[C][C]);
    EXPECT_FALSE(f.joinedPosts[L][L]);
    EXPECT_EQ(f.branchOfA[L], "");
    EXPECT_EQ(f.branchOfB[C], "");
}

TEST(PairFacts, TheLastNodeThatGivesATextWins)
{
    // Two three-member nodes both hold A○ and B○.
    const PairFacts f = factsOf({"变阻器1○|变阻器2○|电阻1∧|", "变阻器1○|变阻器2○|电阻2∧|"});
    // Both nodes give a tap for [L][L]; the second node's text is kept.
    EXPECT_EQ(f.tapAtPosts[L][L], "电阻2∧");
}
