/*
 * Runs makeVirtualSource on small node lists and checks the resulting nodes and the one virtual
 * source record. A switch is folded into the source only when a pole's node holds just the source
 * terminal and one switch terminal. The fold empties that node, puts the virtual source terminal
 * in the node of the switch's other end, and adds 1.0 to the source width. A lamp, a double-throw
 * switch or a third member at the pole leaves the pole alone.
 */
#include <gtest/gtest.h>

#include "diagram/reduce/virtual_source.h"

namespace {

// The expected formula puts a folded positive-pole switch before the first '*' and a negative-pole
// switch after the last.
struct Case {
    const char* what;
    NodeList before;
    NodeList after;
    const char* formula;
    double width;
};

TEST(MakeVirtualSourceTest, FoldsAtMostOneSwitchAtEachPole)
{
    const Case cases[] = {
        {"no switch", {"电源1∧|电灯1∧|", "电灯1∨|电源1∨|"}, {"拟电源1∧|电灯1∧|", "电灯1∨|拟电源1∨|"}, "*电源1∧*", 1.0},
        {"switch at the positive pole",
         {"电源1∧|开关2∨|", "开关2∧|电灯1∧|", "电灯1∨|电源1∨|"},
         {"", "拟电源1∧|电灯1∧|", "电灯1∨|拟电源1∨|"},
         "开关2∧*电源1∧*", 2.0},
        {"switch at the negative pole, listed first",
         {"电源1∧|电灯1∧|", "开关3∧|电源1∨|", "电灯1∨|开关3∨|"},
         {"拟电源1∧|电灯1∧|", "", "电灯1∨|拟电源1∨|"},
         "*电源1∧*开关3∧", 2.0},
        {"switches at both poles",
         {"开关1∨|电源1∧|", "开关1∧|电灯1∧|", "电源1∨|开关2∧|", "开关2∨|电灯1∨|"},
         {"", "拟电源1∧|电灯1∧|", "", "拟电源1∨|电灯1∨|"},
         "开关1∧*电源1∧*开关2∧", 3.0},
        {"a third member at the pole",
         {"电源1∧|开关2∨|电灯2∧|", "开关2∧|电灯1∧|", "电灯1∨|电灯2∨|电源1∨|"},
         {"拟电源1∧|开关2∨|电灯2∧|", "开关2∧|电灯1∧|", "电灯1∨|电灯2∨|拟电源1∨|"},
         "*电源1∧*", 1.0},
        {"one switch across both poles",
         {"电源1∧|开关1∨|", "开关1∧|电源1∨|"},
         {"", "拟电源1∧|拟电源1∨|"},
         "开关1∧*电源1∧*", 2.0},
        {"a lamp at a pole stays",
         {"电源1∧|电灯1∧|", "电灯1∨|电源1∨|"},
         {"拟电源1∧|电灯1∧|", "电灯1∨|拟电源1∨|"},
         "*电源1∧*", 1.0},
        {"a double-throw switch is no switch",
         {"电源1∧|双掷开关1∧|", "双掷开关1∨|电源1∨|"},
         {"拟电源1∧|双掷开关1∧|", "双掷开关1∨|拟电源1∨|"},
         "*电源1∧*", 1.0},
    };
    // The counter starts at 0 and must end at 1 whatever is folded; the record is read at index 1,
    // not 0.
    for (const Case& c : cases) {
        NodeList nodes = c.before;
        VirtualComponentTable table;
        int counter = 0;
        makeVirtualSource(nodes, table, counter);
        EXPECT_EQ(nodes, c.after) << c.what;
        EXPECT_EQ(counter, 1) << c.what;
        ASSERT_EQ(table.size(), 1) << c.what;
        EXPECT_EQ(table[1], (VirtualComponent{"拟电源1", c.formula, 0.0, c.width, 1.0, "*"})) << c.what;
    }
}

}  // namespace
