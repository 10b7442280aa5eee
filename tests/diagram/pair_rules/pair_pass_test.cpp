// The pass as a whole: which pairs it looks at, when it stops, and what the
// catalogue argument changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diagram/pair_rules/pair_pass.h"

using namespace pairrules;

namespace {

NodeList listOf(const std::vector<std::string>& texts)
{
    NodeList nodes;
    for (const std::string& t : texts)
        nodes.append(t);
    return nodes;
}

VirtualComponentTable sourceOnly()
{
    VirtualComponentTable table;
    VirtualComponent source;
    source.name = "拟电源1";
    table.append(source);
    return table;
}

// Two rheostats whose side posts are wired straight to each other.
const std::vector<std::string> straightPair = {"变阻器1○|变阻器2○|", "变阻器1●|变阻器2●|", "变阻器1◎|拟电源1∧|",
                                               "变阻器2◎|拟电源1∨|"};

}  // namespace

TEST(PairPass, AnEmptyCatalogueChangesNothing)
{
    NodeList nodes = listOf(straightPair);
    VirtualComponentTable table = sourceOnly();
    int counter = 1;
    EXPECT_EQ(reduceThreeTerminalPairs(nodes, table, counter, PairRuleCatalogue()), 0);
    EXPECT_EQ(nodes, listOf(straightPair));
    EXPECT_EQ(table, sourceOnly());
    EXPECT_EQ(counter, 1);
}

TEST(PairPass, FewerThanTwoThreeTerminalElementsChangeNothing)
{
    const std::vector<std::vector<std::string>> networks = {
        {},
        {"电阻1∧|拟电源1∧|", "电阻1∨|拟电源1∨|"},
        {"变阻器1○|电阻1∧|", "变阻器1●|电阻1∨|", "变阻器1◎|拟电源1∧|"},
    };
    for (const auto& network : networks) {
        NodeList nodes = listOf(network);
        VirtualComponentTable table = sourceOnly();
        int counter = 1;
        EXPECT_EQ(reduceThreeTerminalPairs(nodes, table, counter), 0);
        EXPECT_EQ(nodes, listOf(network));
        EXPECT_EQ(table.size(), 1);
        EXPECT_EQ(counter, 1);
    }
}

TEST(PairPass, APairNoRuleFitsIsPassedOver)
{
    // The two rheostats share one node only.
    const std::vector<std::string> network = {"变阻器1○|变阻器2○|", "变阻器1●|拟电源1∧|", "变阻器2●|拟电源1∨|",
                                              "变阻器1◎|电阻1∧|", "变阻器2◎|电阻2∧|"};
    NodeList nodes = listOf(network);
    VirtualComponentTable table = sourceOnly();
    int counter = 1;
    EXPECT_EQ(reduceThreeTerminalPairs(nodes, table, counter), 0);
    EXPECT_EQ(nodes, listOf(network));
    EXPECT_EQ(counter, 1);
}

TEST(PairPass, TheCatalogueArgumentDecidesWhichRulesAreTried)
{
    // Wired post to post at all three posts: rule 1 holds, and so does rule 2.
    const std::vector<std::string> network = {"变阻器1○|变阻器2○|", "变阻器1◎|变阻器2◎|", "变阻器1●|变阻器2●|"};
    NodeList nodes = listOf(network);
    VirtualComponentTable table = sourceOnly();
    int counter = 1;
    EXPECT_EQ(reduceThreeTerminalPairs(nodes, table, counter, pairRuleCatalogue().subspan(1)), 1);
    ASSERT_EQ(table.size(), 2);
    EXPECT_EQ(table[2].formula, "变阻器1○θ变阻器2○");
    EXPECT_EQ(nodes, listOf({"拟组件2∧|拟组件2∨|", "", ""}));
}

TEST(PairPass, StartsAgainAfterEveryMergeUntilNoPairIsLeft)
{
    // Two separate pairs: both merge in one call, each into its own record.
    NodeList nodes = listOf({"变阻器1○|变阻器2○|", "变阻器1●|变阻器2●|", "变阻器1◎|拟电源1∧|", "变阻器2◎|变阻器3◎|",
                             "变阻器3○|变阻器4○|", "变阻器3●|变阻器4●|", "变阻器4◎|拟电源1∨|"});
    VirtualComponentTable table = sourceOnly();
    int counter = 1;
    EXPECT_EQ(reduceThreeTerminalPairs(nodes, table, counter), 1);
    EXPECT_EQ(counter, 3);
    ASSERT_EQ(table.size(), 3);
    EXPECT_EQ(table[2].name, "拟组件2");
    EXPECT_EQ(table[2].formula, "变阻器1◎η变阻器2◎");
    EXPECT_EQ(table[3].name, "拟组件3");
    EXPECT_EQ(table[3].formula, "变阻器3◎η变阻器4◎");
    EXPECT_EQ(table[3].value, 0.0);
    EXPECT_EQ(nodes, listOf({"", "", "拟组件2∧|拟电源1∧|", "拟组件2∨|拟组件3∧|", "", "", "拟组件3∨|拟电源1∨|"}));
}

TEST(PairPass, AThreePostResultPairsAgainInTheSameCall)
{
    // A and B joined at all three posts, each joint shared with something
    // else; the three-post result then meets the third rheostat.
    NodeList nodes = listOf({"变阻器1○|变阻器2○|变阻器3○|", "变阻器1●|变阻器2◎|变阻器3●|", "变阻器1◎|变阻器2●|拟电源1∧|",
                             "变阻器3◎|拟电源1∨|"});
    VirtualComponentTable table = sourceOnly();
    int counter = 1;
    EXPECT_EQ(reduceThreeTerminalPairs(nodes, table, counter), 1);
    ASSERT_EQ(table.size(), 3);
    EXPECT_EQ(table[2].formula, "变阻器1○〓变阻器2●");
    EXPECT_EQ(table[3].formula, "拟组件2◎η变阻器3◎");
    EXPECT_EQ(table[3].kind, "左+右");
    // The three-post record's size enters the second merge.
    EXPECT_DOUBLE_EQ(table[3].width, table[2].width + 1.0 + 1.0);
    EXPECT_EQ(nodes, listOf({"", "", "拟组件3∧|拟电源1∧|", "拟组件3∨|拟电源1∨|"}));
}

TEST(PairPass, ThePairMetFirstInTheElementListDecidesTheOrder)
{
    // Rule 60 for (X, Y) and rule 64 for (Y, X) write the same formula; here
    // Y comes first in the node list, so the pair (Y, X) is tried first.
    NodeList nodes = listOf({"变阻器2◎|电阻1∨|", "变阻器1○|电阻1∧|", "变阻器1●|电阻2∧|", "电阻2∨|变阻器2●|",
                             "变阻器1◎|拟电源1∧|", "变阻器2○|拟电源1∨|"});
    const PairFacts yx = computePairFacts(nodes, "变阻器2", "变阻器1");
    const PairFacts xy = computePairFacts(nodes, "变阻器1", "变阻器2");
    ASSERT_NE(findFirstRule(pairRuleCatalogue(), yx), nullptr);
    ASSERT_NE(findFirstRule(pairRuleCatalogue(), xy), nullptr);
    EXPECT_EQ(findFirstRule(pairRuleCatalogue(), yx)->number, 64);
    EXPECT_EQ(findFirstRule(pairRuleCatalogue(), xy)->number, 60);
}

TEST(PairPass, TapsOfTwoDifferentPartsOrACrowdedTapNodeMergeNothing)
{
    const std::vector<std::vector<std::string>> networks = {
        // The two three-member nodes tap different parts.
        {"变阻器1○|变阻器2○|电阻1∧|", "变阻器1●|变阻器2●|电灯1∨|", "变阻器1◎|拟电源1∧|", "变阻器2◎|拟电源1∨|"},
        {"拟电源1∧|变阻器1◎|", "变阻器1○|变阻器2○|电阻1∧|", "变阻器1●|变阻器2◎|电灯1∨|", "变阻器2●|拟电源1∨|"},
        // A fourth member in the first tap node.
        {"拟电源1∧|变阻器1◎|", "变阻器1○|变阻器2○|电阻1∧|电铃1∧|", "变阻器1●|变阻器2◎|电阻1∨|", "变阻器2●|拟电源1∨|"},
    };
    for (const auto& network : networks) {
        NodeList nodes = listOf(network);
        VirtualComponentTable table = sourceOnly();
        int counter = 1;
        EXPECT_EQ(reduceThreeTerminalPairs(nodes, table, counter), 0) << network[1];
        EXPECT_EQ(nodes, listOf(network));
        EXPECT_EQ(counter, 1);
    }
}
